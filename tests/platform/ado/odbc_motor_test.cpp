// The ODBC engine against real drivers: SQLite's ODBC driver on a temporary file (always), and
// the PostgreSQL server the test script starts (PRUEBAS_PG_ODBC; skipped without it).
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "platform/ado/Ado.h"
#include "platform/ado/MotorOdbc.h"
#include "platform/vb/Error.h"

namespace {

using ado::FalloMotor;
using ado::Motor;
using ado::Resultado;
using vb::Variant;

// One target the parameterized suite runs against: nombre becomes the suffix of each test's name
// through the lambda in INSTANTIATE_TEST_SUITE_P, and servidor chooses where the connection string
// comes from and which autonumber syntax is used.
struct Destino {
  const char* nombre;
  bool servidor;  // a server: several test processes share it, so names are made unique
};

// Each test gets its own open engine and a table name tied to that test and process. TearDown
// drops that table and closes the engine, however the body ended.
class MotorOdbcReal : public ::testing::TestWithParam<Destino> {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp, so motor_ stays null and the body does not run. TearDown's
    // null check covers this case.
    if (GetParam().servidor) {
      cadena_ = qEnvironmentVariable("PRUEBAS_PG_ODBC");
      if (cadena_.isEmpty()) GTEST_SKIP() << "sin servidor PostgreSQL (PRUEBAS_PG_ODBC)";
    } else {
      // The temporary directory lives as long as the fixture, so the SQLite file made in it goes
      // away with each test.
      ASSERT_TRUE(dir_.isValid());
      cadena_ = QStringLiteral("Provider=MSDASQL;Driver={SQLite3};Database=%1")
                    .arg(dir_.filePath(QStringLiteral("prueba.db")));
    }
    motor_ = ado::CrearMotorOdbc();
    motor_->Abrir(cadena_, {}, {}, 15);
    // Short: PostgreSQL cuts names at 63 characters.
    const QString prueba =
        QString::fromUtf8(::testing::UnitTest::GetInstance()->current_test_info()->name());
    // The hash of the test name plus the process id keeps two processes running the same test on
    // the shared server from meeting on one table. Even with a 20-digit hash and a 10-digit pid
    // the name stays near 36 characters.
    tabla_ =
        QStringLiteral("odbc_%1_%2").arg(qHash(prueba)).arg(QCoreApplication::applicationPid());
  }
  // Drop errors are swallowed because the body may have stopped before Crear ran, leaving no table
  // to drop.
  void TearDown() override {
    if (motor_ && motor_->Abierto()) {
      try {
        motor_->Ejecutar(QStringLiteral("DROP TABLE ") + tabla_, 30);
      } catch (const FalloMotor&) {
      }
      motor_->Cerrar();
    }
  }
  // Returns the first result of the batch. EXPECT rather than ASSERT is used because this helper
  // returns a value; on an empty batch the caller gets a default Resultado and its own checks
  // fail.
  Resultado Uno(const QString& sql) {
    std::vector<Resultado> r = motor_->Ejecutar(sql, 30);
    EXPECT_FALSE(r.empty());
    return r.empty() ? Resultado{} : r.front();
  }
  void Crear(const char* columnas) {
    motor_->Ejecutar(
        QStringLiteral("CREATE TABLE %1 (%2)").arg(tabla_, QString::fromUtf8(columnas)), 30);
  }
  // Values are stored flat, row by row: with 4 columns, row 1 column 3 is index 1*4+3 = 7. at()
  // throws on a bad index instead of reading past the end.
  Variant Valor(const Resultado& r, std::size_t fila, std::size_t columna) {
    return r.valores.at(fila * r.columnas.size() + columna);
  }

  QTemporaryDir dir_;
  QString cadena_;
  QString tabla_;
  std::unique_ptr<Motor> motor_;
};

