// What the ODBC engine hands the driver manager, and how it reads what drivers report; no
// driver needed.
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <gtest/gtest.h>

#include "platform/ado/Ado.h"
#include "platform/ado/MotorOdbc.h"
#include "platform/vb/Error.h"

namespace {

using ado::AjustesOdbc;
using ado::CadenaOdbc;

// One conversion case: the connection string as the suite writes it, and the exact ODBC string
// CadenaOdbc must return.
struct CasoCadena {
  const char* cadena;
  const char* odbc;
};

// The cases show these rules. SQLOLEDB maps to FreeTDS by default, key names are normalised (Data
// Source to Server, Initial Catalog to Database, User ID to UID), and every value is wrapped in
// braces. A port after a comma or colon becomes a separate Port key, dropping any tcp: prefix and
// instance. An empty Database disappears, while an empty password stays as PWD={}.
TEST(CadenaOdbc, CadaTipoDeCadenaLlegaASuControlador) {
  AjustesOdbc a;
  a.driverAccess = QStringLiteral("MDBTools");
  const CasoCadena casos[] = {
      {"PROVIDER=SQLOLEDB;Server=srv;Database =Tienda;UId=sa;Pwd=Secreto123;",
       "Driver={FreeTDS};Server={srv};Database={Tienda};UID={sa};PWD={Secreto123};"},
      {"PROVIDER=SQLOLEDB;Server=SRV\\TARNELO;Database =Tienda;UId=sa;Pwd=x;",
       "Driver={FreeTDS};Server={SRV\\TARNELO};Database={Tienda};UID={sa};PWD={x};"},
      {"PROVIDER=SQLOLEDB;Server=srv,1533;Database =T;UId=sa;Pwd=x;",
       "Driver={FreeTDS};Server={srv};Port={1533};Database={T};UID={sa};PWD={x};"},
      {"PROVIDER=SQLOLEDB;Server=srv:1533;Database =T;UId=sa;Pwd=x;",
       "Driver={FreeTDS};Server={srv};Port={1533};Database={T};UID={sa};PWD={x};"},
      // With a port the instance is not looked up.
      {"PROVIDER=SQLOLEDB;Server=tcp:srv\\INST, 1533 ;Database =T;UId=sa;Pwd=x;",
       "Driver={FreeTDS};Server={srv};Port={1533};Database={T};UID={sa};PWD={x};"},
      {"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=T;User ID=u;Password=p",
       "Driver={FreeTDS};Server={srv};Database={T};UID={u};PWD={p};"},
      {"PROVIDER=SQLOLEDB;Server=srv;Database =;UId=sa;Pwd=;",
       "Driver={FreeTDS};Server={srv};UID={sa};PWD={};"},
      // Values cannot add keys of their own: a closing brace is doubled, and keys the suite's
      // string does not know are not passed on.
      {"PROVIDER=SQLOLEDB;Server=srv;Database =T;UId=sa;Pwd=a}b;Driver={Otro};",
       "Driver={FreeTDS};Server={srv};Database={T};UID={sa};PWD={a}}b};"},
      {"PROVIDER=SQLOLEDB;Server=srv;Database =T;UId=sa;Pwd={x}};Driver={Otro};",
       "Driver={FreeTDS};Server={srv};Database={T};UID={sa};PWD={x}};Driver={Otro};"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=p;",
       "DSN={ORCL};UID={u};PWD={p};"},
      {"PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =c:\\datos\\a.mdb;User ID=Admin;"
       "Jet OLEDB:Database Password=zz;",
       "Driver={MDBTools};DBQ={c:\\datos\\a.mdb};UID={Admin};PWD={zz};"},
      {"Provider=MSDASQL;Driver={SQLite3};Database=/tmp/a.db",
       "Driver={SQLite3};Database=/tmp/a.db"},
      {"DSN=Tienda;UID=u;PWD={p;q}", "DSN=Tienda;UID=u;PWD={p;q}"},
  };
  // Empty user and password arguments keep the string's own credentials.
  for (const CasoCadena& c : casos)
    EXPECT_EQ(CadenaOdbc(QString::fromUtf8(c.cadena), {}, {}, a), QString::fromUtf8(c.odbc))
        << c.cadena;
}

// Non-empty user and password passed to Open replace UID and PWD. In an MSDASQL string a value
// containing a semicolon is braced, and a trailing semicolon is added.
TEST(CadenaOdbc, ElUsuarioYLaClaveDeOpenMandanSobreLosDeLaCadena) {
  const AjustesOdbc a;
  EXPECT_EQ(CadenaOdbc(QStringLiteral("PROVIDER=SQLOLEDB;Server=s;Database =T;UId=a;Pwd=b;"),
                       QStringLiteral("u"), QStringLiteral("c"), a),
            QStringLiteral("Driver={FreeTDS};Server={s};Database={T};UID={u};PWD={c};"));
  EXPECT_EQ(CadenaOdbc(QStringLiteral("Provider=MSDASQL;DSN=x;UID=a;PWD=b"), QStringLiteral("u"),
                       QStringLiteral("c;d"), a),
            QStringLiteral("DSN=x;UID=u;PWD={c;d};"));
}

// The SQL Server driver name comes from AjustesOdbc. DelEntorno reads both driver names from the
// environment.
TEST(CadenaOdbc, ElControladorDeSqlServerLoDaUnAjuste) {
  AjustesOdbc a;
  a.driverSqlServer = QStringLiteral("ODBC Driver 18 for SQL Server");
  EXPECT_EQ(
      CadenaOdbc(QStringLiteral("PROVIDER=SQLOLEDB;Server=s;Database =T;UId=u;Pwd=p;"), {}, {}, a),
      QStringLiteral(
          "Driver={ODBC Driver 18 for SQL Server};Server={s};Database={T};UID={u};PWD={p};"));
  qputenv("ASISTENTE_DRIVER_SQLSERVER", "Otro");
  qputenv("ASISTENTE_DRIVER_ACCESS", "MDBTools");
  const AjustesOdbc e = AjustesOdbc::DelEntorno();
  // The variables are removed right after reading, so later tests and the DelEntorno call below
  // see no override.
  qunsetenv("ASISTENTE_DRIVER_SQLSERVER");
  qunsetenv("ASISTENTE_DRIVER_ACCESS");
  EXPECT_EQ(e.driverSqlServer, QStringLiteral("Otro"));
  EXPECT_EQ(e.driverAccess, QStringLiteral("MDBTools"));
  // With the variable gone, DelEntorno falls back to FreeTDS.
  EXPECT_EQ(AjustesOdbc::DelEntorno().driverSqlServer, QStringLiteral("FreeTDS"));
}

// A default AjustesOdbc names no Access driver, so a Jet string cannot be converted. CadenaOdbc
// throws FalloMotor 3706 with a single entry that names the variable to set and leaves out the
// password.
TEST(CadenaOdbc, AccessSinControladorFallaConUnMensajeClaro) {
  try {
    CadenaOdbc(QStringLiteral("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =a.mdb;Password=zz;"),
               {}, {}, AjustesOdbc{});
    FAIL() << "sin controlador de Access no hay cadena";
  } catch (const ado::FalloMotor& f) {
    EXPECT_EQ(f.numero, 3706);
    ASSERT_EQ(f.entradas.size(), 1u);
    EXPECT_TRUE(f.entradas[0].Description.contains(QStringLiteral("Access")));
    EXPECT_TRUE(f.entradas[0].Description.contains(QStringLiteral("ASISTENTE_DRIVER_ACCESS")));
    EXPECT_FALSE(f.entradas[0].Description.contains(QStringLiteral("zz")));
  }
}

// Each case pairs an ODBC SQL type and the column size the driver reports with the expected ADO
// type and DefinedSize. Fixed-width types get their byte width whatever the driver states:
// SQL_INTEGER reports 10 digits and gets 4. Decimals always get 19.
TEST(TipoAdoDeOdbc, LosTiposDelControladorSonLosDeAdo) {
  struct Caso {
    int sql;
    unsigned long long tamano;
    int tipo;
    long definido;
  };
  // Long types, a size of 0, or a size beyond a 32-bit long (1073741823 × 4) all become
  // 2147483647, the largest 32-bit signed value.
  const Caso casos[] = {
      {SQL_VARCHAR, 20, ado::adVarChar, 20},
      {SQL_WVARCHAR, 35, ado::adVarWChar, 35},
      {SQL_CHAR, 2, ado::adChar, 2},
      {SQL_WCHAR, 10, ado::adWChar, 10},
      // varchar(max) and text come unbounded whatever size the driver states.
      {SQL_LONGVARCHAR, 8190, ado::adLongVarChar, 2147483647},
      {SQL_WLONGVARCHAR, 0, ado::adLongVarWChar, 2147483647},
      {SQL_VARCHAR, 0, ado::adVarChar, 2147483647},
      {SQL_WVARCHAR, 1073741823ULL * 4, ado::adVarWChar, 2147483647},
      {SQL_INTEGER, 10, ado::adInteger, 4},
      {SQL_SMALLINT, 5, ado::adSmallInt, 2},
      {SQL_TINYINT, 3, ado::adUnsignedTinyInt, 1},
      {SQL_BIGINT, 19, ado::adBigInt, 8},
      {SQL_BIT, 1, ado::adBoolean, 2},
      {SQL_REAL, 7, ado::adSingle, 4},
      {SQL_DOUBLE, 15, ado::adDouble, 8},
      {SQL_FLOAT, 15, ado::adDouble, 8},
      {SQL_DECIMAL, 19, ado::adNumeric, 19},
      {SQL_NUMERIC, 10, ado::adNumeric, 19},
      {SQL_TYPE_TIMESTAMP, 23, ado::adDBTimeStamp, 16},
      {SQL_TYPE_DATE, 10, ado::adDBDate, 6},
      {SQL_GUID, 36, ado::adGUID, 16},
      {SQL_BINARY, 8, ado::adBinary, 8},
      {SQL_VARBINARY, 50, ado::adVarBinary, 50},
      {SQL_LONGVARBINARY, 0, ado::adLongVarBinary, 2147483647},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(ado::TipoAdoDeOdbc(c.sql), c.tipo) << c.sql;
    EXPECT_EQ(ado::TamanoAdoDeOdbc(c.sql, c.tamano), c.definido) << c.sql;
  }
}

using ado::DiagnosticoOdbc;
using ado::NativosOdbc;

// One diagnostic record as a driver reports it (state, native number, message) and the numbering
// family to read it by. It also holds the native number, ADO error number and SQLSTATE expected in
// the resulting entry.
struct CasoFallo {
  const char* estado;
  long nativoDriver;
  const char* mensaje;
  NativosOdbc nativos;
  long nativo;
  long numero;
  const char* estadoFinal;
};

// Under NativosOdbc::SqlServer the state and native number are kept. Under Otros the SQLSTATE
// selects SQL Server's native number and state, so 23505 becomes 2627 and 23000. Under Sqlite
// every record is HY000 and the message text decides.
TEST(FalloOdbc, LosNativosSonLosDeSqlServerEnCadaServidor) {
  namespace err = vb::err;
  // Truncation expects this number whether it arrives as native 8152 or as state 22001.
  const long truncado = vb::err::Hr(0x80040E57);
  const CasoFallo casos[] = {
      // SQL Server's own numbers and states stay.
      {"23000", 2627, "Violation of PRIMARY KEY", NativosOdbc::SqlServer, 2627,
       err::AdoViolacionIntegridad, "23000"},
      {"42S02", 208, "Invalid object name 'x'.", NativosOdbc::SqlServer, 208,
       err::AdoObjetoNoExiste, "42S02"},
      {"42000", 102, "Incorrect syntax near 'x'.", NativosOdbc::SqlServer, 102,
       err::AdoErrorSintaxis, "42000"},
      {"22001", 8152, "String or binary data would be truncated.", NativosOdbc::SqlServer, 8152,
       truncado, "22001"},
      {"HYT00", 0, "Timeout expired", NativosOdbc::SqlServer, 0, err::AdoTiempoAgotado, "HYT00"},
      // Other servers: the SQLSTATE says which, and SQL Server's number and state replace theirs.
      {"23505", 1, "duplicate key value", NativosOdbc::Otros, 2627, err::AdoViolacionIntegridad,
       "23000"},
      {"23503", 1, "violates foreign key", NativosOdbc::Otros, 547, err::AdoViolacionIntegridad,
       "23000"},
      {"23502", 1, "null value in column", NativosOdbc::Otros, 515, err::AdoViolacionIntegridad,
       "23000"},
      {"22001", 1, "value too long", NativosOdbc::Otros, 8152, truncado, "22001"},
      {"42P01", 1, "relation does not exist", NativosOdbc::Otros, 208, err::AdoObjetoNoExiste,
       "42S02"},
      {"42703", 1, "column does not exist", NativosOdbc::Otros, 207, err::AdoErrorSintaxis,
       "42S22"},
      {"42P07", 1, "relation already exists", NativosOdbc::Otros, 2714, err::AdoErrorSintaxis,
       "42S01"},
      {"42601", 1, "syntax error", NativosOdbc::Otros, 102, err::AdoErrorSintaxis, "42000"},
      // A driver's own number that happens to be one the suite decides on means nothing.
      {"07002", 11, "bad parameter number", NativosOdbc::Otros, 0, err::AdoFalloProveedor, "07002"},
      // SQLite reports HY000 for all; its message says which.
      {"HY000", 19, "[SQLite]UNIQUE constraint failed: t.nombre (19)", NativosOdbc::Sqlite, 2627,
       err::AdoViolacionIntegridad, "23000"},
      {"HY000", 19, "[SQLite]NOT NULL constraint failed: t.n (19)", NativosOdbc::Sqlite, 515,
       err::AdoViolacionIntegridad, "23000"},
      {"HY000", 1, "[SQLite]no such table: nada (1)", NativosOdbc::Sqlite, 208,
       err::AdoObjetoNoExiste, "42S02"},
      {"HY000", 1, "[SQLite]table t already exists (1)", NativosOdbc::Sqlite, 2714,
       err::AdoErrorSintaxis, "42S01"},
      {"HY000", 1, "[SQLite]near \"selec\": syntax error (1)", NativosOdbc::Sqlite, 102,
       err::AdoErrorSintaxis, "42000"},
      {"HY000", 5, "[SQLite]database is locked (5)", NativosOdbc::Sqlite, 0, err::AdoFalloProveedor,
       "HY000"},
  };
  // The third argument says the link was already up, and the fourth is the password to hide, empty
  // here. The message always stays verbatim and Source is never empty.
  for (const CasoFallo& c : casos) {
    const ado::FalloMotor f = ado::FalloOdbc(
        {{QString::fromUtf8(c.estado), c.nativoDriver, QString::fromUtf8(c.mensaje)}}, c.nativos,
        true, {});
    ASSERT_EQ(f.entradas.size(), 1u);
    EXPECT_EQ(f.entradas[0].NativeError, c.nativo) << c.estado << " " << c.mensaje;
    EXPECT_EQ(f.entradas[0].Number, c.numero) << c.estado << " " << c.mensaje;
    EXPECT_EQ(f.numero, c.numero);
    EXPECT_EQ(f.entradas[0].SQLState, QString::fromUtf8(c.estadoFinal)) << c.mensaje;
    EXPECT_EQ(f.entradas[0].Description, QString::fromUtf8(c.mensaje));
    EXPECT_FALSE(f.entradas[0].Source.isEmpty());
  }
}

// A lost-link state in the second record moves that record to the front with native 11, keeping
// its state. The earlier notice becomes entry 1.
TEST(FalloOdbc, UnEnlacePerdidoVaPrimeroConNativo11) {
  // PostgreSQL ends the session with 57P01 first; FreeTDS says 08S01 with its own number.
  for (const char* estado : {"57P01", "08S01", "08003", "08007"}) {
    const ado::FalloMotor f =
        ado::FalloOdbc({{QStringLiteral("01000"), 0, QStringLiteral("aviso previo")},
                        {QString::fromUtf8(estado), 20006, QStringLiteral("conexión perdida")},
                        {QStringLiteral("HY000"), 35, QStringLiteral("detalle")}},
                       NativosOdbc::SqlServer, true, {});
    ASSERT_EQ(f.entradas.size(), 3u);
    EXPECT_EQ(f.entradas[0].NativeError, 11) << estado;
    EXPECT_EQ(f.entradas[0].SQLState, QString::fromUtf8(estado));
    // Another server's way of saying it reads as SQL Server's general network error.
    EXPECT_EQ(ado::FalloOdbc({{QString::fromUtf8(estado), 35, QStringLiteral("x")}},
                             NativosOdbc::Otros, true, {})
                  .entradas[0]
                  .SQLState,
              QStringLiteral("08S01"));
    // A lost link still carries the general provider-failure number, not a number of its own.
    EXPECT_EQ(f.entradas[0].Number, vb::err::AdoFalloProveedor);
    EXPECT_EQ(f.entradas[1].Description, QStringLiteral("aviso previo"));
  }
  // Before the link was up, a failing connect is no lost link.
  const ado::FalloMotor f =
      ado::FalloOdbc({{QStringLiteral("08S01"), 20009, QStringLiteral("Unable to connect")}},
                     NativosOdbc::SqlServer, false, {});
  // With the link not yet up (false), 08S01 keeps the driver's native 20009 instead of 11.
  EXPECT_EQ(f.entradas[0].NativeError, 20009);
}

// The password given as fourth argument is masked as **** wherever it stands alone. Inside a
// longer word it stays, as the second record shows.
TEST(FalloOdbc, LaClaveNoQuedaEnNingunaDescripcion) {
  const ado::FalloMotor f =
      ado::FalloOdbc({{QStringLiteral("28000"), 18456,
                       QStringLiteral("Login failed: PWD=Secreto123; 'Secreto123'")},
                      {QStringLiteral("01000"), 0, QStringLiteral("NoSecreto1234 queda")}},
                     NativosOdbc::SqlServer, false, QStringLiteral("Secreto123"));
  EXPECT_EQ(f.entradas[0].Description, QStringLiteral("Login failed: PWD=****; '****'"));
  EXPECT_EQ(f.entradas[1].Description, QStringLiteral("NoSecreto1234 queda"));
  // No records at all still gives one entry to show.
  EXPECT_EQ(ado::FalloOdbc({}, NativosOdbc::Otros, true, {}).entradas.size(), 1u);
}

}  // namespace

