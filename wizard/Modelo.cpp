/*
 * Delegates the model's blank test to the suite utility's EsVacio.
 */
#include "wizard/Modelo.h"

#include "platform/tarnelo/Utilidades.h"

namespace asistente {

bool SinValor(const QString& texto) {
  return tarnelo::Utilidades().EsVacio(texto);
}

}  // namespace asistente
