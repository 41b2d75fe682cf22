#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "wizard/EstadoAsistente.h"

using namespace asistente;

namespace {

// Where the window stands before the command.
enum class Inicio {
  Reiniciado,      // after a reset
  NombreNuevo,     // a name not stored, accepted
  Cargada,         // a stored definition loaded under its name
  BorradoCortado,  // a stored definition, with delete mode left over by an interrupted delete
};

EstadoAsistente Desde(Inicio inicio) {
  EstadoAsistente e;
  e.Reiniciado();
  e.PasosReiniciados();
  ResultadoNombre nombre;
  switch (inicio) {
    case Inicio::Reiniciado:
      break;
    case Inicio::NombreNuevo:
      e.NombreBuscado(nombre);
      e.NombreAceptado(nombre);
      break;
    case Inicio::Cargada:
    case Inicio::BorradoCortado:
      // As the name box drives a load: modes, the load ending in browse state, then edit.
      nombre.existe = true;
      e.NombreBuscado(nombre);
      e.Cargando();
      e.DetalleOn(false);
      e.DetalleOn(true);
      e.NombreAceptado(nombre);
      if (inicio == Inicio::BorradoCortado) e.modos.bBorrar = true;
      break;
  }
  return e;
}

// The state as the operator meets it: the modes, the header's edit state and whether the
// commands on a stored definition are on.
struct Vista {
  bool nuevo, modifica, borrar;
  bool edicion;
  bool almacenada;  // Estado4: delete, report, save and cancel of a loaded definition
  bool operator==(const Vista&) const = default;
};

std::string Texto(const Vista& v) {
  return std::string(v.nuevo ? "N" : "-") + (v.modifica ? "M" : "-") + (v.borrar ? "B" : "-") +
         (v.edicion ? " edit" : " browse") + (v.almacenada ? " stored" : "");
}

Vista Ver(const EstadoAsistente& e) {
  // The toolbar's states move together with the header's state; a mix would enable a command
  // that belongs to the other state.
  const bool edicion = e.Estado(7);
  EXPECT_TRUE(e.Estado(6));
  EXPECT_EQ(e.Estado(1), !edicion);
  EXPECT_EQ(e.Estado(8), !edicion);
  EXPECT_EQ(e.Estado(2), edicion);
  EXPECT_EQ(e.Estado(3), edicion);
  return {e.modos.bNuevo, e.modos.bModifica, e.modos.bBorrar, edicion, e.Estado(4)};
}

}  // namespace

