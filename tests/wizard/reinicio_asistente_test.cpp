#include <gtest/gtest.h>

#include "wizard/ReinicioAsistente.h"

using namespace asistente;

// A reset starts a new definition from scratch: nothing of a loaded export in advanced mode, seen
// on a later page of a later step, survives it.
TEST(ReinicioAsistente, EmpiezaUnaDefinicionNueva) {
  EXPECT_EQ(ValoresDeReinicio(), (Reinicio{.pagina = 1,
                                           .paso = 0,
                                           .exporta = false,
                                           .avanzado = false,
                                           .edicion = false,
                                           .cajaRecordada = -2}));
  // The reset's direction is the designed one: selecting it changes nothing on a fresh window.
  EXPECT_EQ(OpcionDireccion(ValoresDeReinicio().exporta), 1);
}

// Each direction has its own option.
TEST(ReinicioAsistente, OpcionDireccion) {
  struct Caso {
    bool exporta;
    int opcion;
  };
  for (const Caso& c : {Caso{true, 0}, Caso{false, 1}})
    EXPECT_EQ(OpcionDireccion(c.exporta), c.opcion) << c.exporta;
}
