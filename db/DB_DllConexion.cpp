// Opening and re-opening the connection, and the recovery of a lost connection that the
// statement and lookup members run.

#include <QCoreApplication>
#include <QFileInfo>

#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "db/SentenciasDB.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/tarnelo/DialogoArchivo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace {

const QString kCR = QStringLiteral("\r");
const QString kCRLF = QStringLiteral("\r\n");

QString NombreEjecutable() {
  const QString ruta = QCoreApplication::applicationFilePath();
  return ruta.isEmpty() ? vb::NombrePrograma() : QFileInfo(ruta).fileName();
}

QString MensajeErrorConexion(const ado::Error& e) {
  const DB_Dll& principal = gDB_Dll();
  return QStringLiteral(" Estado de Sql: ") + e.SQLState + kCR +
         QStringLiteral("Numero de Error: ") +
         QString::number(static_cast<std::int32_t>(e.Number)) + kCR +
         QStringLiteral("Descripcion: ") + ado::OcultarClave(e.Description) + kCR +
         QStringLiteral("Codigo Nativo: ") + QString::number(e.NativeError) + kCR + kCRLF +
         QStringLiteral("Nombre de Proceso: ") + NombreEjecutable() + kCR + kCRLF + kCRLF +
         QStringLiteral("1. Verifique el Usuario, contraseña y base de datos") + kCRLF +
         QStringLiteral(
             "2. Verifique el nombre del servidor, quizas necesite agregarle el nombre "
             "de la instancia, por ejemplo : ") +
         principal.gServidor + QStringLiteral("\\TARNELO") + kCRLF +
         QStringLiteral("3. Verifique si el inicio de sesion para el usuario ") +
         principal.gUsuario + QStringLiteral(" existe") + kCRLF + kCRLF + kCRLF +
         QStringLiteral(" - Desea Intentarlo Nuevamente??? ");
}

int MensajeConexionPerdida() {
  const DB_Dll& principal = gDB_Dll();
  const QString texto =
      kCRLF + kCRLF + kCRLF + QStringLiteral("Se perdio la conexion con la base de datos ") +
      principal.gDBName + kCRLF + QStringLiteral(" Servidor ") + principal.gServidor + kCRLF +
      kCRLF + QStringLiteral("Elija SI para reintentar conectarse") + kCRLF +
      QStringLiteral("Elija NO para cerrar la aplicacion") + kCRLF + kCRLF + kCRLF;
  return ui::MsgBox(texto, ui::vbYesNo + ui::vbCritical, QStringLiteral("AVISO AL OPERADOR"));
}

bool LeerComoBooleano(const vb::Variant& v) {
  try {
    return !v.IsNull() && v.ToBool();
  } catch (const vb::Error&) {
    return false;
  }
}

void CerrarSinError(ado::Connection& c) {
  try {
    c.Close();
  } catch (const vb::Error&) {
  }
}

}  // namespace

// A '#' in gServidor marks Oracle, and then the Oracle string is built from gDBName, user and
// password alone, so gServidor does not reach it. Any other server gets a SQL Server string with
// gExtended. EntregarAlDialogoAcceso adds the '#' when Oracle is chosen, which keeps this test and
// the chosen platform in step.
void DB_Dll::ConstruirCadenaConexion() {
  if (gServidor.contains(QLatin1Char('#')))
    gConnString = db::CadenaOracle(gDBName, gUsuario, gUserPassWord);
  else
    gConnString = db::CadenaSqlServer(gDB_Dll().pSQLOLEDB(), gServidor, gDBName, gUsuario,
                                      gUserPassWord, gExtended);
}