TEST_P(MotorOdbcReal, LeeTiposNulosYTextosLargos) {
  Crear("id INTEGER PRIMARY KEY, nombre VARCHAR(20), nota TEXT, precio DOUBLE PRECISION");
  // Longer than any one read of the driver: the value comes in pieces.
  const QString largo = QString(20000, QChar(0x00F1)) + QStringLiteral("fin");
  // With an explicit id, Insertar hands back an empty Variant. Compare the autonumber test, where
  // it returns the generated key.
  EXPECT_EQ(motor_->Insertar(tabla_,
                             {QStringLiteral("id"), QStringLiteral("nombre"),
                              QStringLiteral("nota"), QStringLiteral("precio")},
                             {Variant(1), Variant("Ñandú"), Variant(largo), Variant(2.5)}),
            Variant());
  // The second row gives nombre an explicit null and leaves precio out, so both must read back as
  // null.
  motor_->Insertar(tabla_, {QStringLiteral("id"), QStringLiteral("nombre")},
                   {Variant(2), Variant::Null()});
  const Resultado r =
      Uno(QStringLiteral("SELECT id, nombre, nota, precio FROM %1 ORDER BY id").arg(tabla_));
  ASSERT_TRUE(r.tieneFilas);
  ASSERT_EQ(r.Filas(), 2u);
  EXPECT_EQ(r.columnas[0].tipo, ado::adInteger);
  EXPECT_EQ(r.columnas[1].tamano, 20);
  // TEXT reports the largest signed 32-bit size, while VARCHAR(20) reports its declared 20.
  EXPECT_EQ(r.columnas[2].tamano, 2147483647);
  EXPECT_EQ(r.columnas[3].tipo, ado::adDouble);
  // Lower-cased because the driver may fold the table name's case.
  EXPECT_EQ(r.columnas[1].tablaBase.toLower(), tabla_);
  // Only the PRIMARY KEY column carries the key flag.
  EXPECT_TRUE(r.columnas[0].clave);
  EXPECT_FALSE(r.columnas[1].clave);
  EXPECT_EQ(Valor(r, 0, 1), Variant("Ñandú"));
  EXPECT_EQ(Valor(r, 0, 2), Variant(largo));
  EXPECT_EQ(Valor(r, 0, 3), Variant(2.5));
  EXPECT_TRUE(Valor(r, 1, 1).IsNull());
  EXPECT_TRUE(Valor(r, 1, 3).IsNull());
}

TEST_P(MotorOdbcReal, InsertaYActualizaConParametrosEnlazados) {
  Crear("id INTEGER PRIMARY KEY, nombre VARCHAR(40), cuando TIMESTAMP, n INTEGER");
  // A leap day at 23:59:58; the equality check after the round trip needs every field of the date
  // and time to survive.
  const QDateTime cuando(QDate(2024, 2, 29), QTime(23, 59, 58));
  // Quotes and a statement's end inside a value are data, never SQL.
  const QString raro = QStringLiteral("O'Brien'); DROP TABLE x; --");
  motor_->Insertar(tabla_,
                   {QStringLiteral("id"), QStringLiteral("nombre"), QStringLiteral("cuando")},
                   {Variant(1), Variant(raro), Variant(cuando)});
  motor_->Insertar(tabla_, {QStringLiteral("id"), QStringLiteral("nombre")},
                   {Variant(2), Variant("dos")});
  // Actualizar returns the number of rows its key matched: 1 here.
  EXPECT_EQ(motor_->Actualizar(tabla_, {QStringLiteral("n"), QStringLiteral("nombre")},
                               {Variant(7), Variant("uno")}, {QStringLiteral("id")}, {Variant(1)}),
            1);
  // A key that matches no row gives 0, not an error.
  EXPECT_EQ(motor_->Actualizar(tabla_, {QStringLiteral("n")}, {Variant(8)}, {QStringLiteral("id")},
                               {Variant(99)}),
            0);
  Resultado r = Uno(QStringLiteral("SELECT nombre, cuando, n FROM %1 WHERE id = 1").arg(tabla_));
  ASSERT_EQ(r.Filas(), 1u);
  EXPECT_EQ(Valor(r, 0, 0), Variant("uno"));
  EXPECT_EQ(Valor(r, 0, 1), Variant(cuando));
  EXPECT_EQ(Valor(r, 0, 2), Variant(7));
  // The same quoted text also passes unharmed through the update path.
  motor_->Actualizar(tabla_, {QStringLiteral("nombre")}, {Variant(raro)}, {QStringLiteral("id")},
                     {Variant(2)});
  r = Uno(QStringLiteral("SELECT nombre FROM %1 WHERE id = 2").arg(tabla_));
  EXPECT_EQ(Valor(r, 0, 0), Variant(raro));
  // A statement that met no row reports none.
  EXPECT_EQ(Uno(QStringLiteral("DELETE FROM %1 WHERE id = 99").arg(tabla_)).afectados, 0);
  // Both rows are still there, so deleting everything reports 2.
  EXPECT_EQ(Uno(QStringLiteral("DELETE FROM %1").arg(tabla_)).afectados, 2);
}

