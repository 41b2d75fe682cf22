// Scripted failures on the embedded engine: the lost-connection recovery of each member (its
// counter and its pattern of attempts, the message, Yes and No), the one automatic close of an
// object already open, and the Retry/Ignore/Abort answers of the error dialog.

#include <gtest/gtest.h>

#include "platform/ado/Fallos.h"
#include "platform/vb/Archivo1252.h"
#include "tests/db/Embebido.h"
#include "tests/support/GuionPrueba.h"

namespace {

using ado::GuionFallos;
using ado::Operacion;

// Converts a UTF-8 literal so that expected texts with accented letters compare equal to the
// QStrings the code under test builds.
QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// Each test opens the main instance through the Embebido helpers, scripts failures per Operacion
// on its connection, and then checks the call counts the script recorded, the dialogs that
// GuionPrueba expected in order, and the rows read back through Leer.
class Recuperacion : public apoyo::Embebido {
 protected:
  // The main instance open as "ana", with a fresh script on its connection.
  DB_Dll& AbrirConGuion() {
    // The script is installed only after Abrir has succeeded, so the first open is not counted.
    // One silent re-open therefore shows as Llamadas(Abrir) == 1.
    DB_Dll& db = Abrir("ana");
    guion_ = std::make_shared<GuionFallos>();
    ado::InstalarGuion(*db.gCnn, guion_);
    return db;
  }
  GuionFallos& Guion() { return *guion_; }
  // Re-opening fails `veces` times in a row from the first attempt.
  void ReabrirFalla(int veces) {
    // Fails consecutive opens starting at call 1 of the script. For example, veces = 5 fails opens
    // 1 to 5 and lets the 6th succeed, which is the count the pattern-B test expects.
    auto f = GuionFallos::Numero(Operacion::Abrir, 1, vb::err::AdoFalloProveedor, 17, Q("08001"),
                                 Q("Servidor no disponible"));
    f.veces = veces;
    guion_->Agregar(f);
  }
  // The whole text is compared, CR/LF pairs included. Carpeta() stands where the server name goes,
  // so any change to the line breaks or wording here must match the recovery code exactly.
  QString MensajePerdida() const {
    return Q("\r\n\r\n\r\nSe perdio la conexion con la base de datos demo\r\n Servidor ") +
           Carpeta() +
           Q("\r\n\r\nElija SI para reintentar conectarse\r\nElija NO para cerrar la "
             "aplicacion\r\n\r\n\r\n");
  }
  // Each call queues one more expected Yes/No critical box. Two calls mean the message must appear
  // exactly twice, in that order.
  void EsperarPerdida(GuionPrueba& guion, int respuesta) {
    guion->EsperarMsgBox(MensajePerdida(), ui::vbYesNo + ui::vbCritical, Q("AVISO AL OPERADOR"),
                         respuesta);
  }
  // The error dialog of AbrirRecordset for a lost link that the re-open did not cure.
  static void EsperarEnlacePerdidoEnAbrirRecordset(GuionPrueba& guion, int respuesta) {
    // The box is matched on part of its text because the provider's full error text is longer,
    // while the buttons and the title must match exactly.
    guion->EsperarMsgBoxQueContiene(
        Q("General network error"), ui::vbAbortRetryIgnore + ui::vbCritical,
        Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 "), respuesta);
  }
  // Counts rows with that name through the fixture's reader, so a test can tell whether a repeated
  // INSERT landed once, twice or not at all.
  long Clientes(const char* nombre) {
    return Leer((QByteArray("SELECT COUNT(*) FROM CLIENTES WHERE nombre = '") + nombre + "'")
                    .constData())
        .ToLong();
  }

 private:
  // Shared with the connection by InstalarGuion and kept alive by the fixture, so Guion() can read
  // counts after the call under test returns.
  std::shared_ptr<GuionFallos> guion_;
};

// No dialog is queued, so the recovery must stay silent. One lost link gives one re-open and a
// second Ejecutar, the re-opened connection carries a CommandTimeout of 90, and the row is
// inserted once, not twice.
TEST_F(Recuperacion, EjecutaConsultaReabreEnSilencioYRepiteUnaVez) {
  GuionPrueba guion;
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar));
  QString sql = Q("INSERT INTO CLIENTES VALUES (5, 'Rita', NULL)");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 1);
  EXPECT_EQ(Guion().Llamadas(Operacion::Ejecutar), 2);
  EXPECT_EQ(db.gCnn->CommandTimeout(), 90);
  EXPECT_EQ(Clientes("Rita"), 1);
}