// Each command with its outcome, from where the window stands, leads to the modes and toolbar
// states the window then shows. The GRABAR rows walk the window's order: F9 pressed, the checks
// (which look the name up again), the save, its outcome.
TEST(EstadoAsistente, ComandosYResultados) {
  const ResultadoNombre noGuardado{false, false, false};
  const ResultadoNombre guardado{true, false, false};
  const auto grabar = [](const ResultadoNombre* revisado, bool grabada) {
    return [=](EstadoAsistente& e) {
      e.GrabarPedido();
      if (revisado) e.NombreBuscado(*revisado);  // the checks look the name up again
      e.GrabacionIniciada();
      e.Grabada(grabada);
    };
  };
  const auto borrar = [](bool borrado) {
    return [=](EstadoAsistente& e) {
      e.BorrarConfirmado();
      e.Borrado(borrado);
    };
  };
  struct Caso {
    const char* nombre;
    Inicio inicio;
    std::function<void(EstadoAsistente&)> comando;
    Vista esperada;
  };
  const Caso casos[] = {
      {"reset", Inicio::Reiniciado, [](EstadoAsistente&) {}, {false, false, false, false, false}},
      {"new name accepted",
       Inicio::NombreNuevo,
       [](EstadoAsistente&) {},
       {true, false, false, true, false}},
      {"stored definition loaded",
       Inicio::Cargada,
       [](EstadoAsistente&) {},
       {false, true, false, true, true}},
      {"NUEVO on a loaded definition",
       Inicio::Cargada,
       [](EstadoAsistente& e) { e.Nuevo(); },
       {true, false, false, false, false}},
      {"BORRAR deleted", Inicio::Cargada, borrar(true), {true, false, false, false, false}},
      // Nothing deleted: the window keeps the mode it had and leaves delete mode.
      {"BORRAR not deleted", Inicio::Cargada, borrar(false), {false, true, false, true, true}},
      {"BORRAR not deleted, new name",
       Inicio::NombreNuevo,
       borrar(false),
       {true, false, false, true, false}},
      {"GRABAR saved", Inicio::Cargada, grabar(&guardado, true), {true, false, false, true, true}},
      // A failed save keeps the modes of before F9, not those the checks found: F9 again saves
      // the definition as what it is.
      {"GRABAR failed, name gone meanwhile",
       Inicio::Cargada,
       grabar(&noGuardado, false),
       {false, true, false, true, true}},
      {"GRABAR failed, name stored meanwhile",
       Inicio::NombreNuevo,
       grabar(&guardado, false),
       {true, false, false, true, false}},
      // A save never deletes, and a failed one does not bring delete mode back.
      {"GRABAR after an interrupted delete",
       Inicio::BorradoCortado,
       grabar(nullptr, false),
       {false, true, false, true, true}},
      {"GRABAR saved after an interrupted delete",
       Inicio::BorradoCortado,
       grabar(nullptr, true),
       {true, false, false, true, true}},
      // A definition read only in part must never be saved over the stored one.
      {"load failed",
       Inicio::Reiniciado,
       [&](EstadoAsistente& e) {
         e.NombreBuscado(guardado);
         e.Cargando();
         e.Reiniciado();  // the window resets on a failed load
         e.CargaFallida();
         e.NombreAceptado(guardado);
       },
       {false, false, false, true, false}},
      {"CANCELAR (reset)",
       Inicio::Cargada,
       [](EstadoAsistente& e) { e.Reiniciado(); },
       {false, false, false, false, false}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EstadoAsistente e = Desde(c.inicio);
    c.comando(e);
    const Vista v = Ver(e);
    EXPECT_EQ(v, c.esperada) << Texto(v) << " expected " << Texto(c.esperada);
  }
}

// What a save asks of the store, from the modes and whether the header names the definition that
// was loaded. Catches a name found stored by the check at F9 being saved over as a modification.
TEST(EstadoAsistente, ModoDeGrabacion) {
  struct Caso {
    ModosDefinicion modos;
    bool cargada;
    ModoGrabacion esperado;
  };
  const Caso casos[] = {
      {{false, true, false}, true, ModoGrabacion::Modifica},
      {{false, true, false}, false, ModoGrabacion::Nuevo},
      {{true, false, false}, true, ModoGrabacion::Nuevo},
      {{false, false, true}, true, ModoGrabacion::Borra},
      {{false, false, true}, false, ModoGrabacion::Borra},
      {{false, false, false}, false, ModoGrabacion::Nuevo},
  };
  for (const Caso& c : casos) {
    EstadoAsistente e;
    e.modos = c.modos;
    EXPECT_EQ(e.ModoDeGrabacion(c.cargada), c.esperado)
        << c.modos.bNuevo << c.modos.bModifica << c.modos.bBorrar << " loaded " << c.cargada;
  }
}

// The commands on a stored definition follow the modify mode as it stood at the header's last
// switch: a load turns them on when it ends, not when it starts.
TEST(EstadoAsistente, ComandosDeLaDefinicionGuardadaSiguenAlCambioDeEstado) {
  EstadoAsistente e = Desde(Inicio::Reiniciado);
  e.Cargando();
  EXPECT_FALSE(e.Estado(4));
  e.DetalleOn(false);
  EXPECT_TRUE(e.Estado(4));
  e.Nuevo();
  EXPECT_FALSE(e.Estado(4));
}

// The header's switch tells the controls in the order the toolbar expects, and only the edit
// state enables the header boxes.
TEST(EstadoAsistente, DetalleOnEnOrden) {
  EstadoAsistente e;
  e.modos.bModifica = true;
  EXPECT_EQ(e.DetalleOn(true), (Dibujo{{Senal::Estado6, true},
                                       {Senal::Cabecera, true},
                                       {Senal::Estado8, false},
                                       {Senal::Estado3, true},
                                       {Senal::Estado7, true},
                                       {Senal::Estado2, true},
                                       {Senal::Estado1, false},
                                       {Senal::Estado4, true}}));
  e.modos.bModifica = false;
  EXPECT_EQ(e.DetalleOn(false), (Dibujo{{Senal::Estado6, true},
                                        {Senal::Estado8, true},
                                        {Senal::Estado7, false},
                                        {Senal::Estado2, false},
                                        {Senal::Estado3, false},
                                        {Senal::Estado1, true},
                                        {Senal::Estado4, false}}));
}

// Step buttons, entered from three starting points so that a button an entry leaves alone
// shows. "Terminar" only on the last two steps; the first step leaves it as it was. A predefined
// name offers only "Terminar"; a reset only "Siguiente".
TEST(EstadoAsistente, BotonesDePaso) {
  struct Caso {
    const char* nombre;
    std::function<void(EstadoAsistente&)> entrada;
    int siguiente, anterior, terminar;  // -1: as it was
  };
  const auto paso = [](int p) { return [p](EstadoAsistente& e) { e.PasoMostrado(p); }; };
  const ResultadoNombre predefinido{false, true, false};
  const Caso casos[] = {
      {"step 0", paso(0), 1, 0, -1},
      {"step 1", paso(1), 1, 1, 0},
      {"step 2", paso(2), 1, 1, 0},
      {"step 3", paso(3), 1, 1, 0},
      {"step 4", paso(4), 1, 1, 0},
      {"step 5", paso(5), 0, 1, 1},
      {"step 6", paso(6), 0, 1, 1},
      {"reset", [](EstadoAsistente& e) { e.PasosReiniciados(); }, 1, 0, 0},
      {"predefined name", [&](EstadoAsistente& e) { e.NombreAceptado(predefinido); }, 0, 0, 1},
      {"other name",
       [](EstadoAsistente& e) {
         e.NombreAceptado({true, false, false});
       },
       -1, -1, -1},
  };
  struct Base {
    const char* nombre;
    std::function<void(EstadoAsistente&)> preparar;
  };
  const Base bases[] = {
      {"as the controls start", [](EstadoAsistente&) {}},  // all on
      {"after a reset", [](EstadoAsistente& e) { e.PasosReiniciados(); }},
      {"after a predefined name", [&](EstadoAsistente& e) { e.NombreAceptado(predefinido); }},
  };
  for (const Caso& c : casos) {
    for (const Base& b : bases) {
      SCOPED_TRACE(std::string(c.nombre) + ", " + b.nombre);
      EstadoAsistente e;
      b.preparar(e);
      const bool s0 = e.Siguiente(), a0 = e.Anterior(), t0 = e.Terminar();
      c.entrada(e);
      EXPECT_EQ(e.Siguiente(), c.siguiente < 0 ? s0 : c.siguiente == 1);
      EXPECT_EQ(e.Anterior(), c.anterior < 0 ? a0 : c.anterior == 1);
      EXPECT_EQ(e.Terminar(), c.terminar < 0 ? t0 : c.terminar == 1);
    }
  }
}

// Where "Siguiente" and "Anterior" lead: advanced mode jumps between the header and the SQL step;
// the last step has no next one and the first no previous one.
TEST(EstadoAsistente, PasosVecinos) {
  struct Caso {
    int actual;
    bool avanzado;
    std::optional<int> siguiente;
    int anterior;
  };
  const Caso casos[] = {
      {0, false, 1, 0}, {3, false, 4, 2}, {5, false, 6, 4}, {6, false, std::nullopt, 5},
      {0, true, 6, 0},  {3, true, 6, 0},  {6, true, 6, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.actual) + (c.avanzado ? " advanced" : ""));
    EXPECT_EQ(EstadoAsistente::PasoSiguiente(c.actual, c.avanzado), c.siguiente);
    EXPECT_EQ(EstadoAsistente::PasoAnterior(c.actual, c.avanzado), c.anterior);
  }
}

