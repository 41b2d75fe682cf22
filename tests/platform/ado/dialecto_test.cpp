// The dialect step: each of the suite's SQL Server forms, and what the embedded engine really
// runs for it. Every case then runs on an embedded database, so a rewriting that SQLite would
// refuse fails here too.

#include "platform/ado/Dialecto.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "platform/ado/Ado.h"
#include "tests/platform/ado/ApoyoAdo.h"

namespace ado::prueba {
namespace {

// One row of the dialect table: `que` names the case in failure output, `entrada` is the SQL
// Server text, and `pasos` lists the expected steps in order, each written as Pasos writes it.
struct Caso {
  const char* que;
  const char* entrada;
  std::vector<const char*> pasos;  // transaction calls as <BeginTrans>...; own steps with [aux]
};

// Google Test finds this PrintTo by argument-dependent lookup and uses it to print a parameter. A
// failing instance then shows the case's description rather than a byte dump of the struct.
void PrintTo(const Caso& c, std::ostream* os) {
  *os << c.que;
}

// Turns dialecto::Traducir's steps into one string each, so that a whole translation compares with
// a QStringList. Transaction actions become their tag, statements their SQL. For example, "BEGIN
// TRAN\nDELETE FROM T\nROLLBACK TRAN" gives "<BeginTrans>", "DELETE FROM T", "<RollbackTrans>".
QStringList Pasos(const QString& lote) {
  QStringList r;
  for (const dialecto::Paso& p : dialecto::Traducir(lote)) {
    QString s;
    switch (p.accion) {
      case dialecto::Accion::Iniciar:
        s = QStringLiteral("<BeginTrans>");
        break;
      case dialecto::Accion::Confirmar:
        s = QStringLiteral("<CommitTrans>");
        break;
      case dialecto::Accion::Deshacer:
        s = QStringLiteral("<RollbackTrans>");
        break;
      case dialecto::Accion::Sentencia:
        s = p.sql;
        break;
    }
    // The prefix goes on after the step is rendered, so it marks an auxiliary statement and an
    // auxiliary transaction call alike, such as "[aux] <BeginTrans>".
    r << (p.auxiliar ? QStringLiteral("[aux] ") + s : s);
  }
  return r;
}

// Each input here is checked three ways: its translation in the parameterized test, its execution
// on a fresh embedded database, and every prefix of it in DialectoIncompleto. A case added here is
// therefore covered by all three.
const Caso kCasos[] = {
    {"hint and TOP of a lookup; the literal gets the collation, LIMIT goes last",
     "SELECT TOP 1 * FROM TA_USUARIOS with(nolock)  WHERE LTRIM(RTRIM(nombre)) ='ana'",
     {"SELECT   * FROM TA_USUARIOS    WHERE LTRIM(RTRIM(nombre)) ='ana' COLLATE SINCASO LIMIT 1"}},
    {"hint in any case and with blanks",
     "SELECT * FROM T WITH ( NoLock ) WHERE B = 1",
     {"SELECT * FROM T   WHERE B = 1"}},
    {"hint lists, nested index hint, old form without WITH",
     "SELECT * FROM T WITH (NOLOCK, INDEX(IX_T)) INNER JOIN U (nolock) ON T.B = U.B",
     {"SELECT * FROM T   INNER JOIN U   ON T.B = U.B"}},
    {"literals holding a hint, TOP and a line break come through untouched",
     "SELECT A FROM T WHERE A = 'with(nolock)' OR A = 'TOP 5' OR A = 'a\nb'",
     {"SELECT A FROM T WHERE A = 'with(nolock)' COLLATE SINCASO OR A = 'TOP 5' COLLATE SINCASO OR "
      "A = 'a\nb' COLLATE SINCASO"}},
    {"TOP 100 PERCENT goes; TOP 1 of a subquery closes inside its parenthesis",
     "SELECT     TOP 100 PERCENT IdFamilia, Descripcion, (SELECT     TOP 1 idfamilia FROM "
     "v_ta_familias a   Where a.IdFamilia < b.IdFamilia ORDER BY idfamilia DESC) AS [relative] "
     "FROM dbo.V_TA_FAMILIAS b Where IdFamilia<>'' ORDER BY IdFamilia",
     {"SELECT       IdFamilia, Descripcion, (SELECT       idfamilia FROM v_ta_familias a   Where "
      "a.IdFamilia < b.IdFamilia ORDER BY idfamilia DESC LIMIT 1) AS [relative] FROM V_TA_FAMILIAS "
      "b "
      "Where IdFamilia<>'' COLLATE SINCASO ORDER BY IdFamilia"}},
    {"TOP in parentheses after DISTINCT",
     "SELECT DISTINCT TOP (3) A FROM T ORDER BY A",
     {"SELECT DISTINCT   A FROM T ORDER BY A LIMIT (3)"}},
    {"TOP of the first part of a UNION limits that part only",
     "SELECT TOP 2 A FROM T UNION SELECT A FROM U",
     {"SELECT * FROM (SELECT   A FROM T LIMIT 2) UNION SELECT A FROM U"}},
    {"DELETE without FROM",
     "DELETE V_TA_INTERFACES WHERE RTRIM(LTRIM(nombre)) = 'Ventas'",
     {"DELETE FROM V_TA_INTERFACES WHERE RTRIM(LTRIM(nombre)) = 'Ventas' COLLATE SINCASO"}},
    {"the owner dbo goes from names, not from literals or bracketed names",
     "SELECT [dbo].[T].A AS [dbo.x], 'dbo.T' FROM [dbo].[T], dbo.U",
     {"SELECT [T].A AS [dbo.x], 'dbo.T' COLLATE SINCASO FROM [T], U"}},
    {"a text holding control characters, quoted pieces joined to CHAR/NCHAR by +, is joined by "
     "||; a + in a literal, between numbers or after AS CHAR stays",
     "SELECT 'Ven' + CHAR(9) + NCHAR(133) + 'tas', CAST(B AS CHAR(2)) + 'x' FROM T WHERE A = "
     "'' + CHAR(0) OR A = 'a + CHAR(9)' OR B + 1 = 2",
     {"SELECT 'Ven' COLLATE SINCASO || CHAR(9) || CHAR(133) || 'tas' COLLATE SINCASO, CAST(B AS "
      "CHAR(2)) + 'x' COLLATE SINCASO FROM T WHERE A = '' COLLATE SINCASO || CHAR(0) OR A = 'a + "
      "CHAR(9)' COLLATE SINCASO OR B + 1 = 2"}},
    {"N'...' loses its N",
     "SELECT A FROM T WHERE A = N'Número'",
     {"SELECT A FROM T WHERE A = 'Número' COLLATE SINCASO"}},
    {"ISNULL, CONVERT's type, (max)",
     "SELECT ISNULL(A, 'x'), CONVERT(varchar(10), B), CAST(A AS varchar(max)) FROM T",
     {"SELECT IFNULL(A, 'x' COLLATE SINCASO), CONVERT('varchar(10)', B), CAST(A AS "
      "varchar(2147483647)) FROM T"}},
    {"comments go, nested ones whole",
     "SELECT A -- TOP 5 with(nolock)\nFROM T /* a /* nested */ comment */ WHERE B = 1",
     {"SELECT A  \nFROM T   WHERE B = 1"}},
    {"the core's batch: statements after carriage returns alone",
     "BEGIN TRANSACTION \r\r\rINSERT INTO T (A,B) VALUES ('x',1)\r\rUPDATE T SET B = 2 WHERE A = "
     "'x'\r",
     {"<BeginTrans>", "INSERT INTO T (A,B) VALUES ('x' COLLATE SINCASO,1)",
      "UPDATE T SET B = 2 WHERE A = 'x' COLLATE SINCASO"}},
    {"transaction statements are calls",
     "BEGIN TRAN\nDELETE FROM T\nROLLBACK TRAN",
     {"<BeginTrans>", "DELETE FROM T", "<RollbackTrans>"}},
    {"a statement over several lines stays whole",
     "UPDATE T\nSET B = 1\nWHERE A = 'x'",
     {"UPDATE T\nSET B = 1\nWHERE A = 'x' COLLATE SINCASO"}},
    {"INSERT ... SELECT on two lines is one statement; a SELECT after it is another",
     "INSERT INTO T (A, B)\nSELECT A, B FROM U\nSELECT COUNT(*) FROM T",
     {"INSERT INTO T (A, B)\nSELECT A, B FROM U", "SELECT COUNT(*) FROM T"}},
    {"GO lines and semicolons cut; a semicolon in a literal does not",
     "INSERT INTO T (A) VALUES ('uno;dos')\nGO\nDELETE FROM U; DELETE FROM T WHERE B = 1",
     {"INSERT INTO T (A) VALUES ('uno;dos' COLLATE SINCASO)", "DELETE FROM U",
      "DELETE FROM T WHERE B = 1"}},
    {"SET options go", "SET NOCOUNT ON\nSELECT A FROM T", {"SELECT A FROM T"}},
    {"CREATE TABLE as SQL Server writes it",
     "CREATE TABLE [dbo].[CLIENTES] (\n[ID] [int] IDENTITY(1,1) NOT NULL,\n[NOMBRE] [varchar](30) "
     "NULL,\nNOTAS varchar(max),\nALTA datetime DEFAULT getdate(),\nCONSTRAINT PK_CLIENTES PRIMARY "
     "KEY CLUSTERED (NOMBRE ASC) WITH (PAD_INDEX = OFF) ON [PRIMARY]\n) ON [PRIMARY] TEXTIMAGE_ON "
     "[PRIMARY]",
     {"CREATE TABLE [CLIENTES] (\n[ID] int  ,\n[NOMBRE] varchar(30) COLLATE SINCASO NULL "
      "CONSTRAINT \"8152_NOMBRE\" CHECK (length(rtrim(\"NOMBRE\",' ')) <= 30),\nNOTAS "
      "varchar(2147483647) COLLATE SINCASO,\nALTA datetime DEFAULT (getdate()),\nCONSTRAINT "
      "PK_CLIENTES PRIMARY KEY  (NOMBRE ASC)  \n)",
      "[aux] CREATE TABLE IF NOT EXISTS sys_identidad (tabla TEXT PRIMARY KEY COLLATE NOCASE, "
      "columna TEXT, ultimo INTEGER, incremento INTEGER)",
      "[aux] INSERT OR REPLACE INTO sys_identidad VALUES ('CLIENTES', 'ID', (1) - (1), 1)",
      "[aux] CREATE TRIGGER \"CLIENTES_identidad\" AFTER INSERT ON \"CLIENTES\" FOR EACH ROW WHEN "
      "NEW.\"ID\" IS NULL BEGIN UPDATE sys_identidad SET ultimo = ultimo + incremento WHERE tabla "
      "= 'CLIENTES'; UPDATE \"CLIENTES\" SET \"ID\" = (SELECT ultimo FROM sys_identidad WHERE "
      "tabla = 'CLIENTES') WHERE rowid = NEW.rowid; END"}},
    {"the schema check's ALTER TABLE with owner and default",
     "ALTER TABLE dbo.T ADD ACTIVO BIT Not Null  CONSTRAINT DF_T_ACTIVO DEFAULT (1)",
     {"ALTER TABLE T ADD ACTIVO BIT Not Null  CONSTRAINT DF_T_ACTIVO DEFAULT (1)"}},
    {"ALTER TABLE adding two text columns",
     "ALTER TABLE T ADD NOTA char(2) NULL, CLAVE nvarchar(8)",
     {"ALTER TABLE T ADD NOTA char(2) COLLATE SINCASO NULL CONSTRAINT \"8152_NOTA\" CHECK "
      "(length(rtrim(\"NOTA\",' ')) <= 2)",
      "ALTER TABLE T ADD CLAVE nvarchar(8) COLLATE SINCASO CONSTRAINT \"8152_CLAVE\" CHECK "
      "(length(rtrim(\"CLAVE\",' ')) <= 8)"}},
    {"a view's body is rewritten like a query",
     "CREATE VIEW dbo.V_T AS SELECT TOP 100 PERCENT A FROM T with(nolock) WHERE A <> 'x' ORDER BY "
     "A",
     {"CREATE VIEW V_T AS SELECT   A FROM T   WHERE A <> 'x' COLLATE SINCASO ORDER BY A"}},
    {"an index on an expression compares as text columns do (so a literal's comparison uses it); "
     "a column keeps its own collation",
     "CREATE NONCLUSTERED INDEX IX_T ON dbo.T (RTRIM(LTRIM(A)), B DESC, LEN(A) ASC)",
     {"CREATE  INDEX IX_T ON T (RTRIM(LTRIM(A)) COLLATE SINCASO, B DESC, LEN(A) COLLATE SINCASO "
      "ASC)"}},
    {"an expression that carries its own collation keeps it",
     "CREATE INDEX IX_T ON T (LTRIM(A) COLLATE BINARY)",
     {"CREATE INDEX IX_T ON T (LTRIM(A) COLLATE BINARY)"}},
};

// Value-parameterized fixture with no state of its own. The instantiation below makes one test for
// each entry of kCasos.
class Dialecto : public testing::TestWithParam<Caso> {};

// Runs in two halves. First, the translation is compared step by step. Then the untranslated input
// is executed through Connection::Execute, so the test passes only if the connection applies the
// dialect step itself before SQLite sees the text.
TEST_P(Dialecto, TraduceYElMotorEmbebidoLoEjecuta) {
  const Caso& c = GetParam();
  QStringList esperados;
  // Widened from UTF-8 so that inputs holding non-ASCII text, such as 'Número', compare equal to
  // the QString steps.
  for (const char* p : c.pasos) esperados << QString::fromUtf8(p);
  EXPECT_EQ(Pasos(QString::fromUtf8(c.entrada)), esperados) << c.que;

  // Each case gets its own temporary database. Tables that a case creates, such as CLIENTES, V_T
  // or sys_identidad, therefore never meet a later case. The folder goes when `base` leaves scope.
  BaseTemporal base;
  ConnectionPtr cn = Connection::Crear();
  // Cadena puts a folder where the server goes, which the connection-string tests classify as the
  // embedded engine.
  cn->Open(base.Cadena());
  // Creates the tables that the cases' inputs name. The text is one batch cut at line breaks, so
  // it depends on the same statement splitting that the cases test.
  cn->Execute(QStringLiteral(
      "CREATE TABLE T (A varchar(20), B int)\nCREATE TABLE U (A varchar(20), B int)\n"
      "CREATE TABLE TA_USUARIOS (nombre varchar(20))\n"
      "CREATE TABLE V_TA_FAMILIAS (IdFamilia varchar(10), Descripcion varchar(40))\n"
      "CREATE TABLE V_TA_INTERFACES (nombre varchar(50))"));
  // On failure, the message also shows the description held in the runtime's error state, which
  // says why the engine refused the statement.
  EXPECT_NO_THROW(cn->Execute(QString::fromUtf8(c.entrada))) << vb::Err().Description.toStdString();
}

// ValuesIn makes one instance per kCasos entry, in table order.
INSTANTIATE_TEST_SUITE_P(Casos, Dialecto, testing::ValuesIn(kCasos));

// The joined text is the text SQL Server gives, and it compares as the text columns do (case
// and trailing blanks ignored). Fault caught: + adding the pieces as numbers (0 + 9).
TEST(DialectoTextoConCaracteresDeControl, DaElMismoTextoQueSQLServer) {
  // Checks the values the engine returns, not the translated text, on a database of its own.
  BaseTemporal base;
  ConnectionPtr cn = Connection::Crear();
  cn->Open(base.Cadena());
  cn->Execute(QStringLiteral("CREATE TABLE T (A varchar(20))"));
  // Stores 'Ven', a tab, 'tas' and code point 133 joined by +. If + added the pieces as numbers,
  // the row would hold a number instead of this text.
  cn->Execute(QStringLiteral("INSERT INTO T (A) VALUES ('Ven' + CHAR(9) + 'tas' + NCHAR(133))"));
  // The WHERE side is upper case with two trailing blanks. The row is found only if the joined
  // literal compares ignoring case and trailing blanks, as the varchar column does.
  RecordsetPtr rs = cn->Execute(
      QStringLiteral("SELECT A, 'x' + CHAR(10) + CHAR(13) FROM T WHERE A = 'VEN' + CHAR(9) + "
                     "'TAS' + NCHAR(133) + '  '"));
  // ASSERT rather than EXPECT, so that Fields is never read when no row came back.
  ASSERT_FALSE(rs->EOF());
  // NCHAR(133) must come back as one character: 133 decimal is 0x85.
  EXPECT_EQ(rs->Fields(0).Value().ToString(), QStringLiteral("Ven\ttas") + QChar(0x85));
  // CHAR(10) then CHAR(13) must keep their order, giving a line feed followed by a carriage
  // return.
  EXPECT_EQ(rs->Fields(1).Value().ToString(), QStringLiteral("x\n\r"));
}

// A statement cut short stays as written where its rewriting needs what is missing, and the
// engine refuses it as SQL Server would; no rewriting reads past the end of the text.
TEST(DialectoIncompleto, SeQuedaComoEstaYElMotorLoRehusa) {
  // Each input stops just before what its rewriting needs: IDENTITY's seed or increment, TOP's
  // count, the hint's closing parenthesis, or CONVERT's closing parenthesis.
  const char* casos[] = {
      "ALTER TABLE T ADD C int IDENTITY(", "ALTER TABLE T ADD C int IDENTITY(1,",
      "CREATE TABLE X (C int IDENTITY(",   "SELECT TOP (",
      "SELECT * FROM T WITH (NOLOCK",      "SELECT CONVERT(varchar(10",
  };
  BaseTemporal base;
  ConnectionPtr cn = Connection::Crear();
  cn->Open(base.Cadena());
  cn->Execute(QStringLiteral("CREATE TABLE T (A varchar(20), B int)"));
  for (const char* c : casos) {
    const QString entrada = QString::fromUtf8(c);
    // The translation must be a single step that is exactly the input, not a partly rewritten
    // statement.
    EXPECT_EQ(Pasos(entrada), QStringList{entrada}) << c;
    // NumeroDeError returns 0 when nothing is thrown, so an engine that quietly accepted the cut
    // statement fails here as well.
    EXPECT_EQ(NumeroDeError([&] { cn->Execute(entrada); }), vb::err::AdoErrorSintaxis) << c;
  }
  // Every beginning of every case above is translated without a fault.
  for (const Caso& c : kCasos) {
    const QString entrada = QString::fromUtf8(c.entrada);
    // The result is thrown away. This loop only needs each call to return, for every length from 0
    // to the full size, which is size + 1 calls per case.
    for (qsizetype n = 0; n <= entrada.size(); ++n) Pasos(entrada.left(n));
  }
}

}  // namespace
}  // namespace ado::prueba