// Three lost links give three Ejecutar and three re-opens. After the third the call gives up
// without any dialog, leaves the scripted native code 11 in Errors and inserts nothing.
TEST_F(Recuperacion, EjecutaConsultaTresPerdidasLaTerceraSaleCallada) {
  GuionPrueba guion;
  DB_Dll& db = AbrirConGuion();
  auto f = GuionFallos::EnlacePerdido(Operacion::Ejecutar);
  f.veces = 3;
  Guion().Agregar(f);
  QString sql = Q("INSERT INTO CLIENTES VALUES (5, 'Rita', NULL)");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Guion().Llamadas(Operacion::Ejecutar), 3);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 3);
  ASSERT_GT(db.gCnn->Errors().Count(), 0);
  EXPECT_EQ(db.gCnn->Errors().Item(0).NativeError, 11);
  EXPECT_EQ(Clientes("Rita"), 0);
}

// A statement holding BEGIN TRANSACTION is not repeated after a lost link: no re-open is
// attempted, Ejecutar runs once, and the lost-link error stays in Errors.
TEST_F(Recuperacion, EjecutaConsultaConTransaccionNoSeRepite) {
  GuionPrueba guion;
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar));
  QString sql =
      Q("BEGIN TRANSACTION\r\nINSERT INTO CLIENTES VALUES (5, 'Rita', NULL)\r\n"
        "COMMIT TRANSACTION");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 0);
  EXPECT_EQ(Guion().Llamadas(Operacion::Ejecutar), 1);
  EXPECT_EQ(db.gCnn->Errors().Item(0).NativeError, 11);
}

TEST_F(Recuperacion, ReaperturaIgnoradaNoSeTomaPorExito) {
  // Ignore in the re-open's dialog sets the open flag on a closed connection; the repeat then
  // failed with 3709 after Errors was cleared, and the caller read an empty Errors as success.
  GuionPrueba guion;
  // The re-open's own failure, a timeout, is what raises this dialog, and Ignore is the answer
  // given to it.
  guion->EsperarMsgBoxQueContiene(Q("Timeout expired"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 "),
                                  ui::vbIgnore);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar));
  // Only the first re-open fails. Together with the lost link on Ejecutar, this leads the recovery
  // into the dialog queued above.
  Guion().Agregar(GuionFallos::Numero(Operacion::Abrir, 1, vb::err::AdoTiempoAgotado, 0, Q("HYT00"),
                                      Q("Timeout expired")));
  QString sql = Q("INSERT INTO CLIENTES VALUES (5, 'Rita', NULL)");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_TRUE(db.gOpenFlag);  // Ignore went on to the last step, as the re-open is written
  // The flag says open while the connection is closed. The repeat never reaches the script, so
  // Ejecutar stays at 1, and Errors must stay non-empty so the caller cannot read success.
  EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
  EXPECT_EQ(Guion().Llamadas(Operacion::Ejecutar), 1);
  ASSERT_GT(db.gCnn->Errors().Count(), 0);
  EXPECT_EQ(Clientes("Rita"), 0);
}

TEST_F(Recuperacion, EjecutaConsultaPatronBCuatroIntentosYLuegoPregunta) {
  // Pattern B: a failed first attempt, then attempts until the counter reaches 3, then the
  // message; each Yes makes one more attempt.
  GuionPrueba guion;
  // Trace with 5 failing re-opens: 4 attempts fail without any message, the first Yes makes
  // attempt 5, which fails, and the second Yes makes attempt 6, which succeeds. That gives 6 opens
  // and the row inserted once.
  EsperarPerdida(guion, ui::vbYes);
  EsperarPerdida(guion, ui::vbYes);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar));
  ReabrirFalla(5);
  QString sql = Q("INSERT INTO CLIENTES VALUES (5, 'Rita', NULL)");
  long afectados = 0;
  db.EjecutaConsultaSQL(sql, afectados);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 6);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(Clientes("Rita"), 1);
}

