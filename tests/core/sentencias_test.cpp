// The statement builder and the script runner: exact statement texts, and batches run as one
// transaction on the embedded engine, a failed one rolled back and kept in AUX_ERR.

#include <gtest/gtest.h>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using ModGlobal::CampoValor;
using ConstructorSentencias = apoyo::PruebaCore;

// The value is copied into a modifiable string because AgregarCampoValor takes it by reference and
// may rewrite it, as the apostrophe test shows.
void Par(const char* campo, const char* valor, const char* tipo, bool nuevo) {
  QString v = Q(valor);
  ModGlobal::AgregarCampoValor(Q(campo), v, Q(tipo), nuevo);
}

// The type "@" keeps the literal bare and "'" quotes it. A value spelled null in any case becomes
// Null unquoted.
TEST_F(ConstructorSentencias, InsertTakesTheLiteralsAsTheyStand) {
  Par("A", "1", "@", true);
  Par("B", "x", "'", false);
  Par("C", "nUlL", "'", false);
  std::vector<QString> sentencias(1);
  QString where;
  // The index is 0 on a one-slot vector. The vector ends with three slots and the INSERT in the
  // middle one. A false last flag builds an INSERT here; true builds an UPDATE below.
  ModGlobal::ArmarSentenciaSQL(ModGlobal::gCampos, sentencias, Q("T"), 0, where, false);
  ASSERT_EQ(sentencias.size(), 3u);
  EXPECT_EQ(sentencias[0], Q(""));
  EXPECT_EQ(sentencias[1], Q("INSERT INTO T (A,B,C) VALUES (1,'x',Null)"));
  EXPECT_EQ(sentencias[2], Q(""));
  // The fields start again: one empty pair.
  ASSERT_EQ(ModGlobal::gCampos.size(), 1u);
  // After the statement is built, gCampos is reset to a single empty pair, ready for the next
  // statement.
  EXPECT_EQ(ModGlobal::gCampos[0].Campo, Q(""));
}

// Apostrophes are removed, not doubled. The caller's variable is rewritten as well: "O'Hara's"
// becomes "OHaras", and the stored literal is "'OHaras'".
TEST_F(ConstructorSentencias, AnApostropheIsDroppedFromTheLiteralAndFromTheCallersValue) {
  QString valor = Q("O'Hara's");
  ModGlobal::AgregarCampoValor(Q("Maquina"), valor, Q("'"), true);
  EXPECT_EQ(valor, Q("OHaras"));
  EXPECT_EQ(ModGlobal::gCampos[0].Valor, Q("'OHaras'"));
}

// A bare condition gets " WHERE " put in front, and the caller's where is rewritten to match. The
// blank ending the SET list plus that leading blank give two blanks before WHERE. A condition
// already starting with where, even in lower case, is kept as given.
TEST_F(ConstructorSentencias, UpdatePutsWhereInFrontOfTheConditionOnlyWhenMissing) {
  struct Caso {
    const char* where;
    const char* sentencia;
    const char* whereDespues;
  };
  const Caso casos[] = {
      {"ID = 5", "UPDATE T SET A = 1,B = 'x'  WHERE ID = 5", " WHERE ID = 5"},
      {"where ID = 5", "UPDATE T SET A = 1,B = 'x' where ID = 5", "where ID = 5"},
  };
  for (const Caso& c : casos) {
    // The fields are passed explicitly and, unlike gCampos after the INSERT, are kept as they are.
    std::vector<CampoValor> campos = {{Q("A"), Q("1")}, {Q("B"), Q("'x'")}};
    std::vector<QString> sentencias(1);
    QString where = Q(c.where);
    // Index 1 on a one-slot vector: at(1) must exist after the call.
    ModGlobal::ArmarSentenciaSQL(campos, sentencias, Q("T"), 1, where, true);
    EXPECT_EQ(sentencias.at(1), Q(c.sentencia));
    EXPECT_EQ(where, Q(c.whereDespues));
    EXPECT_EQ(campos.size(), 2u);  // kept
  }
}

