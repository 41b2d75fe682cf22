// The database class on the embedded engine: opening and the administrator check, recordsets and
// statements with synonyms and markers, lookups, aggregates and schema checks.

#include <gtest/gtest.h>

#include "tests/db/Embebido.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Embebido;
using Apertura = Embebido;
using Consultas = Embebido;
using Busquedas = Embebido;
using Esquema = Embebido;

// Every expected string goes through fromUtf8, so accented text such as "contraseña" in the
// messages compares equal to the QString the code under test builds.
QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// The access dialog as the tests drive it: records what it was shown and answers as told.
class DialogoGuion : public DialogoAcceso {
 public:
  // acepta sets both the return value of MostrarModal and whether respuesta overwrites the
  // caller's data; false plays a cancelled dialog.
  bool acepta = true;
  // Copied into the caller's DatosAcceso only when acepta is true, so tests fill it with what the
  // user would have typed.
  DatosAcceso respuesta;
  // One copy per call of the data as it arrived, taken before respuesta is applied, so tests can
  // check both how the dialog was prefilled and how many times it appeared.
  std::vector<DatosAcceso> mostrados;
  // Counts calls to Ocultar; the connection-error test expects exactly one after a successful
  // retry.
  int ocultado = 0;

  // The push comes before the assignment, so mostrados records the incoming values, never
  // respuesta.
  bool MostrarModal(DatosAcceso& datos) override {
    mostrados.push_back(datos);
    if (acepta) datos = respuesta;
    return acepta;
  }
  void Ocultar() override { ++ocultado; }
};

// The factory lambda captures the shared pointer, so every dialog the code under test asks for is
// this same object, and its counters stay readable after the call returns.
std::shared_ptr<DialogoGuion> EnlazarDialogo() {
  auto d = std::make_shared<DialogoGuion>();
  EstablecerFabricaDialogoAcceso([d] { return d; });
  return d;
}

// Opened as ana through the fixture: the string is built from the SQLOLEDB provider, the fixture
// folder as server, database demo and ana with the fixture's password, and her row makes her
// administrator.
TEST_F(Apertura, AbreConLaCadenaConstruidaYLeeElAdministrador) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gProveedor, Q("SQLOLEDB"));
  EXPECT_EQ(db.gConnString,
            Q("PROVIDER=SQLOLEDB;Server=") + Carpeta() + Q(";Database =demo;UId=ana;Pwd=clave;"));
  // Besides the flag, the ADO connection itself must report open and a client-side cursor
  // location.
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
  EXPECT_EQ(db.gCnn->CursorLocation(), ado::adUseClient);
  EXPECT_TRUE(db.gEsAdmin);
}

TEST_F(Apertura, AdministradorSegunElValorNumericoDeSuFila) {
  GuionPrueba guion;  // a quote in the user's name must not break the check
  struct Caso {
    const char* usuario;
    bool admin;
  };
  // Four users are expected to be administrators, one of them with a quote in the name, and four
  // not.
  const Caso casos[] = {{"ana", true},   {"beto", true}, {"carla", true}, {"o'hara", true},
                        {"dani", false}, {"eva", false}, {"fede", false}, {"nadie", false}};
  for (const Caso& c : casos) {
    // Each case starts from fresh instances, so one user's result cannot carry over to the next;
    // the user name is streamed into any failure to show which case broke.
    ReiniciarInstanciasDB();
    EXPECT_EQ(Abrir(c.usuario).gEsAdmin, c.admin) << c.usuario;
  }
}

TEST_F(Apertura, SinValidarEsAdministradorYLaEstadisticaSiguePrincipal) {
  GuionPrueba guion;
  Abrir("dani");
  EXPECT_FALSE(gDB_Dll().gEsAdmin);

  DB_Dll& sinValidar = gDB_DllUDBC();
  sinValidar.gServidor = Carpeta();
  sinValidar.gDBName = Q("demo");
  // With the fourth argument false and no user set, gEsAdmin still comes out true, while dani on
  // the validated main instance stays false.
  sinValidar.OpenServerADODB(false, 3, {}, false, false);
  EXPECT_TRUE(sinValidar.gEsAdmin);

  // Opened quietly, the statistics instance trusts the main database's users table.
  EXPECT_TRUE(Abrir(Q("dani"), gDB_DllEstadisticas(), false).gEsAdmin);

  // Without that table nobody becomes administrator.
  ReiniciarInstanciasDB();
  // The second database holds only table X, so there is no users table to consult.
  CrearBase("otra", {"CREATE TABLE X (a INT)"});
  Abrir(Q("ana"), gDB_Dll(), true, "otra");
  EXPECT_TRUE(gDB_Dll().gOpenFlag);
  EXPECT_FALSE(gDB_Dll().gEsAdmin);
  EXPECT_FALSE(Abrir(Q("ana"), gDB_DllEstadisticas(), false, "otra").gEsAdmin);
}

