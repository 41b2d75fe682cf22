// The shared engine bodies over ODBC: Debian's SQLite ODBC driver on a file of its own (no
// server), and the PostgreSQL server the test script starts (PRUEBAS_PG_ODBC), a database of its
// own for each test because test processes run side by side.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "platform/ado/CadenaConexion.h"
#include "platform/ado/MotorOdbc.h"
#include "tests/platform/ado/motores_test.h"

namespace ado::prueba {
namespace {

std::shared_ptr<QTemporaryDir>& Carpeta() {
  static std::shared_ptr<QTemporaryDir> c;
  return c;
}

QString BaseSqliteOdbc() {
  Carpeta() = std::make_shared<QTemporaryDir>();
  return QStringLiteral("Provider=MSDASQL;Driver={SQLite3};Database=%1")
      .arg(Carpeta()->filePath(QStringLiteral("prueba.db")));
}

// The server's own database, from which each test's database is made and dropped.
QString CadenaServidor() {
  return qEnvironmentVariable("PRUEBAS_PG_ODBC");
}

QString& BasePg() {
  static QString b;
  return b;
}

void EnServidor(const QString& sql) {
  std::unique_ptr<Motor> m = CrearMotorOdbc();
  m->Abrir(CadenaServidor(), {}, {}, 15);
  m->Ejecutar(sql, 60);
  m->Cerrar();
}

void Omitir() {
  GTEST_SKIP() << "sin servidor PostgreSQL (PRUEBAS_PG_ODBC)";
}

std::shared_ptr<BaseTemporal>& Sustituta() {
  static std::shared_ptr<BaseTemporal> b;
  return b;
}

QString BasePostgreSql() {
  if (CadenaServidor().isEmpty()) {
    // The fixture opens what this returns before the body would run: a skip recorded here stops
    // the body, and an embedded database lets that opening succeed.
    Omitir();
    Sustituta() = std::make_shared<BaseTemporal>();
    return Sustituta()->Cadena();
  }
  static int numero = 0;
  BasePg() = QStringLiteral("prueba_%1_%2").arg(QCoreApplication::applicationPid()).arg(++numero);
  EnServidor(QStringLiteral("CREATE DATABASE ") + BasePg());
  QString cadena = CadenaConexion(CadenaServidor()).TextoSin({"Database"}).trimmed();
  if (!cadena.endsWith(QLatin1Char(';'))) cadena += QLatin1Char(';');
  return cadena + QStringLiteral("Database=") + BasePg() + QLatin1Char(';');
}

void BorrarPostgreSql() {
  Sustituta().reset();
  if (BasePg().isEmpty()) return;
  EnServidor(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(BasePg()));
  BasePg().clear();
}

INSTANTIATE_TEST_SUITE_P(
    Odbc, MotoresTest,
    testing::Values(MotorDePrueba{"SqliteOdbc", BaseSqliteOdbc, [] { Carpeta().reset(); }},
                    MotorDePrueba{"PostgreSqlOdbc", BasePostgreSql, BorrarPostgreSql}),
    NombreMotor);

}  // namespace
}  // namespace ado::prueba
