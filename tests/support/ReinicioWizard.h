#pragma once
// The wizard's global state put back (see ReinicioPlataforma.h): reports opened by the desktop,
// the filter table's key asked per connection.

#include "tests/support/ReinicioLookup.h"
#include "wizard/AlmacenInterfaces.h"
#include "wizard/ReporteInterface.h"

namespace apoyo {

inline void ReiniciarWizard() {
  asistente::EstablecerAbridorReportes({});
  asistente::OlvidarFiltrosConClave();
  ReiniciarLookup();
}

}  // namespace apoyo