// No ends the program: EsperarFin expects the end, and the call throws ProgramaTerminado. With 100
// scripted failures no re-open can succeed, so the count is the 4 attempts made before the
// message.
TEST_F(Recuperacion, NoAlMensajeTerminaElPrograma) {
  GuionPrueba guion;
  EsperarPerdida(guion, ui::vbNo);
  guion->EsperarFin();
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::Ejecutar));
  ReabrirFalla(100);
  QString sql = Q("INSERT INTO CLIENTES VALUES (5, 'Rita', NULL)");
  long afectados = 0;
  EXPECT_THROW(db.EjecutaConsultaSQL(sql, afectados), ui::ProgramaTerminado);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 4);
}

TEST_F(Recuperacion, AbrirRecordsetReabiertoVaAlDialogoYReintentaAbre) {
  // Its counter starts at 2: a successful re-open already gives up to the error dialog.
  GuionPrueba guion;
  // Retry in the error dialog repeats the open of the recordset on the re-opened connection. The
  // result is one re-open and an open recordset with the fixture's 2 clients.
  EsperarEnlacePerdidoEnAbrirRecordset(guion, ui::vbRetry);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::AbrirRecordset));
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT * FROM CLIENTES");
  db.AbrirRecordset(sql, rs);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 1);
  ASSERT_EQ(rs->State(), ado::adStateOpen);
  EXPECT_EQ(rs->RecordCount(), 2);
}

// Trace: re-opens 1 and 2 fail, the message comes, Yes makes re-open 3, which succeeds. No error
// dialog is queued, so none may appear after that.
TEST_F(Recuperacion, AbrirRecordsetUnIntentoMasAntesDelMensaje) {
  GuionPrueba guion;
  EsperarPerdida(guion, ui::vbYes);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::AbrirRecordset));
  ReabrirFalla(2);
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT * FROM CLIENTES");
  db.AbrirRecordset(sql, rs);
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 3);
  EXPECT_EQ(rs->State(), ado::adStateOpen);
}

// Same count as AbrirRecordset, 2 failed re-opens then Yes, and the lookup still finds Luis.
TEST_F(Recuperacion, ExisteEnTablaPatronADosIntentosYLuegoPregunta) {
  GuionPrueba guion;
  EsperarPerdida(guion, ui::vbYes);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::AbrirRecordset));
  ReabrirFalla(2);
  EXPECT_TRUE(
      db.ExisteEnTabla(Q("CLIENTES"), Q("Luis"), Q("nombre"), nullptr, vb::Variant(8), {}, true));
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 3);
}

TEST_F(Recuperacion, ExisteEnTablaSTTresPerdidasYDaElAviso) {
  // Pattern A counts successful re-opens: the third gives up to the lookup's own message.
  GuionPrueba guion;
  // Abort in the lookup's own dialog, whose title differs from AbrirRecordset's, makes
  // ExisteEnTablaST return false after 3 re-opens and 3 recordset opens.
  guion->EsperarMsgBoxQueContiene(Q("General network error"),
                                  ui::vbAbortRetryIgnore + ui::vbCritical, Q("Aviso al Operador"),
                                  ui::vbAbort);
  DB_Dll& db = AbrirConGuion();
  auto f = GuionFallos::EnlacePerdido(Operacion::AbrirRecordset);
  f.veces = 3;
  Guion().Agregar(f);
  EXPECT_FALSE(
      db.ExisteEnTablaST(Q("CLIENTES"), Q("Luis"), Q("nombre"), nullptr, vb::Variant(8), {}, true));
  EXPECT_EQ(Guion().Llamadas(Operacion::Abrir), 3);
  EXPECT_EQ(Guion().Llamadas(Operacion::AbrirRecordset), 3);
}

