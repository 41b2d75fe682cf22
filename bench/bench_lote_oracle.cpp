// A batch of BEGIN TRANSACTION, 2,000 INSERTs and COMMIT TRANSACTION (CR LF between statements)
// run by the database class through the Oracle path (normalising, cutting, rewriting each
// statement for Oracle, then one Execute each) against the same batch through the SQL Server path
// (one Execute of the whole batch), in the same run. Both run on the embedded engine: the Oracle
// path is taken by a connection whose string names a database "oracle". Goal: the Oracle path
// within 3 times the SQL Server path. Times are the median CPU time of five repetitions; the rows
// are deleted between runs, outside the measure.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "bench/Medianas.h"
#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"

namespace {

constexpr int kSentencias = 2000;

QTemporaryDir& Carpeta() {
  // Not named after the program: the SQL Server database's string must not mention Oracle.
  static QTemporaryDir carpeta(QDir::tempPath() + QStringLiteral("/bench_lote-XXXXXX"));
  return carpeta;
}

QString Cadena(const QString& base) {
  return db::CadenaSqlServer(QStringLiteral("SQLOLEDB"), Carpeta().path(), base,
                             QStringLiteral("sa"), {}, {});
}

QString Lote() {
  QString s = QStringLiteral("BEGIN TRANSACTION\r\n");
  for (int i = 1; i <= kSentencias; ++i)
    s += QStringLiteral(
             "INSERT INTO NOTAS (id, codigo, texto, importe) VALUES (%1, 'N%2', "
             "'Nota de entrega número %1 (revisada)', %3)\r\n")
             .arg(i)
             .arg(100000 + i)
             .arg(i % 500 / 4.0);
  return s + QStringLiteral("COMMIT TRANSACTION");
}

// Opens `db` on the database `base`, a fresh table in it.
void Preparar(DB_Dll& db, const QString& base) {
  ado::CrearBaseEmbebida(Carpeta().filePath(base + QStringLiteral(".sqlite")));
  db.OpenServerADODB(false, ado::adUseClient, Cadena(base), false, false);
  if (!db.gOpenFlag) std::abort();
  db.gCnn->Execute(QStringLiteral(
      "CREATE TABLE NOTAS (id int, codigo varchar(10), texto varchar(60), importe float)"));
}

void Correr(benchmark::State& estado, DB_Dll& db) {
  const QString lote = Lote();
  for (auto _ : estado) {
    QString sql = lote;
    long afectados = 0;
    db.EjecutaConsultaSQL(sql, afectados);
    if (afectados != kSentencias || db.gCnn->Errors().Count() > 0) {
      estado.SkipWithError("the batch did not store every row");
      break;
    }
    estado.PauseTiming();
    db.gCnn->Execute(QStringLiteral("DELETE FROM NOTAS"));
    estado.ResumeTiming();
  }
}

void SqlServer(benchmark::State& estado) {
  Correr(estado, gDB_DllEstadisticas());
}

void Oracle(benchmark::State& estado) {
  Correr(estado, gDB_Dll());
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (!Carpeta().isValid()) return 1;
  Preparar(gDB_DllEstadisticas(), QStringLiteral("ventas"));
  Preparar(gDB_Dll(), QStringLiteral("oracle"));
  std::map<std::string, double> ms = bench::Medianas(
      argc, argv, {{"lote_sqlserver", SqlServer}, {"lote_oracle", Oracle}}, bench::Reloj::Cpu);
  const double sqlServer = ms["lote_sqlserver"];
  const double oracle = ms["lote_oracle"];
  bench::Figura("sqlserver_batch_2000_inserts", sqlServer, "ms");
  bench::Figura("oracle_batch_2000_inserts", oracle, "ms");
  bench::Razon("oracle_batch_vs_sqlserver_batch", oracle, sqlServer, 3.0);
  return 0;
}
