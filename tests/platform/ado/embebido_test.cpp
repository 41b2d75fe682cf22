// What the embedded engine adds to SQLite so that SQL Server's statements behave as on SQL Server:
// comparisons and LIKE without regard to case, the length check of VARCHAR(n), IDENTITY, the
// functions, the types, SQL Server's error numbers, the time-out.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <poll.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDate>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "platform/ado/Ado.h"
#include "platform/ado/Dialecto.h"
#include "platform/ado/Esquemas.h"
#include "platform/ado/FuncionesSqlite.h"
#include "platform/ado/MotorSqlite.h"
#include "tests/platform/ado/ApoyoAdo.h"

namespace ado::prueba {
namespace {

using ::testing::ElementsAre;

class Embebido : public testing::Test {
 protected:
  void SetUp() override {
    cn_ = Connection::Crear();
    cn_->Open(base_.Cadena());
  }
  RecordsetPtr Ejecutar(const QString& sql) { return cn_->Execute(sql); }
  Variant Uno(const QString& sql) { return Ejecutar(sql)->Fields(0).Value(); }
  std::vector<QString> Columna(const QString& sql) {
    std::vector<QString> r;
    for (RecordsetPtr rs = Ejecutar(sql); !rs->EOF(); rs->MoveNext())
      r.push_back(rs->Fields(0).Value().ToString());
    return r;
  }
  long Fallo(const QString& sql) {
    return NumeroDeError([&] { Ejecutar(sql); });
  }
  const Error& Primero() { return cn_->Errors().Item(0); }