// After one re-open and Retry, DatosTabla still returns the codigo of Luis, which is 2 in the
// fixture's data.
TEST_F(Recuperacion, DatosTablaTrasReabrirYReintentar) {
  GuionPrueba guion;
  EsperarEnlacePerdidoEnAbrirRecordset(guion, ui::vbRetry);
  DB_Dll& db = AbrirConGuion();
  Guion().Agregar(GuionFallos::EnlacePerdido(Operacion::AbrirRecordset));
  EXPECT_EQ(db.DatosTabla(Q("CLIENTES"), Q("Luis"), Q("codigo"), Q("nombre"), vb::Variant(8), {},
                          true, false)
                .ToString(),
            Q("2"));
}

// Every block queues exactly one dialog with the same message, buttons and title, so each answer
// is checked on its own. QVERR.LOG then gets one line per answer.
TEST_F(Recuperacion, DialogoDeErroresReintentarIgnorarAbortar) {
  DB_Dll& db = AbrirConGuion();
  // vez is the number of the AbrirRecordset call that fails, counted over the whole script.
  const auto fallar = [&](int vez) {
    Guion().Agregar(GuionFallos::Numero(Operacion::AbrirRecordset, vez, vb::err::AdoErrorSintaxis,
                                        102, Q("42000"), Q("Sintaxis incorrecta")));
  };
  const QString mensaje = Q("Ha ocurrido el Siguiente Error (-2147217900) Sintaxis incorrecta");
  const QString titulo = Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 ");
  const int botones = ui::vbAbortRetryIgnore + ui::vbCritical;
  ado::RecordsetPtr rs;
  QString sql = Q("SELECT * FROM CLIENTES");
  {
    GuionPrueba guion;
    // Call 1 fails, Retry makes call 2, and call 2 succeeds.
    guion->EsperarMsgBox(mensaje, botones, titulo, ui::vbRetry);
    fallar(1);
    db.AbrirRecordset(sql, rs);
    EXPECT_EQ(rs->State(), ado::adStateOpen);  // Retry opened it
  }
  for (int respuesta : {ui::vbIgnore, ui::vbAbort}) {
    GuionPrueba guion;
    guion->EsperarMsgBox(mensaje, botones, titulo, respuesta);
    // Aims at the next call: after the Retry block the count is 2, so call 3 fails with Ignore;
    // then call 4 fails with Abort. Neither answer opens the recordset, and the total is 4 calls.
    fallar(Guion().Llamadas(Operacion::AbrirRecordset) + 1);
    db.AbrirRecordset(sql, rs);
    EXPECT_EQ(rs->State(), ado::adStateClosed);
  }
  EXPECT_EQ(Guion().Llamadas(Operacion::AbrirRecordset), 4);
  // The log lies in the fixture's folder, and one line per dialog answer gives exactly 3 lines,
  // each ending with the answer's Spanish word.
  const auto lineas = vb::LeerLineas(Carpeta() + Q("/QVERR.LOG"));
  ASSERT_TRUE(lineas.has_value());
  ASSERT_EQ(lineas->size(), 3);
  EXPECT_TRUE(lineas->at(0).endsWith(Q(" Rutina: - AbrirRecordset Mensaje ") + mensaje +
                                     Q(" Respondió : Reintentar")));
  EXPECT_TRUE(lineas->at(1).endsWith(Q("Respondió : Ignorar")));
  EXPECT_TRUE(lineas->at(2).endsWith(Q("Respondió : Abortar")));
}

TEST_F(Recuperacion, ReintentaConectarConOtroErrorPreguntaComoAbrirRecordset) {
  GuionPrueba guion;
  // 0x80040E4D read as a signed 32-bit number is -2147217843, which is the text the message must
  // contain.
  guion->EsperarMsgBoxQueContiene(Q("(-2147217843)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 "),
                                  ui::vbIgnore);
  DB_Dll& db = AbrirConGuion();
  // Only the first open fails, so the second ReintentaConectar succeeds without any dialog.
  Guion().Agregar(GuionFallos::Numero(Operacion::Abrir, 1, vb::err::Hr(0x80040E4D), 18456,
                                      Q("28000"), Q("Login failed")));
  db.ReintentaConectar();
  EXPECT_TRUE(db.gOpenFlag);  // Ignore went on to the last step

  // The failed open left it closed: the next attempt goes straight from the close to the open.
  EXPECT_EQ(db.gCnn->State(), ado::adStateClosed);
  db.ReintentaConectar();
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gCnn->State(), ado::adStateOpen);
}

