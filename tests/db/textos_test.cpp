// The texts the database class builds: Oracle rewriting, synonyms, literals, names, statements,
// connection strings and the error-log line. Each table holds the documented examples and the
// edge cases that a careless rewrite would get wrong (blanks included).

#include <gtest/gtest.h>

#include "db/DB_Dll.h"
#include "db/RegistroErrores.h"
#include "db/SentenciasDB.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "tests/db/Apoyo.h"

namespace {

using Textos = apoyo::PruebaDB;

// Converts a UTF-8 literal so that expected texts with accented letters compare equal to the
// QStrings the code under test builds.
QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// The rewriting runs only when gConnString names the Oracle provider, which is why each Oracle
// test sets it first. Each case compares the whole output, blanks included.
TEST_F(Textos, OracleDiccReescribeCadaPasoDelDialecto) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  // Trace of the first case: TOP 10 is cut out, leaving two blanks, and because a WHERE exists the
  // limit is joined with AND and placed just before ORDER BY. Without a WHERE it becomes " WHERE
  // ROWNUM <= 5  ".
  const Caso casos[] = {
      // TOP n: the limit lands after WHERE and before ORDER BY, with the blanks of the joining.
      {"SELECT TOP 10 * FROM T WHERE A = 1 ORDER BY B",
       "SELECT  * FROM T WHERE A = 1    AND ROWNUM <= 10  ORDER BY B"},
      {"SELECT TOP 5 CODIGO FROM T", "SELECT  CODIGO FROM T  WHERE ROWNUM <= 5  "},
      {"SELECT TOP 3 A, COUNT(*) FROM T GROUP BY A",
       "SELECT  A, COUNT(*) FROM T    WHERE ROWNUM <= 3  GROUP BY A "},
      // The cut is at the first "top" anywhere, once "top " occurs.
      {"SELECT LAPTOP, TOP 3 X FROM T", "SELECT LAP TOP 3 X FROM T  WHERE ROWNUM <= ,  "},
      // LEN needs the blank in front.
      {"SELECT LEN(A), LEN  (B) FROM T", "SELECT LENGTH(A), LENGTH(B) FROM T"},
      {"SELECT (LEN(A)),LEN(B) FROM T", "SELECT (LEN(A)),LEN(B) FROM T"},
      {"len", "LENGTH"},
      {"CODIGO", "CODIGO"},
      {"", ""},
      {"SELECT [Mi Campo] FROM [T]", "SELECT \"Mi Campo\" FROM \"T\""},
      // Dates read day first; a literal already in TO_DATE stays; a text that is no date stays.
      {"SELECT * FROM T WHERE F = '01/02/2003'",
       "SELECT * FROM T WHERE F = TO_DATE('01/02/2003','DD/MM/YYYY')"},
      {"SELECT * FROM T WHERE F = '1/2/2003'",
       "SELECT * FROM T WHERE F = TO_DATE('01/02/2003','DD/MM/YYYY')"},
      {"SELECT * FROM T WHERE F = TO_DATE('01/02/2003','DD/MM/YYYY')",
       "SELECT * FROM T WHERE F = TO_DATE('01/02/2003','DD/MM/YYYY')"},
      {"SELECT * FROM T WHERE N = 'abc'", "SELECT * FROM T WHERE N = 'abc'"},
      {"SELECT CHARINDEX('a', X) FROM T", "SELECT InStr('a', X) FROM T"},
      {"SELECT CONVERT(NVARCHAR, FECHA, 103) FROM T",
       "SELECT TO_CHAR( FECHA, 'DD/MM/YYYY') FROM T"},
      {"SELECT CONVERT(INT, X) FROM T", "SELECT TO_NUMBER( X) FROM T"},
      // A 103 whose nearest parenthesis belongs to another function stays.
      {"SELECT SUBSTRING(X, 103, 2) FROM T", "SELECT SUBSTR(X, 103, 2) FROM T"},
      // Empty-text comparisons only from the first WHERE on.
      {"SELECT NOMBRE = '' FROM T WHERE NOMBRE = ''",
       "SELECT NOMBRE = '' FROM T WHERE NOMBRE  IS NULL "},
      {"SELECT A FROM T WHERE B='' AND C = 1", "SELECT A FROM T WHERE B IS NULL  AND C = 1"},
      {"SELECT ISNULL(A, 0) FROM T", "SELECT NVL(A, 0) FROM T"},
  };
  // The shared main instance is used; the provider in its connection string is all that switches
  // the rewriting on.
  DB_Dll& db = gDB_Dll();
  db.gConnString = Q("Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=p;");
  for (const Caso& c : casos) EXPECT_EQ(db.ORACLE_Dicc(Q(c.entrada)), Q(c.esperado)) << c.entrada;
}