// An empty field list raises 9, and so does adding a pair with nuevo false when no list was ever
// started.
TEST_F(ConstructorSentencias, ArraysNeverDimensionedRaise9) {
  std::vector<CampoValor> campos;
  std::vector<QString> sentencias(1);
  QString where;
  try {
    ModGlobal::ArmarSentenciaSQL(campos, sentencias, Q("T"), 0, where, false);
    FAIL();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 9);
  }
  try {
    Par("A", "1", "@", false);
    FAIL();
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 9);
  }
}

// The Oracle handling is chosen from the provider in gConnString. Only "len" becomes "LENGTH", and
// other function names stay. "TOP n" is removed and "WHERE ROWNUM <=  n" is appended, keeping the
// blanks around it. A query without TOP is left unchanged.
TEST_F(ConstructorSentencias, AdaptarTopOracleOnlyOnAnOracleConnection) {
  struct Caso {
    const char* cadena;
    const char* sql;
    const char* resultado;
  };
  const Caso casos[] = {
      {"PROVIDER=SQLOLEDB;Server=x;", "Select TOP 1 * from T", "Select TOP 1 * from T"},
      {"PROVIDER=SQLOLEDB;Server=x;", "len", "len"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x;", "len", "LENGTH"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x;", "Upper", "Upper"},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x;",
       "Select TOP 1 * from Control_Acceso  with(nolock) ",
       "Select  *  from Control_Acceso  with(nolock)  WHERE ROWNUM <=  1 "},
      {"Provider=OraOLEDB.Oracle.1;Data Source=x;", "select x from T", "select x from T"},
  };
  for (const Caso& c : casos) {
    // gConnString is global state, so each case sets it before the call.
    gDB_Dll().gConnString = Q(c.cadena);
    EXPECT_EQ(ModGlobal::AdaptarTopOracle(Q(c.sql)), Q(c.resultado)) << c.sql;
  }
}

// ---- The runner on the embedded engine ----

class GuionSentencias : public apoyo::PruebaCore {
 protected:
  // Every test gets the demo database: PADRES with row 1, HIJOS tied to PADRES by a foreign key,
  // and AUX_ERR, where failed batches are kept.
  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    CrearBase("demo",
              {
                  "CREATE TABLE TA_USUARIOS (nombre VARCHAR(20), Administrador VARCHAR(10))",
                  "CREATE TABLE PADRES (ID int NOT NULL PRIMARY KEY, NOMBRE varchar(20))",
                  "CREATE TABLE HIJOS (ID int NOT NULL PRIMARY KEY, PADRE int NOT NULL "
                  "REFERENCES PADRES (ID))",
                  "INSERT INTO PADRES (ID, NOMBRE) VALUES (1, 'uno')",
                  "CREATE TABLE AUX_ERR (ID int IDENTITY(1,1) NOT NULL PRIMARY KEY, Proceso "
                  "varchar(100) NULL, Fecha varchar(20) NULL, Error int NULL, Descripcion "
                  "varchar(250) NULL, Sql varchar(max) NULL, PC varchar(100) NULL, Usuario "
                  "varchar(50) NULL)",
              });
    // The main connection is opened as "ana", the user later expected in AUX_ERR.
    AbrirPrincipal("demo", "ana");
    ASSERT_TRUE(gDB_Dll().gOpenFlag);
  }

  // The defaults are markers. -1 and "<sin tocar>" show when the runner leaves an output
  // unwritten.
  struct Salida {
    bool huboError = false;
    long errorNativo = -1;
    QString sqlEjecutado = Q("<sin tocar>");
    QString mensaje = Q("<sin tocar>");
  };
  // duplicado and restriccion say which failure the caller handles itself; mostrar false silences
  // the dialog.
  Salida Correr(std::vector<QString> sentencias, bool duplicado, bool restriccion,
                bool mostrar = true) {
    Salida s;
    ModGlobal::GActualizarDatoScript(sentencias, s.huboError, s.errorNativo, duplicado, restriccion,
                                     s.sqlEjecutado, s.mensaje, mostrar);
    return s;
  }
  QStringList Padres() { return Filas("demo", Q("SELECT ID, NOMBRE FROM PADRES ORDER BY ID")); }
  QStringList Hijos() { return Filas("demo", Q("SELECT ID, PADRE FROM HIJOS ORDER BY ID")); }
  QStringList ErroresGuardados() {
    return Filas("demo", Q("SELECT Proceso, Error, Descripcion, Sql, PC, Usuario FROM AUX_ERR"));
  }
};

