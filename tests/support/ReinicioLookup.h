#pragma once
// The lookup layer's global state put back (see ReinicioPlataforma.h): a new lookup service and
// the program's own tree dialog.

#include "lookup/DialogoArbol.h"
#include "lookup/Lib_ClsCons3.h"
#include "tests/support/ReinicioCore.h"

namespace apoyo {

inline void ReiniciarLookup() {
  lookup::ReiniciarCons3();
  lookup::EstablecerFabricaArbol({});
  ReiniciarCore();
}

}  // namespace apoyo