TEST_F(Apertura, CadenaDadaYCadenaDeBlancos) {
  GuionPrueba guion;
  DB_Dll& db = gDB_Dll();
  db.gServidor = Carpeta();
  db.gDBName = Q("demo");
  const QString dada = Cadena() + Q(" ");
  // A non-blank connection string is stored exactly as passed, trailing space included.
  db.OpenServerADODB(false, 3, dada, false, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gConnString, dada);  // untrimmed

  ReiniciarInstanciasDB();
  DB_Dll& otra = gDB_Dll();
  otra.gServidor = Carpeta();
  otra.gDBName = Q("demo");
  // A string of only blanks counts as none, and the usual string is built, with empty UId and Pwd
  // because no user was set.
  otra.OpenServerADODB(false, 3, Q("   "), false, true);
  EXPECT_TRUE(otra.gOpenFlag);
  EXPECT_EQ(otra.gConnString,
            Q("PROVIDER=SQLOLEDB;Server=") + Carpeta() + Q(";Database =demo;UId=;Pwd=;"));
}

TEST_F(Apertura, ValidarSinBaseNoTocaElAdministrador) {
  GuionPrueba guion;
  DB_Dll& db = gDB_Dll();
  db.gServidor = Carpeta();
  // Validation is requested, but with no database name the open still succeeds and gEsAdmin stays
  // false: the administrator check is skipped instead of failing.
  db.OpenServerADODB(false, 3, Cadena(), true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_FALSE(db.gEsAdmin);
}

TEST_F(Apertura, AbrirUnaConexionAbiertaLaCierraUnaVez) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  // Opening an already open connection closes it first; it ends open, with no failure from the
  // second open.
  db.OpenServerADODB(false, 3, {}, true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
}

TEST_F(Apertura, DialogoPrimeroGanaSobreLaCadenaDada) {
  GuionPrueba guion;
  auto dialogo = EnlazarDialogo();
  dialogo->respuesta = {Q("demo"), Carpeta(), Q("ana"), Q("k"), 0};
  DB_Dll& db = gDB_Dll();
  db.gDBName = Q("vieja");
  db.gServidor = Q("srv");
  db.gUsuario = Q("u");
  db.gUserPassWord = Q("p");
  // The dialog runs first, and its answer replaces the given MSDASQL string with a SQLOLEDB string
  // built from the answered fields.
  db.OpenServerADODB(true, 3, Q("Provider=MSDASQL;DSN=nada;"), true, true);
  ASSERT_EQ(dialogo->mostrados.size(), 1u);
  // The dialog was prefilled from the instance's current fields with platform 0, and a successful
  // open never hides it.
  const DatosAcceso& visto = dialogo->mostrados[0];
  EXPECT_EQ(visto.TxtDbName, Q("vieja"));
  EXPECT_EQ(visto.TxtServidor, Q("srv"));
  EXPECT_EQ(visto.TxtUserId, Q("u"));
  EXPECT_EQ(visto.TxtUserPassword, Q("p"));
  EXPECT_EQ(visto.CboPlataformaDB, 0);
  EXPECT_EQ(dialogo->ocultado, 0);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gConnString,
            Q("PROVIDER=SQLOLEDB;Server=") + Carpeta() + Q(";Database =demo;UId=ana;Pwd=k;"));
  EXPECT_TRUE(db.gEsAdmin);
}

TEST_F(Apertura, DialogoConOracleMarcaElServidor) {
  GuionPrueba guion;
  auto dialogo = EnlazarDialogo();
  // Platform 1 in the answer selects Oracle: the server gets a leading "#", the Oracle provider is
  // chosen, and the string uses Data Source with the answered database name.
  dialogo->respuesta = {Q("ORCL"), Q("srv"), Q("ana"), Q("k"), 1};
  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, 3, {}, false, false);  // no Oracle source here: fails quietly
  EXPECT_EQ(db.gServidor, Q("#srv"));
  EXPECT_EQ(db.gProveedor, Q("OraOLEDB.Oracle.1"));
  EXPECT_EQ(db.gConnString,
            Q("Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=ana;Password=k;"));
  EXPECT_FALSE(db.gOpenFlag);

  // A "#" anywhere marks Oracle; the server itself does not appear.
  ReiniciarInstanciasDB();
  DB_Dll& otra = gDB_Dll();
  otra.gServidor = Q("srv#1");
  otra.gDBName = Q("ORCL");
  otra.OpenServerADODB(false, 3, {}, false, false);
  // Only the string follows the mark here; gProveedor keeps the SQLOLEDB value on this path.
  EXPECT_EQ(otra.gProveedor, Q("SQLOLEDB"));
  EXPECT_EQ(otra.gConnString, Q("Provider=OraOLEDB.Oracle.1;Data Source=ORCL;User Id=;Password=;"));
}

