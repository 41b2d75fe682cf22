#pragma once
// The toolbar's commands without their widgets: which command a button names, the questions and
// messages they show, the order of the checks before a save, and what a save's or a load's
// outcome asks of the window. The window reads its controls, shows what these answer through
// ui::MsgBox and draws.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "wizard/AlmacenInterfaces.h"
#include "wizard/CasillasLineas.h"
#include "wizard/EstadoAsistente.h"
#include "wizard/RevisionDefinicion.h"

namespace asistente {

// ---- Commands ----------------------------------------------------------------------------------

enum class Comando {
  Ninguno,
  Nuevo,
  Borrar,
  Grabar,
  Planilla,
  Consultar,
  Reporte,
  Cerrar,
  Cancelar
};

// The command a toolbar button's key names (case ignored); Ninguno for any other.
Comando ComandoDeBoton(const QString& boton);

// ---- Questions ---------------------------------------------------------------------------------

// BORRAR asks before it deletes; "No" is the default answer.
AvisoOperador PreguntaBaja();
// The automatic definition asks before it replaces the structure and the assignments.
AvisoOperador PreguntaAutomatica(const QStringList& descripcionesSeleccionadas);
// Whether the operator's answer to a question goes on.
bool Confirmada(int respuesta);

// ---- Checks before a save ----------------------------------------------------------------------

// One check of the filter grid: the cell (`fila`, `columna`) validated through its editor, or
// (`finCondicion`) the end marker of the last condition.
struct RevisionFiltro {
  int fila = 0;
  int columna = 0;
  bool finCondicion = false;
  bool operator==(const RevisionFiltro&) const = default;
};
// The checks of a grid of `filas` rows (the heading row 0 included), in order: per row its field
// and operator, then on the last row (not the heading alone) the end marker, then its logical
// operator.
std::vector<RevisionFiltro> RevisionDeFiltros(int filas);

// The advanced SQL text refused: the message, the step that shows its box and the word to select.
struct RechazoSQL {
  AvisoOperador aviso;
  int paso = 0;
  int inicioSeleccion = 0;  // SelStart in the SQL box (from 0)
  int largoSeleccion = 0;
  bool operator==(const RechazoSQL&) const = default;
};
// The text is only checked in advanced mode (`avanzado`); nullopt when it may be saved.
std::optional<RechazoSQL> RechazoSQLAvanzado(bool avanzado, const QString& texto);

// What the window shows for a refused box or line, a refused filter end and the editor of a line's
// step (1 structure, 3 equivalences, 4 assignments).
AvisoOperador AvisoDeRechazo(const QString& mensaje);
AvisoOperador AvisoDeFiltros(const AvisoFinCondicion& a);
TipoEditor EditorDePaso(int paso);

// ---- Save --------------------------------------------------------------------------------------

// Whether the header's name (as typed) names the stored definition the window shows
// (`nombreCargado`, its name as stored; "" when it shows none): both cleaned, as every name.
bool NombraLaCargada(const QString& nombre, const QString& nombreCargado);
// `guardado` (a stored name: the loaded definition's, or one picked from the list of names) when
// the header's name names it, else "": the definition a command then works on exactly.
QString GuardadoNombrado(const QString& nombre, const QString& guardado);

// What a save's outcome asks of the window.
struct TrasGrabacion {
  bool fallo = false;  // nothing written: the window keeps its content
  QString cajaFoco;    // DataField of the header box that takes the focus; "" none
  bool reiniciar = false;
  bool operator==(const TrasGrabacion&) const = default;
};
// A failure was told to the operator by the store already. A written definition resets the
// window, except a delete: the delete command resets it itself.
TrasGrabacion TrasGrabar(const ResultadoGrabacion& r, ModoGrabacion modo);

// ---- Load --------------------------------------------------------------------------------------

// A load that fails resets the window, then tells the operator (OK, the application's title).
AvisoOperador AvisoFalloDeCarga(const QString& mensaje);
// The text of an error met while a loaded definition is shown: its standard message, else its
// description.
QString TextoDeError(long numero, const QString& descripcion);
// An error that ends a load: nullopt for "no current record" (nothing to load), else the message.
std::optional<AvisoOperador> AvisoErrorDeCarga(long numero);

}  // namespace asistente
