#pragma once
// What the wizard puts back on its controls when it starts and whenever it is reset, whatever the
// definition shown before was. No widget here: the window sets its controls to these values, in
// its own order (setting some of them runs their handlers).

#include <cstdint>

namespace asistente {

// No header box is remembered for the name lookup.
inline constexpr int kSinCajaRecordada = -2;

struct Reinicio {
  std::int16_t pagina;  // the page each line editor shows
  int paso;             // the step shown
  bool exporta;         // the direction selected
  bool avanzado;        // advanced mode
  bool edicion;         // the header's edit state (false: browse)
  int cajaRecordada;    // the header box the lookup serves while the reset runs (iTxtFieldsActual)
  bool operator==(const Reinicio&) const = default;
};
// A new definition: the first page of every editor, the first step, an import outside advanced
// mode, the header in browse state and no header box remembered.
Reinicio ValoresDeReinicio();

// The header box the lookup serves once a reset ends: the one the focus is in then, as a click
// there would leave it (`enfocada`: its index, -1 when the focus is in no header box), else none.
// The reset puts the focus in a box that may hold it already, and no focus event then tells the
// lookup which box it serves.
int CajaRecordadaAlReiniciar(int enfocada);

// The direction option (OptExporta) that stands for `exporta`: 0 export, 1 import.
int OpcionDireccion(bool exporta);

}  // namespace asistente