// What entering each step does: its buttons drawn once; the focus on its first box, which on the
// equivalence and assignment grids comes before the buttons; the WHERE frame on the filter step
// alone. Nothing outside the seven steps.
TEST(EstadoAsistente, EntradaDePaso) {
  using E = EntradaPaso;
  struct Caso {
    int paso;
    std::optional<E> foco;
    bool focoAntes;
    bool filtro;
  };
  const Caso casos[] = {
      {0, E::FocoCabecera, false, false},    {1, E::FocoEstructura, false, false},
      {2, E::FocoTablas, false, false},      {3, E::FocoEquivalencias, true, false},
      {4, E::FocoAsignaciones, true, false}, {5, std::nullopt, false, true},
      {6, std::nullopt, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso);
    const std::vector<E> e = EstadoAsistente::EntradaDePaso(c.paso);
    std::vector<E> esperada{E::Botones};
    if (c.foco) esperada.insert(c.focoAntes ? esperada.begin() : esperada.end(), *c.foco);
    if (c.filtro) esperada.push_back(E::FiltroAvanzado);
    EXPECT_EQ(e, esperada);
  }
  EXPECT_TRUE(EstadoAsistente::EntradaDePaso(-1).empty());
  EXPECT_TRUE(EstadoAsistente::EntradaDePaso(7).empty());
  EXPECT_TRUE(EstadoAsistente::FiltroAvanzadoVisible(true));
  EXPECT_FALSE(EstadoAsistente::FiltroAvanzadoVisible(false));
}

// What "Siguiente" checks on the step it leaves: the header's first three boxes that are shown
// (never the SQL box), and at least one table on the tables step.
TEST(EstadoAsistente, RevisionAlSalir) {
  const AvisoOperador sinTablas{
      QStringLiteral("La Interface debe Actualizar al menos una de las tablas"), 16,
      QStringLiteral("Aviso al operador")};
  struct Caso {
    const char* nombre;
    int paso;
    std::vector<bool> mostradas;
    int tablas;
    RevisionDePaso esperada;
  };
  const std::vector<bool> todas{true, true, true, true};
  const Caso casos[] = {
      {"header", 0, todas, 0, {{0, 1, 2}, std::nullopt}},
      {"header, separator hidden", 0, {true, true, false, true}, 0, {{0, 1}, std::nullopt}},
      {"tables, none", 2, todas, 0, {{}, sinTablas}},
      {"tables, one", 2, todas, 1, {{}, std::nullopt}},
      {"structure", 1, todas, 0, {{}, std::nullopt}},
      {"filters", 5, todas, 0, {{}, std::nullopt}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(EstadoAsistente::RevisionAlSalir(c.paso, c.mostradas, c.tablas), c.esperada);
  }
}
