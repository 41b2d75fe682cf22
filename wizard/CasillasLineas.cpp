#include "wizard/CasillasLineas.h"

namespace asistente {

const FormaEditor& Forma(TipoEditor t) {
  static constexpr std::array<FormaEditor, kEditores.size()> kFormas{kFormaDetalle, kFormaEquiv,
                                                                     kFormaAsign};
  return kFormas[indice(t)];
}

CasillaLinea Casilla(TipoEditor t, int indice, int pagina) {
  const FormaEditor& forma = Forma(t);
  const int columna = indice % forma.cajas;
  CasillaLinea c{ColumnaEstructura{}, forma.Linea(indice, pagina)};
  switch (t) {
    case TipoEditor::Estructura:
      c.columna = static_cast<ColumnaEstructura>(columna);
      break;
    case TipoEditor::Equivalencias:
      c.columna = static_cast<ColumnaEquivalencia>(columna);
      break;
    case TipoEditor::Asignaciones:
      c.columna = static_cast<ColumnaAsignacion>(columna);
      break;
  }
  return c;
}

}  // namespace asistente
