#pragma once
// The wizard's global state put back (see ReinicioPlataforma.h): reports opened by the desktop.

#include "tests/support/ReinicioLookup.h"
#include "wizard/ReporteInterface.h"

namespace apoyo {

inline void ReiniciarWizard() {
  asistente::EstablecerAbridorReportes({});
  ReiniciarLookup();
}

}  // namespace apoyo
