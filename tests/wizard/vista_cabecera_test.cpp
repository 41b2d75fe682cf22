#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Dimensiones.h"

#include "wizard/VistaCabecera.h"

using namespace asistente;

// The caption of the file box and what each file type shows in the header.
TEST(VistaCabecera, DireccionYTipoDeArchivo) {
  EXPECT_EQ(EtiquetaArchivo(true), QStringLiteral("Nombre del archivo Destino:"));
  EXPECT_EQ(EtiquetaArchivo(false), QStringLiteral("Nombre del archivo Origen:"));
  EXPECT_EQ(VistaDeTipoArchivo(false),
            (VistaTipoArchivo{true, QStringLiteral("&Delimitado por:")}));
  EXPECT_EQ(VistaDeTipoArchivo(true), (VistaTipoArchivo{false, QStringLiteral("&Delimitado")}));
}

// Each structure line's type box and the length box beside it, on all six lines.
TEST(VistaCabecera, CajasTipoYLongitudDeCadaLinea) {
  EXPECT_EQ(CajasTipoYLongitud(),
            (std::vector<TipoYLongitud>{{1, 2}, {5, 6}, {9, 10}, {13, 14}, {17, 18}, {21, 22}}));
}

// The type box takes the length box's room once and gives it back once: a second click on the
// same type must not widen or narrow it again.
TEST(VistaCabecera, AjusteDeLongitud) {
  struct Caso {
    bool ocultas, longitudVisible;
    std::optional<AjusteLongitud> esperado;
  };
  const Caso casos[] = {
      {true, true, AjusteLongitud{150, false}},
      {true, false, std::nullopt},
      {false, false, AjusteLongitud{100, true}},
      {false, true, std::nullopt},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.ocultas ? "to hide" : "to show") +
                 (c.longitudVisible ? ", length shown" : ", length hidden"));
    const int tipo = c.longitudVisible ? 100 : 150;  // a type box beside a length box of 50
    EXPECT_EQ(AjusteDeLongitud(c.ocultas, c.longitudVisible, tipo, 50), c.esperado);
  }
}

// Ticking "Otro" frees the box and clears the options; clearing it falls back to "Tabuladores"
// only when the operator left no option selected (an option just picked stays).
TEST(VistaCabecera, OtroSeparador) {
  using P = PasoOtroSeparador;
  EXPECT_EQ(PasosOtroSeparador(true),
            (std::vector<P>{P::HabilitarCaja, P::DesmarcarOpciones, P::EnfocarCaja}));
  EXPECT_EQ(PasosOtroSeparador(false),
            (std::vector<P>{P::DeshabilitarCaja, P::ElegirOpcion, P::VaciarCaja}));
  // A standard option picked: "Otro" goes before the box is emptied, so that its own handler
  // (which leaves the option just picked) runs first.
  EXPECT_EQ(PasosOpcionSeparador(), (std::vector<P>{P::DesmarcarOtro, P::VaciarCaja}));
  struct Caso {
    std::vector<bool> marcadas;
    std::optional<int> esperada;
  };
  const Caso casos[] = {
      {{false, false, false}, 0},
      {{false, true, false}, std::nullopt},
      {{false, false, true}, std::nullopt},
      {{true, false, false}, std::nullopt},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(OpcionSinOtro(c.marcadas), c.esperada)
        << c.marcadas[0] << c.marcadas[1] << c.marcadas[2];
}

// Advanced mode locks every format control of the header, in the order they are told, and
// clearing it frees them all again.
TEST(VistaCabecera, FormatoEnAvanzado) {
  using C = ControlFormato;
  const C orden[] = {C::Marco,         C::TiposDeArchivo, C::Separadores,      C::OtroSeparador,
                     C::CajaSeparador, C::Calificador,    C::TituloCalificador};
  for (bool avanzado : {true, false}) {
    std::vector<Habilitacion> esperado;
    for (C c : orden) esperado.push_back({c, !avanzado});
    EXPECT_EQ(FormatoEnAvanzado(avanzado), esperado) << avanzado;
  }
}

// Navigation keys validate a header box and move on; the SQL text box keeps them as text, however
// its DataField is written.
TEST(VistaCabecera, TeclaEnCabecera) {
  struct Caso {
    const char* dataField;
    bool navegacion;
    TeclaCabecera esperada;
  };
  const Caso casos[] = {
      {"nombre", true, TeclaCabecera::ValidarYMover},
      {"Nombre_Archivo", true, TeclaCabecera::ValidarYMover},
      {"SEPARADOR", true, TeclaCabecera::ValidarYMover},
      {"nombre", false, TeclaCabecera::Texto},
      {"SQLAvanzado", true, TeclaCabecera::Texto},
      {" sqlavanzado ", true, TeclaCabecera::Texto},
      {"SQLAvanzado", false, TeclaCabecera::Texto},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(TeclaEnCabecera(QString::fromLatin1(c.dataField), c.navegacion), c.esperada)
        << c.dataField << ' ' << c.navegacion;
}

// Only the right button over the name box with a lookup table opens the lookup; a cancelled
// lookup answers nothing, and a chosen name (even a blank one) is entered with Enter.
TEST(VistaCabecera, ConsultaDelNombre) {
  EXPECT_FALSE(PideConsulta(1));
  EXPECT_TRUE(PideConsulta(2));
  EXPECT_FALSE(PideConsulta(4));
  struct Caso {
    const char* dataField;
    const char* tag;
    bool ofrece;
  };
  const Caso casos[] = {
      {"nombre", "MA_INTERFACES", true},
      {" NOMBRE ", "MA_INTERFACES", true},
      {"nombre", "", false},
      {"nombre", "   ", false},
      {"Nombre_Archivo", "MA_INTERFACES", false},
      {"SQLAvanzado", "MA_INTERFACES", false},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(OfreceConsulta(QString::fromLatin1(c.dataField), QString::fromLatin1(c.tag)),
              c.ofrece)
        << c.dataField << " / " << c.tag;
  EXPECT_EQ(CampoDevueltoConsulta(), QStringLiteral("nombre"));
  EXPECT_EQ(EleccionDeConsulta({}), std::nullopt);
  EXPECT_EQ(EleccionDeConsulta(QStringLiteral("STOCK")),
            (EleccionConsulta{QStringLiteral("STOCK"), ui::vbKeyReturn}));
  EXPECT_EQ(EleccionDeConsulta(QStringLiteral(" ")),
            (EleccionConsulta{QStringLiteral(" "), ui::vbKeyReturn}));
}

// The help toggles on each click and always carries the functions, one a line.
TEST(VistaCabecera, Ayuda) {
  EXPECT_EQ(AyudaTrasClic(false), (VistaAyuda{true, TextoAyuda()}));
  EXPECT_EQ(AyudaTrasClic(true), (VistaAyuda{false, TextoAyuda()}));
  const QStringList lineas = TextoAyuda().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lineas.size(), 7);
  EXPECT_EQ(lineas[0], QStringLiteral("FUNCIONES:"));
  const char* funciones[] = {"<DATE> ",     "<TIME> ",    "<NOW> ",
                             "<REGISTRO> ", "<CFG(\")> ", "<<SELECT "};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(lineas[i + 1].startsWith(QString::fromLatin1(funciones[i])))
        << lineas[i + 1].toStdString();
}
