// What the boxes of one line show, decided without widgets: the structure's rules for which
// boxes take typing, and the trimmed texts of the three editors.

#include <gtest/gtest.h>

#include "tests/wizard/edicion_apoyo.h"
#include "wizard/CasillasLineas.h"

namespace {

using namespace asistente;
using edicion::Q;

TEST(VistaDeLinea, LaEstructuraDecideQueCajasSeEscriben) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    // Type, length and format boxes: -1 keeps the box as it was, 0 disables it, 1 enables it.
    int habilitadas[3];
    const char* formatoMostrado;
  };
  const Caso casos[] = {
      {"CODIGO", "Texto", {1, 1, 0}, ""},  // a text field shows no format and takes none
      {"CODIGO", "TEXTO", {1, 1, 0}, ""},
      {"FECHA", "Fecha", {1, 1, 1}, "DDMMAA"},
      {"IMPORTE", "numérico", {1, 1, 1}, "DDMMAA"},
      {"CUIT", "Cuit", {1, 1, 1}, "DDMMAA"},  // another type: the format follows the name
      {"CODIGO", "", {1, 1, 1}, "DDMMAA"},
      {"", "Fecha", {0, 0, 1}, "DDMMAA"},  // no name: the type still opens the format
      {"", "", {0, 0, 0}, "DDMMAA"},
      {"\xc3\xbf\xc3\xbf", "Cuit", {0, 0, 0}, "DDMMAA"},  // a name of only "ÿ" counts as none
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + "/" + c.tipo);
    ArregloLineas<TDetalleCampo> a(3);
    a[2] = {Q(c.nombre), Q(c.tipo), Q("  10 "), Q("DDMMAA")};
    const VistaLinea v = VistaDeLinea(a, 2);
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0], (VistaCasilla{Q(c.nombre).trimmed(), std::nullopt}));
    EXPECT_EQ(v[2].texto, Q("10"));
    EXPECT_EQ(v[3].texto, Q(c.formatoMostrado));
    for (std::size_t k = 0; k < 3; ++k) {
      const std::optional<bool> esperada =
          c.habilitadas[k] < 0 ? std::nullopt : std::optional<bool>(c.habilitadas[k] == 1);
      EXPECT_EQ(v[k + 1].habilitada, esperada) << "box " << k + 1;
    }
  }
}

// A line the array does not hold shows nothing, so that its boxes keep what the page cleared;
// equivalences and assignments show their five texts trimmed and leave the boxes as they were.
TEST(VistaDeLinea, LineasFueraDelArregloYLasOtrasGrillas) {
  ArregloLineas<TEquivalencia> e(2);
  e[1] = {Q(" A "), Q("B"), Q("C "), Q("="), Q("  v  ")};
  ArregloLineas<TAsignacionCampo> s(2);
  s[1] = {Q("A"), Q(" T.C "), Q("C"), Q("<>"), Q(" 0")};
  EXPECT_TRUE(VistaDeLinea(e, 2).empty());
  EXPECT_TRUE(VistaDeLinea(s, -1).empty());
  EXPECT_TRUE(VistaDeLinea(ArregloLineas<TDetalleCampo>(1), 1).empty());
  const auto textos = [](const VistaLinea& v) {
    QStringList t;
    for (const VistaCasilla& c : v) {
      EXPECT_FALSE(c.habilitada.has_value());
      t << c.texto;
    }
    return t;
  };
  EXPECT_EQ(textos(VistaDeLinea(e, 1)), QStringList({Q("A"), Q("B"), Q("C"), Q("="), Q("v")}));
  EXPECT_EQ(textos(VistaDeLinea(s, 1)), QStringList({Q("A"), Q("T.C"), Q("C"), Q("<>"), Q("0")}));
}

// The boxes of a structure line follow its name box's text as the operator edits it, before it is
// stored: a name in a blank line or a line past the array opens the type and length; a name
// erased, or one of only "ÿ", closes them; the line's stored type still decides the format.
TEST(VistaConNombre, LasCajasSiguenAlNombreEnLaCaja) {
  ArregloLineas<TDetalleCampo> a(3);
  a[2] = {Q("FECHA"), Q("Fecha"), Q("8"), Q("DDMMAAAA")};
  struct Caso {
    int linea;
    const char* nombre;
    int habilitadas[3];  // type, length, format: 0 disabled, 1 enabled
  } casos[] = {
      {1, "NUEVO", {1, 1, 1}}, {3, " NUEVO ", {1, 1, 1}}, {9, "NUEVO", {1, 1, 1}},
      {2, "", {0, 0, 1}},      {2, "   ", {0, 0, 1}},     {1, "\xc3\xbf", {0, 0, 0}},
      {2, "OTRA", {1, 1, 1}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.linea << " " << c.nombre);
    const VistaLinea v = VistaConNombre(a, c.linea, Q(c.nombre));
    ASSERT_EQ(v.size(), 4u);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_EQ(v[k + 1].habilitada, std::optional<bool>(c.habilitadas[k] == 1)) << "box " << k + 1;
  }
  EXPECT_EQ(a[2].Nombre_Campo.Recortado(), Q("FECHA"));  // nothing is stored
}

}  // namespace