TEST_F(Apertura, DialogoCanceladoNoAbre) {
  GuionPrueba guion;
  auto dialogo = EnlazarDialogo();
  dialogo->acepta = false;
  DB_Dll& db = gDB_Dll();
  // Cancelling the dialog leaves the connection closed even though a usable string was passed, so
  // that string is never tried on its own.
  db.OpenServerADODB(true, 3, Cadena(), true, true);
  EXPECT_FALSE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
}

TEST_F(Apertura, ErrorDeConexionSiCorrigeEnElDialogoYNoDeja) {
  auto dialogo = EnlazarDialogo();
  dialogo->respuesta = {Q("demo"), Carpeta(), Q("ana"), Q("k"), 0};
  {
    GuionPrueba guion;
    // The footer names the server with an instance suffix and the user, so
    // EsperarMsgBoxQueContiene matches only this tail of a text whose start comes from the
    // provider's error.
    const QString pie = Q("1. Verifique el Usuario, contraseña y base de datos\r\n"
                          "2. Verifique el nombre del servidor, quizas necesite agregarle el "
                          "nombre de la instancia, por ejemplo : ") +
                        Carpeta() +
                        Q("\\TARNELO\r\n3. Verifique si el inicio de sesion para el usuario ana "
                          "existe\r\n\r\n\r\n - Desea Intentarlo Nuevamente??? ");
    guion->EsperarMsgBoxQueContiene(pie, ui::vbYesNo + ui::vbCritical,
                                    Q(" Error de Conexion a Base de Datos"), ui::vbYes);
    // Abrir first makes the instance valid; the name is then switched to a missing database and
    // the connection closed, so the next open fails, the Yes answer brings up the dialog, and its
    // answer opens demo.
    Abrir("ana");  // the database "demo" exists; "nada" below does not
    DB_Dll& db = gDB_Dll();
    db.gDBName = Q("nada");
    db.gCnn->Close();
    db.OpenServerADODB(false, 3, {}, true, true);
    EXPECT_TRUE(db.gOpenFlag);
    EXPECT_EQ(db.gDBName, Q("demo"));
    EXPECT_EQ(dialogo->ocultado, 1);
    // After the successful retry the Errors collection is empty, so the earlier failure leaves no
    // entry behind.
    EXPECT_EQ(db.gCnn->Errors().Count(), 0);
  }
  // No to the question, or opened quietly (no message at all): not open, no dialog.
  for (bool muestraError : {true, false}) {
    GuionPrueba guion;
    if (muestraError)
      guion->EsperarMsgBoxQueContiene(Q("Desea Intentarlo Nuevamente"),
                                      ui::vbYesNo + ui::vbCritical,
                                      Q(" Error de Conexion a Base de Datos"), ui::vbNo);
    ReiniciarInstanciasDB();
    DB_Dll& db = gDB_Dll();
    db.gServidor = Carpeta();
    db.gDBName = Q("nada");
    db.OpenServerADODB(false, 3, {}, true, muestraError);
    EXPECT_FALSE(db.gOpenFlag);
    // The dialog object is shared across the loop, so a count still at one shows that neither a No
    // answer nor a silent failure opened it again.
    EXPECT_EQ(dialogo->mostrados.size(), 1u);
  }
}

