#pragma once
// What start-up hands to the lookup service gCons3. The service lives above the core, so the core
// cannot reach it: start-up writes these values here, and the service reads them as its own
// public variables gConnString, gUsarMascarasConsultas and gRutaMascaraConsultas (they are the
// same values: there is one service for the whole run).

#include <QString>

namespace ModGlobal {

struct DatosConsultas {
  QString gConnString;                  // the main connection's string
  bool gUsarMascarasConsultas = false;  // look bare table names up in the query-mask file
  QString gRutaMascaraConsultas;        // full path of the query-mask file
};

// The one instance, created on first use; ReiniciarModulo empties it.
DatosConsultas& ConfiguracionConsultas();

}  // namespace ModGlobal
