#pragma once
// The wizard's state without its widgets: the definition modes, the toolbar's eight states and
// the enabling of the three step buttons. Each command and each outcome the window meets has one
// entry here; the entry changes the state and answers what changed, in the order the controls
// must be told, so that the window only draws the answer.
//
// What the toolbar states govern is written beside the toolbar control (platform/pradvel).

#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "wizard/AlmacenInterfaces.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

// The last step: the advanced mode's free SQL.
inline constexpr int kPasoSQL = 6;

// What an entry changes on screen.
enum class Senal {
  Estado1,
  Estado2,
  Estado3,
  Estado4,
  Estado5,
  Estado6,
  Estado7,
  Estado8,
  Siguiente,  // the step buttons
  Anterior,
  Terminar,
  Cabecera,  // every header box enabled (only ever set, never cleared here)
};

struct Cambio {
  Senal senal;
  bool valor;
  bool operator==(const Cambio&) const = default;
};
using Dibujo = std::vector<Cambio>;

// What entering a step does, in order: its step buttons drawn, the focus put on its first box,
// the filter step's WHERE frame shown as the direction asks (FiltroAvanzadoVisible).
enum class EntradaPaso {
  Botones,
  FocoCabecera,
  FocoEstructura,
  FocoTablas,
  FocoEquivalencias,
  FocoAsignaciones,
  FiltroAvanzado,
};

// A message for the operator: its text, the message box's style and its title.
struct AvisoOperador {
  QString texto;
  int estilo = 0;
  QString titulo;
  bool operator==(const AvisoOperador&) const = default;
};

// What "Siguiente" checks on the step it leaves: the header boxes (by index) validated in order
// up to the first refused, then the refusal the step itself gives.
struct RevisionDePaso {
  std::vector<int> cajas;
  std::optional<AvisoOperador> aviso;
  bool operator==(const RevisionDePaso&) const = default;
};

struct ModosDefinicion {
  bool bNuevo = false;
  bool bModifica = false;
  bool bBorrar = false;
};

class EstadoAsistente {
 public:
  // The modes: new (`bNuevo`), modify (`bModifica`), delete (`bBorrar`, only while a delete
  // runs). The save reads them; only the entries below change them (a test may set them to
  // stage a case).
  ModosDefinicion modos;

  // The toolbar state `Estado<n>`, n from 1 to 8.
  bool Estado(int n) const { return barra_[static_cast<std::size_t>(n - 1)]; }
  bool Siguiente() const { return siguiente_; }
  bool Anterior() const { return anterior_; }
  bool Terminar() const { return terminar_; }

  // ---- The header's browse and edit state ----
  // Edit state (true) or browse state (false); a stored definition loaded enables the commands
  // on it (Estado4) as the modify mode stands now.
  Dibujo DetalleOn(bool Activar);

  // ---- Reset ----
  // The wizard reset: every mode ends and the header is in browse state.
  Dibujo Reiniciado();
  // The reset's step buttons: on the first step, only "Siguiente".
  Dibujo PasosReiniciados();

  // ---- Toolbar commands ----
  // NUEVO, after the reset: new mode, browse state.
  Dibujo Nuevo();
  // BORRAR confirmed, before the delete runs: delete mode alone.
  void BorrarConfirmado();
  // The delete's outcome. Not deleted: the modes it had before, out of delete mode. Deleted
  // (after the reset): new mode, browse state.
  Dibujo Borrado(bool borrado);
  // GRABAR pressed: the modes to keep if the save fails.
  void GrabarPedido();
  // The definition passed its checks and is about to be saved: a save never deletes, whatever an
  // interrupted delete left in the modes.
  void GrabacionIniciada();
  // What a save does in the present modes. A modification only when the header names the
  // definition that was loaded (`cargada`): modify mode alone may come from the check at F9
  // finding a name someone else stored meanwhile, which a new definition must not overwrite.
  // A delete in delete mode; anything else is new (the store refuses a name already taken).
  ModoGrabacion ModoDeGrabacion(bool cargada) const;
  // The save's outcome. Not written: the modes as they were when GRABAR was pressed, so that F9
  // again saves the definition as what it is. Written: new mode (the window resets next).
  void Grabada(bool grabada);

  // ---- The name box and the load ----
  // The name looked up: modify mode when it is stored, new mode otherwise.
  void NombreBuscado(const ResultadoNombre& r);
  // The end of the name's handling: edit state, and after a predefined name only "Terminar".
  Dibujo NombreAceptado(const ResultadoNombre& r);
  // A stored definition is being loaded.
  void Cargando();
  // The load failed and the window was reset: out of modify mode.
  void CargaFallida();

  // ---- Steps and focus ----
  // Step `paso` (0 to 6) entered: its step buttons ("Terminar" untouched on the first step).
  Dibujo PasoMostrado(int paso);
  // The step "Siguiente" leads to from `actual` once `actual` is valid; none on the last step
  // outside advanced mode. Advanced mode leads straight to the SQL step.
  static std::optional<int> PasoSiguiente(int actual, bool avanzado);
  // The step "Anterior" leads to: the previous one, the first in advanced mode.
  static int PasoAnterior(int actual, bool avanzado);
  // What entering step `paso` does, in order (nothing outside the seven steps).
  static std::vector<EntradaPaso> EntradaDePaso(int paso);
  // Only an export reads the rows it writes through a WHERE clause of its own.
  static bool FiltroAvanzadoVisible(bool exporta) { return exporta; }
  // What leaving step `paso` checks. The header step validates its first three boxes, those
  // shown (`mostradas`, by index); the tables step refuses to go on with no table selected.
  static RevisionDePaso RevisionAlSalir(int paso, const std::vector<bool>& mostradas,
                                        int tablasElegidas);
  // A box took the focus: the lookup command follows whether it has a lookup.
  Dibujo CajaEnfocada(bool conConsulta);

 private:
  void Poner(Senal s, bool v, Dibujo& d);

  std::array<bool, 8> barra_{false, false, false, false, false, true, false, false};
  bool siguiente_ = true;
  bool anterior_ = true;
  bool terminar_ = true;
  ModosDefinicion antes_;  // the modes a failed save or delete goes back to
};

}  // namespace asistente