  BaseTemporal base_;
  ConnectionPtr cn_;
};

// --- text comparison -----------------------------------------------------------------------

TEST_F(Embebido, ComparacionIgnoraMayusculasAcentosEnMayusculaYBlancosFinales) {
  Ejecutar(
      QStringLiteral("CREATE TABLE TIPOS (NOMBRE varchar(20) NOT NULL PRIMARY KEY, ORDEN int)"));
  Ejecutar(QStringLiteral(
      "INSERT INTO TIPOS VALUES ('Numérico', 1)\nINSERT INTO TIPOS VALUES ('ana  ', 2)\n"
      "INSERT INTO TIPOS VALUES ('Bruno', 3)"));
  EXPECT_EQ(Uno(QStringLiteral("SELECT ORDEN FROM TIPOS WHERE NOMBRE = 'NUMÉRICO'")).ToLong(), 1);
  EXPECT_EQ(Uno(QStringLiteral("SELECT ORDEN FROM TIPOS WHERE NOMBRE = 'ANA'")).ToLong(), 2);
  // The suite trims the column: the function loses the column's collation, the literal keeps it.
  EXPECT_EQ(
      Uno(QStringLiteral("SELECT ORDEN FROM TIPOS with(nolock) WHERE LTRIM(RTRIM(NOMBRE)) ='ANA'"))
          .ToLong(),
      2);
  EXPECT_THAT(Columna(QStringLiteral("SELECT NOMBRE FROM TIPOS ORDER BY NOMBRE")),
              ElementsAre("ana  ", "Bruno", "Numérico"));
  EXPECT_EQ(Fallo(QStringLiteral("INSERT INTO TIPOS VALUES ('BRUNO', 4)")),
            vb::err::AdoViolacionIntegridad);
  EXPECT_EQ(Primero().NativeError, 2627);
}

// The collation compares as the program's text comparisons do (case folded, trailing blanks
// ignored), however much the two texts share before they differ: a shared accent, a difference
// at an accented letter, inside a character of several bytes, or one text the start of the other.
TEST(Colacion, CompararSinCasoComoLaComparacionDeTextos) {
  const char* textos[] = {"Definición 000001",
                          "Definición 000002",
                          "DEFINICIÓN 000002  ",
                          "Definición",
                          "Definicion 1",
                          "Definicióñ",
                          "Definiciónx",
                          "ñandú",
                          "Ñandú",
                          "ñandu",
                          "a",
                          "á",
                          "Á ",
                          "",
                          "  ",
                          "€uro",
                          "₣ranco",
                          "straße"};
  const auto quitar = [](QString s) {
    while (s.endsWith(u' ')) s.chop(1);
    return s;
  };
  for (const char* a : textos)
    for (const char* b : textos) {
      const QString x = QString::fromUtf8(a), y = QString::fromUtf8(b);
      const int esperado = quitar(x).compare(quitar(y), Qt::CaseInsensitive);
      const int r = sqlite::CompararSinCaso(a, static_cast<int>(std::strlen(a)), b,
                                            static_cast<int>(std::strlen(b)));
      EXPECT_EQ(r < 0 ? -1 : (r > 0 ? 1 : 0), esperado < 0 ? -1 : (esperado > 0 ? 1 : 0))
          << a << " / " << b;
    }
}

struct CasoLike {
  const char* valor;
  const char* patron;
  bool coincide;
};

TEST(Like, ComoSqlServer) {
  const CasoLike casos[] = {
      {"Numérico", "%MÉR%", true}, {"abc  ", "abc", true},  {"abc", "abc ", false},
      {"a1", "a[0-9]", true},      {"ab", "a[^b]", false},  {"ac", "a[^b]", true},
      {"x_y", "x[_]y", true},      {"xzy", "x[_]y", false}, {"ñandú", "Ñ%Ú", true},
      {"abc", "a%c%", true},       {"abc", "_b_", true},    {"abcd", "_b_", false},
      {"a[b", "a[b", true},        {"", "%", true},         {"ab", "%b%b%", false},
  };
  for (const CasoLike& c : casos)
    EXPECT_EQ(sqlite::Parecido(QString::fromUtf8(c.valor), QString::fromUtf8(c.patron)), c.coincide)
        << c.valor << " LIKE " << c.patron;
  EXPECT_TRUE(sqlite::Parecido(QStringLiteral("50%"), QStringLiteral("50!%"), u'!'));
  EXPECT_FALSE(sqlite::Parecido(QStringLiteral("500"), QStringLiteral("50!%"), u'!'));
}

TEST_F(Embebido, LikeDeLasSentenciasEsElDeSqlServer) {
  Ejecutar(QStringLiteral("CREATE TABLE TA_MENU (Proceso varchar(30))"));
  Ejecutar(QStringLiteral(
      "INSERT INTO TA_MENU VALUES ('ÁREA DE VENTAS')\nINSERT INTO TA_MENU VALUES ('compras')"));
  EXPECT_THAT(Columna(QStringLiteral("SELECT Proceso FROM TA_MENU WHERE Proceso LIKE '%área%'")),
              ElementsAre("ÁREA DE VENTAS"));
  EXPECT_THAT(Columna(QStringLiteral("SELECT Proceso FROM TA_MENU WHERE Proceso LIKE '[C-D]%'")),
              ElementsAre("compras"));
  EXPECT_THAT(Columna(QStringLiteral("SELECT Proceso FROM TA_MENU WHERE Proceso LIKE 'COMPRAS '")),
              ElementsAre());
}

// --- grouping ----------------------------------------------------------------------------

// The rows of a statement's result, one a line, its values joined by "|" (NULL for a null).
std::string FilasDe(const ConnectionPtr& cn, const QString& sql) {
  QStringList filas;
  for (RecordsetPtr rs = cn->Execute(sql); !rs->EOF(); rs->MoveNext()) {
    QStringList valores;
    for (int c = 0; c < rs->GetFields().Count(); ++c)
      valores << (rs->Fields(c).Value().IsNull() ? QStringLiteral("NULL")
                                                 : rs->Fields(c).Value().ToString());
    filas << valores.join(u'|');
  }
  return filas.join(u'\n').toStdString();
}

// The opcodes of the program SQLite runs for the statement as the engine sends it.
std::string ProgramaDe(const ConnectionPtr& cn, const QString& sql) {
  QStringList ops;
  for (RecordsetPtr rs = cn->Execute(QStringLiteral("EXPLAIN ") + sql); !rs->EOF(); rs->MoveNext())
    ops << rs->Fields("opcode").Value().ToString();
  return ops.join(u' ').toStdString();
}

class Agrupacion : public Embebido {
 protected:
  void SetUp() override {
    Embebido::SetUp();
    // Names unique as the collation compares them, stored in any case and with trailing blanks.
    Ejecutar(QStringLiteral(
        "CREATE TABLE NOMBRES (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(30) NOT NULL)\n"
        "CREATE UNIQUE INDEX UQ_NOMBRES ON NOMBRES (NOMBRE)"));
    int id = 0;
    for (const char* n : {"Ñandú", "carlos", "Bruno  ", "Ángel ", "Zoe", "ana", "álvaro", "CARLA"})
      Ejecutar(QStringLiteral("INSERT INTO NOMBRES VALUES (%1, '%2')")
                   .arg(++id)
                   .arg(QString::fromUtf8(n)));
    // Columns whose values may stand for several rows, or come out in another order: one with no
    // index (names repeated in other case or with trailing blanks), one unique only letter case
    // aside, one unique but nullable, two unique only together, and one unique that another
    // index orders downwards.
    Ejecutar(QStringLiteral(
        "CREATE TABLE VARIOS (SIN varchar(10) NOT NULL, BINARIA varchar(10) NOT NULL, "
        "NULA varchar(10) NULL, PAR1 varchar(10) NOT NULL, PAR2 varchar(10) NOT NULL, "
        "ABAJO varchar(10) NOT NULL)\n"
        "CREATE INDEX IX_VARIOS_SIN ON VARIOS (SIN)\n"
        "CREATE UNIQUE INDEX UQ_VARIOS_BINARIA ON VARIOS (BINARIA COLLATE BINARY)\n"
        "CREATE UNIQUE INDEX UQ_VARIOS_NULA ON VARIOS (NULA)\n"
        "CREATE UNIQUE INDEX UQ_VARIOS_PAR ON VARIOS (PAR1, PAR2)\n"
        "CREATE UNIQUE INDEX UQ_VARIOS_ABAJO ON VARIOS (ABAJO)\n"
        "CREATE INDEX IX_VARIOS_ABAJO ON VARIOS (ABAJO DESC, PAR1)\n"
        "INSERT INTO VARIOS VALUES ('Ana', 'Ana', NULL, 'x', '1', 'a1')\n"
        "INSERT INTO VARIOS VALUES ('bea', 'bea', 'b', 'y', '1', 'a2')\n"
        "INSERT INTO VARIOS VALUES ('ANA', 'ANA', NULL, 'X', '2', 'a3')\n"
        "INSERT INTO VARIOS VALUES ('ana  ', 'ana  ', 'c', 'y', '2', 'a4')"));
  }
  std::string Filas(const QString& sql) { return FilasDe(cn_, sql); }
  std::string Programa(const QString& sql) { return ProgramaDe(cn_, sql); }
};

// A grouping by a column whose values each stand for one row has one row a group: the engine
// reads those rows in order from the column's index, the same rows in the same order, instead of
// comparing every row with the one before (the list of 100,000 stored names spent most of its
// time there). Fault caught: the lookup's list of names run as a grouping.
TEST_F(Agrupacion, PorUnaColumnaUnicaEsLaLecturaOrdenadaDeSusFilas) {
  struct Caso {
    const char* agrupada;
    const char* ordenada;
    const char* filas;
  };
  const Caso casos[] = {
      {"SELECT NOMBRE FROM NOMBRES GROUP BY NOMBRE", "SELECT NOMBRE FROM NOMBRES ORDER BY NOMBRE",
       "ana\nBruno  \nCARLA\ncarlos\nZoe\nálvaro\nÁngel \nÑandú"},
      {"SELECT NOMBRE FROM dbo.NOMBRES with(nolock) where NOMBRE like '%AR%' GROUP BY NOMBRE",
       "SELECT NOMBRE FROM NOMBRES where NOMBRE like '%AR%' ORDER BY NOMBRE",
       "CARLA\ncarlos\nálvaro"},
      {"SELECT NOMBRE FROM NOMBRES WHERE ID > 4 GROUP BY NOMBRE",
       "SELECT NOMBRE FROM NOMBRES WHERE ID > 4 ORDER BY NOMBRE", "ana\nCARLA\nZoe\nálvaro"},
      {"SELECT NOMBRE FROM NOMBRES GROUP BY NOMBRE ORDER BY nombre DESC",
       "SELECT NOMBRE FROM NOMBRES ORDER BY nombre DESC",
       "Ñandú\nÁngel \nálvaro\nZoe\ncarlos\nCARLA\nBruno  \nana"},
      {"SELECT TOP 3 [NOMBRE] FROM NOMBRES GROUP BY [NOMBRE]",
       "SELECT TOP 3 [NOMBRE] FROM NOMBRES ORDER BY [NOMBRE]", "ana\nBruno  \nCARLA"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.agrupada);
    const QString agrupada = QString::fromUtf8(c.agrupada);
    EXPECT_EQ(Filas(agrupada), c.filas);
    EXPECT_EQ(Programa(agrupada), Programa(QString::fromUtf8(c.ordenada)));
  }
}

// Where a value may stand for several rows, GROUP BY still groups them as the collation compares
// them (case and trailing blanks aside), and where another index may give the groups in another
// order, they keep it: the same rows in the same order as the engine's grouping gives them.
// Fault caught: rows that a group joins read one by one, or groups reordered.
TEST_F(Agrupacion, SinUnaColumnaUnicaAgrupaComoSiempre) {
  struct Caso {
    const char* sql;
    const char* filas;
  };
  const Caso casos[] = {
      {"SELECT SIN FROM VARIOS GROUP BY SIN", "Ana\nbea"},
      {"SELECT BINARIA FROM VARIOS GROUP BY BINARIA", "ANA\nbea"},
      {"SELECT NULA FROM VARIOS GROUP BY NULA", "NULL\nb\nc"},
      {"SELECT PAR2 FROM VARIOS GROUP BY PAR2", "1\n2"},
      {"SELECT PAR2, PAR1 FROM VARIOS GROUP BY PAR1, PAR2", "1|x\n2|X\n1|y\n2|y"},
      {"SELECT ABAJO FROM VARIOS WHERE PAR1 > '' GROUP BY ABAJO", "a4\na3\na2\na1"},
      {"SELECT NOMBRE FROM NOMBRES GROUP BY NOMBRE HAVING COUNT(*) > 1", ""},
      {"SELECT NOMBRE, COUNT(*) FROM NOMBRES WHERE ID < 3 GROUP BY NOMBRE", "carlos|1\nÑandú|1"},
      {"SELECT NOMBRE FROM NOMBRES GROUP BY NOMBRE ORDER BY LEN(NOMBRE) DESC",
       "carlos\nálvaro\nBruno  \nCARLA\nÁngel \nÑandú\nana\nZoe"},
      {"SELECT SIN FROM VARIOS WHERE NULA IS NULL UNION SELECT NOMBRE FROM NOMBRES WHERE ID = 6 "
       "GROUP BY NOMBRE",
       "ana"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.sql);
    EXPECT_EQ(Filas(QString::fromUtf8(c.sql)), c.filas);
  }
}

// SQLite's own answer to `sql` on the database file `archivo`, in the rows of FilasDe: a
// connection of its own, with the engine's collation and functions, first runs `propios` (what
// only the engine's connection held: its temporary tables, its attached databases), then the
// statement as written, all through the dialect step.
std::string FilasDeSqlite(const QString& archivo, const std::vector<QString>& propios,
                          const QString& sql) {
  sqlite3* db = nullptr;
  EXPECT_EQ(
      sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
      SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> cierre(db, sqlite3_close);
  EXPECT_TRUE(sqlite::Registrar(db));
  const auto sentencias = [](const QString& lote) {
    std::vector<QByteArray> r;
    for (const dialecto::Paso& p : dialecto::Traducir(lote))
      if (p.accion == dialecto::Accion::Sentencia) r.push_back(p.sql.toUtf8());
    return r;
  };
  for (const QString& propio : propios)
    for (const QByteArray& q : sentencias(propio))
      EXPECT_EQ(sqlite3_exec(db, q.constData(), nullptr, nullptr, nullptr), SQLITE_OK)
          << q.constData() << ": " << sqlite3_errmsg(db);
  QStringList filas;
  for (const QByteArray& q : sentencias(sql)) {
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, q.constData(), -1, &st, nullptr), SQLITE_OK)
        << q.constData() << ": " << sqlite3_errmsg(db);
    while (sqlite3_step(st) == SQLITE_ROW) {
      QStringList valores;
      for (int c = 0; c < sqlite3_column_count(st); ++c)
        valores << (sqlite3_column_type(st, c) == SQLITE_NULL
                        ? QStringLiteral("NULL")
                        : QString::fromUtf8(
                              reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
      filas << valores.join(u'|');
    }
    sqlite3_finalize(st);
  }
  return filas.join(u'\n').toStdString();
}

// Whether the engine may read a grouping as its ordered read is decided on the table the
// statement reaches as SQLite resolves its name (a temporary table before the file's, an attached
// database's when neither holds one; a view is no table), with the schema as it stands when the
// statement runs (after a rollback too), the indexes of that table's own schema, and names
// compared as SQLite compares them (the case of ASCII letters only). Each statement gives the rows
// that SQLite's own grouping gives on the same file; where that table's facts allow it, the
// ordered read is still taken. Fault caught: facts remembered for another table, or for a schema
// a rollback undid, that read rows one by one which the grouping merges, or in another order.
TEST(AgrupacionSegunElEsquema, DaLasFilasDeLaAgrupacionDeSqlite) {
  // Who runs a step and who sees what it makes: this connection, for every connection to the
  // file; this connection, for itself alone (temporary tables, attached databases: SQLite's
  // connection makes them again); another connection to the file.
  enum Quien { kEsta, kSoloEsta, kOtra };
  struct Paso {
    const char* sql;
    Quien quien = kEsta;
    long error = 0;  // the error it ends with
  };
  struct Caso {
    const char* que;
    std::vector<Paso> pasos;
    const char* consulta;
    const char* filas;
    const char* ordenada;  // the ordered read the engine must take, or nullptr: as written
  };
  const char* const kGrupo = "SELECT c FROM t GROUP BY c";
  const char* const kOrden = "SELECT c FROM t ORDER BY c";
  // A change that the command time-out cuts short: SQLite then rolls back its transaction itself.
  const char* const kCortada =
      "WITH RECURSIVE r(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM r) "
      "INSERT INTO t (c) SELECT 'x' FROM r WHERE x < 0";
  const Caso casos[] = {
      {"a unique index a rollback undid, the schema version reached again",
       {{"CREATE TABLE t (id INTEGER PRIMARY KEY, c TEXT NOT NULL)"},
        {"INSERT INTO t (c) VALUES ('b')"},
        {"INSERT INTO t (c) VALUES ('a')"},
        {"BEGIN TRANSACTION"},
        {"CREATE UNIQUE INDEX ux ON t (c)"},
        {kGrupo},
        {"ROLLBACK TRANSACTION"},
        {"INSERT INTO t (c) VALUES ('a')"},
        {"CREATE INDEX otro ON t (id)"}},
       kGrupo,
       "a\nb",
       nullptr},
      {"a unique index undone by the rollback SQLite makes itself, the version reached again by "
       "another connection",
       {{"CREATE TABLE t (id INTEGER PRIMARY KEY, c TEXT NOT NULL)"},
        {"INSERT INTO t (c) VALUES ('b')"},
        {"INSERT INTO t (c) VALUES ('a')"},
        {"BEGIN TRANSACTION"},
        {"CREATE UNIQUE INDEX ux ON t (c)"},
        {kGrupo},
        {kCortada, kEsta, vb::err::AdoTiempoAgotado},
        {"ROLLBACK TRANSACTION"},
        {"INSERT INTO t (c) VALUES ('a')", kOtra},
        {"CREATE INDEX otro ON t (id)", kOtra}},
       kGrupo,
       "a\nb",
       nullptr},
      {"a temporary table made after the file's table was read",
       {{"CREATE TABLE t (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON t (c)"},
        {"INSERT INTO t VALUES ('a')"},
        {kGrupo},
        {"CREATE TEMP TABLE t (c varchar(5) NOT NULL)", kSoloEsta},
        {"INSERT INTO t VALUES ('z')", kSoloEsta},
        {"INSERT INTO t VALUES ('z')", kSoloEsta}},
       kGrupo,
       "z",
       nullptr},
      {"an index of two columns named as a temporary table's unique index",
       {{"CREATE TABLE t (c TEXT NOT NULL, d INT)"},
        {"CREATE UNIQUE INDEX ix ON t (c, d)"},
        {"INSERT INTO t VALUES ('a', 1)"},
        {"INSERT INTO t VALUES ('a', 2)"},
        {"INSERT INTO t VALUES ('b', 1)"},
        {"CREATE TEMP TABLE u (c TEXT COLLATE SINCASO NOT NULL)", kSoloEsta},
        {"CREATE UNIQUE INDEX ix ON u (c)", kSoloEsta}},
       kGrupo,
       "a\nb",
       nullptr},
      {"a downward unique index named as a temporary table's upward one",
       {{"CREATE TABLE t (c TEXT NOT NULL, d INT)"},
        {"CREATE UNIQUE INDEX ix ON t (c DESC)"},
        {"INSERT INTO t VALUES ('a', 1)"},
        {"INSERT INTO t VALUES ('b', 1)"},
        {"INSERT INTO t VALUES ('c', 1)"},
        {"CREATE TEMP TABLE u (c TEXT COLLATE SINCASO NOT NULL)", kSoloEsta},
        {"CREATE UNIQUE INDEX ix ON u (c)", kSoloEsta}},
       "SELECT c FROM t WHERE d > 0 GROUP BY c",
       "c\nb\na",
       nullptr},
      {"a table named as another but for the case of a letter beyond ASCII",
       {{"CREATE TABLE [Ñ] (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON [Ñ] (c)"},
        {"INSERT INTO [Ñ] VALUES ('a')"},
        {"CREATE TABLE [ñ] (c varchar(5) NOT NULL)"},
        {"INSERT INTO [ñ] VALUES ('x')"},
        {"INSERT INTO [ñ] VALUES ('x')"},
        {"SELECT c FROM [Ñ] GROUP BY c"}},
       "SELECT c FROM [ñ] GROUP BY c",
       "x",
       nullptr},
      {"a column named as the unique one but for the case of a letter beyond ASCII",
       {{"CREATE TABLE t ([Ñ] varchar(5) NOT NULL, [ñ] varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON t ([Ñ])"},
        {"INSERT INTO t VALUES ('A', 'x')"},
        {"INSERT INTO t VALUES ('B', 'x')"}},
       "SELECT [ñ] FROM t GROUP BY [ñ]",
       "x",
       nullptr},
      {"an attached database's unique index dropped after its table was read",
       {{"ATTACH '' AS aux", kSoloEsta},
        {"CREATE TABLE aux.t (c varchar(5) NOT NULL)", kSoloEsta},
        {"CREATE UNIQUE INDEX aux.ux ON t (c)", kSoloEsta},
        {"INSERT INTO t VALUES ('a')", kSoloEsta},
        {kGrupo},
        {"DROP INDEX aux.ux", kSoloEsta},
        {"INSERT INTO t VALUES ('a')", kSoloEsta}},
       kGrupo,
       "a",
       nullptr},
      {"a temporary view of the name, over the file's unique table",
       {{"CREATE TABLE t (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON t (c)"},
        {"INSERT INTO t VALUES ('a')"},
        {kGrupo},
        {"CREATE TEMP VIEW t AS SELECT c FROM main.t UNION ALL SELECT c FROM main.t", kSoloEsta}},
       kGrupo,
       "a",
       nullptr},
      // The ordered read, where the table the statement reaches allows it.
      {"a dropped unique index a rollback brought back",
       {{"CREATE TABLE t (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON t (c)"},
        {"INSERT INTO t VALUES ('b')"},
        {"INSERT INTO t VALUES ('a')"},
        {"BEGIN TRANSACTION"},
        {"DROP INDEX ux"},
        {kGrupo},
        {"ROLLBACK TRANSACTION"}},
       kGrupo,
       "a\nb",
       kOrden},
      {"a temporary table with a unique index of its own",
       {{"CREATE TABLE t (c varchar(5) NOT NULL)"},
        {"INSERT INTO t VALUES ('x')"},
        {"INSERT INTO t VALUES ('x')"},
        {kGrupo},
        {"CREATE TEMP TABLE t (c varchar(5) NOT NULL)", kSoloEsta},
        {"CREATE UNIQUE INDEX ux ON t (c)", kSoloEsta},
        {"INSERT INTO t VALUES ('b')", kSoloEsta},
        {"INSERT INTO t VALUES ('a')", kSoloEsta}},
       kGrupo,
       "a\nb",
       kOrden},
      {"a table only an attached database holds",
       {{"ATTACH '' AS aux", kSoloEsta},
        {"CREATE TABLE aux.t (c varchar(5) NOT NULL)", kSoloEsta},
        {"CREATE UNIQUE INDEX aux.ux ON t (c)", kSoloEsta},
        {"INSERT INTO t VALUES ('b')", kSoloEsta},
        {"INSERT INTO t VALUES ('a')", kSoloEsta}},
       kGrupo,
       "a\nb",
       kOrden},
      {"a unique index named as a temporary table's index of two columns, names in other case",
       {{"CREATE TABLE t (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ix ON t (c)"},
        {"INSERT INTO t VALUES ('b')"},
        {"INSERT INTO t VALUES ('a')"},
        {"CREATE TEMP TABLE u (c varchar(5) NOT NULL, d int)", kSoloEsta},
        {"CREATE UNIQUE INDEX ix ON u (c, d)", kSoloEsta}},
       "SELECT C FROM T GROUP BY C",
       "a\nb",
       "SELECT C FROM T ORDER BY C"},
      {"a unique table read after another named as it but for a letter beyond ASCII",
       {{"CREATE TABLE [Ñ] (c varchar(5) NOT NULL)"},
        {"CREATE UNIQUE INDEX ux ON [Ñ] (c)"},
        {"INSERT INTO [Ñ] VALUES ('b')"},
        {"INSERT INTO [Ñ] VALUES ('a')"},
        {"CREATE TABLE [ñ] (c varchar(5) NOT NULL)"},
        {"SELECT c FROM [ñ] GROUP BY c"}},
       "SELECT c FROM [Ñ] GROUP BY c",
       "a\nb",
       "SELECT c FROM [Ñ] ORDER BY c"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    BaseTemporal base;
    ConnectionPtr cn = Connection::Crear();
    cn->Open(base.Cadena());
    cn->SetCommandTimeout(1);  // for the change cut short; every other step takes far less
    ConnectionPtr otra = Connection::Crear();
    otra->Open(base.Cadena());
    std::vector<QString> propios;
    for (const Paso& p : c.pasos) {
      ASSERT_EQ(
          NumeroDeError([&] { (p.quien == kOtra ? otra : cn)->Execute(QString::fromUtf8(p.sql)); }),
          p.error)
          << p.sql << ": " << vb::Err().Description.toStdString();
      if (p.quien == kSoloEsta) propios.push_back(QString::fromUtf8(p.sql));
    }
    const QString consulta = QString::fromUtf8(c.consulta);
    EXPECT_EQ(FilasDe(cn, consulta), c.filas);
    EXPECT_EQ(FilasDeSqlite(base.Archivo(), propios, consulta), c.filas);
    if (c.ordenada != nullptr) {
      EXPECT_EQ(ProgramaDe(cn, consulta), ProgramaDe(cn, QString::fromUtf8(c.ordenada)));
    }
  }
}

// A recordset's edit finds its row by the key of the table as it stands: a primary key of a
// table a rollback undid is not taken for the key, even when the schema version is reached
// again. Fault caught: the edit of one row written into another.
TEST_F(Embebido, EdicionTrasDeshacerUsaLaClaveDeLaTablaQueQueda) {
  Ejecutar(QStringLiteral("CREATE TABLE t (a int NOT NULL PRIMARY KEY, b int NOT NULL)"));
  Ejecutar(QStringLiteral("INSERT INTO t VALUES (1, 1)\nINSERT INTO t VALUES (2, 1)"));
  Ejecutar(QStringLiteral("SELECT a, b FROM t"));
  cn_->BeginTrans();
  Ejecutar(QStringLiteral("DROP TABLE t"));
  Ejecutar(QStringLiteral("CREATE TABLE t (a int NOT NULL, b int NOT NULL PRIMARY KEY)"));
  Ejecutar(QStringLiteral("SELECT a, b FROM t"));
  cn_->RollbackTrans();
  Ejecutar(QStringLiteral("CREATE INDEX i1 ON t (b)"));
  Ejecutar(QStringLiteral("CREATE INDEX i2 ON t (a, b)"));
  RecordsetPtr rs = Recordset::Crear();
  rs->Open(QStringLiteral("SELECT a, b FROM t WHERE a = 2"), cn_, adOpenDynamic, adLockOptimistic);
  rs->Fields("b").SetValue(Variant(5));
  rs->Update();
  EXPECT_THAT(Columna(QStringLiteral("SELECT b FROM t ORDER BY a")), ElementsAre("1", "5"));
}

// --- declared lengths, IDENTITY ------------------------------------------------------------

TEST_F(Embebido, VarcharRehusaUnValorMasLargoConElError8152) {
  Ejecutar(QStringLiteral("CREATE TABLE T (C varchar(5), F char(2))"));
  EXPECT_EQ(Fallo(QStringLiteral("INSERT INTO T (C) VALUES ('abcdef')")), vb::err::Hr(0x80040E57));
  ASSERT_EQ(cn_->Errors().Count(), 2);
  EXPECT_EQ(Primero().NativeError, 8152);
  EXPECT_EQ(Primero().SQLState, QStringLiteral("22001"));
  EXPECT_EQ(Primero().Description, QStringLiteral("String or binary data would be truncated."));
  EXPECT_EQ(cn_->Errors().Item(1).NativeError, 3621);
  // Blanks that do not fit are cut without a word, as SQL Server does.
  Ejecutar(QStringLiteral("INSERT INTO T (C, F) VALUES ('abcde    ', 'ñú')"));
  EXPECT_EQ(Uno(QStringLiteral("SELECT LEN(C) FROM T")).ToLong(), 5);

  RecordsetPtr rs = Recordset::Crear();
  rs->Open(QStringLiteral("T"), cn_, adOpenDynamic, adLockOptimistic);
  rs->AddNew();
  rs->Fields("F").SetValue(Variant("abc"));
  EXPECT_EQ(NumeroDeError([&] { rs->Update(); }), vb::err::Hr(0x80040E57));
  EXPECT_EQ(Primero().NativeError, 8152);
  // A failed Update leaves the edit open: closing then is refused until it is cancelled.
  EXPECT_EQ(rs->EditMode(), 2);
  EXPECT_EQ(NumeroDeError([&] { rs->Close(); }), vb::err::AdoOperacionNoPermitida);
  rs->CancelUpdate();
  rs->Close();
}

TEST_F(Embebido, IdentityNumeraSinReusarYAddNewLoMuestra) {
  Ejecutar(
      QStringLiteral("CREATE TABLE dbo.AUX_ERR (ID int IDENTITY(10,5) NOT NULL PRIMARY KEY, "
                     "Proceso varchar(50) NOT NULL)"));
  Ejecutar(
      QStringLiteral("INSERT INTO AUX_ERR (Proceso) VALUES ('uno')\nINSERT INTO AUX_ERR (Proceso) "
                     "VALUES ('dos')"));
  Ejecutar(QStringLiteral("DELETE AUX_ERR WHERE ID = 15"));
  RecordsetPtr rs = Recordset::Crear();
  rs->Open(QStringLiteral("select  top 1 * from AUX_ERR  with(nolock) "), cn_, adOpenDynamic,
           adLockOptimistic);
  rs->AddNew();
  rs->Fields("Proceso").SetValue(Variant("tres"));
  rs->Update();
  EXPECT_EQ(rs->Fields("ID").Value().ToLong(), 20);
  EXPECT_THAT(Columna(QStringLiteral("SELECT ID FROM AUX_ERR ORDER BY ID")),
              ElementsAre("10", "20"));
  EXPECT_EQ(Fallo(QStringLiteral("INSERT INTO AUX_ERR (Proceso) VALUES (NULL)")),
            vb::err::AdoViolacionIntegridad);
  EXPECT_EQ(Primero().NativeError, 515);
}

// A table opened by its name reads none of its rows until one is asked for: a recordset opened
// to append costs the same however large the table. Before any read it shows its columns, and the
// rows it appended; once read it shows every row, as if read at the open, the current row kept.
// Fault caught: a recordset that reads a whole table only to append to it.
TEST_F(Embebido, TablaAbiertaPorNombreLeeSusFilasAlPedirlas) {
  Ejecutar(QStringLiteral("CREATE TABLE T (A int NOT NULL PRIMARY KEY, B varchar(5))"));
  Ejecutar(QStringLiteral("INSERT INTO T VALUES (1, 'uno')\nINSERT INTO T VALUES (2, 'x')"));
  // Reading a row of this view fails: opening it must not read one.
  Ejecutar(QStringLiteral("CREATE VIEW V AS SELECT A, CONVERT(int, B) AS N FROM T"));
  RecordsetPtr vista = Recordset::Crear();
  vista->Open(QStringLiteral("V"), cn_, adOpenDynamic, adLockReadOnly);
  ASSERT_EQ(vista->GetFields().Count(), 2);
  EXPECT_EQ(vista->Fields(1).Name(), QStringLiteral("N"));
  EXPECT_NE(NumeroDeError([&] { vista->RecordCount(); }), 0);

  RecordsetPtr rs = Recordset::Crear();
  rs->Open(QStringLiteral(" T "), cn_, adOpenDynamic, adLockOptimistic);
  rs->AddNew();
  rs->Fields("A").SetValue(Variant(3));
  rs->Update();
  EXPECT_EQ(rs->Fields("A").Value().ToLong(), 3);
  rs->Fields("B").SetValue(Variant("tres"));  // the appended row, edited
  rs->Update();
  EXPECT_EQ(rs->Fields("B").Value().ToString(), QStringLiteral("tres"));
  EXPECT_EQ(rs->RecordCount(), 3);
  EXPECT_EQ(rs->AbsolutePosition(), 3);
  EXPECT_EQ(rs->Fields("A").Value().ToLong(), 3);
  rs->MoveFirst();
  EXPECT_FALSE(rs->BOF());
  EXPECT_EQ(rs->Fields("B").Value().ToString(), QStringLiteral("uno"));
  const auto filas = rs->GetRows();
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0].size(), 3u);
  EXPECT_TRUE(rs->EOF());

  // Opened and read at once: the rows in the table's order, on the first.
  RecordsetPtr leido = Recordset::Crear();
  leido->Open(QStringLiteral("T"), cn_);
  EXPECT_FALSE(leido->EOF());
  EXPECT_EQ(leido->Fields("A").Value().ToLong(), 1);
  EXPECT_EQ(leido->RecordCount(), 3);
  // A table that does not exist still fails at the open.
  RecordsetPtr ninguna = Recordset::Crear();
  EXPECT_EQ(NumeroDeError([&] { ninguna->Open(QStringLiteral("NO_ESTA"), cn_); }),
            vb::err::AdoObjetoNoExiste);
}

// Rows appended one after another reuse their statement; a table dropped and made again with
// another identity column is seen at the next row.
TEST_F(Embebido, FilasAgregadasSiguenAlEsquemaQueCambia) {
  Ejecutar(
      QStringLiteral("CREATE TABLE T (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, A varchar(5))"));
  auto agregar = [&](const char* valor) {
    RecordsetPtr rs = Recordset::Crear();
    rs->Open(QStringLiteral("T"), cn_, adOpenDynamic, adLockOptimistic);
    rs->AddNew();
    rs->Fields("A").SetValue(Variant(valor));
    rs->Update();
    return rs;
  };
  EXPECT_EQ(agregar("a")->Fields("ID").Value().ToLong(), 1);
  EXPECT_EQ(agregar("b")->Fields("ID").Value().ToLong(), 2);
  Ejecutar(QStringLiteral("DROP TABLE T"));
  Ejecutar(
      QStringLiteral("CREATE TABLE T (N int IDENTITY(100,1) NOT NULL PRIMARY KEY, A varchar(2))"));
  RecordsetPtr rs = agregar("c");
  EXPECT_EQ(rs->Fields("N").Value().ToLong(), 100);
  EXPECT_EQ(NumeroDeError([&] { agregar("xyz"); }), vb::err::Hr(0x80040E57));
  Ejecutar(QStringLiteral("DROP TABLE T"));
  Ejecutar(
      QStringLiteral("CREATE TABLE T (K int IDENTITY(7,1) NOT NULL PRIMARY KEY, A varchar(5))"));
  EXPECT_EQ(agregar("d")->Fields("K").Value().ToLong(), 7);
  EXPECT_THAT(Columna(QStringLiteral("SELECT A FROM T")), ElementsAre("d"));
}

// --- functions -----------------------------------------------------------------------------

struct CasoFuncion {
  const char* expresion;
  Variant esperado;
};

TEST_F(Embebido, FuncionesDeSqlServer) {
  const QString hoy = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
  const CasoFuncion casos[] = {
      {"LEN('ab  ')", Variant(2)},
      {"LEN(NULL)", Variant::Null()},
      {"LEN('ñandú')", Variant(5)},
      {"CHARINDEX('b', 'ABC')", Variant(2)},
      {"CHARINDEX('x', 'abc')", Variant(0)},
      {"CHARINDEX('a', 'abca', 2)", Variant(4)},
      {"SUBSTRING('abcdef', 2, 3)", Variant("bcd")},
      {"SUBSTRING('abc', 0, 2)", Variant("a")},
      {"SUBSTRING(LTRIM(' 0123'), 1, 1)", Variant("0")},
      {"LTRIM('  a ')", Variant("a ")},
      {"RTRIM(' a  ')", Variant(" a")},
      {"UPPER('ñandú')", Variant("ÑANDÚ")},
      {"LOWER('ÁRBOL')", Variant("árbol")},
      {"ISNULL(NULL, 'x')", Variant("x")},
      {"CONVERT(int, ' 42')", Variant(42)},
      {"CONVERT(INT, 7.9)", Variant(7)},
      {"CONVERT(varchar(3), 12345)", Variant("123")},
      {"CONVERT(varchar, CONVERT(datetime, '25/12/2003', 103), 103)", Variant("25/12/2003")},
      {"CONVERT(NVARCHAR, '2003-12-25 10:30:00', 112)", Variant("20031225")},
      {"CONVERT(varchar(8), GETDATE(), 112)", Variant(hoy)},
  };
  for (const CasoFuncion& c : casos)
    EXPECT_EQ(Uno(QStringLiteral("SELECT ") + QString::fromUtf8(c.expresion)), c.esperado)
        << c.expresion;
  EXPECT_EQ(Fallo(QStringLiteral("SELECT CONVERT(int, 'abc')")), vb::err::Hr(0x80040E07));
  EXPECT_EQ(Primero().NativeError, 245);
}

// --- types -------------------------------------------------------------------------------

struct CasoTipo {
  const char* columna;
  int tipo;
  long tamano;
  vb::VarType clase;
};

TEST_F(Embebido, TipoYTamanoSalenDeLaDeclaracionYLosValoresDeSuTipo) {
  Ejecutar(
      QStringLiteral("CREATE TABLE T (CI int, CS smallint, CT tinyint, CB bigint, CBIT bit, CM "
                     "money, CF datetime, "
                     "CV varchar(10), CN nvarchar(12), CC char(3), CX text, CMAX varchar(max), "
                     "CNMAX nvarchar(max), "
                     "CFL float, CR real, CD decimal(10,2))"));
  Ejecutar(QStringLiteral(
      "INSERT INTO T VALUES (1, 2, 3, 5000000000, 1, 12.5, '2003-12-25 10:30:00', 'v', "
      "'n', 'c', 'x', 'm', 'nm', 1.5, 2.5, 3.25)"));
  const CasoTipo casos[] = {
      {"CI", adInteger, 4, vb::VarType::Long},
      {"CS", adSmallInt, 2, vb::VarType::Long},
      {"CT", adUnsignedTinyInt, 1, vb::VarType::Long},
      {"CB", adBigInt, 8, vb::VarType::LongLong},
      {"CBIT", adBoolean, 2, vb::VarType::Boolean},
      {"CM", adCurrency, 8, vb::VarType::Currency},
      {"CF", adDBTimeStamp, 16, vb::VarType::Date},
      {"CV", adVarChar, 10, vb::VarType::String},
      {"CN", adVarWChar, 12, vb::VarType::String},
      {"CC", adChar, 3, vb::VarType::String},
      {"CX", adLongVarChar, 2147483647, vb::VarType::String},
      {"CMAX", adLongVarChar, 2147483647, vb::VarType::String},
      {"CNMAX", adLongVarWChar, 1073741823, vb::VarType::String},
      {"CFL", adDouble, 8, vb::VarType::Double},
      {"CR", adSingle, 4, vb::VarType::Double},
      {"CD", adNumeric, 10, vb::VarType::Double},
  };
  RecordsetPtr rs = Ejecutar(QStringLiteral("SELECT * FROM T"));
  adox::Catalog cat;
  cat.SetActiveConnection(cn_);
  const adox::Table t = cat.Tables(QStringLiteral("t"));
  for (const CasoTipo& c : casos) {
    const QString nombre = QString::fromUtf8(c.columna);
    EXPECT_EQ(rs->Fields(nombre).Type(), c.tipo) << c.columna;
    EXPECT_EQ(rs->Fields(nombre).DefinedSize(), c.tamano) << c.columna;
    EXPECT_EQ(rs->Fields(nombre).Value().Tipo(), c.clase) << c.columna;
    EXPECT_EQ(t.Columns().Item(nombre).Type, c.tipo) << c.columna;
    EXPECT_EQ(t.Columns().Item(nombre).DefinedSize, c.tamano) << c.columna;
  }
  EXPECT_EQ(rs->Fields("CM").Value().ToMoneda().escalado, 125000);
  EXPECT_EQ(rs->Fields("CF").Value().ToDate(), QDateTime(QDate(2003, 12, 25), QTime(10, 30)));
  EXPECT_TRUE(rs->Fields("CBIT").Value().ToBool());

  // Computed columns take their type from their values.
  RecordsetPtr c = Ejecutar(
      QStringLiteral("SELECT COUNT(*) AS N, MAX(CV) AS MAYOR, 'abc' AS X, SUM(CFL) FROM T"));
  EXPECT_EQ(c->Fields("N").Type(), adInteger);
  EXPECT_EQ(c->Fields("MAYOR").Value().ToString(), QStringLiteral("v"));
  EXPECT_EQ(c->Fields("X").Type(), adVarWChar);
  EXPECT_EQ(c->Fields(3).Type(), adDouble);
}

TEST_F(Embebido, EsquemaListaTablasDelSistema) {
  Ejecutar(
      QStringLiteral("CREATE TABLE T (ID int IDENTITY(1,1), A varchar(3) NOT NULL DEFAULT 'x')"));
  bool sistema = false;
  for (RecordsetPtr rs = cn_->OpenSchema(
           adSchemaTables, {Variant(), Variant(), Variant(), Variant("SYSTEM TABLE")});
       !rs->EOF(); rs->MoveNext()) {
    EXPECT_EQ(rs->Fields("TABLE_TYPE").Value().ToString(), QStringLiteral("SYSTEM TABLE"));
    sistema =
        sistema || rs->Fields("TABLE_NAME").Value().ToString() == QLatin1String("sqlite_master");
  }
  EXPECT_TRUE(sistema);
  // The suite restricts the catalog to its database name.
  RecordsetPtr c =
      cn_->OpenSchema(adSchemaColumns, {Variant("prueba"), Variant(), Variant("T"), Variant("a")});
  ASSERT_EQ(c->RecordCount(), 1);
  EXPECT_FALSE(c->Fields("IS_NULLABLE").Value().ToBool());
  EXPECT_TRUE(c->Fields("COLUMN_HASDEFAULT").Value().ToBool());
  EXPECT_EQ(c->Fields("COLUMN_FLAGS").Value().ToLong() & 0xB0, 0);  // not fixed, not long, no nulls
  RecordsetPtr otra =
      cn_->OpenSchema(adSchemaColumns, {Variant("OTRA_BASE"), Variant(), Variant("T"), Variant()});
  EXPECT_TRUE(otra->EOF());
}

// The catalog reads a table in one call of the engine. It must give what its two schema rowsets
// give (first row of the tables rowset, then the column rowset of that name), and let the file go
// when done: another connection writes right after, and its changes are seen at the next read.
TEST_F(Embebido, CatalogoLeeComoSusEsquemasYSueltaElArchivo) {
  Ejecutar(QStringLiteral(
      "CREATE TABLE T_Ñandú (ID int IDENTITY(1,1) PRIMARY KEY, A varchar(20) NOT NULL DEFAULT 'x', "
      "B nvarchar(max), C decimal(12,3), D money, E datetime, F bit, G char(4), H float, "
      "I varbinary(10), J smallint, K text, L numeric, M)"));
  Ejecutar(QStringLiteral("CREATE VIEW V_ÑANDÚ AS SELECT ID, A, C FROM T_Ñandú"));
  // A name the pragma must quote.
  Ejecutar(QStringLiteral("CREATE TABLE [Con \"Comillas\"] (Q int, R varchar(3))"));
  // The table as the two rowsets describe it.
  const auto porEsquemas = [this](const QString& nombre) {
    RecordsetPtr t = cn_->OpenSchema(adSchemaTables, {Variant(), Variant(), Variant(nombre)});
    EXPECT_FALSE(t->EOF()) << nombre.toStdString();
    std::vector<QString> r{t->Fields("TABLE_NAME").Value().ToString(),
                           t->Fields("TABLE_TYPE").Value().ToString()};
    const auto entero = [](const Variant& v) { return v.IsNull() ? 0L : v.ToLong(); };
    for (RecordsetPtr c =
             cn_->OpenSchema(adSchemaColumns, {Variant(), Variant(), Variant(r[0]), Variant()});
         !c->EOF(); c->MoveNext()) {
      const long largo = entero(c->Fields("CHARACTER_MAXIMUM_LENGTH").Value());
      const int tipo = TipoAdoDeEsquema(static_cast<int>(c->Fields("DATA_TYPE").Value().ToLong()),
                                        c->Fields("COLUMN_FLAGS").Value().ToLong(), largo);
      const long tamano =
          largo > 0 ? largo : TamanoFijo(tipo, entero(c->Fields("NUMERIC_PRECISION").Value()));
      r.push_back(QStringLiteral("%1 %2 %3")
                      .arg(c->Fields("COLUMN_NAME").Value().ToString())
                      .arg(tipo)
                      .arg(tamano));
    }
    return r;
  };
  const auto porCatalogo = [](adox::Catalog& cat, const QString& nombre) {
    const adox::Table t = cat.Tables(nombre);
    std::vector<QString> r{t.Name, t.Type};
    for (int i = 0; i < t.Columns().Count(); ++i)
      r.push_back(QStringLiteral("%1 %2 %3")
                      .arg(t.Columns().Item(i).Name)
                      .arg(t.Columns().Item(i).Type)
                      .arg(t.Columns().Item(i).DefinedSize));
    return r;
  };
  adox::Catalog cat;
  cat.SetActiveConnection(cn_);
  for (const char* nombre :
       {"T_Ñandú", " t_ñandú ", "V_ÑANDÚ", "v_ñandú", "sqlite_master", "con \"comillas\""}) {
    const QString n = QString::fromUtf8(nombre).trimmed();
    EXPECT_EQ(porCatalogo(cat, n), porEsquemas(n)) << nombre;
  }
  EXPECT_EQ(porCatalogo(cat, QStringLiteral("t_ñandú")).size(), 2u + 14u);
  EXPECT_THAT(porCatalogo(cat, QStringLiteral("Con \"Comillas\"")),
              ElementsAre("Con \"Comillas\"", "TABLE", "Q 3 4", "R 200 3"));
  EXPECT_EQ(NumeroDeError([&] { cat.Tables(QStringLiteral("NO_HAY")); }),
            vb::err::AdoNoEncontradoEnColeccion);

  ConnectionPtr otra = Connection::Crear();
  otra->Open(base_.Cadena());
  otra->SetCommandTimeout(2);
  otra->Execute(QStringLiteral("CREATE TABLE NUEVA (X int)"));
  EXPECT_THAT(porCatalogo(cat, QStringLiteral("nueva")), ElementsAre("NUEVA", "TABLE", "X 3 4"));
  otra->Execute(QStringLiteral("ALTER TABLE NUEVA ADD Y varchar(7)"));
  EXPECT_THAT(porCatalogo(cat, QStringLiteral("NUEVA")),
              ElementsAre("NUEVA", "TABLE", "X 3 4", "Y 200 7"));
  otra->Execute(QStringLiteral("INSERT INTO NUEVA (X) VALUES (1)"));

  // Inside a transaction the catalog sees its changes, and no longer once it is undone.
  cn_->BeginTrans();
  Ejecutar(QStringLiteral("CREATE TABLE EN_CURSO (Z bit)"));
  EXPECT_THAT(porCatalogo(cat, QStringLiteral("EN_CURSO")),
              ElementsAre("EN_CURSO", "TABLE", "Z 11 2"));
  cn_->RollbackTrans();
  EXPECT_EQ(NumeroDeError([&] { cat.Tables(QStringLiteral("EN_CURSO")); }),
            vb::err::AdoNoEncontradoEnColeccion);
  otra->Execute(QStringLiteral("DROP TABLE NUEVA"));
  EXPECT_EQ(NumeroDeError([&] { cat.Tables(QStringLiteral("NUEVA")); }),
            vb::err::AdoNoEncontradoEnColeccion);
}

// --- errors ------------------------------------------------------------------------------

struct CasoError {
  const char* sentencia;
  long numero;
  long nativo;
  const char* estado;
};

TEST_F(Embebido, ErroresConLosNumerosDeSqlServer) {
  Ejecutar(QStringLiteral(
      "CREATE TABLE P (ID int PRIMARY KEY)\n"
      "CREATE TABLE H (ID int PRIMARY KEY, P int REFERENCES P(ID), N varchar(5) NOT NULL)"));
  const CasoError casos[] = {
      {"SELECT * FROM NO_EXISTE with(nolock)", vb::err::AdoObjetoNoExiste, 208, "42S02"},
      {"SELEC * FROM P", vb::err::AdoErrorSintaxis, 102, "42000"},
      {"SELECT NO_HAY FROM P", vb::err::AdoErrorSintaxis, 207, "42S22"},
      {"INSERT INTO H (ID, P, N) VALUES (1, 99, 'x')", vb::err::AdoViolacionIntegridad, 547,
       "23000"},
      {"INSERT INTO H (ID, P) VALUES (1, NULL)", vb::err::AdoViolacionIntegridad, 515, "23000"},
      {"CREATE TABLE P (X int)", vb::err::AdoErrorSintaxis, 2714, "42S01"},
      {"COMMIT TRANSACTION", vb::err::AdoFalloProveedor, 3902, "25000"},
  };
  for (const CasoError& c : casos) {
    EXPECT_EQ(Fallo(QString::fromUtf8(c.sentencia)), c.numero) << c.sentencia;
    EXPECT_EQ(Primero().NativeError, c.nativo) << c.sentencia;
    EXPECT_EQ(Primero().SQLState, QString::fromUtf8(c.estado)) << c.sentencia;
    EXPECT_EQ(vb::Err().Description, Primero().Description);
  }
}

// SQLite reads a NUL as the end of the text. Outside a literal it is refused as SQL Server
// refuses it, before any part of the batch runs; inside one it is refused as well. No call hangs.
TEST_F(Embebido, NulSeRehusaSinColgarseNiCorrerParteDelLote) {
  Ejecutar(QStringLiteral("CREATE TABLE P (ID int PRIMARY KEY)\nINSERT INTO P VALUES (1)"));
  const struct {
    QString sentencia;
    long numero;
  } casos[] = {
      {QString::fromUtf16(u"\0SELECT 1", 9), vb::err::AdoErrorSintaxis},
      {QString::fromUtf16(u"SELECT * FROM P WHERE ID = 1\0", 29), vb::err::AdoErrorSintaxis},
      {QString::fromUtf16(u"DELETE FROM P\0 WHERE ID = 2", 28), vb::err::AdoErrorSintaxis},
      {QString::fromUtf16(u"DELETE FROM P\nSELECT 1 -- \0", 28), vb::err::AdoErrorSintaxis},
      {QString::fromUtf16(u"SELECT * FROM P WHERE ID = '1\0'", 31), vb::err::AdoErrorSintaxis},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(Fallo(c.sentencia), c.numero) << c.sentencia.toStdString();
    EXPECT_EQ(Primero().SQLState, QStringLiteral("42000")) << c.sentencia.toStdString();
  }
  EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM P")).ToLong(), 1);
}

// The core's batch: a failing statement stops it inside its transaction, the caller rolls back.
TEST_F(Embebido, LoteFallidoQuedaEnSuTransaccionHastaElRollback) {
  Ejecutar(QStringLiteral("CREATE TABLE T (ID int PRIMARY KEY)"));
  const QString lote = QStringLiteral(
      "BEGIN TRANSACTION \r\r\rINSERT INTO T VALUES (1)\r\rINSERT INTO T VALUES (1)\r");
  EXPECT_EQ(Fallo(lote), vb::err::AdoViolacionIntegridad);
  Ejecutar(QStringLiteral("ROLLBACK TRANSACTION"));
  EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM T")).ToLong(), 0);
  Ejecutar(QStringLiteral("BEGIN TRANSACTION \r\rINSERT INTO T VALUES (2)\r"));
  Ejecutar(QStringLiteral("COMMIT TRANSACTION"));
  EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM T")).ToLong(), 1);
}

TEST_F(Embebido, SentenciaQueExcedeElTiempoSeCorta) {
  const QString infinita =
      QStringLiteral("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) ");
  cn_->SetCommandTimeout(1);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(Fallo(infinita + QStringLiteral("SELECT COUNT(*) FROM c")), vb::err::AdoTiempoAgotado);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(5));
  EXPECT_EQ(Primero().SQLState, QStringLiteral("HYT00"));
  EXPECT_EQ(Uno(QStringLiteral("SELECT 1")).ToLong(), 1);