// Blank statements leave no text of their own. The run text starts with "BEGIN TRANSACTION " and
// three carriage returns, and each statement is followed by one "\r".
TEST_F(GuionSentencias, ABatchIsCommittedAsOneTransaction) {
  GuionPrueba guion;
  const Salida s = Correr({Q(""), Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (2,'dos')"), Q("  "),
                           Q("INSERT INTO HIJOS (ID,PADRE) VALUES (10,2)"), Q("")},
                          false, false);
  EXPECT_FALSE(s.huboError);
  EXPECT_EQ(s.errorNativo, 0);
  EXPECT_EQ(s.sqlEjecutado, Q("BEGIN TRANSACTION \r\r\rINSERT INTO PADRES (ID,NOMBRE) VALUES "
                              "(2,'dos')\rINSERT INTO HIJOS (ID,PADRE) VALUES (10,2)\r"));
  // A successful run leaves the message untouched.
  EXPECT_EQ(s.mensaje, Q("<sin tocar>"));
  EXPECT_EQ(Padres(), (QStringList{Q("1|uno"), Q("2|dos")}));
  EXPECT_EQ(Hijos(), QStringList{Q("10|2")});
  EXPECT_TRUE(ErroresGuardados().isEmpty());
}

// An all-blank batch runs nothing: errorNativo keeps -1 and the SQL text is not written.
TEST_F(GuionSentencias, BlankStatementsRunNothing) {
  GuionPrueba guion;
  const Salida s = Correr({Q(""), Q("   ")}, false, false);
  EXPECT_FALSE(s.huboError);
  EXPECT_EQ(s.errorNativo, -1);
  EXPECT_EQ(s.sqlEjecutado, Q("<sin tocar>"));
}

// The second INSERT repeats key 1, so the batch fails and the earlier ID 3 row must be rolled back
// with it.
TEST_F(GuionSentencias, ADuplicateKeyRollsBackTheWholeBatchAndIsKept) {
  const std::vector<QString> lote = {Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (3,'tres')"),
                                     Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (1,'otra vez')")};
  {
    // Controlled: the caller gets the description alone and shows it itself.
    GuionPrueba guion;
    // With the duplicate controlled, no dialog appears and the message comes without the "2627 : "
    // prefix.
    const Salida s = Correr(lote, true, false);
    EXPECT_TRUE(s.huboError);
    EXPECT_EQ(s.errorNativo, 2627);
    EXPECT_FALSE(s.mensaje.isEmpty());
    EXPECT_FALSE(s.mensaje.startsWith(Q("2627 : ")));
  }
  EXPECT_EQ(Padres(), QStringList{Q("1|uno")});  // the first INSERT is gone too
  {
    GuionPrueba guion;
    // Uncontrolled, the dialog shows the prefixed message, which also ends in CR LF.
    guion->EsperarMsgBoxQueContiene(Q("2627 : "), ui::vbCritical, Q("Aviso al Operador!"),
                                    ui::vbOK);
    const Salida s = Correr(lote, false, false);
    EXPECT_EQ(s.errorNativo, 2627);
    EXPECT_TRUE(s.mensaje.startsWith(Q("2627 : ")));
    EXPECT_TRUE(s.mensaje.endsWith(Q("\r\n")));
  }
  EXPECT_EQ(Padres(), QStringList{Q("1|uno")});

  // Both failed runs are kept, one row each, as Filas returns them with columns separated by "|".
  const QStringList guardados = ErroresGuardados();
  ASSERT_EQ(guardados.size(), 2);
  const QString lo = Q("asistente_interfaces|2627|");
  // The SQL kept is the whole batch text as run, BEGIN TRANSACTION included.
  const QString sql = Q("BEGIN TRANSACTION \r\r\r") + lote[0] + Q("\r") + lote[1] + Q("\r");
  const QString cola = Q("|") + sql + Q("|") + tarnelo::gSistema().NombreMaquina() + Q("|ana");
  // The controlled failure keeps no error text; the shown one keeps it on one line.
  EXPECT_EQ(guardados[0], lo + cola);
  EXPECT_TRUE(guardados[1].startsWith(lo + Q("2627 : "))) << guardados[1].toStdString();
  EXPECT_TRUE(guardados[1].endsWith(cola));
  // The third column, the description, must hold no line feed even though the shown message ends
  // with one.
  EXPECT_FALSE(guardados[1].section(u'|', 2, 2).contains(u'\n'));
}

// The child row points to parent 99, which does not exist, so the foreign key rejects the batch.
TEST_F(GuionSentencias, AConstraintConflictRollsBackAndIsKept) {
  const std::vector<QString> lote = {Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (4,'cuatro')"),
                                     Q("INSERT INTO HIJOS (ID,PADRE) VALUES (11,99)")};
  {
    GuionPrueba guion;
    const Salida s = Correr(lote, false, true);
    EXPECT_TRUE(s.huboError);
    EXPECT_EQ(s.errorNativo, 547);
    EXPECT_FALSE(s.mensaje.startsWith(Q("547 : ")));
  }
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("547 : "), ui::vbCritical, Q("Aviso al Operador!"), ui::vbOK);
    // Error 547 is shown because only restriccion covers it, not duplicado.
    const Salida s = Correr(lote, true, false);  // a duplicate control does not cover 547
    EXPECT_EQ(s.errorNativo, 547);
    EXPECT_TRUE(s.mensaje.startsWith(Q("547 : ")));
  }
  {
    GuionPrueba guion;  // silenced: no box
    // mostrar false suppresses the dialog even though no flag controls 547.
    const Salida s = Correr(lote, false, false, false);
    EXPECT_EQ(s.errorNativo, 547);
  }
  EXPECT_EQ(Padres(), QStringList{Q("1|uno")});
  EXPECT_TRUE(Hijos().isEmpty());
  // Every run is kept, whether it was controlled, shown or silenced.
  EXPECT_EQ(ErroresGuardados().size(), 3);
}