TEST_F(Consultas, AbrirRecordsetConSinonimosYMarcador) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("dani");
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT * FROM MA_CUENTAS WHERE 1=1");
  // As dani, the plain table name is rewritten to its SS_ synonym, the rewritten SQL is written
  // back into the caller's string, and the synonym yields one row.
  db.AbrirRecordset(sql, rs, db.gCnn, 0, 1, -1, true);
  EXPECT_EQ(sql, Q("SELECT * FROM SS_MA_CUENTAS WHERE 1=1"));
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 1);

  // The same recordset again: closed first, then opened on the table itself.
  sql = Q("SELECT * FROM @admin_MA_CUENTAS WHERE 1=1");
  // The lower-case @admin_ marker is removed without adding SS_, so a marked name reaches the real
  // table and both of its rows.
  db.AbrirRecordset(sql, rs);
  EXPECT_EQ(sql, Q("SELECT * FROM MA_CUENTAS WHERE 1=1"));
  EXPECT_EQ(rs->RecordCount(), 2);
  db.CierraRecordset(rs);
  EXPECT_EQ(rs->State(), ado::adStateClosed);
  db.CierraRecordset(rs);  // closing a closed one is no error

  // A bare table name comes back unchanged.
  sql = Q("CLIENTES");
  // Cursor and lock types can be given explicitly; a bare name opens the whole table.
  db.AbrirRecordset(sql, rs, db.gCnn, ado::adOpenDynamic, ado::adLockOptimistic);
  EXPECT_EQ(sql, Q("CLIENTES"));
  EXPECT_EQ(rs->RecordCount(), 2);
}

TEST_F(Consultas, CierraRecordsetEnMedioDeUnaEdicion) {
  GuionPrueba guion;  // the pending edit is dropped without a message
  DB_Dll& db = Abrir("ana");
  ado::RecordsetPtr rs;
  QString sql = Q("CLIENTES");
  db.AbrirRecordset(sql, rs, db.gCnn, ado::adOpenDynamic, ado::adLockOptimistic);
  // CierraRecordset must cancel the pending AddNew instead of saving it, which the two rows still
  // counted in CLIENTES confirm.
  rs->AddNew();
  rs->Fields("codigo").SetValue(vb::Variant(9));
  db.CierraRecordset(rs);
  EXPECT_EQ(rs->State(), ado::adStateClosed);
  EXPECT_EQ(Leer("SELECT COUNT(*) FROM CLIENTES").ToLong(), 2);
}

TEST_F(Consultas, AbrirRecordsetFallidoPasaPorElDialogo) {
  GuionPrueba guion;
  // A failed open shows an Abort/Retry/Ignore box titled with the engine and the method, writes
  // QVERR.LOG into the fixture folder, and after Abort leaves the recordset closed.
  guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (-2147217865) Invalid object name "
                         "'NO_EXISTE'."),
                       ui::vbAbortRetryIgnore + ui::vbCritical,
                       Q("Motor embebido (SQLite) - AbrirRecordset Aviso al operador!!! - 5 "),
                       ui::vbAbort);
  DB_Dll& db = Abrir("ana");
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT * FROM NO_EXISTE");
  db.AbrirRecordset(sql, rs);
  EXPECT_EQ(rs->State(), ado::adStateClosed);
  EXPECT_TRUE(QFile::exists(Carpeta() + Q("/QVERR.LOG")));
}

TEST_F(Consultas, EjecutaConsultaSqlQuitaMarcadoresYDevuelveFilas) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("dani");
  long afectados = 0;
  QString sql = Q("UPDATE @Admin_MA_CUENTAS SET nombre = 'Caja chica' WHERE codigo = '1'");
  // The marker is matched regardless of case: @Admin_ is stripped like @admin_, the UPDATE runs on
  // the real table, and afectados receives the changed row count.
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("UPDATE MA_CUENTAS SET nombre = 'Caja chica' WHERE codigo = '1'"));
  EXPECT_EQ(afectados, 1);
  EXPECT_EQ(Leer("SELECT nombre FROM MA_CUENTAS WHERE codigo = '1'").ToString(), Q("Caja chica"));

  // Without both CREATE and DROP no synonym is applied.
  ado::RecordsetPtr rs = ado::Recordset::Crear();
  sql = Q("SELECT * FROM MA_CUENTAS WHERE 1=1");
  // A plain SELECT keeps MA_CUENTAS and, as dani, returns both real rows into the recordset the
  // caller created.
  db.EjecutaConsultaSQL(sql, afectados, rs);
  EXPECT_EQ(sql, Q("SELECT * FROM MA_CUENTAS WHERE 1=1"));
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 2);

  ado::RecordsetPtr nada;
  // A null RecordsetPtr stays null: the method does not create one for the caller.
  db.EjecutaConsultaSQL(sql, afectados, nada);
  EXPECT_EQ(nada, nullptr);
}

