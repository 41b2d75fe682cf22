// The checks of a whole definition before a save.

#include <gtest/gtest.h>

#include "wizard/RevisionDefinicion.h"

using namespace asistente;

namespace {
QString Q(const char* s) {
  return QString::fromUtf8(s);
}
}  // namespace

TEST(SQLAvanzado_Valido, LaPrimeraPalabraProhibidaEnSuOrden) {
  struct Caso {
    const char* texto;
    const char* palabra;  // "" when it passes
    int inicio;
  } casos[] = {
      {"SELECT * FROM T WHERE A = 1", "", 0},        {"", "", 0},
      {"drop table t; delete from t", "DELETE", 14},  // DELETE is tested before DROP
      {"SELECT LastUpdated FROM T", "UPDATE", 11},    // inside a longer word as well
      {"x TRUNCATE y UPDATE", "TRUNCATE", 2},        {"Drop", "DROP", 0},
  };
  for (const auto& c : casos) {
    const auto a = SQLAvanzado_Valido(Q(c.texto));
    if (*c.palabra == 0) {
      EXPECT_FALSE(a) << c.texto;
      continue;
    }
    ASSERT_TRUE(a) << c.texto;
    EXPECT_EQ(a->palabra, Q(c.palabra));
    EXPECT_EQ(a->inicioSeleccion, c.inicio) << c.texto;
    EXPECT_EQ(a->largoSeleccion, a->palabra.size());
    EXPECT_EQ(a->mensaje, Q("No está permitido el uso de la sentencia ''") + Q(c.palabra) +
                              Q("'' dentro de las líneas de comando destinadas a la "
                                "Interface!!!\r\nCorríjalo y vuelva a intentarlo."));
  }
}

TEST(FinCondicionValido, SoloLaUltimaFilaYConElMarcadorReal) {
  auto filas = [](std::initializer_list<const char*> logicos) {
    std::vector<FilaFiltro> v;
    for (const char* l : logicos) v.push_back({Q("C"), Q("="), Q("1"), Q(l)});
    return v;
  };
  EXPECT_FALSE(FinCondicionValido({}));
  EXPECT_FALSE(FinCondicionValido(filas({""})));
  EXPECT_FALSE(FinCondicionValido(filas({"(Y)", "(O)", " (fin condición) "})));
  EXPECT_FALSE(FinCondicionValido(filas({"(Fin Condición Y)", "(FIN CONDICIÓN)"})));
  for (const char* malo : {"(Y)", "(O)", "(Fin Condición Y)", "(Fin Condición O)"}) {
    const auto a = FinCondicionValido(filas({"(Fin Condición)", malo}));
    ASSERT_TRUE(a) << malo;
    EXPECT_EQ(a->fila, 2);
    EXPECT_EQ(a->mensaje, Q("La ultima fila del criterio debe contener la clausula (Fin "
                            "Condición), completela y vuelva a intentarlo"));
  }
}

// Rows without a field hold no condition and are not saved: the check reads the last row that
// holds one, whatever empty rows follow it.
TEST(FinCondicionValido, FilasVaciasAlFinalNoOcultanLaUltimaCondicion) {
  const FilaFiltro y{Q("C"), Q("="), Q("1"), Q("(Y)")};
  const FilaFiltro fin{Q("C"), Q("="), Q("1"), kFinCondicion};
  const FilaFiltro vacia{};
  const FilaFiltro sinCampo{Q(" "), Q("="), Q("2"), Q("(O)")};
  const auto a = FinCondicionValido({fin, y, vacia});
  ASSERT_TRUE(a);
  EXPECT_EQ(a->fila, 2);
  EXPECT_TRUE(FinCondicionValido({y, vacia, sinCampo, vacia}));
  EXPECT_FALSE(FinCondicionValido({y, fin, vacia, vacia}));
  EXPECT_FALSE(FinCondicionValido({vacia, sinCampo}));
}