// Returns false and clears gOpenFlag when no dialog can be created or the operator cancels. The
// login fields are overwritten only on acceptance, so a cancel leaves the previous login in place.
bool DB_Dll::EntregarAlDialogoAcceso(bool ocultarAntes) {
  const std::shared_ptr<DialogoAcceso> dialogo = CrearDialogoAcceso();
  if (!dialogo) {
    gOpenFlag = false;
    return false;
  }
  if (ocultarAntes) dialogo->Ocultar();
  // The dialog opens filled with the current login, with platform 0 (SQL Server).
  DatosAcceso datos{gDBName, gServidor, gUsuario, gUserPassWord, 0};
  if (!dialogo->MostrarModal(datos)) {
    gOpenFlag = false;
    return false;
  }
  gOpenFlag = true;
  gDBName = datos.TxtDbName;
  gServidor = datos.TxtServidor;
  gUsuario = datos.TxtUserId;
  gUserPassWord = datos.TxtUserPassword;
  // A platform above 0 means Oracle. The '#' is added only when it is missing, so a second pass
  // through the dialog never produces "##SRV".
  if (datos.CboPlataformaDB > 0) {
    gProveedor = QStringLiteral("OraOLEDB.Oracle.1");
    if (!gServidor.contains(QLatin1Char('#'))) gServidor = QStringLiteral("#") + gServidor;
  } else {
    gProveedor = gDB_Dll().pSQLOLEDB();
  }
  return true;
}

void DB_Dll::OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString,
                             bool ValidaAdmin, bool MuestraError) {
  // Limits the close-and-retry for an already open object to one per call, so a second such error
  // goes to the error dialog and cannot loop.
  bool cerradoPorAbierto = false;
  const auto informar = [&](const vb::Error& e) -> int {
    // One object still open from an earlier opening: closed once, and the step runs again.
    if (e.Number() == vb::err::AdoObjetoAbierto && !cerradoPorAbierto) {
      cerradoPorAbierto = true;
      CerrarSinError(Conexion());
      return vb::kRespuestaReintentar;
    }
    // Every failure that is not retried leaves gOpenFlag false, which undoes the first step. With
    // MuestraError off, the failure stays silent.
    gOpenFlag = false;
    if (!MuestraError) return 0;
    ado::Errors& errores = Conexion().Errors();
    // With no provider entries there is nothing for the detailed message, so the description is
    // shown with OK only and no retry follows.
    if (errores.Count() == 0) {
      ui::MsgBox(ado::OcultarClave(e.Description()), ui::vbOKOnly);
      return 0;
    }
    if (ui::MsgBox(MensajeErrorConexion(errores.Item(0)), ui::vbYesNo + ui::vbCritical,
                   QStringLiteral(" Error de Conexion a Base de Datos")) != ui::vbYes)
      return 0;
    // The entries are cleared before the retry, so that Item(0) of a new failure belongs to the
    // repeated open and not to the earlier one.
    errores.Clear();
    if (!EntregarAlDialogoAcceso(true)) return 0;
    ConstruirCadenaConexion();
    // Retry runs the failed step again, normally the open, with the string rebuilt from the login
    // just typed.
    return vb::kRespuestaReintentar;
  };

  vb::EjecutarInformando(
      informar, {
                    [&] {
                      // gOpenFlag is set at the start; informar clears it on any failure that ends
                      // the call.
                      gOpenFlag = true;
                      if (gProveedor.isEmpty()) gProveedor = QStringLiteral("SQLOLEDB");
                    },
                    [&] {
                      if (vb::Trim(ConnString).isEmpty())
                        ConstruirCadenaConexion();
                      else
                        gConnString = ConnString;
                    },
                    [&] {
                      // When the operator cancels here, EntregarAlDialogoAcceso has already
                      // cleared gOpenFlag, and the procedure ends before any open.
                      if (!PideParametrosSQL) return;
                      if (!EntregarAlDialogoAcceso(false)) vb::SalirProcedimiento();
                      ConstruirCadenaConexion();
                    },
                    [&] {
                      ado::Connection& c = Conexion();
                      // The cursor location is set before Open so that it applies to this
                      // connection.
                      c.SetCursorLocation(lCursor);
                      c.Open(gConnString, {}, {}, -1);
                    },
                    [&] {
                      // Without admin validation every user counts as administrator, and the
                      // database and table steps are skipped.
                      if (!ValidaAdmin) {
                        gEsAdmin = true;
                        vb::SalirProcedimiento();
                      }
                      // With a blank database name, neither the default database nor the admin
                      // lookup runs, so gEsAdmin keeps whatever value it had.
                      if (vb::Trim(gDBName).isEmpty()) vb::SalirProcedimiento();
                      // Oracle has no catalogs (gDBName is its data source), and a driver may
                      // refuse the attribute: the login would end in the error dialog.
                      if (!EsOracle(false)) Conexion().SetDefaultDatabase(gDBName);
                    },
                    [&] {
                      // With no TA_USUARIOS table, gEsAdmin is left unchanged.
                      if (!gDB_Dll().ExisteTablaDB(QStringLiteral("TA_USUARIOS"))) return;
                      if (!MuestraError) {
                        gEsAdmin = true;
                        return;
                      }
                      const vb::Variant admin = DatosTabla(
                          QStringLiteral("ta_usuarios"), gUsuario, QStringLiteral("Administrador"),
                          QStringLiteral("nombre"), db::kTipoTexto, {}, true, false);
                      // Only a value of 1 grants admin. A null value becomes Val("") = 0, so "1"
                      // makes the user an administrator while "2" or null do not.
                      gEsAdmin = vb::Val(admin.IsNull() ? QString() : admin.ToString()) == 1;
                    },
                });
}