TEST_P(MotorOdbcReal, ElAutonumeroVuelveAlInsertar) {
  // The autonumber column is declared differently for each target. The assertions that follow are
  // shared.
  if (GetParam().servidor)
    Crear("id SERIAL PRIMARY KEY, nombre VARCHAR(10)");
  else
    Crear("id INTEGER PRIMARY KEY AUTOINCREMENT, nombre VARCHAR(10)");
  // On a fresh table the generated keys start at 1 and then go to 2.
  EXPECT_EQ(motor_->Insertar(tabla_, {QStringLiteral("nombre")}, {Variant("a")}), Variant(1));
  EXPECT_EQ(motor_->Insertar(tabla_, {QStringLiteral("nombre")}, {Variant("b")}), Variant(2));
}

TEST_P(MotorOdbcReal, UnaClaveDuplicadaDa2627) {
  Crear("id INTEGER PRIMARY KEY, nombre VARCHAR(10)");
  // Plain SQL through Ejecutar rather than Insertar, so the error comes from the statement path.
  motor_->Ejecutar(QStringLiteral("INSERT INTO %1 VALUES (1, 'a')").arg(tabla_), 30);
  try {
    motor_->Ejecutar(QStringLiteral("INSERT INTO %1 VALUES (1, 'b')").arg(tabla_), 30);
    FAIL() << "la clave duplicada pasó";
  } catch (const FalloMotor& f) {
    // Both drivers are expected to report the same error number and the same native number 2627
    // for a duplicate key.
    EXPECT_EQ(f.numero, vb::err::AdoViolacionIntegridad);
    ASSERT_FALSE(f.entradas.empty());
    EXPECT_EQ(f.entradas[0].NativeError, 2627);
    EXPECT_FALSE(f.entradas[0].SQLState.isEmpty());
    EXPECT_FALSE(f.entradas[0].Description.isEmpty());
  }
  try {
    // The no_existe_ prefix yields a name that no test creates.
    motor_->Ejecutar(QStringLiteral("SELECT * FROM no_existe_%1").arg(tabla_), 30);
    FAIL();
  } catch (const FalloMotor& f) {
    EXPECT_EQ(f.numero, vb::err::AdoObjetoNoExiste);
    EXPECT_EQ(f.entradas[0].NativeError, 208);
  }
  // The link is still good after a failing statement.
  EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabla_)).valores.at(0).ToLong(), 1);
}

TEST_P(MotorOdbcReal, TransaccionesConfirmadasYDeshechas) {
  Crear("id INTEGER PRIMARY KEY");
  motor_->IniciarTransaccion();
  motor_->Ejecutar(QStringLiteral("INSERT INTO %1 VALUES (1)").arg(tabla_), 30);
  // Rolling back removes id 1.
  motor_->DeshacerTransaccion();
  motor_->IniciarTransaccion();
  motor_->Ejecutar(QStringLiteral("INSERT INTO %1 VALUES (2)").arg(tabla_), 30);
  motor_->ConfirmarTransaccion();
  // Back in autocommit: this one stays without a commit.
  motor_->Ejecutar(QStringLiteral("INSERT INTO %1 VALUES (3)").arg(tabla_), 30);
  // Closing and reopening means the rows read back are only those the store actually kept.
  motor_->Cerrar();
  motor_->Abrir(cadena_, {}, {}, 15);
  const Resultado r = Uno(QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(tabla_));
  ASSERT_EQ(r.Filas(), 2u);
  // Expected order is 2, then 3: the rolled-back 1 is gone, and 3 stayed without an explicit
  // commit.
  EXPECT_EQ(r.valores[0], Variant(2));
  EXPECT_EQ(r.valores[1], Variant(3));
}

