#pragma once
// The checks of a whole definition that need no widget: the lines of the three editors, the words
// the advanced SQL text may not hold, and the end marker of the last filter row.

#include <QString>
#include <optional>
#include <vector>

#include "wizard/Modelo.h"

namespace asistente {

// Where the window takes the operator when a line is refused, and what it tells.
struct RechazoLinea {
  int paso = 0;     // the wizard's step: 1 structure, 3 equivalences, 4 assignments
  int linea = 0;    // the editor's line (from 1)
  int columna = 0;  // the box within the line (from 0)
  QString mensaje;  // shown with style 48 under aviso::kTitulo
};

// The lines that are saved (a key the blank test calls empty, CampoFijo::EnBlanco, leaves a line
// out) against the rules their editors apply to a typed value: each box of each line, in the
// order structure, equivalences, assignments and within a line in the order of its boxes, is
// judged by its column's rule (AvisoDeColumna, a length by the file's type) on what it shows. The
// first refusal found, nullopt when the lines may be saved. A name is refused on the later of its
// lines, as the editor finds it when that line is typed. Nothing in `d` changes.
std::optional<RechazoLinea> RevisarLineas(const DefinicionInterface& d, bool anchoFijo);

// Whether the structure step hides its length column after the check `r` of a file that is
// fixed-width or not: a delimited file hides it, except while the check refuses a length there
// (one its stored column cannot hold), so that the operator can correct it in the box the
// refusal focuses.
bool LongitudesOcultas(bool anchoFijo, const std::optional<RechazoLinea>& r);

// What the window shows and selects when the advanced SQL text is refused.
struct AvisoSQLAvanzado {
  QString palabra;          // "TRUNCATE", "DELETE", "DROP" or "UPDATE"
  QString mensaje;          // shown with style 64 under "Aviso al Usuario"
  int inicioSeleccion = 0;  // SelStart in the SQL box (from 0)
  int largoSeleccion = 0;   // SelLength
};

inline const QString kTituloAvisoUsuario = QStringLiteral("Aviso al Usuario");

// The first forbidden word found (in the order TRUNCATE, DELETE, DROP, UPDATE, as a plain
// substring, case ignored); nullopt when the text may be saved. The text is stored, never run:
// the check keeps an operator from writing a changing statement by mistake.
std::optional<AvisoSQLAvanzado> SQLAvanzado_Valido(const QString& texto);

// What the window shows when the last filter row does not end the condition.
struct AvisoFinCondicion {
  QString mensaje;  // shown with style 16 under "Aviso al operador"
  int fila = 0;     // the grid row (from 1)
};

// The logical operator of the last row that holds a condition (a field) must be empty or
// "(Fin Condición)" (trimmed, case ignored); the rows before it are not looked at. nullopt when
// the rows may be saved.
std::optional<AvisoFinCondicion> FinCondicionValido(const std::vector<FilaFiltro>& filas);

}  // namespace asistente
