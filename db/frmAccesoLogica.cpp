#include "db/frmAccesoLogica.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <optional>

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/shell/Shell.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace acceso {

namespace {

// The colour a box takes while it shows its hint.
constexpr long kColorSugerencia = 2;
constexpr int kBotonesPorDefecto = ui::vbAbortRetryIgnore + ui::vbCritical;

const QString kNombreAccesoDirecto = QStringLiteral("Vevez Adazir");

// The main database object's connection, created when a holder dropped it (as the class does).
ado::Connection& ConexionPrincipal() {
  DB_Dll& db = gDB_Dll();
  if (!db.gCnn) db.gCnn = ado::Connection::Crear();
  return *db.gCnn;
}

QString CarpetaProgramaConBarra() {
  return tarnelo::gUtil().RutaConBarra(vb::CarpetaPrograma());
}

QString NombreEjecutable() {
  const QString ruta = QCoreApplication::applicationFilePath();
  return ruta.isEmpty() ? vb::NombrePrograma() : QFileInfo(ruta).fileName();
}

// The number as the runtime's Str writes it: a leading blank for a number that is not negative.
QString ComoStr(long numero) {
  return numero < 0 ? QString::number(numero) : QStringLiteral(" ") + QString::number(numero);
}

// Failures of registering that leave the step and go on with the next one: closing what is not
// open, and the service-start errors of the platform's server tools.
bool SeIgnoraAlRegistrar(long numero) {
  return numero == vb::err::AdoObjetoCerrado || numero == 440 || numero == 1056 ||
         numero == 20480 || numero == vb::err::Hr(0x80070420);
}

}  // namespace

QString Sugerencia(Caja caja) {
  switch (caja) {
    case Caja::TxtUserId:
      return QStringLiteral("Ingrese el usuario");
    case Caja::TxtDbName:
      return QStringLiteral("ingrese el nombre de la base de datos");
    case Caja::TxtServidor:
      return QStringLiteral("ingrese el nombre del servidor e instancia");
    case Caja::TxtUserPassword:
    case Caja::TxtPuerto:
      break;
  }
  return {};
}

QString LogicaAcceso::ValorEntregado(Caja caja) const {
  const QString texto = vista_.Texto(caja);
  const QString sugerencia = Sugerencia(caja);
  return !sugerencia.isEmpty() && texto == sugerencia ? QString() : texto;
}

void LogicaAcceso::MensajeInicial(Caja caja) {
  const QString sugerencia = Sugerencia(caja);
  const QString texto = vista_.Texto(caja);
  if (!vb::Trim(texto).isEmpty() && texto != sugerencia) return;
  vista_.PonerTexto(caja, sugerencia);
  vista_.MarcarSugerencia(caja, ui::ColorWindows(kColorSugerencia),
                          static_cast<int>(vb::Trim(vista_.Texto(caja)).size()));
}

void LogicaAcceso::Form_Load() {
  llenarlist();
  MensajeInicial(Caja::TxtUserId);
  MensajeInicial(Caja::TxtUserPassword);
  MensajeInicial(Caja::TxtDbName);
  MensajeInicial(Caja::TxtServidor);
}

void LogicaAcceso::Txt_Change(Caja caja) {
  MensajeInicial(caja);
}

void LogicaAcceso::TxtUserId_GotFocus() {
  MensajeInicial(Caja::TxtUserId);
}

void LogicaAcceso::llenarlist() {
  mRutaBases = LBM_Common::RutaBasesPrograma();
  vista_.LimpiarLista();
  if (!LBM_Common::ExisteArchivo(mRutaBases)) return;
  if (AbrirYLeerLista() && vista_.CantidadLista() > 0) vista_.SeleccionarEnLista(0);
}

// False when a failure's answer left the routine.
bool LogicaAcceso::AbrirYLeerLista() {
  // The answer to a failing statement: true to run it again, false to go on; nullopt leaves.
  const auto informar = [](const vb::Error& e) -> std::optional<bool> {
    vb::Err().Establecer(e);
    const int respuesta =
        LBM_Common::ReportarErrorBases(e, kBotonesPorDefecto, QStringLiteral("FormLoad"));
    if (respuesta == vb::kRespuestaReintentar) return true;
    if (respuesta == vb::kRespuestaIgnorar) return false;
    return std::nullopt;
  };

  std::optional<LBM_Common::LectorBases> lector;
  while (!lector) {
    try {
      lector.emplace(LBM_Common::RutaBasesPrograma());
    } catch (const vb::Error& e) {
      // Without the file open nothing further can be read: going on is leaving.
      if (informar(e) != true) return false;
    }
  }
  while (!lector->FinArchivo()) {
    for (;;) {
      try {
        lector->LeerRegistro(campos_);
        break;
      } catch (const vb::Error& e) {
        const std::optional<bool> repetir = informar(e);
        if (!repetir) return false;
        if (!*repetir) break;
      }
    }
    if (!vb::Trim(campos_[0]).isEmpty()) vista_.AgregarALista(campos_[0]);
  }
  return true;
}

void LogicaAcceso::DatosBase(const QString& Nombre) {
  if (!LBM_Common::ExisteArchivo(mRutaBases)) return;
  try {
    LBM_Common::LectorBases lector(LBM_Common::RutaBasesPrograma());
    const QString buscado = vb::Trim(Nombre);
    while (!lector.FinArchivo()) {
      lector.LeerRegistro(campos_);
      if (vb::Trim(campos_[0]) != buscado) continue;
      mServidorBase = campos_[4];
      mNombreBase = campos_[1];
      mUsuarioBase = campos_[2];
      mPasswordBase = tarnelo::gUtil().Decodificar(campos_[3]);
      break;
    }
  } catch (const vb::Error& e) {
    vb::Err().Establecer(e);
    tarnelo::gUtil().DialogoError(e);
  }
}

void LogicaAcceso::AsignarDatosBase() {
  DatosBase(vb::Trim(vista_.TextoLista()));
  const qsizetype dosPuntos = mServidorBase.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) {
    mPuerto = mServidorBase.mid(dosPuntos + 1);
    mServidorBase = vb::UCase(vb::Trim(mServidorBase.left(dosPuntos)));
  }
  vista_.PonerTexto(Caja::TxtServidor, mServidorBase);
  vista_.PonerTexto(Caja::TxtUserId, QString());
  vista_.PonerTexto(Caja::TxtUserPassword, QString());
  vista_.PonerTexto(Caja::TxtDbName, mNombreBase);
  vista_.PonerTexto(Caja::TxtPuerto, mPuerto.IsEmpty() ? QString() : mPuerto.ToString());
}