TEST_P(MotorOdbcReal, EsquemasConNombresExactosSinDistinguirMayusculas) {
  Crear("codigo INTEGER NOT NULL, descripcion VARCHAR(35)");
  // "_" is a pattern letter for the driver: a look-alike table must not answer for ours.
  const QString parecida = QString(tabla_).replace(QLatin1Char('_'), QLatin1Char('x'));
  motor_->Ejecutar(QStringLiteral("CREATE TABLE %1 (otro INTEGER)").arg(parecida), 30);
  // Passing the name in upper case checks that the match ignores case.
  Resultado t =
      motor_->Esquema(ado::adSchemaTables, {Variant(), Variant(), Variant(tabla_.toUpper())});
  // Dropped before any ASSERT can return early, because TearDown drops only tabla_.
  motor_->Ejecutar(QStringLiteral("DROP TABLE %1").arg(parecida), 30);
  // The tables schema has 9 columns, with TABLE_NAME third. Since there is a single row,
  // valores[2] is its name.
  ASSERT_EQ(t.columnas.size(), 9u);
  EXPECT_EQ(t.columnas[2].nombre, QStringLiteral("TABLE_NAME"));
  ASSERT_EQ(t.Filas(), 1u);
  EXPECT_EQ(t.valores[2].ToString().toLower(), tabla_);
  EXPECT_EQ(t.valores[3], Variant("TABLE"));

  const Resultado c =
      motor_->Esquema(ado::adSchemaColumns, {Variant(), Variant(), Variant(tabla_.toUpper())});
  ASSERT_EQ(c.Filas(), 2u);
  const std::size_t n = c.columnas.size();
  ASSERT_EQ(n, 18u);
  // Looks a column up by name, so only the column count is fixed, not the order. An unknown name
  // records a failure and yields an empty Variant.
  const auto campo = [&](std::size_t fila, const char* nombre) {
    for (std::size_t i = 0; i < n; ++i)
      if (c.columnas[i].nombre == QLatin1String(nombre)) return c.valores[fila * n + i];
    ADD_FAILURE() << nombre;
    return Variant();
  };
  EXPECT_EQ(campo(0, "COLUMN_NAME").ToString().toLower(), QStringLiteral("codigo"));
  EXPECT_EQ(campo(0, "ORDINAL_POSITION"), Variant(1));
  EXPECT_EQ(campo(0, "IS_NULLABLE"), Variant(false));
  EXPECT_EQ(campo(0, "DATA_TYPE"), Variant(static_cast<std::int32_t>(ado::adInteger)));
  // An integer column has no character length, so the field is null; the VARCHAR(35) column
  // reports 35.
  EXPECT_TRUE(campo(0, "CHARACTER_MAXIMUM_LENGTH").IsNull());
  EXPECT_EQ(campo(1, "COLUMN_NAME").ToString().toLower(), QStringLiteral("descripcion"));
  EXPECT_EQ(campo(1, "ORDINAL_POSITION"), Variant(2));
  EXPECT_EQ(campo(1, "IS_NULLABLE"), Variant(true));
  EXPECT_EQ(campo(1, "CHARACTER_MAXIMUM_LENGTH"), Variant(35));

  // A fourth restriction narrows the result to one column, given here in upper case.
  const Resultado una = motor_->Esquema(
      ado::adSchemaColumns, {Variant(), Variant(), Variant(tabla_), Variant("DESCRIPCION")});
  EXPECT_EQ(una.Filas(), 1u);
  // An unknown table gives an empty result, not an error.
  EXPECT_EQ(
      motor_->Esquema(ado::adSchemaTables, {Variant(), Variant(), Variant("no_hay_tal")}).Filas(),
      0u);
}