void DB_Dll::ReintentaConectar() {
  const auto informar = [&](const vb::Error& e) -> int {
    // Already closed: nothing to close, go on to the open.
    if (e.Number() == vb::err::AdoObjetoCerrado) return vb::kRespuestaIgnorar;
    // A provider failure ends without a dialog. Other errors go to the Abort/Retry/Ignore dialog,
    // and an Ignore on a failed open still reaches the last step and sets gOpenFlag; that is why
    // RecuperarConexion checks State.
    gOpenFlag = false;
    if (e.Number() == vb::err::AdoFalloProveedor) return 0;
    return TratamientoErrores(e, std::nullopt, QStringLiteral("AbrirRecordset"));
  };
  vb::EjecutarInformando(informar, {
                                       [&] { gOpenFlag = false; },
                                       [&] { Conexion().SetCommandTimeout(90); },
                                       [&] { Conexion().Close(); },
                                       [&] {
                                         ado::Connection& c = Conexion();
                                         const QString cadena = c.ConnectionString();
                                         // This instance's own login: the statistics
                                         // connection need not share the main one's.
                                         c.Open(cadena, gUsuario, gUserPassWord, -1);
                                       },
                                       [&] { gOpenFlag = true; },
                                   });
}

void DB_Dll::OpenLocalADODB(const QString& ConnString, const QString& CadenaID,
                            const QString& CadenaPWD) {
  QString cadena;
  bool claveGuardadaProbada = false;

  // False when the operator cancelled the file dialog.
  const auto elegirArchivo = [&]() -> bool {
    // The file dialog is created on first use and reused afterwards; title and filter are set
    // again on each call.
    if (!CmdDlg) CmdDlg = std::make_shared<tarnelo::DialogoArchivo>();
    CmdDlg->Titulo = QStringLiteral("Buscar Base de Datos");
    CmdDlg->Filtro = QStringLiteral("Base de Datos de Microsoft Access |*.MDB");
    CmdDlg->MostrarAbrir();
    // gDBName is overwritten before the cancel is checked.
    gDBName = CmdDlg->NombreArchivo;
    return !CmdDlg->Cancelado;
  };

  const std::vector<vb::Paso> pasos = {
      [&] {
        // The file dialog appears only when no database name is set, and a cancel there ends the
        // procedure.
        if (vb::Trim(gDBName).isEmpty() && !elegirArchivo()) vb::SalirProcedimiento();
      },
      [&] {
        cadena = !ConnString.isEmpty() ? ConnString
                                       : db::CadenaAccess(gProveedor, gDBName, CadenaID, gUsuario,
                                                          CadenaPWD, gUserPassWord, gExtended);
      },
      [&] {
        Conexion().Open(cadena, {}, {}, -1);
        // gConnString changes only after Open succeeds, so a failed attempt keeps the previous
        // string.
        gConnString = cadena;
      },
  };

  enum class Seguir { Abrir, DesdeElPrincipio, Terminar };
  // Starts as DesdeElPrincipio so that the first pass runs every step.
  Seguir seguir = Seguir::DesdeElPrincipio;
  const auto informar = [&](const vb::Error& e) -> int {
    // Terminar is the default outcome; only the branches below that can go on change it.
    seguir = Seguir::Terminar;
    ado::Errors& errores = Conexion().Errors();
    const QString estado = errores.Count() > 0 ? errores.Item(0).SQLState : QString();
    // For these three states the operator picks another file. Accepting restarts all steps with
    // the new gDBName; cancelling ends the procedure.
    if (estado == u"3024" || estado == u"3051" || estado == u"3044") {
      if (elegirArchivo()) seguir = Seguir::DesdeElPrincipio;
      return 0;
    }
    if (estado == u"3031") {
      QString clausula;
      if (LeerComoBooleano(gIgnoraPassWord)) {
        // The stored password is tried once: asking again could only repeat the refusal.
        if (!claveGuardadaProbada) {
          claveGuardadaProbada = true;
          clausula = QStringLiteral("Jet OLEDB:Database Password=") +
                     ado::ValorEnCadena(gUserPassWord) + QStringLiteral(";");
        }
      } else {
        const QString tecleada =
            ui::InputBox(QStringLiteral("ingrese el password:"), QStringLiteral("Password Access"));
        // Nothing typed (or Cancel) gives up: the refusal would only come back.
        if (!tecleada.isEmpty())
          clausula = QStringLiteral(" Jet OLEDB:Database Password=") +
                     ado::ValorEnCadena(tecleada) + QStringLiteral(";");
      }
      // An empty clause means the stored password was already tried or nothing was typed, so this
      // falls through to the message and ends.
      if (!clausula.isEmpty()) {
        cadena += clausula;
        seguir = Seguir::Abrir;
        return 0;
      }
    }
    // Any other error shows its number and its description with the password hidden, then ends the
    // procedure.
    ui::MsgBox(QString::number(static_cast<std::int32_t>(e.Number())) + QStringLiteral("  ") +
                   ado::OcultarClave(e.Description()),
               ui::vbCritical);
    return 0;
  };

  // Each pass runs either the whole list or the open alone, and each error in a pass decides
  // whether another pass follows.
  while (seguir != Seguir::Terminar) {
    const bool desdeElPrincipio = seguir == Seguir::DesdeElPrincipio;
    seguir = Seguir::Terminar;
    const std::vector<vb::Paso> tramo =
        desdeElPrincipio ? pasos : std::vector<vb::Paso>{pasos.back()};
    vb::EjecutarInformando(informar, tramo);
  }
}

