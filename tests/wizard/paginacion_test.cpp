/*
 * Checks Paginacion's arithmetic against a table of cases, for a 6-line, 4-box editor capped at
 * 600 lines and an 8-line, 5-box one capped at 800: box to line and back, the page's line range,
 * the allowed moves and the focus box.
 */
#include <gtest/gtest.h>

#include "wizard/Paginacion.h"

namespace {

using asistente::Paginacion;

// Box to line, first box of a line, the page's lines and the moves allowed, for the three grids:
// the last page shows the last line the editor can hold.
TEST(Paginacion, AritmeticaDeLasTresGrillas) {
  struct Caso {
    // Each case gives the editor's shape, the page set, a box with its expected line and that
    // line's first box, then the page's first and last lines.
    int lineas, tope, campos, pagina, casilla, linea, primeraDeLinea, desde, hasta;
    bool avanza, retrocede;
    // 20 = 5*4 and 35 = 7*5: the first box of a page's last line in each shape.
    int focoAtras;
  };
  const Caso casos[] = {
      {6, 600, 4, 1, 0, 1, 0, 1, 6, true, false, 20},
      {6, 600, 4, 2, 23, 12, 20, 7, 12, true, true, 20},
      {6, 600, 4, 98, 4, 584, 4, 583, 588, true, true, 20},
      {6, 600, 4, 99, 23, 594, 20, 589, 594, true, true, 20},
      {6, 600, 4, 100, 23, 600, 20, 595, 600, false, true, 20},
      {8, 800, 5, 1, 39, 8, 35, 1, 8, true, false, 35},
      {8, 800, 5, 3, 7, 18, 5, 17, 24, true, true, 35},
      {8, 800, 5, 99, 39, 792, 35, 785, 792, true, true, 35},
      {8, 800, 5, 100, 39, 800, 35, 793, 800, false, true, 35},
  };
  for (const Caso& c : casos) {
    Paginacion p(asistente::FormaEditor{c.lineas, c.campos, c.tope});
    p.iPagina = static_cast<std::int16_t>(c.pagina);
    SCOPED_TRACE(testing::Message() << c.lineas << "x" << c.campos << " page " << c.pagina);
    EXPECT_EQ(p.Registro(static_cast<std::int16_t>(c.casilla)), c.linea);
    EXPECT_EQ(p.PrimeraCasilla(c.linea), c.primeraDeLinea);
    EXPECT_EQ(p.PrimerRegistro(), c.desde);
    EXPECT_EQ(p.UltimoRegistro(), c.hasta);
    // Both ends of the page map back to the same page number.
    EXPECT_EQ(p.forma.Pagina(c.desde), c.pagina);
    EXPECT_EQ(p.forma.Pagina(c.hasta), c.pagina);
    EXPECT_EQ(p.PuedeAvanzar(), c.avanza);
    EXPECT_EQ(p.PuedeRetroceder(), c.retrocede);
    EXPECT_EQ(p.CasillaTrasRetroceso(), c.focoAtras);
    EXPECT_EQ(p.Etiqueta(), QStringLiteral("Página: ") + QString::number(c.pagina));
  }
}

}  // namespace
