/*
 * Supplies the values a wizard reset applies, the header box remembered afterwards and the
 * direction option index.
 */
#include "wizard/ReinicioAsistente.h"

namespace asistente {

Reinicio ValoresDeReinicio() {
  return {.pagina = 1,
          .paso = 0,
          .exporta = false,
          .avanzado = false,
          .edicion = false,
          .cajaRecordada = kSinCajaRecordada};
}

int CajaRecordadaAlReiniciar(int enfocada) {
  // Any negative index maps to no box.
  return enfocada >= 0 ? enfocada : kSinCajaRecordada;
}

int OpcionDireccion(bool exporta) {
  return exporta ? 0 : 1;
}

}  // namespace asistente