// c is the caller's counter, carried across its retries, and true tells the caller to repeat its
// step. AbrirRecordset starts at 2, so its first reconnect gives ++c = 3 and no repeat;
// EjecutarSentencia starts at 0 and repeats after its first two reconnects. With Patron::B, failed
// reconnects retry silently while ++c < 3, and after that every failure asks the operator. With
// Patron::A, each failure inside the loop asks the operator.
bool DB_Dll::RecuperarConexion(int& c, Patron patron) {
  const auto repetir = [this] {
    // An Ignore in the re-open's error dialog sets the open flag on a closed connection: no
    // repeat then (it would fail with no provider entry), and the entries stay, so that a caller
    // that reads Errors sees the failure.
    if (Conexion().State() != ado::adStateOpen) return false;
    // The lost link's entries belong to the dropped session: a repeat that succeeds must not
    // look failed to a caller that reads Errors.
    Conexion().Errors().Clear();
    return true;
  };
  ReintentaConectar();
  if (gOpenFlag) return ++c < 3 && repetir();
  for (;;) {
    ReintentaConectar();
    if (gOpenFlag) {
      if (patron == Patron::A) return ++c < 3 && repetir();
      return repetir();
    }
    if (patron == Patron::B && ++c < 3) continue;
    // Yes loops back to another reconnect; any other answer ends the application.
    if (MensajeConexionPerdida() != ui::vbYes) ui::End();
  }
}