// A stored value keeps what looks like a marker, and a value's words choose no path.
TEST_F(Consultas, EjecutaConsultaSqlNoCambiaLosValores) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("dani");
  long afectados = 0;
  // Only marker text outside quoted literals is removed; the value 'x@Admin_y' is stored intact.
  QString sql = Q("UPDATE @Admin_MA_CUENTAS SET nombre = 'x@Admin_y' WHERE codigo = '1'");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("UPDATE MA_CUENTAS SET nombre = 'x@Admin_y' WHERE codigo = '1'"));
  EXPECT_EQ(Leer("SELECT nombre FROM MA_CUENTAS WHERE codigo = '1'").ToString(), Q("x@Admin_y"));

  // CREATE and DROP only in values: no script that rebuilds objects, no synonyms.
  sql = Q("UPDATE MA_CUENTAS SET nombre = 'CREATE, DROP' WHERE codigo = '1'");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("UPDATE MA_CUENTAS SET nombre = 'CREATE, DROP' WHERE codigo = '1'"));
  EXPECT_EQ(afectados, 1);

  // A script that rebuilds objects and mentions DELETE or the marker only in values gets the
  // synonyms.
  Ejecutar("demo", {"CREATE VIEW V_X AS SELECT 1 AS a"});
  // DELETE and the marker appear only inside the quoted value, so they neither block the synonym
  // nor get stripped.
  sql =
      Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE nombre <> "
        "'DELETE @Admin_'");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM SS_MA_CUENTAS WHERE "
                   "nombre <> 'DELETE @Admin_'"));
}

TEST_F(Consultas, GuionesQueReconstruyenObjetos) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("dani");
  long afectados = 0;
  // V_X must exist beforehand because each script starts with DROP VIEW.
  Ejecutar("demo", {"CREATE VIEW V_X AS SELECT 1 AS a"});
  QString sql = Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1=1");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM SS_MA_CUENTAS WHERE 1=1"));

  // A DELETE outside any value in a rebuilding script turns the synonym off, and the SQL comes
  // back unchanged.
  sql =
      Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1=1\r\n"
        "DELETE FROM CLIENTES WHERE codigo = 9");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1=1\r\n"
                   "DELETE FROM CLIENTES WHERE codigo = 9"));

  // In a rebuilding script a marked name is only unmarked, never given SS_.
  sql = Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM @admin_MA_CUENTAS WHERE 1=1");
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(sql, Q("DROP VIEW V_X\r\nCREATE VIEW V_X AS SELECT * FROM MA_CUENTAS WHERE 1=1"));
}

TEST_F(Consultas, TruncadoRechazadoQuedaEnErrors) {
  // A refused INSERT must not look like a stored one: its 8152 stays for the caller.
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  long afectados = 0;
  // The third value is too long for its column, so the INSERT is refused; both the provider error
  // and the unchanged row count are checked.
  QString sql = Q("INSERT INTO CLIENTES VALUES (3, 'Ines', 'demasiado')");
  db.EjecutaConsultaSQL(sql, afectados);
  ado::Errors& errores = db.gCnn->Errors();
  ASSERT_GT(errores.Count(), 0);
  EXPECT_EQ(errores.Item(0).NativeError, 8152);
  EXPECT_EQ(Leer("SELECT COUNT(*) FROM CLIENTES").ToLong(), 2);

  // After a statement that ran, a lone 8152 warning is cleared; with TRANS in it, it stays.
  errores.Establecer({ado::Error{-2147217833, 8152, Q("22001"), Q("truncado"), {}}});
  sql = Q(
      "BEGIN TRANSACTION\r\nUPDATE CLIENTES SET nota = 'y' WHERE codigo = 2\r\nCOMMIT TRANSACTION");
  db.EjecutaConsultaSQL(sql, afectados);
  // TRANS appears in the script, so the planted entry survives even though the statement ran.
  EXPECT_EQ(errores.Count(), 1);
  sql = Q("UPDATE CLIENTES SET nota = 'z' WHERE codigo = 2");
  db.EjecutaConsultaSQL(sql, afectados);
  // A plain UPDATE that ran clears the lone warning.
  EXPECT_EQ(errores.Count(), 0);
}