void LogicaAcceso::lstBases_Click() {
  AsignarDatosBase();
}

void LogicaAcceso::lstBases_KeyDown() {
  AsignarDatosBase();
}

void LogicaAcceso::lstBases_DblClick() {
  AsignarDatosBase();
  bcAceptar_Click();
}

void LogicaAcceso::bcAceptar_Click() {
  Aceptar = true;
  vista_.Ocultar();
}

void LogicaAcceso::bcCancelar_Click() {
  Aceptar = false;
  terminar_ = true;
  vista_.Ocultar();
}

bool LogicaAcceso::ExisteBaseDeDatos(const QString& Servidor, const QString& Dbname,
                                     const QString& Usuario, const QString& Password,
                                     const QString& Proveedor) {
  bool resultado = true;
  ado::Connection& conexion = ConexionPrincipal();
  if (gDB_Dll().gOpenFlag) {
    try {
      conexion.Close();
    } catch (const vb::Error& e) {
      // The opener marks the object open before it opens anything: a connection that is not
      // open yet says nothing about whether this one opens.
      if (e.Number() != vb::err::AdoObjetoCerrado) resultado = false;
    }
  }
  const QString cadena = db::CadenaSqlServer(Proveedor, Servidor, Dbname, Usuario, Password, {});
  try {
    conexion.Open(cadena, {}, {}, -1);
  } catch (const vb::Error&) {
    resultado = false;
  }
  if (resultado) {
    try {
      conexion.Close();
    } catch (const vb::Error&) {
      resultado = false;
    }
  }
  return resultado;
}

