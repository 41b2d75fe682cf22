#pragma once
// The three paged line editors and the columns of their lines, in the order of a line's boxes.
// The core is told which box was edited by its editor, column and line; which control shows it
// (and the DataField the suite gives that control) is the window's business.

#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "wizard/Modelo.h"
#include "wizard/Paginacion.h"

namespace asistente {

enum class TipoEditor { Estructura, Equivalencias, Asignaciones };
// The editors in their order, and where each one is in an array of them.
inline constexpr std::array<TipoEditor, 3> kEditores{
    TipoEditor::Estructura, TipoEditor::Equivalencias, TipoEditor::Asignaciones};
constexpr std::size_t indice(TipoEditor t) {
  return static_cast<std::size_t>(t);
}

enum class ColumnaEstructura { Nombre, Tipo, Longitud, Formato };
enum class ColumnaEquivalencia { CampoOrigen, NuevoValor, Campo, Operador, Valor };
enum class ColumnaAsignacion { CampoOrigen, CampoBase, Campo, Operador, Valor };

// A column of one of the editors: its type names the editor (alternatives in TipoEditor's order).
using ColumnaLinea = std::variant<ColumnaEstructura, ColumnaEquivalencia, ColumnaAsignacion>;

// One box of a line editor as the definition sees it.
struct CasillaLinea {
  ColumnaLinea columna;
  int linea = 1;  // from 1
  TipoEditor Editor() const { return static_cast<TipoEditor>(columna.index()); }
  bool operator==(const CasillaLinea&) const = default;
};

const FormaEditor& Forma(TipoEditor t);

// Box `indice` of editor `t`'s grid showing page `pagina`: the column is the box's place in its
// line, the line is the one the page shows there.
CasillaLinea Casilla(TipoEditor t, int indice, int pagina);

// What one box of a line shows: its text and, where the line decides it, whether it takes typing
// (unset: the box stays as it was).
struct VistaCasilla {
  QString texto;
  std::optional<bool> habilitada;
  bool operator==(const VistaCasilla&) const = default;
};
using VistaLinea = std::vector<VistaCasilla>;

// The boxes of line `registro` of an editor's array, in column order; none for a line the array
// does not hold. A structure line without a name (its name EnBlanco, the rule the check and the
// save follow) takes no type, length or format; then a text line takes no format and shows none,
// a date or number line takes one.
VistaLinea VistaDeLinea(const ArregloLineas<TDetalleCampo>& a, int registro);
VistaLinea VistaDeLinea(const ArregloLineas<TEquivalencia>& a, int registro);
VistaLinea VistaDeLinea(const ArregloLineas<TAsignacionCampo>& a, int registro);
// Structure line `registro` as it shows once its name box's text `nombre` is stored (a line the
// array does not hold, as a blank one): the boxes follow the name as the operator edits it, typed
// or pasted, before a key or leaving the box stores it.
VistaLinea VistaConNombre(const ArregloLineas<TDetalleCampo>& a, int registro,
                          const QString& nombre);

}  // namespace asistente