// Every step but the dates' works on the statement's code: what a quoted literal, a quoted name
// or a comment holds is data, never rewritten, searched or cut.
TEST_F(Textos, OracleDiccNoTocaLoQueHayEntreComillas) {
  // entrada is a QString so that a case can take a statement built by SentenciaExisteEnTabla.
  struct Caso {
    QString entrada;
    const char* esperado;
  };
  // Each case puts function names, brackets, clause words or empty-text comparisons inside quotes,
  // names or comments, and expects them to come out unchanged.
  const Caso casos[] = {
      {Q("UPDATE T SET a = '[x] LEN(y)' WHERE b = 1"), "UPDATE T SET a = '[x] LEN(y)' WHERE b = 1"},
      {Q("SELECT A FROM T WHERE B = 'CHARINDEX ISNULL( SUBSTRING( CONVERT(INT, x' -- LEN(z)"),
       "SELECT A FROM T WHERE B = 'CHARINDEX ISNULL( SUBSTRING( CONVERT(INT, x' -- LEN(z)"},
      {Q("SELECT TO_CHAR(F, '103'), \"[c] LEN(d)\" FROM T"),
       "SELECT TO_CHAR(F, '103'), \"[c] LEN(d)\" FROM T"},
      // Brackets of the code still turn; a bracketed name keeps its own quotes and brackets.
      {Q("SELECT [a]]b], [c\"d], '[x]' FROM T"), "SELECT \"a]b\", \"c\"\"d\", '[x]' FROM T"},
      // An ORDER BY or GROUP BY inside a literal is no clause: the TOP limit goes at the end.
      {Q("SELECT TOP 2 A FROM T WHERE B = 'x ORDER BY y'"),
       "SELECT  A FROM T WHERE B = 'x ORDER BY y'  AND ROWNUM <= 2  "},
      {Q("SELECT TOP 2 A FROM T WHERE B = ' GROUP BY y' ORDER BY A"),
       "SELECT  A FROM T WHERE B = ' GROUP BY y'    AND ROWNUM <= 2  ORDER BY A"},
      // The value of one quote is no empty text.
      {db::SentenciaExisteEnTabla(Q("T"), Q("'"), Q("codigo"), vb::Variant(std::int32_t{8}), {}),
       "SELECT   * FROM T   WHERE LTRIM(RTRIM(codigo)) =''''  AND ROWNUM <= 1  "},
      {Q("SELECT A FROM T WHERE B = '' AND C = 'x = ''' AND D=''"),
       "SELECT A FROM T WHERE B  IS NULL  AND C = 'x = ''' AND D IS NULL "},
  };
  // Same Oracle connection string as the first table, so every case goes through the rewriting.
  DB_Dll& db = gDB_Dll();
  db.gConnString = Q("Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=p;");
  for (const Caso& c : casos)
    EXPECT_EQ(db.ORACLE_Dicc(c.entrada), Q(c.esperado)) << c.entrada.toStdString();
}

TEST_F(Textos, OracleDiccSinOracleDejaElTextoYFallaConTextosIncompletos) {
  DB_Dll& db = gDB_Dll();
  // A SQL Server string turns the rewriting off entirely, so TOP and lowercase len stay as
  // written.
  db.gConnString = Q("PROVIDER=SQLOLEDB;Server=s;Database =d;UId=u;Pwd=p;");
  EXPECT_EQ(db.ORACLE_Dicc(Q("SELECT TOP 5 X FROM T")), Q("SELECT TOP 5 X FROM T"));
  EXPECT_EQ(db.ORACLE_Dicc(Q("len")), Q("len"));

  db.gConnString = Q("Provider=OraOLEDB.Oracle.1;Data Source=X;");
  // These two inputs make ORACLE_Dicc throw vb::Error instead of returning a partial text.
  EXPECT_THROW(db.ORACLE_Dicc(Q("SELECT X FROM T TOP 5")), vb::Error);  // number as last word
  EXPECT_THROW(db.ORACLE_Dicc(Q("SELECT X FROM T WHERE A = 'x")), vb::Error);  // lone quote
}

TEST_F(Textos, OracleDiccEscribeLaFechaConElSeparadorDelPuesto) {
  // The workstation's date separator is used in the literal, and day and month are padded to two
  // digits: 5-2-2003 becomes 05-02-2003. The format mask stays with slashes.
  vb::Regional().separadorFecha = u'-';
  DB_Dll& db = gDB_Dll();
  db.gConnString = Q("Provider=OraOLEDB.Oracle.1;Data Source=X;");
  EXPECT_EQ(db.ORACLE_Dicc(Q("SELECT * FROM T WHERE F = '5-2-2003'")),
            Q("SELECT * FROM T WHERE F = TO_DATE('05-02-2003','DD/MM/YYYY')"));
}

