/*
 * Keeps the wizard's modes, eight toolbar states and three step buttons, and answers each command
 * or outcome with a Dibujo listing every change in the order it was made. Each state change goes
 * through Poner, which stores the value and appends it to the answer, so the window only replays
 * the list. BorrarConfirmado and GrabarPedido keep the modes in antes_ so that Borrado and Grabada
 * can restore them when the delete or save fails.
 */
#include "wizard/EstadoAsistente.h"

#include <algorithm>

#include "platform/ui/Operador.h"

namespace asistente {

namespace {
constexpr int kPasoCabecera = 0;
constexpr int kPasoTablas = 2;
constexpr int kCajasDeCabecera = 3;  // name, file, separator
}  // namespace

// Estado1 to Estado8 are the enum's first eight values, so the default branch indexes barra_ with
// them directly; Cabecera is only reported, never stored.
void EstadoAsistente::Poner(Senal s, bool v, Dibujo& d) {
  switch (s) {
    case Senal::Siguiente:
      siguiente_ = v;
      break;
    case Senal::Anterior:
      anterior_ = v;
      break;
    case Senal::Terminar:
      terminar_ = v;
      break;
    case Senal::Cabecera:
      break;
    default:
      barra_[static_cast<std::size_t>(s)] = v;
      break;
  }
  d.push_back({s, v});
}

// Estado6 is set on in both states; edit and browse turn Estado1, Estado2, Estado3, Estado7 and
// Estado8 to opposite values, and only edit reports Cabecera.
Dibujo EstadoAsistente::DetalleOn(bool Activar) {
  Dibujo d;
  Poner(Senal::Estado6, true, d);
  if (Activar) {
    Poner(Senal::Cabecera, true, d);
    Poner(Senal::Estado8, false, d);
    Poner(Senal::Estado3, true, d);
    Poner(Senal::Estado7, true, d);
    Poner(Senal::Estado2, true, d);
    Poner(Senal::Estado1, false, d);
  } else {
    Poner(Senal::Estado8, true, d);
    Poner(Senal::Estado7, false, d);
    Poner(Senal::Estado2, false, d);
    Poner(Senal::Estado3, false, d);
    Poner(Senal::Estado1, true, d);
  }
  // Deleting, reporting, saving and cancelling a loaded definition need one stored.
  Poner(Senal::Estado4, modos.bModifica, d);
  return d;
}

Dibujo EstadoAsistente::Reiniciado() {
  // The modes are cleared before DetalleOn runs, so Estado4 is reported off.
  modos = {};
  return DetalleOn(false);
}

Dibujo EstadoAsistente::PasosReiniciados() {
  Dibujo d;
  Poner(Senal::Anterior, false, d);
  Poner(Senal::Siguiente, true, d);
  Poner(Senal::Terminar, false, d);
  return d;
}

Dibujo EstadoAsistente::Nuevo() {
  modos = {true, false, false};
  return DetalleOn(false);
}

void EstadoAsistente::BorrarConfirmado() {
  antes_ = modos;
  modos = {false, false, true};
}

Dibujo EstadoAsistente::Borrado(bool borrado) {
  // An empty answer: nothing on screen needs redrawing.
  if (!borrado) {
    // Nothing was deleted: the window keeps the definition and the mode it had.
    modos = {antes_.bNuevo, antes_.bModifica, false};
    return {};
  }
  return Nuevo();
}

void EstadoAsistente::GrabarPedido() {
  antes_ = modos;
}

void EstadoAsistente::GrabacionIniciada() {
  modos.bBorrar = false;
}

ModoGrabacion EstadoAsistente::ModoDeGrabacion(bool cargada) const {
  // Example: modify mode with a header naming another definition (cargada false) and bBorrar false
  // gives Nuevo.
  if (modos.bModifica && cargada) return ModoGrabacion::Modifica;
  return modos.bBorrar ? ModoGrabacion::Borra : ModoGrabacion::Nuevo;
}

void EstadoAsistente::Grabada(bool grabada) {
  if (grabada) {
    // The delete mode cleared by GrabacionIniciada is not brought back from antes_ on failure.
    modos = {true, false, false};
  } else {
    modos.bNuevo = antes_.bNuevo;
    modos.bModifica = antes_.bModifica;
  }
}

void EstadoAsistente::NombreBuscado(const ResultadoNombre& r) {
  // A stored name gives {false, true, false}, an unknown one {true, false, false}.
  modos = {!r.existe, r.existe, false};
}

Dibujo EstadoAsistente::NombreAceptado(const ResultadoNombre& r) {
  Dibujo d = DetalleOn(true);
  if (r.soloTerminar) {
    Poner(Senal::Siguiente, false, d);
    Poner(Senal::Terminar, true, d);
    Poner(Senal::Anterior, false, d);
  }
  return d;
}

void EstadoAsistente::Cargando() {
  modos.bModifica = true;
}

void EstadoAsistente::CargaFallida() {
  modos.bModifica = false;
}

Dibujo EstadoAsistente::PasoMostrado(int paso) {
  Dibujo d;
  // Outside steps 0 to 6 nothing changes.
  if (paso < 0 || paso > kPasoSQL) return d;
  // The last two steps (filters, SQL) finish the definition; the others lead on.
  const bool final = paso >= 5;
  Poner(Senal::Siguiente, !final, d);
  Poner(Senal::Anterior, paso != 0, d);
  // Step 0 leaves Terminar as it is, so a predefined name's Terminar set by NombreAceptado
  // survives; step 5 reports Siguiente off, Anterior on, Terminar on.
  if (paso != 0) Poner(Senal::Terminar, final, d);
  return d;
}

std::optional<int> EstadoAsistente::PasoSiguiente(int actual, bool avanzado) {
  // Advanced mode answers the SQL step even when already on it.
  if (avanzado) return kPasoSQL;
  if (actual == kPasoSQL) return std::nullopt;
  return actual + 1;
}

int EstadoAsistente::PasoAnterior(int actual, bool avanzado) {
  // Steps at or below 0 answer 0 instead of a negative step.
  if (avanzado || actual <= 0) return 0;
  return actual - 1;
}

std::vector<EntradaPaso> EstadoAsistente::EntradaDePaso(int paso) {
  using E = EntradaPaso;
  // The equivalence and assignment grids take the focus before their buttons are drawn.
  static const std::vector<E> kEntradas[kPasoSQL + 1] = {
      {E::Botones, E::FocoCabecera},
      {E::Botones, E::FocoEstructura},
      {E::Botones, E::FocoTablas},
      {E::FocoEquivalencias, E::Botones},
      {E::FocoAsignaciones, E::Botones},
      {E::Botones, E::FiltroAvanzado},
      {E::Botones},
  };
  // The table has one entry per step, so any other value gets an empty list.
  if (paso < 0 || paso > kPasoSQL) return {};
  return kEntradas[paso];
}

RevisionDePaso EstadoAsistente::RevisionAlSalir(int paso, const std::vector<bool>& mostradas,
                                                int tablasElegidas) {
  RevisionDePaso r;
  if (paso == kPasoCabecera) {
    // The count is capped by the vector's size; mostradas {true, false, true, true} yields cajas
    // {0, 2}.
    const int n = std::min(kCajasDeCabecera, static_cast<int>(mostradas.size()));
    for (int i = 0; i < n; ++i)
      if (mostradas[static_cast<std::size_t>(i)]) r.cajas.push_back(i);
  } else if (paso == kPasoTablas && tablasElegidas == 0) {
    // Only the tables step can refuse; other steps return an empty revision.
    r.aviso =
        AvisoOperador{QStringLiteral("La Interface debe Actualizar al menos una de las tablas"),
                      ui::vbCritical, QStringLiteral("Aviso al operador")};
  }
  return r;
}

Dibujo EstadoAsistente::CajaEnfocada(bool conConsulta) {
  Dibujo d;
  Poner(Senal::Estado5, conConsulta, d);
  return d;
}

}  // namespace asistente