void LogicaAcceso::CmdRegistrar_Click() {
  enum Paso {
    Clave,
    YaRegistrada,
    PuertoDeLaCaja,
    RecortarCajas,
    RecordarServidor,
    PruebaConvencion,
    CerrarPrincipal,
    PruebaLogin,
    ComprobarLogin,
    Anotar,
    IniciarOdbc,
    CerrarConexion,
    Rellenar,
    Fin
  };
  DB_Dll& principal = gDB_Dll();
  QString clave;
  QString servidorRecordado;

  int paso = Clave;
  while (paso != Fin) {
    try {
      switch (paso) {
        case Clave: {
          QString servidor = vb::UCase(vb::Trim(vista_.Texto(Caja::TxtServidor)));
          const qsizetype dosPuntos = servidor.indexOf(QLatin1Char(':'));
          if (dosPuntos >= 0) servidor = servidor.left(dosPuntos);
          clave =
              vb::UCase(vb::Trim(vista_.Texto(Caja::TxtDbName))) + QStringLiteral(" / ") + servidor;
          break;
        }
        case YaRegistrada:
          mServidorBase.clear();
          DatosBase(clave);
          if (!vb::Trim(mServidorBase).isEmpty()) {
            ui::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "),
                       ui::vbInformation, QStringLiteral("Atencion"));
            return;
          }
          break;
        case PuertoDeLaCaja:
          mPuerto = tarnelo::gUtil().TextoAMoneda(vista_.Texto(Caja::TxtPuerto));
          if (mPuerto.ToMoneda().escalado == 0) mPuerto = vb::Variant(std::int32_t{1433});
          break;
        case RecortarCajas:
          for (Caja caja :
               {Caja::TxtServidor, Caja::TxtUserId, Caja::TxtUserPassword, Caja::TxtDbName})
            vista_.PonerTexto(caja, vb::Trim(vista_.Texto(caja)));
          break;
        case RecordarServidor:
          servidorRecordado = vista_.Texto(Caja::TxtServidor);
          break;
        case PruebaConvencion: {
          const QString base = vb::UCase(vista_.Texto(Caja::TxtDbName));
          if (ExisteBaseDeDatos(vista_.Texto(Caja::TxtServidor), base, base, base,
                                QStringLiteral("SQLOLEDB"))) {
            paso = Anotar;
            continue;
          }
          break;
        }
        case CerrarPrincipal:
          if (principal.gOpenFlag) ConexionPrincipal().Close();
          break;
        case PruebaLogin:
          principal.gServidor = vista_.Texto(Caja::TxtServidor);
          principal.gUsuario = vista_.Texto(Caja::TxtUserId);
          principal.gUserPassWord = vista_.Texto(Caja::TxtUserPassword);
          principal.gDBName = vista_.Texto(Caja::TxtDbName);
          principal.OpenServerADODB(false, ado::adUseClient, QString(), true, true);
          break;
        case ComprobarLogin:
          if (!principal.gOpenFlag) {
            ui::MsgBox(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") +
                           vista_.Texto(Caja::TxtServidor) +
                           QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                       ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
            return;
          }
          break;
        case Anotar: {
          const QString base = vista_.Texto(Caja::TxtDbName);
          LBM_Common::RegistrarBase(clave, base, base, base, vista_.Texto(Caja::TxtServidor),
                                    QString(), false);
          break;
        }
        case IniciarOdbc: {
          const QString odbc = CarpetaProgramaConBarra() + QStringLiteral("ODBC.exe");
          if (QFileInfo(odbc).isFile()) {
            // One argument, never a shell: the typed server cannot become a command.
            const QString argumento = QStringLiteral("Server=") + servidorRecordado +
                                      QStringLiteral(";DB=") + principal.gDBName +
                                      QStringLiteral(";");
            if (shell::IniciarPrograma(odbc, {argumento}) == 0)
              vb::Raise(vb::err::ErrorAccesoRuta, odbc);
          }
          break;
        }
        case CerrarConexion:
          ConexionPrincipal().Close();
          break;
        case Rellenar:
          llenarlist();
          break;
      }
      ++paso;
    } catch (const vb::Error& e) {
      vb::Err().Establecer(e);
      if (SeIgnoraAlRegistrar(e.Number())) {
        ++paso;
        continue;
      }
      ui::MsgBox(QStringLiteral("SQL Server start failed.  ") + QStringLiteral("\r") +
                     QStringLiteral("SQL-DMO error:  ") + ComoStr(e.Number()) +
                     QStringLiteral(" ") + e.Description(),
                 ui::vbOKOnly);
      // Registering goes on with starting the ODBC set-up; a failure from there on goes on with
      // the next step, so that it cannot repeat itself without end.
      paso = paso < IniciarOdbc ? IniciarOdbc : paso + 1;
    }
  }
}

bool LogicaAcceso::EjecutarCmdRegDB(const QString& Archivo, QString& ErrDevuelto) {
  QStringList partes = QProcess::splitCommand(Archivo);
  if (!partes.isEmpty()) {
    QProcess proceso;
    const QString programa = partes.takeFirst();
    proceso.start(programa, partes);
    if (proceso.waitForStarted()) {
      while (proceso.state() != QProcess::NotRunning) {
        proceso.waitForFinished(50);
        ui::DoEvents();
      }
      return true;
    }
  }
  ErrDevuelto = QStringLiteral("Error al ejecutar el comando");
  return false;
}

void LogicaAcceso::CmdLineaComando_Click() {
  const QString programa = CarpetaProgramaConBarra() + NombreEjecutable();
  QString error;
  if (!shell::CrearAccesoDirecto(kNombreAccesoDirecto, programa, {}, programa, &error))
    ui::MsgBox(error, ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
}

}  // namespace acceso
