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

// The boxes whose change handling shows the hint; the user box shows it when it gets the focus.
bool CambioMuestraSugerencia(Caja caja) {
  return caja == Caja::TxtDbName || caja == Caja::TxtServidor || caja == Caja::TxtUserPassword;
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
  const QString& texto = Texto(caja);
  const QString sugerencia = Sugerencia(caja);
  return !sugerencia.isEmpty() && texto == sugerencia ? QString() : texto;
}

void LogicaAcceso::PonerTexto(Caja caja, const QString& texto) {
  QString& actual = cajas_[static_cast<std::size_t>(caja)];
  if (actual == texto) return;
  actual = texto;
  dibujo_.push_back(Cambio::PonerTexto(caja, texto));
  if (CambioMuestraSugerencia(caja)) MensajeInicial(caja);
}

QString LogicaAcceso::TextoLista() const {
  return seleccion_ >= 0 && seleccion_ < lista_.size() ? lista_[seleccion_] : QString();
}

void LogicaAcceso::MensajeInicial(Caja caja) {
  const QString sugerencia = Sugerencia(caja);
  const QString texto = Texto(caja);
  if (!vb::Trim(texto).isEmpty() && texto != sugerencia) return;
  PonerTexto(caja, sugerencia);
  dibujo_.push_back(Cambio::MarcarSugerencia(caja, static_cast<int>(vb::Trim(Texto(caja)).size()),
                                             ui::ColorWindows(kColorSugerencia)));
}

Partes LogicaAcceso::Form_Load() {
  Partes lista = llenarlist();
  while (lista.Siguiente()) co_yield std::move(lista.Parte());
  MensajeInicial(Caja::TxtUserId);
  MensajeInicial(Caja::TxtUserPassword);
  MensajeInicial(Caja::TxtDbName);
  MensajeInicial(Caja::TxtServidor);
  co_yield Tomar();
}

Dibujo LogicaAcceso::Txt_Change(Caja caja, const QString& texto) {
  cajas_[static_cast<std::size_t>(caja)] = texto;
  if (CambioMuestraSugerencia(caja)) MensajeInicial(caja);
  return Tomar();
}

Dibujo LogicaAcceso::TxtUserId_GotFocus() {
  MensajeInicial(Caja::TxtUserId);
  return Tomar();
}

Partes LogicaAcceso::llenarlist() {
  mRutaBases = LBM_Common::RutaBasesPrograma();
  lista_.clear();
  seleccion_ = -1;
  dibujo_.push_back(Cambio::Lista(Cambio::Tipo::VaciarLista));
  if (!LBM_Common::ExisteArchivo(mRutaBases)) co_return;

  // The answer to a failing statement, asked over what the list shows so far (each failure below
  // first hands over what was drawn): true to run it again, false to go on; nullopt leaves.
  const auto informar = [](const vb::Error& e) -> std::optional<bool> {
    vb::Err().Establecer(e);
    const int respuesta =
        LBM_Common::ReportarErrorBases(e, kBotonesPorDefecto, QStringLiteral("FormLoad"));
    if (respuesta == vb::kRespuestaReintentar) return true;
    if (respuesta == vb::kRespuestaIgnorar) return false;
    return std::nullopt;
  };

  std::optional<LBM_Common::LectorBases> lector;
  std::optional<vb::Error> fallo;
  while (!lector) {
    try {
      lector.emplace(LBM_Common::RutaBasesPrograma());
    } catch (const vb::Error& e) {
      fallo = e;
    }
    if (!fallo) continue;
    co_yield Tomar();
    // Without the file open nothing further can be read: going on is leaving.
    if (informar(*std::exchange(fallo, std::nullopt)) != true) co_return;
  }
  while (!lector->FinArchivo()) {
    for (;;) {
      try {
        lector->LeerRegistro(campos_);
        break;
      } catch (const vb::Error& e) {
        fallo = e;
      }
      co_yield Tomar();
      const std::optional<bool> repetir = informar(*std::exchange(fallo, std::nullopt));
      if (!repetir) co_return;
      if (!*repetir) break;
    }
    if (!vb::Trim(campos_[0]).isEmpty()) {
      lista_.append(campos_[0]);
      dibujo_.push_back(Cambio::Lista(Cambio::Tipo::AgregarALista, campos_[0]));
    }
  }
  if (lista_.isEmpty()) co_return;
  // The filled list is shown before its first entry is looked up, which may report a failure.
  seleccion_ = 0;
  dibujo_.push_back(Cambio::Lista(Cambio::Tipo::Seleccionar, {}, 0));
  co_yield Tomar();
  AsignarDatosBase();
}