namespace {

// A string no engine reaches fails at Open with 3706 and says why, password hidden.
TEST(CrearMotor, UnaCadenaQueNingunMotorAtiendeDa3706) {
  // Each string is one no engine accepts, paired with text the Errors entry must contain: the
  // provider name, the word DSN, or the string itself with its password masked.
  const std::pair<const char*, const char*> casos[] = {
      {"Provider=SQLNCLI11;Server=s;Pwd=Secreto123;", "SQLNCLI11"},
      {"Provider=MSDASQL;UID=u;PWD=Secreto123", "DSN"},
      {"Database=Tienda;Pwd=Secreto123;", "Database=Tienda;Pwd=****;"},
  };
  // Open must throw vb::Error 3706. Afterwards Errors holds exactly one entry with that number,
  // neither text reveals the password, and the connection stays closed.
  for (const auto& [cadena, dice] : casos) {
    const ado::ConnectionPtr cn = ado::Connection::Crear();
    try {
      cn->Open(QString::fromUtf8(cadena));
      ADD_FAILURE() << cadena;
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), 3706) << cadena;
      EXPECT_FALSE(e.Description().contains(QStringLiteral("Secreto123"))) << cadena;
    }
    ASSERT_EQ(cn->Errors().Count(), 1) << cadena;
    EXPECT_EQ(cn->Errors().Item(0).Number, 3706);
    EXPECT_TRUE(cn->Errors().Item(0).Description.contains(QString::fromUtf8(dice)))
        << cn->Errors().Item(0).Description.toStdString();
    EXPECT_FALSE(cn->Errors().Item(0).Description.contains(QStringLiteral("Secreto123")));
    EXPECT_EQ(cn->State(), ado::adStateClosed);
  }
}

}  // namespace
