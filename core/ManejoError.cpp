// The core's error report and its log.

#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

#include "core/ModGlobal.h"
#include "core/RegistroNucleo.h"
#include "db/RegistroErrores.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

QString Mensaje(long numero, const QString& descripcion) {
  // A provider's description may quote the connection string: its password stays hidden.
  return QStringLiteral("Ha ocurrido el Siguiente Error (") + QString::number(numero) +
         QStringLiteral(") ") + ado::OcultarClave(vb::Trim(descripcion));
}

QString TextoRutina(const std::optional<QString>& rutina) {
  return rutina ? QStringLiteral(" - ") + *rutina : QString();
}

int Informar(long numero, const QString& descripcion, const QString& origen,
             std::optional<int> botones, const std::optional<QString>& rutina) {
  // Opened before anything else and held while the operator reads the dialog, as the suite's
  // other programs expect of this log.
  RegistroAbierto registro(RutaRegistroErrores());
  if (numero == 0) return 0;
  const QString rutinaTexto = TextoRutina(rutina);
  const QString mensaje = Mensaje(numero, descripcion);
  const int respuesta =
      ui::MsgBox(mensaje, botones.value_or(ui::vbAbortRetryIgnore + ui::vbCritical),
                 origen + rutinaTexto + QStringLiteral(" Aviso al operador!!! - 2 "));
  registro.Anexar(db::LineaRegistroErrores(vb::Now(), rutinaTexto, mensaje, respuesta));
  return respuesta;
}

}  // namespace

RegistroAbierto::RegistroAbierto(const QString& ruta) {
  QString motivo;
  fd_ = vb::AbrirArchivoCompartido(ruta, vb::Apertura::Anexar, &motivo);
  // The report goes on without its line; the refusal is said where it cannot hold the dialog up.
  if (fd_ < 0) qWarning("No se anota el error en %s: %s", qPrintable(ruta), qPrintable(motivo));
}

RegistroAbierto::~RegistroAbierto() {
  if (fd_ >= 0) ::close(fd_);
}

bool RegistroAbierto::Anexar(const QString& linea) {
  if (fd_ < 0) return false;
  return vb::EscribirTodo(fd_, vb::A1252(linea) + QByteArrayLiteral("\r\n"));
}

QString RutaRegistroErrores() {
  QString carpeta = vb::Trim(qEnvironmentVariable("TEMP"));
  if (carpeta.isEmpty()) carpeta = tarnelo::gSistema().CarpetaSistema();
  carpeta = tarnelo::gUtil().RutaConBarra(carpeta);
  if (!carpeta.endsWith(u'/')) carpeta += u'/';
  return carpeta + QStringLiteral("QVERR.LOG");
}

int ManejoError(const vb::Error& error, std::optional<int> Botones,
                const std::optional<QString>& Rutina) {
  return Informar(error.Number(), error.Description(), error.Source(), Botones, Rutina);
}

int ManejoError(const vb::ErrObject& error, std::optional<int> Botones,
                const std::optional<QString>& Rutina) {
  return Informar(error.Number, error.Description, error.Source, Botones, Rutina);
}

void AnotarEnRegistro(const vb::Error& error, const QString& rutina) {
  RegistroAbierto registro(RutaRegistroErrores());
  registro.Anexar(db::LineaRegistroErrores(vb::Now(), TextoRutina(rutina),
                                           Mensaje(error.Number(), error.Description()), 0));
}

}  // namespace ModGlobal