TEST_F(Consultas, EjecutaConsultaRsqlMuestraSoloLoInesperado) {
  DB_Dll& db = Abrir("ana");
  long afectados = 0;
  {
    GuionPrueba guion;  // syntax errors and unknown objects stay quiet
    QString sql = Q("SELECT * FROM NO_EXISTE");
    db.EjecutaConsultaRSQL(sql, afectados);
    sql = Q("SELEC 1");
    db.EjecutaConsultaRSQL(sql, afectados);
  }
  {
    GuionPrueba guion;
    QString sql = Q("UPDATE CLIENTES SET nota = 'x' WHERE codigo = 1");
    db.EjecutaConsultaRSQL(sql, afectados);
    EXPECT_EQ(afectados, 1);
  }
  // Closing the shared connection sets up the one failure that is shown; the blocks before it ran
  // while it was open.
  db.gCnn->Close();
  {
    // A closed connection is none of the expected failures: it is shown.
    GuionPrueba guion;
    guion->EsperarMsgBox(vb::MensajeEstandar(vb::err::AdoConexionNoValida), ui::vbCritical,
                         Q("Aviso al operador!!!"), ui::vbOK);
    QString sql = Q("UPDATE CLIENTES SET nota = 'y' WHERE codigo = 1");
    db.EjecutaConsultaRSQL(sql, afectados);
  }
  {
    GuionPrueba guion;  // a statement that handles its own transaction stays quiet
    QString sql = Q("BEGIN TRANSACTION\r\nUPDATE CLIENTES SET nota = 'y' WHERE codigo = 1");
    db.EjecutaConsultaRSQL(sql, afectados);
  }
}

TEST_F(Consultas, EjecutaConsultaSqlDiceSiLaSentenciaCorrio) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  long afectados = 0;
  QString sql = Q("UPDATE CLIENTES SET nota = 'x' WHERE codigo = 1");
  // The result says whether the statement ran: false on a provider error, which stays in Errors,
  // and false on a closed connection.
  EXPECT_TRUE(db.EjecutaConsultaSQL(sql, afectados));
  sql = Q("SELECT * FROM NO_EXISTE");
  EXPECT_FALSE(db.EjecutaConsultaSQL(sql, afectados));
  EXPECT_GT(db.gCnn->Errors().Count(), 0);
  // Closed: no provider entry, and still no statement ran.
  db.gCnn->Close();
  // Errors is emptied first, so the zero count afterwards shows that the closed case adds no
  // provider entry; its failure is only in vb::Err.
  db.gCnn->Errors().Clear();
  sql = Q("UPDATE CLIENTES SET nota = 'y' WHERE codigo = 1");
  EXPECT_FALSE(db.EjecutaConsultaSQL(sql, afectados));
  EXPECT_EQ(db.gCnn->Errors().Count(), 0);
  EXPECT_EQ(vb::Err().Number, vb::err::AdoConexionNoValida);
}

TEST_F(Busquedas, ExisteEnTablaYDatosTabla) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  const vb::Variant texto(std::int32_t{8}), numero(std::int32_t{3});
  // ExisteEnTabla trims the searched value, so "  ana" finds the stored " ana "; ExisteEnTablaST
  // compares it as given, so "ana" misses and " ana " hits.
  EXPECT_TRUE(db.ExisteEnTabla(Q("CLIENTES"), Q("  ana"), Q("nombre"), nullptr, texto, {}, true));
  EXPECT_FALSE(db.ExisteEnTablaST(Q("CLIENTES"), Q("ana"), Q("nombre"), nullptr, texto, {}, true));
  EXPECT_TRUE(db.ExisteEnTablaST(Q("CLIENTES"), Q(" ana "), Q("nombre"), nullptr, texto, {}, true));
  EXPECT_TRUE(db.ExisteEnTabla(Q("CLIENTES"), Q("2"), Q("codigo"), nullptr, numero, {}, true));
  // With no value and no field, only the extra condition filters, and no row has codigo 7.
  EXPECT_FALSE(db.ExisteEnTabla(Q("CLIENTES"), {}, {}, nullptr, texto, Q("codigo = 7"), true));
  // A quote in the value is a value, not SQL.
  EXPECT_FALSE(
      db.ExisteEnTabla(Q("CLIENTES"), Q("x' OR '1'='1"), Q("nombre"), nullptr, texto, {}, true));

  // With the caller's recordset: left open on the row found.
  const ado::RecordsetPtr rs = ado::Recordset::Crear();
  EXPECT_TRUE(db.ExisteEnTabla(Q("CLIENTES"), Q("Luis"), Q("nombre"), rs, texto, {}, true));
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->Fields("codigo").Value().ToLong(), 2);
  // Reusing the same recordset for a second lookup repositions it on the new match.
  EXPECT_TRUE(db.ExisteEnTablaST(Q("CLIENTES"), Q("1"), Q("codigo"), rs, numero, {}, true));
  EXPECT_EQ(rs->Fields("codigo").Value().ToLong(), 1);

  // DatosTabla returns the first named column of the row whose second named column matches; "luis
  // " finds the row of Luis despite the case and the trailing blank.
  EXPECT_EQ(
      db.DatosTabla(Q("CLIENTES"), Q("luis "), Q("codigo"), Q("nombre"), texto, {}, true, false)
          .ToString(),
      Q("2"));
  EXPECT_EQ(db.DatosTabla(Q("CLIENTES"), Q("1"), Q("nota"), Q("codigo"), numero, {}, true, false),
            vb::Variant(QString()));  // Null column
  EXPECT_EQ(db.DatosTabla(Q("CLIENTES"), Q("9"), Q("nota"), Q("codigo"), numero, {}, true, false),
            vb::Variant(QString()));  // no row
  // A condition no row meets gives the same empty result as a missing row; a condition that holds
  // returns the value with its blanks kept.
  EXPECT_EQ(db.DatosTabla(Q("CLIENTES"), Q("1"), Q("nota"), Q("codigo"), numero, Q("nombre = 'x'"),
                          true, false),
            vb::Variant(QString()));
  EXPECT_EQ(db.DatosTabla(Q("CLIENTES"), Q("1"), Q("nombre"), Q("codigo"), numero,
                          Q("nota IS NULL"), true, false)
                .ToString(),
            Q(" ana "));
}

