/*
 * Builds the runtime error value and keeps the last one raised in a single process-wide ErrObject.
 * Raise completes an empty description and source, records the error in Err(), and only then
 * throws it, so a handler finds Err() already filled.
 */
#include "platform/vb/Error.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vb {

// what_ is built once, as "75: description" for error 75, so what() returns a pointer valid as
// long as the Error lives.
Error::Error(long numero, QString descripcion, QString origen)
    : numero_(numero),
      descripcion_(std::move(descripcion)),
      origen_(std::move(origen)),
      what_(QStringLiteral("%1: %2").arg(numero_).arg(descripcion_).toStdString()) {}

void ErrObject::Clear() {
  Number = 0;
  Description.clear();
  Source.clear();
}

void ErrObject::Establecer(const Error& e) {
  Number = e.Number();
  Description = e.Description();
  Source = e.Source();
}

ErrObject& Err() {
  static ErrObject err;
  return err;
}

namespace {
QString& nombrePrograma() {
  static QString nombre;
  return nombre;
}
}  // namespace

// Resolved on the first call: the name set, else the application name, else the fixed fallback.
// The result is cached, and setting an empty name makes the next call resolve it again.
const QString& NombrePrograma() {
  QString& n = nombrePrograma();
  if (n.isEmpty()) {
    n = QCoreApplication::applicationName();
    if (n.isEmpty()) n = QStringLiteral("asistente_interfaces");
  }
  return n;
}

void EstablecerNombrePrograma(const QString& nombre) { nombrePrograma() = nombre; }

void Raise(long numero, const QString& origen, const QString& descripcion) {
  // Falls back in order: the given text, the standard message of the number, then the generic
  // application-defined text.
  QString desc = descripcion.isEmpty() ? MensajeEstandar(numero) : descripcion;
  if (desc.isEmpty()) desc = QStringLiteral("Error definido por la aplicación o por el objeto");
  Error e(numero, desc, origen.isEmpty() ? NombrePrograma() : origen);
  Err().Establecer(e);
  throw e;
}

}  // namespace vb
