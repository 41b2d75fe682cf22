// Building the tree dialog's generic tree for 50,000 coded rows (four levels, two digits a level),
// against reading the same rows into a Recordset in the same run. Goals: at most 3 times the
// recordset's time, and under 300 ms. Times are the median CPU time of five repetitions.
//
// The tree's time is the dialog's load step as the lookup service runs it: the statement opened
// through the database class, the rows fetched in one block, every node placed under its parent
// and handed to the item model. The window's load (a tree view over that model, the root
// expanded) is given as a further figure.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "bench/Medianas.h"
#include "db/DB_Dll.h"
#include "lookup/ArbolConsulta.h"
#include "lookup/Lib_FrmCons3Tree.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"

namespace {

constexpr int kFilas = 50000;
const QString kConsulta = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM CODIGOS ORDER BY CODIGO");

QTemporaryDir& Carpeta() {
  static QTemporaryDir d;
  return d;
}

std::string Dos(int n) {
  char s[3];
  std::snprintf(s, sizeof s, "%02d", n);
  return s;
}

// Ten first-level codes, ten below each, ten below those, and the rest spread on the fourth.
void Preparar() {
  const QString archivo = Carpeta().filePath(QStringLiteral("BENCH.sqlite"));
  ado::CrearBaseEmbebida(archivo);
  sqlite3* db = nullptr;
  sqlite3_open(archivo.toUtf8().constData(), &db);
  sqlite3_exec(db,
               "CREATE TABLE CODIGOS (CODIGO varchar(12) NOT NULL PRIMARY KEY, "
               "DESCRIPCION varchar(60) NOT NULL)",
               nullptr, nullptr, nullptr);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO CODIGOS VALUES (?, ?)", -1, &st, nullptr);
  auto agregar = [&](const std::string& codigo) {
    const std::string descripcion = "FAMILIA DE ARTICULOS " + codigo;
    sqlite3_bind_text(st, 1, codigo.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, descripcion.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(st);
    sqlite3_reset(st);
  };
  constexpr int kCuarto = kFilas - 10 - 100 - 1000;  // 48,890 on the fourth level
  int tercero = 0;
  for (int a = 1; a <= 10; ++a) {
    agregar(Dos(a));
    for (int b = 1; b <= 10; ++b) {
      agregar(Dos(a) + Dos(b));
      for (int c = 1; c <= 10; ++c, ++tercero) {
        const std::string padre = Dos(a) + Dos(b) + Dos(c);
        agregar(padre);
        const int hijos = kCuarto / 1000 + (tercero < kCuarto % 1000 ? 1 : 0);
        for (int d = 1; d <= hijos; ++d) agregar(padre + Dos(d));
      }
    }
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);

  DB_Dll& d = gDB_Dll();
  d.gServidor = Carpeta().path();
  d.gDBName = QStringLiteral("BENCH");
  d.gUsuario = QStringLiteral("sa");
  d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
  if (!d.gOpenFlag) {
    std::fprintf(stderr, "the benchmark database did not open\n");
    std::exit(1);
  }
}

// Each run starts from nothing and leaves its result to be freed outside the time measured: a
// lookup opens a fresh dialog on a fresh recordset.
void Recordset(benchmark::State& estado) {
  for (auto _ : estado) {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(kConsulta, gDB_Dll().gCnn);
    benchmark::DoNotOptimize(rs->RecordCount());
    estado.PauseTiming();
    rs.reset();
    estado.ResumeTiming();
  }
}

void Arbol(benchmark::State& estado) {
  for (auto _ : estado) {
    auto arbol = std::make_unique<lookup::ArbolConsulta>();
    arbol->Sql = kConsulta;
    arbol->Form_Load();
    if (arbol->Nodos().Count() != kFilas + 1) estado.SkipWithError("the tree lost rows");
    estado.PauseTiming();
    arbol.reset();
    estado.ResumeTiming();
  }
}

void Ventana(benchmark::State& estado) {
  for (auto _ : estado) {
    auto frm = std::make_unique<lookup::Lib_FrmCons3Tree>();
    frm->Arbol().Sql = kConsulta;
    frm->Load();
    benchmark::DoNotOptimize(frm->Arbol().Nodos().Count());
    estado.PauseTiming();
    frm.reset();
    estado.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Preparar();
  std::map<std::string, double> ms = bench::Medianas(
      argc, argv,
      {{"recordset_open", Recordset}, {"tree_build", Arbol}, {"tree_window_load", Ventana}},
      bench::Reloj::Cpu);

  const double abrir = ms["recordset_open"];
  const double arbol = ms["tree_build"];
  bench::Figura("recordset_open_50000_rows", abrir, "ms");
  bench::Figura("tree_build_50000_rows", arbol, "ms");
  bench::Figura("tree_window_load_50000_rows", ms["tree_window_load"], "ms");
  bench::Razon("tree_build_vs_recordset_open", arbol, abrir, 3.0);
  bench::Razon("tree_build_vs_300_ms", arbol, 300.0, 1.0);
  return 0;
}