TEST_F(Busquedas, ErrorDeBusquedaPreguntaAbortarReintentarIgnorar) {
  GuionPrueba guion;
  const QString mensaje = Q("Invalid object name 'NO_EXISTE'.");
  const int botones = ui::vbAbortRetryIgnore + ui::vbCritical;
  // The first box is answered Retry, which repeats the query and shows the same box again; Abort
  // then ends ExisteEnTabla with false.
  guion->EsperarMsgBox(mensaje, botones, Q("Aviso al Operador"), ui::vbRetry);
  guion->EsperarMsgBox(mensaje, botones, Q("Aviso al Operador"), ui::vbAbort);
  // The open inside DatosTabla reports through the error dialog of AbrirRecordset; what fails
  // after it is ignored at once.
  guion->EsperarMsgBoxQueContiene(
      mensaje, botones, Q("Motor embebido (SQLite) - AbrirRecordset Aviso al operador!!! - 5 "),
      ui::vbAbort);
  DB_Dll& db = Abrir("ana");
  EXPECT_FALSE(db.ExisteEnTabla(Q("NO_EXISTE"), Q("a"), Q("b"), nullptr, vb::Variant(8), {}, true));
  // After Abort in AbrirRecordset's box, DatosTabla returns the empty value.
  EXPECT_EQ(db.DatosTabla(Q("NO_EXISTE"), Q("a"), Q("b"), Q("c"), vb::Variant(8), {}, true, true),
            vb::Variant(QString()));
}

// A NUL after a value that goes into the statement as written: refused as SQL Server would,
// the lookup reports it and never hangs.
TEST_F(Busquedas, NulEnElValorSeRehusaSinColgarse) {
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Incorrect syntax near ''."), ui::vbAbortRetryIgnore + ui::vbCritical,
                       Q("Aviso al Operador"), ui::vbAbort);
  DB_Dll& db = Abrir("ana");
  // fromUtf16 with an explicit length of 2 keeps the NUL as a real second character instead of
  // ending the string there.
  EXPECT_FALSE(db.ExisteEnTabla(Q("CLIENTES"), QString::fromUtf16(u"1\0", 2), Q("codigo"), nullptr,
                                vb::Variant(std::int32_t{20}), {}, true));
}

TEST_F(Busquedas, MaximosYMinimos) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  // The largest article code begins with "0": such codes are left out, and the caller sees the
  // extended condition.
  vb::Variant condicion(Q(" precio > 0 "));
  // Passing condicion by pointer lets BuscaMaximo append its leading-zero filter after the
  // caller's text, joined with " and ", and the caller reads the combined condition back.
  EXPECT_EQ(db.BuscaMaximo(Q("v_ma_articulos"), Q("idarticulo"), std::nullopt, &condicion),
            vb::Variant(123.0));
  EXPECT_EQ(condicion.ToString(), Q(" precio > 0  and substring(ltrim(idarticulo),1,1)<>'0'"));
  // The view name in upper case gives the same 123 without a condition pointer, so the filter does
  // not depend on being handed a condition.
  EXPECT_EQ(db.BuscaMaximo(Q("V_MA_ARTICULOS"), Q("idarticulo")), vb::Variant(123.0));
  // Numeric results come back as doubles, text maxima as strings.
  EXPECT_EQ(db.BuscaMaximo(Q("V_MA_ARTICULOS"), Q("precio"), vb::Variant(5)), vb::Variant(2.5));
  EXPECT_EQ(db.BuscaMaximo(Q("CLIENTES"), Q("nombre"), vb::Variant(7)), vb::Variant(Q("Luis")));
  EXPECT_EQ(db.BuscaMinimo(Q("V_MA_ARTICULOS"), Q("precio")), vb::Variant(0.5));
  EXPECT_EQ(db.BuscaMinimo(Q("CLIENTES"), Q("codigo"), std::nullopt, vb::Variant(Q("codigo > 1"))),
            vb::Variant(2.0));
  // A blank condition is ignored; a real condition narrows the range, so below 2 the last code is
  // 1.
  EXPECT_EQ(db.BuscaUltimoCodigo(Q("CLIENTES"), Q("codigo"), {}, Q("  ")), vb::Variant(2.0));
  EXPECT_EQ(db.BuscaUltimoCodigo(Q("CLIENTES"), Q("codigo"), {}, Q("codigo < 2")),
            vb::Variant(1.0));
  // A query on a missing table throws vb::Error instead of showing a box.
  EXPECT_THROW(db.BuscaMaximo(Q("NO_EXISTE"), Q("x")), vb::Error);
}

