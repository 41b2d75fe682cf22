// Opening the list dialog on 100,000 rows of 5 columns (load and first paint, offscreen), against
// reading the same rows into a Recordset in the same run; and type-ahead to a row near the end of
// the list. Goals: the dialog within 2 times the plain read and under one second; type-ahead
// under 50 ms. Times are the median wall-clock time of five repetitions (the dialog's work is all
// on this thread; painting is part of it).
//
// Two statements: one with ORDER BY, as every statement the lookup service builds itself, which
// the dialog lists as it comes; and a caller's statement without it, whose rows the list sorts
// itself (the service asks for that), which is the dialog's heaviest load.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "bench/Medianas.h"
#include "db/DB_Dll.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"

namespace {

constexpr int kFilas = 100000;
const QString kOrdenada = QStringLiteral(
    "SELECT Codigo, Descripcion, Familia, Precio, Stock FROM PRODUCTOS ORDER BY Codigo");
const QString kSinOrden =
    QStringLiteral("SELECT Codigo, Descripcion, Familia, Precio, Stock FROM PRODUCTOS");
// The row searched for: near the end of the sorted list.
const QString kBuscado = QStringLiteral("P099990");

QTemporaryDir& Carpeta() {
  static QTemporaryDir carpeta;
  return carpeta;
}

void Preparar() {
  const QString archivo = Carpeta().filePath(QStringLiteral("BENCH.sqlite"));
  ado::CrearBaseEmbebida(archivo);
  {
    ado::ConnectionPtr cn = ado::Connection::Crear();
    cn->Open(QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database =BENCH;UId=sa;Pwd=;")
                 .arg(Carpeta().path()));
    cn->Execute(
        QStringLiteral("CREATE TABLE PRODUCTOS (Codigo varchar(20) NOT NULL, Descripcion "
                       "varchar(60), Familia varchar(10), Precio money, Stock int)"));
    cn->Close();
  }

  sqlite3* s = nullptr;
  sqlite3_open(archivo.toUtf8().constData(), &s);
  sqlite3_exec(s, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  // No text index on the table: this connection lacks the engine's collation.
  if (sqlite3_prepare_v2(s, "INSERT INTO PRODUCTOS VALUES (?,?,?,?,?)", -1, &st, nullptr) !=
      SQLITE_OK) {
    std::fprintf(stderr, "%s\n", sqlite3_errmsg(s));
    std::exit(1);
  }
  for (int i = 1; i <= kFilas; ++i) {
    // Stored out of order, so that the list's sort has work to do.
    const int n = 1 + (i * 7919) % kFilas;
    char codigo[16];
    std::snprintf(codigo, sizeof codigo, "P%06d", n);
    const std::string descripcion =
        "Artículo de ferretería número " + std::to_string(n) + " (caja x 10)";
    const std::string familia = "0" + std::to_string(1 + n % 9) + "0" + std::to_string(1 + n % 7);
    sqlite3_bind_text(st, 1, codigo, -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, descripcion.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, familia.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 4, (n % 5000) / 4.0);
    sqlite3_bind_int(st, 5, n % 250);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(s, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(s);

  DB_Dll& db = gDB_Dll();
  db.gServidor = Carpeta().path();
  db.gDBName = QStringLiteral("BENCH");
  db.gUsuario = QStringLiteral("sa");
  db.OpenServerADODB(false, ado::adUseClient, {}, false, false);
}

// The baseline: the same statement read into a Recordset on the same connection.
void LecturaRecordset(benchmark::State& estado, const QString& consulta) {
  for (auto _ : estado) {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(consulta, gDB_Dll().gCnn);
    benchmark::DoNotOptimize(rs->RecordCount());
    estado.PauseTiming();  // releasing the rows is not part of reading them
    rs.reset();
    estado.ResumeTiming();
  }
}

// For reference: the same, then every value read out as a Variant, as any loop over the rows
// must.
void LecturaConValores(benchmark::State& estado, const QString& consulta) {
  for (auto _ : estado) {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(consulta, gDB_Dll().gCnn);
    ado::Fields& campos = rs->GetFields();
    const int n = campos.Count();
    for (; !rs->EOF(); rs->MoveNext())
      for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(campos.Item(c).Value());
    estado.PauseTiming();
    rs.reset();
    estado.ResumeTiming();
  }
}

// As the lookup service sets it: the list sorts the rows of a statement without ORDER BY.
void PrepararDialogo(lookup::Lib_FrmCons3& frm, const QString& consulta) {
  frm.Lista().Sql = consulta;
  frm.Lista().OrdenarPorLwv = !consulta.contains(QStringLiteral("ORDER BY"));
}

// The dialog from nothing to its first paint.
void AbrirDialogo(benchmark::State& estado, const QString& consulta) {
  for (auto _ : estado) {
    auto frm = std::make_unique<lookup::Lib_FrmCons3>();
    PrepararDialogo(*frm, consulta);
    frm->Load();
    frm->show();
    benchmark::DoNotOptimize(frm->grab());
    if (frm->Lista().Modelo().Filas() != kFilas) {
      estado.SkipWithError("rows missing");
      break;
    }
    estado.PauseTiming();  // closing the window is not part of opening it
    frm.reset();
    estado.ResumeTiming();
  }
}

void BusquedaAlFinal(benchmark::State& estado) {
  lookup::Lib_FrmCons3 frm;
  PrepararDialogo(frm, kSinOrden);
  frm.Load();
  frm.show();
  frm.grab();
  for (auto _ : estado) {
    frm.Lista().CmbSearch_Change(0, kBuscado);
    estado.PauseTiming();
    if (frm.Lista().FilaSeleccionada() != kFilas - 11) {
      estado.SkipWithError("wrong row");
      break;
    }
    frm.Lista().CmbSearch_Change(0, QString());
    estado.ResumeTiming();
  }
}

// A header click on the descriptions, which all begin with the same words: the sort goes on past
// the start of each key. Each click turns the direction.
void OrdenPorDescripcion(benchmark::State& estado) {
  lookup::Lib_FrmCons3 frm;
  PrepararDialogo(frm, kSinOrden);
  frm.Load();
  frm.show();
  frm.grab();
  for (auto _ : estado) frm.Lista().ListView1_ColumnClick(2);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Preparar();

  std::map<std::string, double> ms = bench::Medianas(
      argc, argv,
      {{"recordset_read", [](benchmark::State& e) { LecturaRecordset(e, kOrdenada); }},
       {"recordset_read_all_values", [](benchmark::State& e) { LecturaConValores(e, kOrdenada); }},
       {"list_dialog_open", [](benchmark::State& e) { AbrirDialogo(e, kOrdenada); }},
       {"recordset_read_unordered", [](benchmark::State& e) { LecturaRecordset(e, kSinOrden); }},
       {"list_dialog_open_list_sorts", [](benchmark::State& e) { AbrirDialogo(e, kSinOrden); }},
       {"type_ahead_near_end", BusquedaAlFinal},
       {"header_click_sort_by_description", OrdenPorDescripcion}},
      bench::Reloj::Real);
  for (const char* nombre : {"recordset_read", "recordset_read_all_values", "list_dialog_open",
                             "recordset_read_unordered", "list_dialog_open_list_sorts",
                             "type_ahead_near_end", "header_click_sort_by_description"})
    bench::Figura(nombre, ms[nombre], "ms");
  bench::Razon("list_dialog_open_vs_recordset_read", ms["list_dialog_open"], ms["recordset_read"],
               2.0);
  bench::Razon("list_dialog_open_list_sorts_vs_recordset_read_unordered",
               ms["list_dialog_open_list_sorts"], ms["recordset_read_unordered"], 2.0);
  bench::Razon("list_dialog_open_list_sorts_vs_one_second", ms["list_dialog_open_list_sorts"],
               1000.0, 1.0);
  bench::Razon("type_ahead_near_end_vs_50_ms", ms["type_ahead_near_end"], 50.0, 1.0);
  return 0;
}
