// Reading 100,000 rows of 10 columns into a Recordset, against a raw sqlite3_step loop over the
// same rows in the same run. Goals: at most 1.5 times the raw time; the recordset's peak memory
// at most twice the raw data's size. Times are the median CPU time of five repetitions.
//
// The raw loop steps through the rows and reads every value with sqlite3_column_* (what any
// program reading them must at least do). "Raw data size" is the bytes of those values: 8 for
// an integer or a real, the UTF-8 bytes of a text, nothing for a Null. The recordset's memory is
// every byte allocated through operator new while it is opened and read, at its peak, counted by
// the replaced operator new below (the recordset's storage is all allocated that way; SQLite's
// own page cache is the same for both and is not counted).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "bench/Medianas.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"

namespace {

std::atomic<std::size_t> gEnUso{0};
std::atomic<std::size_t> gPico{0};

void Sumar(void* p) {
  const std::size_t ahora = gEnUso += malloc_usable_size(p);
  std::size_t pico = gPico.load();
  while (ahora > pico && !gPico.compare_exchange_weak(pico, ahora)) {
  }
}

}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr) throw std::bad_alloc();
  Sumar(p);
  return p;
}
void* operator new[](std::size_t n) {
  return operator new(n);
}
void operator delete(void* p) noexcept {
  if (p == nullptr) return;
  gEnUso -= malloc_usable_size(p);
  std::free(p);
}
void operator delete[](void* p) noexcept {
  operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept {
  operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  operator delete(p);
}

namespace {

constexpr int kFilas = 100000;
const QString kConsulta = QStringLiteral("SELECT * FROM ARTICULOS");
// The raw loop opens as the embedded engine does, without SQLite's locking of every call.
constexpr int kApertura = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX;

struct Datos {
  QTemporaryDir dir;
  QString archivo;
  QString cadena;
  std::size_t bytes = 0;  // the raw data's size
};

Datos& LosDatos() {
  static Datos d;
  return d;
}

void Preparar() {
  Datos& d = LosDatos();
  d.archivo = d.dir.filePath(QStringLiteral("BENCH.sqlite"));
  d.cadena =
      QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database =BENCH;UId=sa;Pwd=;").arg(d.dir.path());
  ado::CrearBaseEmbebida(d.archivo);
  ado::ConnectionPtr cn = ado::Connection::Crear();
  cn->Open(d.cadena);
  cn->Execute(QStringLiteral(
      "CREATE TABLE ARTICULOS (IdArticulo int NOT NULL PRIMARY KEY, Codigo varchar(20), "
      "Descripcion varchar(60), IdFamilia varchar(10), Precio money, Costo float, Stock int, "
      "Alta datetime, Activo bit, Nota varchar(40))"));
  cn->Close();
  sqlite3* db = nullptr;
  sqlite3_open(d.archivo.toUtf8().constData(), &db);
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO ARTICULOS VALUES (?,?,?,?,?,?,?,?,?,?)", -1, &st, nullptr);
  for (int i = 1; i <= kFilas; ++i) {
    const std::string codigo = "ART" + std::to_string(100000 + i);
    const std::string descripcion = "Artículo de almacén número " + std::to_string(i) + " (unidad)";
    const std::string familia = "0" + std::to_string(1 + i % 9) + "0" + std::to_string(1 + i % 7);
    char alta[32];
    std::snprintf(alta, sizeof alta, "20%02d-%02d-%02d 10:%02d:00", 10 + i % 14, 1 + i % 12,
                  1 + i % 28, i % 60);
    sqlite3_bind_int(st, 1, i);
    sqlite3_bind_text(st, 2, codigo.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, descripcion.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 4, familia.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 5, (i % 5000) / 4.0);
    sqlite3_bind_double(st, 6, (i % 3000) * 0.37);
    sqlite3_bind_int(st, 7, i % 250);
    sqlite3_bind_text(st, 8, alta, -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 9, i % 3 != 0);
    if (i % 4 == 0)
      sqlite3_bind_null(st, 10);
    else
      sqlite3_bind_text(st, 10, "Reponer antes de fin de mes", -1, SQLITE_STATIC);
    sqlite3_step(st);
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The raw loop: every value read once. Returns the bytes of the values read.
std::size_t LeerCrudo(sqlite3* db, std::int64_t* suma) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT * FROM ARTICULOS", -1, &st, nullptr);
  std::size_t bytes = 0;
  const int n = sqlite3_column_count(st);
  while (sqlite3_step(st) == SQLITE_ROW) {
    for (int c = 0; c < n; ++c) {
      switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER:
          *suma += sqlite3_column_int64(st, c);
          bytes += 8;
          break;
        case SQLITE_FLOAT:
          *suma += static_cast<std::int64_t>(sqlite3_column_double(st, c));
          bytes += 8;
          break;
        case SQLITE_TEXT: {
          const unsigned char* t = sqlite3_column_text(st, c);
          const int largo = sqlite3_column_bytes(st, c);
          *suma += largo + t[0];
          bytes += static_cast<std::size_t>(largo);
          break;
        }
        default:
          break;
      }
    }
  }
  sqlite3_finalize(st);
  return bytes;
}

void Crudo(benchmark::State& estado) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(LosDatos().archivo.toUtf8().constData(), &db, kApertura, nullptr);
  std::int64_t suma = 0;
  for (auto _ : estado) benchmark::DoNotOptimize(LeerCrudo(db, &suma));
  benchmark::DoNotOptimize(suma);
  sqlite3_close(db);
}

// Opening the recordset: all rows fetched to the client, every value converted to its type.
void Recordset(benchmark::State& estado) {
  ado::ConnectionPtr cn = ado::Connection::Crear();
  cn->Open(LosDatos().cadena);
  for (auto _ : estado) {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(kConsulta, cn);
    benchmark::DoNotOptimize(rs->RecordCount());
  }
}

// The same, then every field of every row read as a Variant, as the suite's loops do.
void RecordsetRecorrido(benchmark::State& estado) {
  ado::ConnectionPtr cn = ado::Connection::Crear();
  cn->Open(LosDatos().cadena);
  for (auto _ : estado) {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(kConsulta, cn);
    ado::Fields& campos = rs->GetFields();
    const int n = campos.Count();
    for (; !rs->EOF(); rs->MoveNext())
      for (int c = 0; c < n; ++c) benchmark::DoNotOptimize(campos.Item(c).Value());
  }
}

// Peak bytes allocated through operator new while a recordset is opened on the rows and every
// value read; and, as a check that counts malloc too, what the heap holds more while it is open.
std::pair<std::size_t, std::size_t> Memoria() {
  ado::ConnectionPtr cn = ado::Connection::Crear();
  cn->Open(LosDatos().cadena);
  cn->Execute(kConsulta);  // SQLite's page cache filled before measuring
  auto heap = [] {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
  };
  const std::size_t base = gEnUso.load();
  const std::size_t heapBase = heap();
  gPico = base;
  std::size_t retenido = 0;
  {
    ado::RecordsetPtr rs = ado::Recordset::Crear();
    rs->Open(kConsulta, cn);
    for (; !rs->EOF(); rs->MoveNext())
      for (int c = 0; c < rs->GetFields().Count(); ++c)
        benchmark::DoNotOptimize(rs->Fields(c).Value());
    retenido = heap() - heapBase;
  }
  return {gPico.load() - base, retenido};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  Preparar();
  {
    sqlite3* db = nullptr;
    sqlite3_open_v2(LosDatos().archivo.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::int64_t suma = 0;
    LosDatos().bytes = LeerCrudo(db, &suma);
    sqlite3_close(db);
  }
  std::map<std::string, double> ms =
      bench::Medianas(argc, argv,
                      {{"crudo_sqlite3_step", Crudo},
                       {"recordset_open", Recordset},
                       {"recordset_open_y_recorrido", RecordsetRecorrido}},
                      bench::Reloj::Cpu);

  const auto [pico, retenido] = Memoria();
  const double crudo = ms["crudo_sqlite3_step"];
  const double abrir = ms["recordset_open"];
  const double mb = 1024.0 * 1024.0;
  const double bytes = static_cast<double>(LosDatos().bytes);
  bench::Figura("raw_step_loop", crudo, "ms");
  bench::Figura("recordset_open", abrir, "ms");
  bench::Figura("recordset_open_and_read_all_values", ms["recordset_open_y_recorrido"], "ms");
  bench::Figura("raw_data_size", bytes / mb, "MiB", 2);
  bench::Figura("recordset_peak_memory", pico / mb, "MiB", 2);
  bench::Figura("recordset_heap_held", retenido / mb, "MiB", 2);
  bench::Razon("recordset_open_vs_raw", abrir, crudo, 1.5);
  bench::Razon("recordset_peak_memory_vs_raw_data", static_cast<double>(pico), bytes, 2.0);
  return 0;
}
