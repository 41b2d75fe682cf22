/*
 * Checks that a width-4 fixed field pads, cuts and trims each input as the table says, and that a
 * line array keeps its filled lines when grown while new lines start blank.
 */
#include <gtest/gtest.h>

#include "wizard/Modelo.h"

using namespace asistente;

// A fixed member pads, cuts and trims the way the stored columns expect.
TEST(CampoFijo, AlineaRellenaYCorta) {
  struct Caso {
    QString entrada;
    QString guardado;
    QString recortado;
  };
  // Worked case: "  a" is stored as "  a " with its leading spaces kept, and trimmed to "a".
  const Caso casos[] = {
      {"", "    ", ""},
      {"ab", "ab  ", "ab"},
      {"  a", "  a ", "a"},
      {"12345", "1234", "1234"},
      {"ñÁé", "ñÁé ", "ñÁé"},
  };
  for (const auto& c : casos) {
    CampoFijo<4> campo;
    campo = c.entrada;
    EXPECT_EQ(campo.Texto(), c.guardado) << c.entrada.toStdString();
    EXPECT_EQ(campo.Recortado(), c.recortado) << c.entrada.toStdString();
  }
}

TEST(ArregloLineas, RedimPreserveConservaYAgregaBlancos) {
  ArregloLineas<TDetalleCampo> a(1);
  EXPECT_EQ(UBound(a), 0);
  // The number given is the last index, not a count: an array of one line has UBound 0, and after
  // RedimPreserve(a, 5) it has indices 0 to 5.
  RedimPreserve(a, 2);
  a[2].Nombre_Campo = "CODIGO";
  RedimPreserve(a, 5);
  EXPECT_EQ(UBound(a), 5);
  EXPECT_EQ(a[2].Nombre_Campo.Recortado(), "CODIGO");
  EXPECT_TRUE(a[5].Nombre_Campo.EnBlanco());
  Redim(a, 1);
  EXPECT_EQ(UBound(a), 1);
  EXPECT_TRUE(a[1].Nombre_Campo.EnBlanco());
}