TEST_F(Esquema, TablasYCamposDelCatalogo) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  // A lower-case table name with surrounding blanks is still found, and field names are trimmed
  // and matched regardless of case.
  EXPECT_TRUE(db.ExisteTablaDB(Q("  ta_usuarios ")));
  EXPECT_TRUE(db.ExisteTablaDB(Q("SS_MA_CUENTAS")));  // views count
  EXPECT_FALSE(db.ExisteTablaDB(Q("NO_EXISTE")));
  EXPECT_TRUE(db.ExisteCampoDB(Q("CLIENTES"), Q(" NOMBRE ")));
  EXPECT_FALSE(db.ExisteCampoDB(Q("CLIENTES"), Q("ACTIVO")));
}

TEST_F(Esquema, EnOracleSegunElProveedorDeLaInstanciaPrincipal) {
  // Another instance than the main one, so that it shows whose provider is read.
  GuionPrueba guion;
  Abrir("ana");
  DB_Dll otra;
  // otra is a local instance, separate from gDB_Dll, opened on the same database.
  Abrir(Q("ana"), otra);
  ASSERT_TRUE(otra.gOpenFlag);

  // On Oracle (the main instance's provider) every column is taken to exist.
  gDB_Dll().gProveedor = Q("OraOLEDB.Oracle.1");
  otra.gProveedor = Q("SQLOLEDB");
  EXPECT_TRUE(otra.ExisteCampoDB(Q("CLIENTES"), Q("ACTIVO")));
  // VerCampoDB likewise reports success, and the column is not added to the table.
  EXPECT_TRUE(otra.VerCampoDB(Q("CLIENTES"), Q("ACTIVO"), true, Q("BIT"), false, vb::Variant(1)));

  // The instance's own provider does not count.
  gDB_Dll().gProveedor = Q("SQLOLEDB");
  otra.gProveedor = Q("OraOLEDB.Oracle.1");
  EXPECT_FALSE(otra.ExisteCampoDB(Q("CLIENTES"), Q("ACTIVO")));  // nor was it added above
}

TEST_F(Esquema, VerCampoAgregaSoloLoQueFalta) {
  GuionPrueba guion;
  DB_Dll& db = Abrir("ana");
  // With the third argument false, VerCampoDB returns true and adds nothing.
  EXPECT_TRUE(db.VerCampoDB(Q("CLIENTES"), Q("ACTIVO"), false, Q("BIT"), false, vb::Variant(1)));
  EXPECT_FALSE(db.ExisteCampoDB(Q("CLIENTES"), Q("ACTIVO")));
  // A missing table is no failure: the call still returns true.
  EXPECT_TRUE(db.VerCampoDB(Q("NO_EXISTE"), Q("ACTIVO"), true, Q("BIT"), false, vb::Variant(1)));

  // With the third argument true the column is added, and existing rows receive the given value 1.
  EXPECT_TRUE(db.VerCampoDB(Q("CLIENTES"), Q("ACTIVO"), true, Q("BIT"), false, vb::Variant(1)));
  EXPECT_TRUE(db.ExisteCampoDB(Q("CLIENTES"), Q("ACTIVO")));
  EXPECT_TRUE(Leer("SELECT ACTIVO FROM CLIENTES WHERE codigo = 1").ToBool());
  // Present now: a second call changes nothing.
  EXPECT_TRUE(db.VerCampoDB(Q("CLIENTES"), Q("ACTIVO"), true, Q("BIT"), false, vb::Variant(1)));
}

}  // namespace