// SS_ is added only to the listed names, case-insensitively, and only where the characters around
// the name match what these cases accept. A @Admin_ marker is removed in any case of letters and
// leaves the bare table.
TEST_F(Textos, SinonimosSoloEnLosEntornosReconocidos) {
  struct Caso {
    const char* entrada;
    const char* esperado;
  };
  // AC_CUENTASDIARIO_CCOSTO maps to a differently spelled synonym with an extra underscore, while
  // AC_CUENTASDIARIO only gains SS_. Braces accept MA_CUENTAS but not V_TA_CAJAS.
  const Caso casos[] = {
      {"SELECT * FROM MA_CUENTAS WHERE X=1", "SELECT * FROM SS_MA_CUENTAS WHERE X=1"},
      {"SELECT * FROM ma_cuentas WHERE X=1", "SELECT * FROM SS_MA_CUENTAS WHERE X=1"},
      {"SELECT MA_CUENTAS.ID FROM (MA_CUENTAS A", "SELECT SS_MA_CUENTAS.ID FROM (SS_MA_CUENTAS A"},
      {"SELECT (MA_CUENTAS.ID),A.X FROM T", "SELECT (SS_MA_CUENTAS.ID),A.X FROM T"},
      {"SELECT A.X,V_TA_CAJAS.Y FROM T", "SELECT A.X,SS_V_TA_CAJAS.Y FROM T"},
      {"{MA_CUENTAS.X} {V_TA_CAJAS.X}", "{SS_MA_CUENTAS.X} {V_TA_CAJAS.X}"},
      // End of text, comma after, brackets, tab or line break before: not a name here.
      {"SELECT * FROM MA_CUENTAS", "SELECT * FROM MA_CUENTAS"},
      {"SELECT * FROM MA_CUENTAS, T", "SELECT * FROM MA_CUENTAS, T"},
      {"SELECT * FROM [MA_CUENTAS] ", "SELECT * FROM [MA_CUENTAS] "},
      {"SELECT * FROM\tMA_CUENTAS ", "SELECT * FROM\tMA_CUENTAS "},
      {"SELECT *\r\nMA_CUENTAS ", "SELECT *\r\nMA_CUENTAS "},
      {"SELECT * FROM XV_TA_CAJAS WHERE 1=1", "SELECT * FROM XV_TA_CAJAS WHERE 1=1"},
      {"FROM AC_CUENTASDIARIO_CCOSTO A JOIN AC_CUENTASDIARIO B",
       "FROM SS_AC_CUENTAS_DIARIO_CCOSTO A JOIN SS_AC_CUENTASDIARIO B"},
      {" V_TA_DEPOSITO  V_TA_FAMILIAS  MV_ASIENTOS ",
       " SS_V_TA_DEPOSITO  SS_V_TA_FAMILIAS  SS_MV_ASIENTOS "},
      // The marker reaches the table itself.
      {"SELECT * FROM @Admin_MA_CUENTAS WHERE 1=1", "SELECT * FROM MA_CUENTAS WHERE 1=1"},
      {"SELECT * FROM @ADMIN_V_TA_CAJAS WHERE 1=1", "SELECT * FROM V_TA_CAJAS WHERE 1=1"},
  };
  // The result does not depend on gConnString; only the admin flag and gConfidencialidad switch
  // the synonyms off.
  DB_Dll& db = gDB_Dll();
  for (const Caso& c : casos) EXPECT_EQ(db.SS_TSinonimos(Q(c.entrada)), Q(c.esperado)) << c.entrada;
}

TEST_F(Textos, SinonimosApagadosParaAdministradorYSinConfidencialidad) {
  DB_Dll& db = gDB_Dll();
  // MV_ASIENTOS is found even inside XMV_ASIENTOSX. With confidentiality off, that turns the
  // synonyms off, while @admin_ is still removed.
  const QString asientos = Q("SELECT * FROM MA_CUENTAS JOIN XMV_ASIENTOSX ON 1=1 JOIN @admin_T ");
  gConfidencialidad() = false;
  EXPECT_EQ(db.SS_TSinonimos(asientos),
            Q("SELECT * FROM MA_CUENTAS JOIN XMV_ASIENTOSX ON 1=1 JOIN T "));
  // Without MV_ASIENTOS the flag does not matter.
  EXPECT_EQ(db.SS_TSinonimos(Q("SELECT * FROM MA_CUENTAS WHERE 1=1")),
            Q("SELECT * FROM SS_MA_CUENTAS WHERE 1=1"));

  // An administrator gets no synonyms at all, even with confidentiality on, but the marker is
  // still removed.
  db.gEsAdmin = true;
  gConfidencialidad() = true;
  EXPECT_EQ(db.SS_TSinonimos(Q("SELECT * FROM MA_CUENTAS JOIN @Admin_V_TA_CAJAS ON 1=1")),
            Q("SELECT * FROM MA_CUENTAS JOIN V_TA_CAJAS ON 1=1"));
}

