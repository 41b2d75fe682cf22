#pragma once
// The global state of the platform layer put back as a fresh program has it: the utility
// library's shared objects and sheet viewer, no fault script for new connections, no program
// folder set. A fixture calls the reset of the layer it tests; each layer's reset runs the ones
// below it.

#include "platform/ado/Fallos.h"
#include "platform/tarnelo/Planilla.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Programa.h"

namespace apoyo {

inline void ReiniciarPlataforma() {
  tarnelo::ReiniciarObjetos();
  tarnelo::Planilla::EstablecerVisor({});
  ado::InstalarGuionGlobal(nullptr);
  vb::EstablecerCarpetaPrograma({});
}

}  // namespace apoyo