TEST_P(MotorOdbcReal, AislamientoYBasePorDefecto) {
  // Each level is paired with the name PostgreSQL's SHOW prints for it.
  const std::pair<long, const char*> niveles[] = {
      {ado::adXactSerializable, "serializable"},
      {ado::adXactRepeatableRead, "repeatable read"},
      {ado::adXactReadCommitted, "read committed"},
  };
  for (const auto& [nivel, nombre] : niveles) {
    motor_->EstablecerAislamiento(nivel);
    motor_->IniciarTransaccion();
    // SQLite has no such setting to read. SELECT 1 still runs setting the level, starting, and
    // committing on it.
    const Resultado r = Uno(GetParam().servidor ? QStringLiteral("SHOW transaction_isolation")
                                                : QStringLiteral("SELECT 1"));
    motor_->ConfirmarTransaccion();
    if (GetParam().servidor) {
      EXPECT_EQ(r.valores.at(0), Variant(nombre));
    }
  }
  // The database the string names is the default one; naming it again changes nothing.
  const QString base = motor_->BaseDefecto();
  EXPECT_FALSE(base.isEmpty());
  motor_->EstablecerBaseDefecto(base);
  EXPECT_EQ(motor_->BaseDefecto(), base);
}

// Test names end in /Sqlite or /PostgreSql.
INSTANTIATE_TEST_SUITE_P(Odbc, MotorOdbcReal,
                         ::testing::Values(Destino{"Sqlite", false}, Destino{"PostgreSql", true}),
                         [](const auto& i) { return std::string(i.param.nombre); });

// PostgreSQL only: a real server can end a session under a client's feet. The database class
// decides on the first entry's native number, then closes and opens the connection again.
TEST(ConexionOdbcPostgreSql, UnaSesionTerminadaEnElServidorEsUnEnlacePerdido) {
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "sin servidor PostgreSQL (PRUEBAS_PG_ODBC)";
  // A second connection ends the first one's server process from the outside.
  const ado::ConnectionPtr victima = ado::Connection::Crear();
  victima->Open(cadena);
  const long pid =
      victima->Execute(QStringLiteral("SELECT pg_backend_pid()"))->Fields(0).Value().ToLong();
  const ado::ConnectionPtr verdugo = ado::Connection::Crear();
  verdugo->Open(cadena);
  verdugo->Execute(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid));
  verdugo->Close();

  // The call that meets the dead session and the one after it must both fail with native 11 and
  // SQLState 08S01.
  for (int llamada = 0; llamada < 2; ++llamada) {  // the call that meets it, and the next
    // Cleared so that Item(0) is this call's entry, not one left from the previous pass.
    victima->Errors().Clear();
    try {
      victima->Execute(QStringLiteral("SELECT 1"));
      FAIL() << "la sesión terminada siguió respondiendo";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), vb::err::AdoFalloProveedor);
      ASSERT_GE(victima->Errors().Count(), 1);
      const ado::Error& primero = victima->Errors().Item(0);
      EXPECT_EQ(primero.NativeError, 11) << primero.Description.toStdString();
      EXPECT_EQ(primero.SQLState, QStringLiteral("08S01"));
    }
  }
  // Reopening with no string must bring the connection back, as the SELECT 2 shows.
  victima->Close();
  victima->Open();
  EXPECT_EQ(victima->Execute(QStringLiteral("SELECT 2"))->Fields(0).Value().ToLong(), 2);
}