// The global script is installed before Abrir because the connection is created inside it, and
// removed right after so later instances run without it.
TEST_F(Recuperacion, ObjetoAbiertoSeCierraUnaSolaVez) {
  {
    GuionPrueba guion;
    auto g = std::make_shared<GuionFallos>();
    g->Agregar(GuionFallos::ObjetoAbierto(1));
    ado::InstalarGuionGlobal(g);
    DB_Dll& db = Abrir("ana");
    ado::InstalarGuionGlobal(nullptr);
    EXPECT_TRUE(db.gOpenFlag);
    // One object-open failure leads to one close and a second open, which succeeds.
    EXPECT_EQ(g->Llamadas(Operacion::Abrir), 2);
    EXPECT_EQ(g->Llamadas(Operacion::Cerrar), 1);
  }
  // With 2 failures the single automatic close is already spent, so the instance stays shut. The
  // standard message appears only when muestraError is true, and ReiniciarInstanciasDB makes Abrir
  // build a fresh instance each round.
  for (bool muestraError : {true, false}) {
    GuionPrueba guion;
    if (muestraError)
      guion->EsperarMsgBox(vb::MensajeEstandar(vb::err::AdoObjetoAbierto), ui::vbOKOnly,
                           ui::TituloAplicacion(), ui::vbOK);
    ReiniciarInstanciasDB();
    auto g = std::make_shared<GuionFallos>();
    auto f = GuionFallos::ObjetoAbierto(1);
    f.veces = 2;
    g->Agregar(f);
    ado::InstalarGuionGlobal(g);
    DB_Dll& db = Abrir(Q("ana"), gDB_Dll(), muestraError);
    ado::InstalarGuionGlobal(nullptr);
    EXPECT_FALSE(db.gOpenFlag);
  }
}

TEST_F(Recuperacion, MensajeDeErrorDeConexionCompletoYSinClave) {
  GuionPrueba guion;
  // The password value in the provider's text is masked as Pwd=****. The rest is compared exactly,
  // CR and CR/LF mix included.
  const QString esperado =
      Q(" Estado de Sql: 28000\rNumero de Error: -2147467259\rDescripcion: Login failed; "
        "Pwd=****;\rCodigo Nativo: 18456\r\r\nNombre de Proceso: prueba_db\r\r\n\r\n"
        "1. Verifique el Usuario, contraseña y base de datos\r\n"
        "2. Verifique el nombre del servidor, quizas necesite agregarle el nombre de la instancia, "
        "por ejemplo : principal\\TARNELO\r\n"
        "3. Verifique si el inicio de sesion para el usuario jefe existe\r\n\r\n\r\n"
        " - Desea Intentarlo Nuevamente??? ");
  // No to the retry question leaves the instance closed.
  guion->EsperarMsgBox(esperado, ui::vbYesNo + ui::vbCritical,
                       Q(" Error de Conexion a Base de Datos"), ui::vbNo);
  // The message names the main instance's server and user, also for another instance.
  gDB_Dll().gServidor = Q("principal");
  gDB_Dll().gUsuario = Q("jefe");
  auto g = std::make_shared<GuionFallos>();
  g->Agregar(GuionFallos::Numero(Operacion::Abrir, 1, vb::err::AdoFalloProveedor, 18456, Q("28000"),
                                 Q("Login failed; Pwd=secreta;")));
  ado::InstalarGuionGlobal(g);
  DB_Dll& db = Abrir(Q("ana"), gDB_DllEstadisticas(), true);
  ado::InstalarGuionGlobal(nullptr);
  EXPECT_FALSE(db.gOpenFlag);
}

}  // namespace