void LogicaAcceso::DatosBase(const QString& Nombre) {
  if (!LBM_Common::ExisteArchivo(mRutaBases)) return;
  try {
    LBM_Common::LectorBases lector(LBM_Common::RutaBasesPrograma());
    const QString buscado = vb::Trim(Nombre);
    while (!lector.FinArchivo()) {
      try {
        lector.LeerRegistro(campos_);
      } catch (const vb::Error& e) {
        // No connection, and told as such when the list was filled: the entries after it are
        // still found.
        if (e.Number() == LBM_Common::kRegistroMalFormado) continue;
        throw;
      }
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
  DatosBase(vb::Trim(TextoLista()));
  const qsizetype dosPuntos = mServidorBase.indexOf(QLatin1Char(':'));
  if (dosPuntos >= 0) {
    mPuerto = mServidorBase.mid(dosPuntos + 1);
    mServidorBase = vb::UCase(vb::Trim(mServidorBase.left(dosPuntos)));
  }
  PonerTexto(Caja::TxtServidor, mServidorBase);
  PonerTexto(Caja::TxtUserId, QString());
  PonerTexto(Caja::TxtUserPassword, QString());
  PonerTexto(Caja::TxtDbName, mNombreBase);
  PonerTexto(Caja::TxtPuerto, mPuerto.IsEmpty() ? QString() : mPuerto.ToString());
}

Dibujo LogicaAcceso::lstBases_Click(int fila) {
  seleccion_ = fila;
  AsignarDatosBase();
  return Tomar();
}

Dibujo LogicaAcceso::lstBases_KeyDown() {
  AsignarDatosBase();
  return Tomar();
}

Dibujo LogicaAcceso::lstBases_DblClick() {
  AsignarDatosBase();
  Aceptar = true;
  dibujo_.push_back(Cambio::OcultarDialogo());
  return Tomar();
}

Dibujo LogicaAcceso::bcAceptar_Click() {
  Aceptar = true;
  dibujo_.push_back(Cambio::OcultarDialogo());
  return Tomar();
}

Dibujo LogicaAcceso::bcCancelar_Click() {
  Aceptar = false;
  terminar_ = true;
  dibujo_.push_back(Cambio::OcultarDialogo());
  return Tomar();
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

Partes LogicaAcceso::CmdRegistrar_Click() {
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
    // What the steps before drew is shown before the next one, which may ask the operator.
    if (!dibujo_.empty()) co_yield Tomar();
    std::optional<vb::Error> fallo;
    try {
      switch (paso) {
        case Clave: {
          QString servidor = vb::UCase(vb::Trim(Texto(Caja::TxtServidor)));
          const qsizetype dosPuntos = servidor.indexOf(QLatin1Char(':'));
          if (dosPuntos >= 0) servidor = servidor.left(dosPuntos);
          clave = vb::UCase(vb::Trim(Texto(Caja::TxtDbName))) + QStringLiteral(" / ") + servidor;
          break;
        }
        case YaRegistrada:
          mServidorBase.clear();
          DatosBase(clave);
          if (!vb::Trim(mServidorBase).isEmpty()) {
            ui::MsgBox(QStringLiteral("La conexion que intenta registrar ya existe "),
                       ui::vbInformation, QStringLiteral("Atencion"));
            paso = Fin;
            continue;
          }
          break;
        case PuertoDeLaCaja:
          mPuerto = tarnelo::gUtil().TextoAMoneda(Texto(Caja::TxtPuerto));
          if (mPuerto.ToMoneda().escalado == 0) mPuerto = vb::Variant(std::int32_t{1433});
          break;
        case RecortarCajas:
          for (Caja caja :
               {Caja::TxtServidor, Caja::TxtUserId, Caja::TxtUserPassword, Caja::TxtDbName})
            PonerTexto(caja, vb::Trim(Texto(caja)));
          break;
        case RecordarServidor:
          servidorRecordado = Texto(Caja::TxtServidor);
          break;
        case PruebaConvencion: {
          const QString base = vb::UCase(Texto(Caja::TxtDbName));
          if (ExisteBaseDeDatos(Texto(Caja::TxtServidor), base, base, base,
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
          principal.gServidor = Texto(Caja::TxtServidor);
          principal.gUsuario = Texto(Caja::TxtUserId);
          principal.gUserPassWord = Texto(Caja::TxtUserPassword);
          principal.gDBName = Texto(Caja::TxtDbName);
          principal.OpenServerADODB(false, ado::adUseClient, QString(), true, true);
          break;
        case ComprobarLogin:
          if (!principal.gOpenFlag) {
            ui::MsgBox(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") +
                           Texto(Caja::TxtServidor) +
                           QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                       ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"));
            paso = Fin;
            continue;
          }
          break;
        case Anotar: {
          const QString base = Texto(Caja::TxtDbName);
          LBM_Common::RegistrarBase(clave, base, base, base, Texto(Caja::TxtServidor), QString(),
                                    false);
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
        case Rellenar: {
          Partes lista = llenarlist();
          while (lista.Siguiente()) co_yield std::move(lista.Parte());
          break;
        }
      }
      ++paso;
    } catch (const vb::Error& e) {
      fallo = e;
    }
    if (!fallo) continue;
    vb::Err().Establecer(*fallo);
    if (SeIgnoraAlRegistrar(fallo->Number())) {
      ++paso;
      continue;
    }
    if (!dibujo_.empty()) co_yield Tomar();
    if (paso == Anotar) {
      // BASES.TXT refused the line: the description names the file and what is wrong with it,
      // which no server start has to do with.
      ui::MsgBox(QStringLiteral("No se pudo registrar la conexion. ") + fallo->Description(),
                 ui::vbExclamation, QStringLiteral("AVISO AL OPERADOR"));
    } else {
      ui::MsgBox(QStringLiteral("SQL Server start failed.  ") + QStringLiteral("\r") +
                     QStringLiteral("SQL-DMO error:  ") + ComoStr(fallo->Number()) +
                     QStringLiteral(" ") + fallo->Description(),
                 ui::vbOKOnly);
    }
    // Registering goes on with starting the ODBC set-up; a failure from there on goes on with
    // the next step, so that it cannot repeat itself without end.
    paso = paso < IniciarOdbc ? IniciarOdbc : paso + 1;
  }
  co_yield Tomar();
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
