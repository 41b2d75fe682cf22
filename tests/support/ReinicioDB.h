#pragma once
// The database layer's global state put back (see ReinicioPlataforma.h): new shared instances,
// synonyms off, no access dialog bound, no registered-connections file remembered and its readers
// reporting through the utility library's dialog.

#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "db/LBM_Common.h"
#include "tests/support/ReinicioPlataforma.h"

namespace apoyo {

inline void ReiniciarDB() {
  ReiniciarInstanciasDB();
  gConfidencialidad() = false;
  EstablecerFabricaDialogoAcceso({});
  LBM_Common::EstablecerReporteErrorBases({});
  LBM_Common::gRutaBases().clear();
  LBM_Common::gPuertoBase().clear();
  ReiniciarPlataforma();
}

}  // namespace apoyo
