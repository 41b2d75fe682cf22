#pragma once
// The maker's shared objects: one of each, created on first use and kept for the run.

#include "platform/tarnelo/Controles.h"
#include "platform/tarnelo/DialogoArchivo.h"
#include "platform/tarnelo/Entorno.h"
#include "platform/tarnelo/Ini.h"
#include "platform/tarnelo/Planilla.h"
#include "platform/tarnelo/Sistema.h"
#include "platform/tarnelo/Utilidades.h"

namespace tarnelo {

Utilidades& gUtil();
Sistema& gSistema();
Ini& gIni();
Entorno& gEntorno();
Controles& gControles();
Planilla& gPlanilla();

// For tests: the next use of each object creates a fresh one.
void ReiniciarObjetos();

}  // namespace tarnelo
