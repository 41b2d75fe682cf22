/*
 * Keeps one process-wide viewer in a function-local static and passes each sheet request to it
 * when one is bound.
 */
#include "platform/tarnelo/Planilla.h"

#include <utility>

namespace tarnelo {

namespace {
Planilla::Visor& VisorActual() {
  static Planilla::Visor visor;
  return visor;
}
}  // namespace

Planilla::Visor Planilla::EstablecerVisor(Visor visor) {
  // std::exchange installs the new viewer and returns the old one.
  return std::exchange(VisorActual(), std::move(visor));
}

void Planilla::MostrarPlanilla(const QString& sql, const QString& cadenaConexion,
                               const QString& titulo) const {
  if (VisorActual()) VisorActual()(sql, cadenaConexion, titulo);
}

}  // namespace tarnelo
