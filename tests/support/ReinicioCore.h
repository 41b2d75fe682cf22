#pragma once
// The core's global state put back (see ReinicioPlataforma.h): the module's globals and the
// executable's own name.

#include "core/ModGlobal.h"
#include "tests/support/ReinicioDB.h"

namespace apoyo {

inline void ReiniciarCore() {
  ModGlobal::ReiniciarModulo();
  ModGlobal::EstablecerNombreEjecutable({});
  ReiniciarDB();
}

}  // namespace apoyo