// An error left in the connection's Errors by an earlier statement must not mark a later good
// batch as failed.
TEST_F(GuionSentencias, AnEarlierFailureLeftInErrorsDoesNotSinkAGoodBatch) {
  GuionPrueba guion;
  // A statement whose failure nobody cleared from the connection's Errors.
  QString mala = Q("INSERT INTO NO_EXISTE (X) VALUES (1)");
  long afectados = 0;
  // The table does not exist, so this statement fails and leaves its error in Errors.
  gDB_Dll().EjecutaConsultaSQL(mala, afectados);
  ASSERT_GT(gDB_Dll().gCnn->Errors().Count(), 0);
  const Salida s = Correr({Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (5,'cinco')")}, false, false);
  EXPECT_FALSE(s.huboError);
  EXPECT_EQ(Padres(), (QStringList{Q("1|uno"), Q("5|cinco")}));
}

// Closing the main connection makes the batch fail with no provider error recorded.
TEST_F(GuionSentencias, ALoteQueNuncaCorrioEsUnFalloAunqueErrorsQuedeVacio) {
  // With the main connection closed the batch fails before reaching the provider: Errors stays
  // empty, and the entry record must not vanish as if it had been stored.
  gDB_Dll().gCnn->Close();
  GuionPrueba guion;
  // Keeping it in AUX_ERR needs the same connection: that failure is reported on its own.
  guion->EsperarMsgBoxQueContiene(Q("(3709)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  Q("ADODB.Recordset - AbrirRecordset Aviso al operador!!! - 5 "),
                                  ui::vbAbort);
  // After the AUX_ERR failure is answered with Abort, the batch's own error is still shown to the
  // operator.
  guion->EsperarMsgBoxQueContiene(Q("3709 : No se puede usar la conexión"), ui::vbCritical,
                                  Q("Aviso al Operador!"), ui::vbOK);
  const Salida s = Correr({Q("INSERT INTO PADRES (ID,NOMBRE) VALUES (6,'seis')")}, false, false);
  EXPECT_TRUE(s.huboError);
  EXPECT_EQ(s.errorNativo, 3709);
  EXPECT_TRUE(s.mensaje.startsWith(Q("3709 : "))) << s.mensaje.toStdString();
  // Nothing reached PADRES.
  EXPECT_EQ(Padres(), QStringList{Q("1|uno")});
}

}  // namespace