  // SQLite drops the transaction of an interrupted change; the caller's rollback still works.
  Ejecutar(QStringLiteral("CREATE TABLE N (X int)"));
  cn_->BeginTrans();
  Ejecutar(QStringLiteral("INSERT INTO N VALUES (0)"));
  EXPECT_EQ(Fallo(infinita + QStringLiteral("INSERT INTO N SELECT x FROM c")),
            vb::err::AdoTiempoAgotado);
  EXPECT_NO_THROW(cn_->RollbackTrans());
  EXPECT_EQ(Uno(QStringLiteral("SELECT COUNT(*) FROM N")).ToLong(), 0);
}

// Counted in SQLite's steps, a command time-out stops a statement by the steps it takes, whatever
// the clock says: one of more steps than its time-out allows stops long before that time-out
// would on the clock, one of fewer runs to its end; 0 gives the clock back. Fault caught: a fuzz
// replay whose long statements stop where the machine's load says, and reach other code.
TEST_F(Embebido, TiempoContadoEnPasosNoMiraElReloj) {
  struct Reloj {
    ~Reloj() { MedirTiempoEnPasos(0); }
  } reloj;
  const QString contar = QStringLiteral(
      "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < %1) "
      "SELECT COUNT(*) FROM c");
  cn_->SetCommandTimeout(30);
  MedirTiempoEnPasos(10'000);  // 300,000 steps for the 30 seconds
  EXPECT_EQ(Uno(contar.arg(1000)).ToLong(), 1000);
  const auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(Fallo(contar.arg(100'000'000)), vb::err::AdoTiempoAgotado);
  EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(10));
  MedirTiempoEnPasos(0);
  EXPECT_EQ(Uno(contar.arg(100'000)).ToLong(), 100'000);
}

// --- opening -----------------------------------------------------------------------------

TEST(EmbebidoApertura, BaseInexistenteFallaComoSqlServerSinMostrarLaClave) {
  BaseTemporal base;
  ConnectionPtr cn = Connection::Crear();
  const QString cadena = base.Cadena().replace(QStringLiteral("PRUEBA"), QStringLiteral("NO_HAY"));
  EXPECT_EQ(NumeroDeError([&] { cn->Open(cadena); }), vb::err::AdoFalloProveedor);
  EXPECT_EQ(cn->State(), adStateClosed);
  ASSERT_EQ(cn->Errors().Count(), 1);
  EXPECT_EQ(cn->Errors().Item(0).NativeError, 4060);
  EXPECT_FALSE(cn->Errors().Item(0).Description.contains(QStringLiteral("Secreto123")));
  EXPECT_FALSE(vb::Err().Description.contains(QStringLiteral("Secreto123")));
  EXPECT_FALSE(QFile::exists(base.Carpeta() + QStringLiteral("/NO_HAY.sqlite")))
      << "opening creates nothing";

  // A file that is no database.
  QFile basura(base.Carpeta() + QStringLiteral("/BASURA.sqlite"));
  ASSERT_TRUE(basura.open(QIODevice::WriteOnly));
  basura.write(QByteArray(4096, 'x'));
  basura.close();
  EXPECT_EQ(NumeroDeError([&] {
              cn->Open(base.Cadena().replace(QStringLiteral("PRUEBA"), QStringLiteral("BASURA")));
            }),
            vb::err::AdoFalloProveedor);
  EXPECT_EQ(cn->Errors().Item(0).NativeError, 4060);
}

TEST(EmbebidoApertura, BasePorDefectoCambiaDeArchivoEnLaMismaCarpeta) {
  BaseTemporal base;
  CrearBaseEmbebida(base.Carpeta() + QStringLiteral("/QV_ESTADISTICAS.sqlite"));
  ConnectionPtr cn = Connection::Crear();
  cn->Open(base.Cadena());
  EXPECT_EQ(cn->DefaultDatabase(), QStringLiteral("PRUEBA"));
  cn->Execute(QStringLiteral("CREATE TABLE SOLO_PRUEBA (X int)"));
  cn->SetDefaultDatabase(QStringLiteral("qv_estadisticas"));
  EXPECT_EQ(cn->DefaultDatabase().toUpper(), QStringLiteral("QV_ESTADISTICAS"));
  EXPECT_EQ(NumeroDeError([&] { cn->Execute(QStringLiteral("SELECT * FROM SOLO_PRUEBA")); }),
            vb::err::AdoObjetoNoExiste);
  EXPECT_EQ(NumeroDeError([&] { cn->SetDefaultDatabase(QStringLiteral("../PRUEBA")); }),
            vb::err::AdoFalloProveedor);
  EXPECT_EQ(cn->Errors().Item(0).NativeError, 911);
  // Making a database that exists keeps what it holds.
  CrearBaseEmbebida(base.Archivo());
  cn->SetDefaultDatabase(QStringLiteral("PRUEBA"));
  EXPECT_EQ(
      cn->Execute(QStringLiteral("SELECT COUNT(*) FROM SOLO_PRUEBA"))->Fields(0).Value().ToLong(),
      0);
}

TEST(EmbebidoApertura, UnaBasePorDefectoNoCambiaDeCarpeta) {
  // The name is a value: it cannot name another server's folder.
  BaseTemporal base;
  BaseTemporal otra(QStringLiteral("x"));
  ConnectionPtr cn = Connection::Crear();
  cn->Open(base.Cadena());
  cn->Execute(QStringLiteral("CREATE TABLE SOLO_PRUEBA (X int)"));
  EXPECT_EQ(NumeroDeError(
                [&] { cn->SetDefaultDatabase(QStringLiteral("x};Server={") + otra.Carpeta()); }),
            vb::err::AdoFalloProveedor);
  EXPECT_EQ(cn->Errors().Item(0).NativeError, 911);
  EXPECT_EQ(cn->DefaultDatabase(), QStringLiteral("PRUEBA"));
  EXPECT_EQ(NumeroDeError([&] { cn->Execute(QStringLiteral("SELECT * FROM SOLO_PRUEBA")); }), 0);
}

// The other program of AbreMientrasOtroProgramaConfirmaSinPausa: it holds the write lock of the
// database file 40 ms of every 44, one transaction after another, until its input closes.
const char* const kVarBloqueo = "BLOQUEO_ARCHIVO";

bool EntradaCerrada() {
  pollfd f{STDIN_FILENO, POLLIN, 0};
  char c;
  return poll(&f, 1, 0) > 0 && read(STDIN_FILENO, &c, 1) <= 0;
}

TEST(FaseBloqueo, Escritor) {
  const QString archivo = qEnvironmentVariable(kVarBloqueo);
  if (archivo.isEmpty()) GTEST_SKIP() << "the writer of EmbebidoApertura, run by it";
  sqlite3* db = nullptr;
  ASSERT_EQ(
      sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db, SQLITE_OPEN_READWRITE, nullptr),
      SQLITE_OK);
  sqlite3_busy_timeout(db, 10000);
  for (bool primera = true; !EntradaCerrada(); primera = false) {
    ASSERT_EQ(sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    if (primera) std::cout << "LISTO" << std::endl;
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
    ASSERT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    std::this_thread::sleep_for(std::chrono::milliseconds(4));
  }
  sqlite3_close(db);
}

// Opening reads the file (its schema) before any statement: it waits for another program's lock
// as a statement does, and so does every first read of a connection (the tables rowset, a table's
// keys and identity, a change of default database). Fault caught: an open that fails at once with
// "database is locked" while another program commits.
TEST(EmbebidoApertura, AbreMientrasOtroProgramaConfirmaSinPausa) {
  BaseTemporal base;
  CrearBaseEmbebida(base.Carpeta() + QStringLiteral("/OTRA.sqlite"));
  {
    ConnectionPtr cn = Connection::Crear();
    cn->Open(base.Cadena());
    cn->Execute(QStringLiteral("CREATE TABLE FILAS (ID int IDENTITY(1,1) PRIMARY KEY, X int)"));
    cn->Execute(QStringLiteral("INSERT INTO FILAS (X) VALUES (7)"));
  }
  QProcess escritor;
  escritor.setProgram(QCoreApplication::applicationFilePath());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("GTEST_FILTER"), QStringLiteral("FaseBloqueo.Escritor"));
  env.remove(QStringLiteral("GTEST_OUTPUT"));
  env.insert(QString::fromLatin1(kVarBloqueo), base.Archivo());
  escritor.setProcessEnvironment(env);
  escritor.setProcessChannelMode(QProcess::MergedChannels);
  escritor.start();
  QByteArray salida;
  while (!salida.contains("LISTO\n") && escritor.waitForReadyRead(30000))
    salida += escritor.readAll();
  ASSERT_TRUE(salida.contains("LISTO\n")) << salida.toStdString();

  QStringList fallos;
  const auto intentar = [&](const char* paso, const std::function<void()>& f) {
    if (NumeroDeError(f) != 0)
      fallos << QLatin1String(paso) + QStringLiteral(": ") + vb::Err().Description;
  };
  for (int i = 0; i < 20; ++i) {
    ConnectionPtr cn = Connection::Crear();
    intentar("open", [&] { cn->Open(base.Cadena()); });
    if (cn->State() == adStateOpen) {
      intentar("tables rowset", [&] { cn->OpenSchema(adSchemaTables); });
      intentar("identity", [&] {
        EXPECT_EQ(
            cn->Execute(QStringLiteral("SELECT ID, X FROM FILAS"))->Fields("X").Value().ToLong(),
            7);
      });
    }
    ConnectionPtr otra = Connection::Crear();
    intentar("open other", [&] {
      otra->Open(base.Cadena().replace(QStringLiteral("PRUEBA"), QStringLiteral("OTRA")));
    });
    if (otra->State() == adStateOpen)
      intentar("default database", [&] { otra->SetDefaultDatabase(QStringLiteral("PRUEBA")); });
  }
  escritor.closeWriteChannel();
  ASSERT_TRUE(escritor.waitForFinished(30000));
  salida += escritor.readAll();
  EXPECT_TRUE(salida.contains("[       OK ] FaseBloqueo.Escritor")) << salida.toStdString();
  EXPECT_EQ(fallos.size(), 0) << fallos.join(u'\n').toStdString();
}

TEST_F(Embebido, NingunaSentenciaEscribeFueraDeLaCarpetaDeLaBase) {
  QTemporaryDir otra;
  ASSERT_TRUE(otra.isValid());
  const QString destino = otra.filePath(QStringLiteral("copia.sqlite"));
  Ejecutar(QStringLiteral("CREATE TABLE RESERVADA (X varchar(10))"));
  const QString sentencias[] = {
      QStringLiteral("VACUUM INTO '%1'"),
      QStringLiteral("VACUUM INTO ('%1' || '')"),
      QStringLiteral("ATTACH DATABASE '%1' AS otra"),
      QStringLiteral("ATTACH ('%1') AS otra"),
      QStringLiteral("ATTACH '%1' AS otra\nCREATE TABLE otra.T (X int)"),
  };
  for (const QString& s : sentencias) {
    SCOPED_TRACE(s.toStdString());
    EXPECT_NE(Fallo(s.arg(destino)), 0);
    EXPECT_FALSE(QFile::exists(destino));
    QFile::remove(destino);
  }
  // What the engine itself attaches, a temporary database, still works.
  EXPECT_EQ(Fallo(QStringLiteral("VACUUM")), 0);
  EXPECT_EQ(Fallo(QStringLiteral("SELECT COUNT(*) FROM RESERVADA")), 0);
}

// SQLite tells the guard an attached database's name only when the statement writes it as a plain
// literal. A name it computes (a concatenation, a blob, a subquery) is refused as a written one:
// no other file and no memory database that other connections share is attached, so the
// database cannot be copied out, and no other connection can change the schema of a table this
// connection reads (which the facts of its ordered grouping stand on). Fault caught: a computed
// name passed the guard as a temporary database's, and the copy landed in the other database.
TEST_F(Embebido, NingunNombreAdjuntaOtroArchivoNiUnaBaseQueOtrasConexionesComparten) {
  Ejecutar(QStringLiteral("CREATE TABLE t (c varchar(5) NOT NULL)"));
  Ejecutar(QStringLiteral("INSERT INTO t VALUES ('a')"));
  const QString vecina = base_.Carpeta() + QStringLiteral("/A.sqlite");
  CrearBaseEmbebida(vecina);
  QTemporaryDir otraCarpeta;
  ASSERT_TRUE(otraCarpeta.isValid());
  const QString lejana = otraCarpeta.filePath(QStringLiteral("B.sqlite"));
  CrearBaseEmbebida(lejana);
  const QString nueva = otraCarpeta.filePath(QStringLiteral("copia.sqlite"));
  // A memory database of the process, which another connection holds with a unique table.
  const char* const kCompartida = "file:compartida?mode=memory&cache=shared";
  sqlite3* otra = nullptr;
  ASSERT_EQ(sqlite3_open_v2(kCompartida, &otra,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr),
            SQLITE_OK);
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> cierre(otra, sqlite3_close);
  ASSERT_EQ(
      sqlite3_exec(otra, "CREATE TABLE t (c TEXT NOT NULL UNIQUE)", nullptr, nullptr, nullptr),
      SQLITE_OK);
  // A file's bytes, by their digest.
  const auto bytes = [](const QString& ruta) -> std::string {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return "(no file)";
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
  };
  const auto tablasDeLaCompartida = [otra] {
    std::string r;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(otra, "SELECT name FROM sqlite_master ORDER BY name", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
      r += reinterpret_cast<const char*>(sqlite3_column_text(st, 0)) + std::string(" ");
    sqlite3_finalize(st);
    return r;
  };
  struct Destino {
    const char* que;
    QString nombre;
    std::function<std::string()> estado;
  };
  const Destino destinos[] = {
      {"another database of the folder", vecina, [&] { return bytes(vecina); }},
      {"a database of another folder", lejana, [&] { return bytes(lejana); }},
      {"a file of another folder that does not exist", nueva, [&] { return bytes(nueva); }},
      {"a memory database another connection shares", QString::fromLatin1(kCompartida),
       tablasDeLaCompartida},
  };
  for (const Destino& d : destinos) {
    const QString literal = u'\'' + QString(d.nombre).replace(u'\'', QStringLiteral("''")) + u'\'';
    const QString nombres[] = {
        literal + QStringLiteral(" || ''"),
        QStringLiteral("x'%1'").arg(QString::fromLatin1(d.nombre.toUtf8().toHex())),
        QStringLiteral("(SELECT %1)").arg(literal),
        literal,
    };
    for (const QString& nombre : nombres) {
      const QString adjuntar = QStringLiteral("ATTACH %1 AS aux").arg(nombre);
      SCOPED_TRACE(std::string(d.que) + ": " + adjuntar.toStdString());
      const std::string antes = d.estado();
      EXPECT_EQ(Fallo(adjuntar), vb::err::AdoFalloProveedor) << vb::Err().Description.toStdString();
      EXPECT_NE(Fallo(QStringLiteral("CREATE TABLE aux.copia AS SELECT * FROM main.t")), 0);
      EXPECT_EQ(d.estado(), antes);
      std::vector<QString> bases;
      for (RecordsetPtr rs = Ejecutar(QStringLiteral("PRAGMA database_list")); !rs->EOF();
           rs->MoveNext())
        bases.push_back(rs->Fields("name").Value().ToString());
      EXPECT_THAT(bases, ElementsAre("main"));
      if (bases.size() > 1) Ejecutar(QStringLiteral("DETACH aux"));
    }
  }
  // What is this connection's alone is still attached: a temporary database, a private one in
  // memory.
  for (const char* privada : {"''", "':memory:'"}) {
    SCOPED_TRACE(privada);
    Ejecutar(QStringLiteral("ATTACH %1 AS aux").arg(QLatin1String(privada)));
    Ejecutar(QStringLiteral("CREATE TABLE aux.copia AS SELECT * FROM main.t"));
    EXPECT_THAT(Columna(QStringLiteral("SELECT c FROM aux.copia")), ElementsAre("a"));
    Ejecutar(QStringLiteral("DETACH aux"));
  }
  EXPECT_EQ(Fallo(QStringLiteral("VACUUM")), 0);
}

// --- recordsets on the suite's statements -----------------------------------------------

TEST_F(Embebido, ArbolDeFamiliasEncuentraCadaPariente) {
  Ejecutar(QStringLiteral(
      "CREATE TABLE V_TA_FAMILIAS (IdFamilia varchar(10) PRIMARY KEY, Descripcion varchar(40))"));
  for (const char* f : {"01", "0101", "0102", "010201", "02", "0201"})
    Ejecutar(QStringLiteral("INSERT INTO V_TA_FAMILIAS VALUES ('%1', 'Familia %1')")
                 .arg(QLatin1String(f)));
  RecordsetPtr rs =
      Ejecutar(QStringLiteral("SELECT     TOP 100 PERCENT IdFamilia, Descripcion, (SELECT     TOP "
                              "1 idfamilia FROM v_ta_familias a  "
                              " Where a.IdFamilia < b.IdFamilia And "
                              "(Len(LTrim(RTrim(a.IdFamilia))) < Len(LTrim(RTrim(b.IdFamilia)))) "
                              " ORDER BY idfamilia DESC) AS [relative] FROM dbo.V_TA_FAMILIAS b "
                              "Where IdFamilia<>'' ORDER BY IdFamilia"));
  std::vector<QString> pares;
  for (; !rs->EOF(); rs->MoveNext())
    pares.push_back(rs->Fields("IdFamilia").Value().ToString() + u'>' +
                    (rs->Fields("relative").Value().IsNull()
                         ? QStringLiteral("-")
                         : rs->Fields("relative").Value().ToString()));
  EXPECT_THAT(pares, ElementsAre("01>-", "0101>01", "0102>01", "010201>0102", "02>-", "0201>02"));
}

TEST_F(Embebido, EdicionSinClaveEncuentraLaFilaPorSusValores) {
  Ejecutar(QStringLiteral(
      "CREATE TABLE Control_Acceso (Maquina varchar(20), Ingreso datetime, Veces int)"));
  Ejecutar(
      QStringLiteral("INSERT INTO Control_Acceso VALUES ('PC1', '2024-01-05 10:30:00', 1)\n"
                     "INSERT INTO Control_Acceso VALUES ('PC1', '2024-01-06 08:00:00', 1)"));
  RecordsetPtr rs = Recordset::Crear();
  rs->Open(QStringLiteral("SELECT * FROM Control_Acceso ORDER BY Ingreso"), cn_, adOpenDynamic,
           adLockOptimistic);
  rs->MoveNext();
  rs->Fields("Veces").SetValue(Variant(7));
  rs->MoveFirst();  // moving saves the edit
  EXPECT_THAT(Columna(QStringLiteral("SELECT Veces FROM Control_Acceso ORDER BY Ingreso")),
              ElementsAre("1", "7"));
}

}  // namespace
}  // namespace ado::prueba
