#pragma once
// What the header step shows as the operator picks the file's direction, its type, its separator
// and advanced mode. No widget here: the window reads its options, asks, and puts the answer on
// its controls in the order given.

#include <QString>
#include <optional>
#include <vector>

namespace asistente {

// The caption over the file name box: the file written on export, the file read on import.
QString EtiquetaArchivo(bool exporta);

// ---- File type ---------------------------------------------------------------------------------

// What a file type shows, told in this order: the separators frame, the delimited option's
// caption, the head of the structure step's length column.
struct VistaTipoArchivo {
  bool separadores = false;
  QString tituloDelimitado;
  bool tituloLongitud = false;
  bool operator==(const VistaTipoArchivo&) const = default;
};
VistaTipoArchivo VistaDeTipoArchivo(bool delimitado);

// A line's type and length boxes on the structure grid (indices into its boxes), line by line.
struct TipoYLongitud {
  int tipo;
  int longitud;
  bool operator==(const TipoYLongitud&) const = default;
};
std::vector<TipoYLongitud> CajasTipoYLongitud();

// A delimited file has no lengths: its length boxes hide and each type box takes the room of the
// length box beside it; a fixed-width file gives that room back. What a line's boxes become
// (the type box resized first, then the length box shown or hidden); nullopt when they stay.
struct AjusteLongitud {
  int anchoTipo;
  bool longitudVisible;
  bool operator==(const AjusteLongitud&) const = default;
};
std::optional<AjusteLongitud> AjusteDeLongitud(bool delimitado, bool longitudVisible, int anchoTipo,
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
};
std::vector<PasoOtroSeparador> PasosOtroSeparador(bool otro);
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

}  // namespace asistente
