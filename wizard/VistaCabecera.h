#pragma once
// What the header step shows as the operator picks the file's direction, its type, its separator
// and advanced mode, what its boxes do with keys and the lookup, and the help. No widget here: the
// window reads its options, asks, and puts the answer on its controls in the order given.

#include <QString>
#include <optional>
#include <vector>

namespace asistente {

// The caption over the file name box: the file written on export, the file read on import.
QString EtiquetaArchivo(bool exporta);

// ---- File type ---------------------------------------------------------------------------------

// What a file type shows, told in this order: the separators frame, the delimited option's
// caption. The structure step's length column follows the file type and a refused length
// (LongitudesOcultas), laid out by AjusteDeLongitud.
struct VistaTipoArchivo {
  bool separadores = false;
  QString tituloDelimitado;
  bool operator==(const VistaTipoArchivo&) const = default;
};
VistaTipoArchivo VistaDeTipoArchivo(bool anchoFijo);

// A line's type and length boxes on the structure grid (indices into its boxes), line by line.
struct TipoYLongitud {
  int tipo;
  int longitud;
  bool operator==(const TipoYLongitud&) const = default;
};
std::vector<TipoYLongitud> CajasTipoYLongitud();

// Length boxes hidden (a delimited file's, LongitudesOcultas) give their room to the type box
// beside them; shown again, they take it back. What a line's boxes become (the type box resized
// first, then the length box shown or hidden); nullopt when they stay.
struct AjusteLongitud {
  int anchoTipo;
  bool longitudVisible;
  bool operator==(const AjusteLongitud&) const = default;
};
std::optional<AjusteLongitud> AjusteDeLongitud(bool ocultas, bool longitudVisible, int anchoTipo,
                                               int anchoLongitud);

// ---- Separator ---------------------------------------------------------------------------------

// What ticking or clearing "Otro" does, step by step, in order. Ticked: the free box is enabled,
// every standard option cleared (one step each), the box focused. Cleared: the box disabled, a
// standard option selected if none is (OpcionSinOtro), the box emptied.
enum class PasoOtroSeparador {
  HabilitarCaja,
  DeshabilitarCaja,
  DesmarcarOpciones,
  EnfocarCaja,
  ElegirOpcion,
  VaciarCaja,
  DesmarcarOtro,  // "Otro" cleared, which runs its own handler when it was ticked
};
std::vector<PasoOtroSeparador> PasosOtroSeparador(bool otro);
// Picking a standard separator clears "Otro" and then empties the free box.
std::vector<PasoOtroSeparador> PasosOpcionSeparador();
// "Otro" cleared by the operator leaves no option selected: "Tabuladores" is. Cleared by the
// handler of the option just picked, that option stays (nullopt). `marcadas`: each standard
// option's state when the step runs.
std::optional<int> OpcionSinOtro(const std::vector<bool>& marcadas);

// ---- Advanced mode -----------------------------------------------------------------------------

// The header's format controls, in the order advanced mode tells them.
enum class ControlFormato {
  Marco,              // the file type frame
  TiposDeArchivo,     // every file type option
  Separadores,        // every standard separator option
  OtroSeparador,      // "Otro"
  CajaSeparador,      // the free separator box
  Calificador,        // the text qualifier list
  TituloCalificador,  // its caption
};
struct Habilitacion {
  ControlFormato control;
  bool habilitado;
  bool operator==(const Habilitacion&) const = default;
};
// In advanced mode the SQL text reads the data: the file's format is not edited.
std::vector<Habilitacion> FormatoEnAvanzado(bool avanzado);

// ---- The header boxes' keys and lookup ---------------------------------------------------------

// What a key pressed in a header box does. The SQL text box (DataField "SQLAvanzado") takes every
// key as text; elsewhere a navigation key (`navegacion`: Enter, Up, Down) validates the box and
// moves the focus as the key asks only if the box was accepted; any other key does nothing here.
enum class TeclaCabecera { Texto, ValidarYMover };
TeclaCabecera TeclaEnCabecera(const QString& dataField, bool navegacion);

// The right button (`boton` 2; 1 is the left, 4 the middle) asks for a box's lookup.
bool PideConsulta(int boton);
// Only the name box (DataField "Nombre") with a lookup table in its Tag offers the stored names.
bool OfreceConsulta(const QString& dataField, const QString& tag);
// The column the names' lookup hands back.
QString CampoDevueltoConsulta();
// What the lookup's answer does: nothing when it was cancelled (no name returned); a chosen name
// goes into the box, which then handles `tecla` (Enter) as if the operator had typed it.
struct EleccionConsulta {
  QString texto;
  int tecla;
  bool operator==(const EleccionConsulta&) const = default;
};
std::optional<EleccionConsulta> EleccionDeConsulta(const QString& devuelto);

// ---- Help --------------------------------------------------------------------------------------

// Each click on the help icon shows the value functions' help if it was hidden and hides it if it
// was shown; the text is put on it either way.
struct VistaAyuda {
  bool visible;
  QString texto;
  bool operator==(const VistaAyuda&) const = default;
};
VistaAyuda AyudaTrasClic(bool mostrada);
// The functions a value may use, one a line.
QString TextoAyuda();

}  // namespace asistente