// Values, bracketed names and comments are never rewritten, and what they hold decides nothing:
// a value holding MV_ASIENTOS does not switch the synonyms off.
TEST_F(Textos, SinonimosNoMiranDentroDeLiteralesNombresNiComentarios) {
  struct Caso {
    bool admin;
    const char* entrada;
    const char* esperado;
  };
  // The last case leaves a quote open. Everything after it counts as data, while MA_CUENTAS before
  // it is still renamed.
  const Caso casos[] = {
      {false, "SELECT * FROM MA_CUENTAS WHERE A = 'x MA_CUENTAS y' AND B = '(V_TA_CAJAS.'",
       "SELECT * FROM SS_MA_CUENTAS WHERE A = 'x MA_CUENTAS y' AND B = '(V_TA_CAJAS.'"},
      {false, "INSERT INTO T VALUES ('x@Admin_y', N' @admin_MA_CUENTAS {MA_CUENTAS.')",
       "INSERT INTO T VALUES ('x@Admin_y', N' @admin_MA_CUENTAS {MA_CUENTAS.')"},
      {false, "SELECT [ MA_CUENTAS ], \" MA_CUENTAS \" FROM @Admin_T -- @Admin_ MA_CUENTAS \n",
       "SELECT [ MA_CUENTAS ], \" MA_CUENTAS \" FROM T -- @Admin_ MA_CUENTAS \n"},
      {false, "SELECT * FROM MA_CUENTAS WHERE A <> 'MV_ASIENTOS'",
       "SELECT * FROM SS_MA_CUENTAS WHERE A <> 'MV_ASIENTOS'"},
      {false, "SELECT * FROM MA_CUENTAS /* MV_ASIENTOS */ WHERE 1=1",
       "SELECT * FROM SS_MA_CUENTAS /* MV_ASIENTOS */ WHERE 1=1"},
      {true, "SELECT 'x@Admin_y' FROM @Admin_T", "SELECT 'x@Admin_y' FROM T"},
      // A quote left open: what follows is data.
      {false, "SELECT * FROM MA_CUENTAS WHERE A = 'x MA_CUENTAS @Admin_",
       "SELECT * FROM SS_MA_CUENTAS WHERE A = 'x MA_CUENTAS @Admin_"},
  };
  DB_Dll& db = gDB_Dll();
  gConfidencialidad() = false;
  for (const Caso& c : casos) {
    // The admin flag is set per case because the shared instance keeps it between cases.
    db.gEsAdmin = c.admin;
    EXPECT_EQ(db.SS_TSinonimos(Q(c.entrada)), Q(c.esperado)) << c.entrada;
  }
}

TEST_F(Textos, SqlValueEscribeLiterales) {
  struct Caso {
    vb::Variant valor;
    const char* tipo;
    const char* esperado;
  };
  // With "@" a value is written as a number: Null gives 0, text that is not a number gives 0, and
  // a decimal comma is read as a point. With "'" it is quoted with inner quotes doubled. Any other
  // kind writes the value as it stands, except Null, which gives NULL.
  const Caso casos[] = {
      {vb::Variant::Null(), "@", "0"},
      {vb::Variant::Null(), "'", "NULL"},
      {vb::Variant::Null(), "", "NULL"},
      {vb::Variant(1234.5), "@", "1234.5"},
      {vb::Variant(10.0), "@", "10"},
      {vb::Variant("12,5"), "@", "12.5"},
      {vb::Variant("abc"), "@", "0"},
      {vb::Variant("abc"), "'", "'abc'"},
      // The quote is doubled: the literal stays one literal.
      {vb::Variant("O'Brien"), "'", "'O''Brien'"},
      {vb::Variant("GETDATE()"), "", "GETDATE()"},
      {vb::Variant(std::int32_t{5}), "x", "5"},
  };
  DB_Dll& db = gDB_Dll();
  for (const Caso& c : casos)
    EXPECT_EQ(db.SQLValue(c.valor, Q(c.tipo)).ToString(), Q(c.esperado)) << c.esperado;

  // A workstation with a decimal comma still gets a point.
  vb::Regional().separadorDecimal = u',';
  vb::Regional().separadorMiles = u'.';
  EXPECT_EQ(db.SQLValue(vb::Variant(1234.5), Q("@")).ToString(), Q("1234.5"));
}