TEST(MotorOdbcPostgreSql, UnaConsultaQueSuperaElTiempoDeEsperaSeDetiene) {
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "sin servidor PostgreSQL (PRUEBAS_PG_ODBC)";
  auto m = ado::CrearMotorOdbc();
  m->Abrir(cadena, {}, {}, 15);
  QElapsedTimer reloj;
  reloj.start();
  try {
    // A 1-second timeout against a 20-second sleep.
    m->Ejecutar(QStringLiteral("SELECT pg_sleep(20)"), 1);
    FAIL() << "la consulta no se detuvo";
  } catch (const FalloMotor& f) {
    // Under 10 s shows the query was stopped rather than waited out.
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_EQ(f.numero, vb::err::AdoTiempoAgotado);
    EXPECT_EQ(f.entradas.at(0).SQLState, QStringLiteral("HYT00"));
    // A timeout must not be mistaken for a lost link (native 11).
    EXPECT_NE(f.entradas.at(0).NativeError, 11);
  }
  // The same engine keeps working after the timeout.
  EXPECT_EQ(m->Ejecutar(QStringLiteral("SELECT 3"), 30).front().valores.at(0).ToLong(), 3);
}

TEST(MotorOdbcPostgreSql, VariosResultadosEnUnLote) {
  const QString cadena = qEnvironmentVariable("PRUEBAS_PG_ODBC");
  if (cadena.isEmpty()) GTEST_SKIP() << "sin servidor PostgreSQL (PRUEBAS_PG_ODBC)";
  auto m = ado::CrearMotorOdbc();
  m->Abrir(cadena, {}, {}, 15);
  const std::vector<Resultado> r =
      m->Ejecutar(QStringLiteral("CREATE TEMP TABLE lote (n INTEGER); INSERT INTO lote VALUES (1), "
                                 "(2); SELECT n FROM lote ORDER BY n; SELECT 'x' AS t"),
                  30);
  // Four statements give four results: CREATE has no rows, INSERT reports 2 affected, the first
  // SELECT returns 2 rows, and the last returns 'x'.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_FALSE(r[0].tieneFilas);
  EXPECT_EQ(r[1].afectados, 2);
  ASSERT_TRUE(r[2].tieneFilas);
  EXPECT_EQ(r[2].Filas(), 2u);
  EXPECT_EQ(r[3].valores.at(0), Variant("x"));
}

// No SQL Server listens on port 1 of the loopback: the failure comes at once, says what
// happened, and never shows the password.
TEST(ConexionOdbcSqlServer, SinServidorFallaProntoYSinMostrarLaClave) {
  const QString clave = QStringLiteral("Secreto123");
  const ado::ConnectionPtr cn = ado::Connection::Crear();
  // A 5-second connection timeout, with the elapsed-time check allowing up to 10 s.
  cn->SetConnectionTimeout(5);
  QElapsedTimer reloj;
  reloj.start();
  try {
    cn->Open(QStringLiteral("PROVIDER=SQLOLEDB;Server=127.0.0.1,1;Database =x;UId=sa;Pwd=%1;")
                 .arg(clave));
    FAIL() << "abrió sin servidor";
  } catch (const vb::Error& e) {
    EXPECT_LT(reloj.elapsed(), 10000);
    EXPECT_EQ(e.Number(), vb::err::AdoFalloProveedor);
    EXPECT_FALSE(e.Description().contains(clave));
    EXPECT_FALSE(e.Source().contains(clave));
    EXPECT_FALSE(QString::fromUtf8(e.what()).contains(clave));
  }
  // A failed Open leaves the connection closed.
  EXPECT_EQ(cn->State(), ado::adStateClosed);
  // The global error object must not carry the password either.
  EXPECT_FALSE(vb::Err().Description.contains(clave));
  ASSERT_GE(cn->Errors().Count(), 1);
  const ado::Error& primero = cn->Errors().Item(0);
  // SQLState is a five-character code.
  EXPECT_EQ(primero.SQLState.size(), 5);
  EXPECT_FALSE(primero.Description.isEmpty());
  EXPECT_NE(primero.NativeError, 11);  // it never was up: not a lost link
  // Every entry is checked, not just the first.
  for (int i = 0; i < cn->Errors().Count(); ++i) {
    EXPECT_FALSE(cn->Errors().Item(i).Description.contains(clave));
    EXPECT_FALSE(cn->Errors().Item(i).Source.contains(clave));
  }
}

}  // namespace