TEST_F(Textos, ClasificadoresDeTipos) {
  DB_Dll& db = gDB_Dll();
  // Codes of each group; every other listed code must belong to no other group.
  const std::vector<int> fechas = {7, 64, 133, 134, 135, 137};
  const std::vector<int> textos = {8, 129, 130, 200, 201, 202, 203};
  const std::vector<int> numeros = {2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131};
  const auto en = [](const std::vector<int>& v, int c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  for (int c : {2,  3,   4,   5,   6,   7,   8,   11,  14,  16,  17,  18,  19,  20,  21,  64,
                72, 128, 129, 130, 131, 133, 134, 135, 137, 139, 200, 201, 202, 203, 204, 205}) {
    // The classifiers must accept the code as a 64-bit integer, and ADOComilla below as a double,
    // so the width of the number does not change the answer.
    const vb::Variant v(static_cast<std::int64_t>(c));  // any width of number
    EXPECT_EQ(db.adodate(v), en(fechas, c)) << c;
    EXPECT_EQ(db.ADOText(v), en(textos, c)) << c;
    EXPECT_EQ(db.ADONumeric(v), en(numeros, c)) << c;
    EXPECT_EQ(db.ADOCurrency(v), c == 6) << c;
    EXPECT_EQ(db.ADOBoolean(v), c == 11) << c;
    // Dates and texts need a quote in a statement; every other code, currency and boolean
    // included, gets an empty text.
    EXPECT_EQ(db.ADOComilla(vb::Variant(static_cast<double>(c))),
              en(fechas, c) || en(textos, c) ? Q("'") : QString())
        << c;
  }
}

TEST_F(Textos, AyudantesDeNombres) {
  DB_Dll& db = gDB_Dll();
  struct Caso {
    const char* nombre;
    const char* esperado;
  };
  // A name with a blank is bracketed unless it already starts with a bracket; a name without
  // blanks stays as is.
  for (const Caso& c :
       {Caso{"Mi Tabla", "[Mi Tabla]"}, Caso{"[Mi Tabla", "[Mi Tabla"}, Caso{"TABLA", "TABLA"}})
    EXPECT_EQ(db.AddBrackets(Q(c.nombre)), Q(c.esperado));
  // Keeps what comes before " -> ", trimmed. A text that starts with the arrow gives an empty
  // name.
  for (const Caso& c :
       {Caso{"CLIENTES -> DSN=x", "CLIENTES"}, Caso{"CLIENTES", "CLIENTES"}, Caso{"->DSN", ""}})
    EXPECT_EQ(db.StripConnect(Q(c.nombre)), Q(c.esperado));
  // When the text starts with a bracket, the first and last characters are dropped whatever they
  // are, so "[abc" loses its c. A trailing bracket alone is kept.
  for (const Caso& c :
       {Caso{"[Mi Tabla]", "Mi Tabla"}, Caso{"[abc", "ab"}, Caso{"[", ""}, Caso{"abc]", "abc]"}})
    EXPECT_EQ(db.StripBrackets(Q(c.nombre)), Q(c.esperado));
  // Returns the folder without its trailing separator, with either kind of slash, and an empty
  // text for a bare file name.
  for (const Caso& c : {Caso{"C:\\DATOS\\BASE.MDB", "C:\\DATOS"}, Caso{"BASE.MDB", ""},
                        Caso{"C:\\DATOS\\", "C:\\DATOS"}, Caso{"/datos/base.mdb", "/datos"}})
    EXPECT_EQ(db.StripFileName(Q(c.nombre)), Q(c.esperado));

  // StripOwner takes the name by reference and replaces it with the name without the owner.
  QString nombre = Q("dbo.CLIENTES");
  EXPECT_EQ(db.StripOwner(nombre), Q("CLIENTES"));
  EXPECT_EQ(nombre, Q("CLIENTES"));  // written back

  struct CasoStf {
    const char* nombre;
    bool parte;
    const char* esperado;
    const char* despues;
  };
  // With two parts, parte picks the field (true) or the table (false) and leaves the argument
  // alone. A three-part name loses its owner both in the result and in the argument.
  for (const CasoStf& c :
       {CasoStf{"TABLA.CAMPO", true, "CAMPO", "TABLA.CAMPO"},
        CasoStf{"TABLA.CAMPO", false, "TABLA", "TABLA.CAMPO"},
        CasoStf{"CAMPO", true, "CAMPO", "CAMPO"}, CasoStf{"CAMPO", false, "CAMPO", "CAMPO"},
        CasoStf{"dbo.TABLA.CAMPO", false, "TABLA.CAMPO", "TABLA.CAMPO"}}) {
    QString n = Q(c.nombre);
    EXPECT_EQ(db.stSTF(n, c.parte), Q(c.esperado)) << c.nombre;
    EXPECT_EQ(n, Q(c.despues)) << c.nombre;
  }
}

TEST_F(Textos, SentenciasDeBusqueda) {
  using db::SentenciaDatosTabla;
  using db::SentenciaExisteEnTabla;
  using db::SentenciaExisteEnTablaST;
  // Types are passed as Variants holding the codes the classifiers recognise as text, date and
  // number; 129 is also a text code for the classifiers, yet the statements below write its value
  // raw.
  const vb::Variant texto(std::int32_t{8}), fecha(std::int32_t{7}), numero(std::int32_t{3});
  const vb::Variant otro(std::int32_t{129});
  struct Caso {
    QString obtenido;
    const char* esperado;
  };
  // Trace of the first case: " ab " is trimmed to 'ab' and compared against LTRIM(RTRIM(C)). The
  // date value is written raw, and the number keeps only its leading numeric part, so 12.5abc
  // gives 12.5. A type given as a double is not recognised, so the value becomes 0.
  const Caso casos[] = {
      {SentenciaExisteEnTabla(Q("T"), Q(" ab "), Q("C"), texto, {}),
       "SELECT TOP 1  * FROM T with(nolock)  WHERE LTRIM(RTRIM(C)) ='ab'"},
      {SentenciaExisteEnTabla(Q("T"), Q("O'Neil"), Q("C"), texto, {}),
       "SELECT TOP 1  * FROM T with(nolock)  WHERE LTRIM(RTRIM(C)) ='O''Neil'"},
      {SentenciaExisteEnTabla(Q("T"), Q(" 01/02/2003 "), Q("F"), fecha, {}),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE F = 01/02/2003 "},
      {SentenciaExisteEnTabla(Q("T"), Q("12.5abc"), Q("N"), numero, {}),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE N = 12.5"},
      {SentenciaExisteEnTabla(Q("T"), Q("x"), Q("N"), vb::Variant(5.0), {}),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE N = 0"},
      {SentenciaExisteEnTabla(Q("T"), Q("A+1"), Q("N"), otro, {}),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE N = A+1"},
      // A condition makes the value, the column and the type irrelevant.
      {SentenciaExisteEnTabla(Q("T"), Q("v"), Q("C"), texto, Q("A = 1")),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE A = 1"},
      {SentenciaExisteEnTabla(Q("T"), {}, {}, texto, Q("X where A = 1")),
       "SELECT TOP 1 * FROM T with(nolock)  X where A = 1"},
      {SentenciaExisteEnTabla(Q("T"), {}, {}, texto, Q("WHERE A = 1")),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE WHERE A = 1"},
      {SentenciaExisteEnTablaST(Q("T"), Q(" ab "), Q("C"), texto, {}),
       "SELECT * FROM T with(nolock)   WHERE C =' ab '"},
      {SentenciaExisteEnTablaST(Q("T"), Q("a'b"), Q("C"), texto, {}),
       "SELECT * FROM T with(nolock)   WHERE C ='a''b'"},
      {SentenciaExisteEnTablaST(Q("T"), Q(" 7 "), Q("F"), fecha, {}),
       "SELECT * FROM T with(nolock)   WHERE F = 7 "},
      {SentenciaExisteEnTablaST(Q("T"), Q("4"), Q("N"), numero, {}),
       "SELECT * FROM T with(nolock)   WHERE N = 4"},
      {SentenciaExisteEnTablaST(Q("T"), {}, {}, texto, Q("A = 1")),
       "SELECT * FROM T with(nolock)   WHERE A = 1"},
      {SentenciaDatosTabla(Q("T"), Q(" ab "), Q("C"), texto, Q("X=1"), true),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE LTRIM(RTRIM(C)) ='ab'  AND X=1"},
      {SentenciaDatosTabla(Q("T"), Q(" a'b "), Q("C"), texto, {}, false),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE C =' a''b ' "},
      // Blanks only: no AND, but the blanks stay.
      {SentenciaDatosTabla(Q("T"), Q("ab"), Q("C"), texto, Q("  "), true),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE LTRIM(RTRIM(C)) ='ab'   "},
      {SentenciaDatosTabla(Q("T"), Q(" 1/2/03 "), Q("F"), fecha, Q("X=1"), true),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE F = #1/2/03#  AND X=1"},
      {SentenciaDatosTabla(Q("T"), Q("7"), Q("N"), numero, Q("X=1"), true),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE N = 7 AND X=1"},
      {SentenciaDatosTabla(Q("T"), Q("7"), Q("N"), otro, {}, true),
       "SELECT TOP 1 * FROM T with(nolock)  WHERE N = 7"},
      {db::SentenciaBuscaMaximo(Q("T"), Q("C"), std::nullopt), "SELECT MAX(C) AS MAYOR FROM T"},
      {db::SentenciaBuscaMaximo(Q("T"), Q("C"), Q(" A=1 ")),
       "SELECT MAX(C) AS MAYOR FROM T WHERE A=1"},
      {db::SentenciaBuscaMinimo(Q("T"), Q("C"), std::nullopt),
       "SELECT MIN(C) AS MENOR FROM T  with(nolock) "},
      {db::SentenciaBuscaMinimo(Q("T"), Q("C"), Q("A=1")),
       "SELECT MIN(C) AS MENOR FROM T  with(nolock)  WHERE A=1"},
      {db::SentenciaBuscaUltimoCodigo(Q("T"), Q("C"), Q(" A=1")),
       "SELECT MAX(C) AS MAYOR FROM T WHERE  A=1"},
      {db::SentenciaBuscaUltimoCodigo(Q("T"), Q("C"), Q("  ")), "SELECT MAX(C) AS MAYOR FROM T"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.obtenido, Q(c.esperado));
}

// These are the exact texts sent to an Oracle server: with(nolock) is removed, and TOP 1 becomes
// AND ROWNUM <= 1 or WHERE ROWNUM <= 1 after the existing clause.
TEST_F(Textos, BusquedasEnOracleSinPistasDeTabla) {
  // What the lookups that go through the Oracle rewriting send to an Oracle server: with(nolock)
  // stayed, and Oracle refused every one (the administrator check at each start-up among them).
  using db::SentenciaDatosTabla;
  using db::SentenciaExisteEnTabla;
  const vb::Variant texto(std::int32_t{8}), fecha(std::int32_t{7}), numero(std::int32_t{3});
  const vb::Variant otro(std::int32_t{129});
  struct Caso {
    QString sqlServer;
    const char* oracle;
  };
  // A hint is removed in any case of letters and with any blanks or tabs inside its parentheses,
  // also when it names several hints. A WITH that opens a common table expression, or one whose
  // parentheses hold other text, stays.
  const Caso casos[] = {
      // The administrator check of the login.
      {SentenciaDatosTabla(Q("ta_usuarios"), Q("ana"), Q("nombre"), texto, {}, true),
       "SELECT  * FROM ta_usuarios   WHERE LTRIM(RTRIM(nombre)) ='ana'  AND ROWNUM <= 1  "},
      {SentenciaDatosTabla(Q("T"), Q(" a'b "), Q("C"), texto, Q("X=1"), false),
       "SELECT  * FROM T   WHERE C =' a''b '  AND X=1  AND ROWNUM <= 1  "},
      {SentenciaDatosTabla(Q("T"), Q("7"), Q("N"), numero, {}, true),
       "SELECT  * FROM T   WHERE N = 7  AND ROWNUM <= 1  "},
      {SentenciaDatosTabla(Q("T"), Q("7"), Q("N"), otro, {}, true),
       "SELECT  * FROM T   WHERE N = 7  AND ROWNUM <= 1  "},
      {SentenciaExisteEnTabla(Q("T"), Q(" ab "), Q("C"), texto, {}),
       "SELECT   * FROM T   WHERE LTRIM(RTRIM(C)) ='ab'  AND ROWNUM <= 1  "},
      {SentenciaExisteEnTabla(Q("T"), Q("01/02/2003"), Q("F"), fecha, {}),
       "SELECT  * FROM T   WHERE F = 01/02/2003  AND ROWNUM <= 1  "},
      {SentenciaExisteEnTabla(Q("T"), Q("12.5"), Q("N"), numero, {}),
       "SELECT  * FROM T   WHERE N = 12.5  AND ROWNUM <= 1  "},
      {SentenciaExisteEnTabla(Q("T"), {}, {}, texto, Q("A = 1")),
       "SELECT  * FROM T   WHERE A = 1  AND ROWNUM <= 1  "},
      // A hint written inside a value is data.
      {SentenciaExisteEnTabla(Q("T"), Q("x with(nolock)"), Q("C"), texto, {}),
       "SELECT   * FROM T   WHERE LTRIM(RTRIM(C)) ='x with(nolock)'  AND ROWNUM <= 1  "},
      // The other spellings of a hint; a WITH that is no hint stays.
      {Q("SELECT A FROM T WITH (NOLOCK, ROWLOCK) WHERE B = 1"), "SELECT A FROM T  WHERE B = 1"},
      {Q("SELECT A FROM T\twith ( nolock )\tJOIN U WITH(NOLOCK) ON 1=1"),
       "SELECT A FROM T\t\tJOIN U  ON 1=1"},
      {Q("WITH X AS (SELECT 1 AS A) SELECT A FROM X"), "WITH X AS (SELECT 1 AS A) SELECT A FROM X"},
      {Q("SELECT A FROM T WITH (NOLOCKS)"), "SELECT A FROM T WITH (NOLOCKS)"},
  };
  // Only the Oracle provider in gConnString makes ORACLE_Dicc rewrite these statements.
  DB_Dll& db = gDB_Dll();
  db.gConnString = Q("Provider=OraOLEDB.Oracle.1;Data Source=X;User Id=u;Password=p;");
  for (const Caso& c : casos)
    EXPECT_EQ(db.ORACLE_Dicc(c.sqlServer), Q(c.oracle)) << c.sqlServer.toStdString();
}

TEST_F(Textos, NumeroDeBusquedaConComaDelPuesto) {
  // The lookup's number follows the regional decimal separator, so 12.5 is written 12,5, unlike
  // SQLValue, which always writes a point.
  vb::Regional().separadorDecimal = u',';
  vb::Regional().separadorMiles = u'.';
  EXPECT_EQ(db::SentenciaExisteEnTabla(Q("T"), Q("12.5"), Q("N"), vb::Variant(std::int32_t{5}), {}),
            Q("SELECT TOP 1 * FROM T with(nolock)  WHERE N = 12,5"));
}

TEST_F(Textos, AlterTableDeAddField) {
  // The constraint is named DF_<table>_<field> from the trimmed names, while the statement keeps
  // the blanks as given. Without a default there is no constraint, and the text ends with a blank
  // after Not Null.
  EXPECT_EQ(db::SentenciaAddField(Q("CLIENTES"), Q("ACTIVO"), Q("BIT"), false, Q("1")),
            Q("ALTER TABLE dbo.CLIENTES ADD ACTIVO BIT Not Null  CONSTRAINT DF_CLIENTES_ACTIVO "
              "DEFAULT (1)"));
  EXPECT_EQ(db::SentenciaAddField(Q("CLIENTES"), Q("ACTIVO"), Q("BIT"), false, std::nullopt),
            Q("ALTER TABLE dbo.CLIENTES ADD ACTIVO BIT Not Null "));
  EXPECT_EQ(db::SentenciaAddField(Q(" CLIENTES "), Q(" NOTA "), Q("VARCHAR(10)"), true, Q("'x'")),
            Q("ALTER TABLE dbo. CLIENTES  ADD  NOTA  VARCHAR(10) Null  CONSTRAINT "
              "DF_CLIENTES_NOTA DEFAULT ('x')"));
}

TEST_F(Textos, CadenasDeConexion) {
  // Each builder writes a fixed layout with the pieces in the same order as the arguments; the SQL
  // Server and Access layouts keep a blank before the equals sign of Database and Data Source.
  EXPECT_EQ(
      db::CadenaSqlServer(Q("SQLOLEDB"), Q("srv\\inst"), Q("demo"), Q("sa"), Q("k"), Q("App=x;")),
      Q("PROVIDER=SQLOLEDB;Server=srv\\inst;Database =demo;UId=sa;Pwd=k;App=x;"));
  EXPECT_EQ(db::CadenaOracle(Q("ORCL"), Q("u"), Q("k")),
            Q("Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=u;Password=k;"));
  EXPECT_EQ(db::CadenaAccess(Q("Microsoft.Jet.OLEDB.4.0"), Q("/d/b.mdb"), Q("User ID"), Q("u"),
                             Q("Password"), Q("k"), {}),
            Q("PROVIDER=Microsoft.Jet.OLEDB.4.0;Data Source =/d/b.mdb;User ID=u;Password=k;"));
  DB_Dll& db = gDB_Dll();
  // Each provider accessor returns the exact provider name the builders above put after PROVIDER=.
  EXPECT_EQ(db.pSQLOLEDB(), Q("SQLOLEDB"));
  EXPECT_EQ(db.pJETOLEDB40(), Q("Microsoft.Jet.OLEDB.4.0"));
  EXPECT_EQ(db.pJETOLEDB35(), Q("Microsoft.Jet.OLEDB.3.51"));
}

TEST_F(Textos, UnValorDeLaCadenaNuncaAgregaNiCambiaUnaClave) {
  // A password "p;Server=<folder>" opened a database in another folder on the embedded engine.
  const QString hostil = Q("p;Server=/otra;Database =ajena");
  const QString llaves = Q("x};Server={/otra");
  const struct {
    const char* motor;
    QString cadena;
    std::initializer_list<const char*> base;
    std::initializer_list<const char*> usuario;
    std::initializer_list<const char*> clave;
    // pares is the number of pairs each layout has on its own: 6 for SQL Server with App=x, and 4
    // for Oracle and Access.
    int pares;
  } casos[] = {
      {"SQL Server",
       db::CadenaSqlServer(Q("SQLOLEDB"), Q("/buena"), llaves, hostil, hostil, Q("App=x;")),
       {"Database"},
       {"UId"},
       {"Pwd"},
       6},
      {"Oracle",
       db::CadenaOracle(llaves, hostil, hostil),
       {"Data Source"},
       {"User Id"},
       {"Password"},
       4},
      {"Access",
       db::CadenaAccess(Q("Microsoft.Jet.OLEDB.4.0"), llaves, Q("User ID"), hostil, Q("Password"),
                        hostil, {}),
       {"Data Source"},
       {"User ID"},
       {"Password"},
       4},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.motor);
    // Parsing with CadenaConexion is the check: each value must come back whole and the pair count
    // must not grow.
    const ado::CadenaConexion leida(c.cadena);
    EXPECT_EQ(leida.Valor(c.base), llaves);
    EXPECT_EQ(leida.Valor(c.usuario), hostil);
    EXPECT_EQ(leida.Valor(c.clave), hostil);
    EXPECT_EQ(static_cast<int>(leida.Pares().size()), c.pares) << c.cadena.toStdString();
  }
  const ado::CadenaConexion sqlServer(casos[0].cadena);
  EXPECT_EQ(sqlServer.Valor({"Server"}), Q("/buena"));
  // The embedded engine's file is resolved from the Server value, so it must lie under /buena and
  // not under the folder written in the password.
  EXPECT_TRUE(ado::ArchivoEmbebido(sqlServer).startsWith(Q("/buena/")));
  // The masked form replaces the whole password, separators included, with **** and leaves the
  // pair after it intact.
  EXPECT_TRUE(ado::OcultarClave(casos[0].cadena).contains(Q(";Pwd=****;App=x;")));
}

TEST_F(Textos, LineaDelRegistroDeErrores) {
  const QDateTime momento(QDate(2024, 3, 5), QTime(7, 8, 9));
  const QString mensaje = Q("Ha ocurrido el Siguiente Error (-2147467259) Fallo");
  struct Caso {
    const char* rutina;
    int respuesta;
    const char* esperado;
  };
  // The line is time, then "Rutina:" and the routine name, then " Mensaje " and the message, then
  // " Respondió : " and the word for the answer. The date is written month first, and an answer
  // with no word leaves the text after the colon empty.
  const Caso casos[] = {
      {" - FORM_LOAD", 4,
       "03-05-2024 07:08:09 Rutina: - FORM_LOAD Mensaje Ha ocurrido el Siguiente Error "
       "(-2147467259) Fallo Respondió : Reintentar"},
      {"", 5,
       "03-05-2024 07:08:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (-2147467259) Fallo "
       "Respondió : Ignorar"},
      {"", 1,
       "03-05-2024 07:08:09 Rutina:  Mensaje Ha ocurrido el Siguiente Error (-2147467259) Fallo "
       "Respondió : "},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(db::LineaRegistroErrores(momento, Q(c.rutina), mensaje, c.respuesta), Q(c.esperado));
  // Only these answers have words; 0 and 9 give an empty text.
  const std::pair<int, const char*> palabras[] = {{3, "Abortar"}, {2, "Cancelar"}, {6, "Sí"},
                                                  {7, "No"},      {0, ""},         {9, ""}};
  for (const auto& [r, palabra] : palabras) EXPECT_EQ(db::PalabraRespuesta(r), Q(palabra)) << r;
  // The form is fixed whatever the regional settings.
  vb::Regional().separadorFecha = u'.';
  vb::Regional().separadorHora = u'.';
  EXPECT_TRUE(
      db::LineaRegistroErrores(momento, {}, mensaje, 4).startsWith(Q("03-05-2024 07:08:09")));
}

}  // namespace
