#include <gtest/gtest.h>

#include "wizard/CatalogoTablas.h"
#include "wizard/ModelosPredefinidos.h"
#include "wizard/Paginacion.h"
#include "wizard/SentenciasInterfaces.h"

namespace {

using asistente::Paginacion;

// Box to line, first box of a line, the page's lines and the moves allowed, for the three grids:
// the last page shows the last line the editor can hold.
TEST(Paginacion, AritmeticaDeLasTresGrillas) {
  struct Caso {
    int lineas, tope, campos, pagina, casilla, linea, primeraDeLinea, desde, hasta;
    bool avanza, retrocede;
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
    Paginacion p(static_cast<std::int16_t>(c.lineas), static_cast<std::int16_t>(c.tope),
                 static_cast<std::int16_t>(c.campos));
    p.iPagina = static_cast<std::int16_t>(c.pagina);
    SCOPED_TRACE(testing::Message() << c.lineas << "x" << c.campos << " page " << c.pagina);
    EXPECT_EQ(p.Registro(static_cast<std::int16_t>(c.casilla)), c.linea);
    EXPECT_EQ(p.PrimeraCasilla(c.linea), c.primeraDeLinea);
    EXPECT_EQ(p.PrimerRegistro(), c.desde);
    EXPECT_EQ(p.UltimoRegistro(), c.hasta);
    EXPECT_EQ(p.PuedeAvanzar(), c.avanza);
    EXPECT_EQ(p.PuedeRetroceder(), c.retrocede);
    EXPECT_EQ(p.CasillaTrasRetroceso(), c.focoAtras);
    EXPECT_EQ(p.Etiqueta(), QStringLiteral("Página: ") + QString::number(c.pagina));
  }
}

TEST(Catalogo, ImportacionYExportacion) {
  const auto imp = asistente::CatalogoTablas(false);
  const auto exp = asistente::CatalogoTablas(true);
  ASSERT_EQ(imp.size(), 33u);
  ASSERT_EQ(exp.size(), 39u);
  EXPECT_EQ(imp.back().Descripcion, QStringLiteral("Listas de Precios"));
  EXPECT_EQ(exp.back().Descripcion, QStringLiteral("Datos AFIP - Aplicativo CITI COMPRAS"));
  EXPECT_EQ(exp.back().Tabla, QStringLiteral("VT_AFIP_CITI_Compras"));
  EXPECT_EQ(imp[13].Descripcion, QStringLiteral("Movimientos Directros de Stock"));
  EXPECT_EQ(imp[4].Descripcion, QStringLiteral("Maestro de Artículos"));
  for (std::size_t i = 0; i < imp.size(); ++i) EXPECT_EQ(imp[i].Tabla, exp[i].Tabla);
}

// The statements of the predefined rows: the names as listed (row 5 with its trailing blank,
// row 4 never blank), the default files and the fixed values.
TEST(Predefinidas, SentenciasDeLasSeisFilas) {
  const auto& m = asistente::ModelosPredefinidos();
  ASSERT_EQ(m.size(), 6u);
  EXPECT_EQ(asistente::SentenciaModelo(m[0]),
            QStringLiteral("INSERT INTO V_TA_INTERFACES (NOMBRE,TIPO_ARCHIVO,SEPARADOR,"
                           "NOMBRE_ARCHIVO,CALIFICADOR,EXPORTA,TABLAS_QUE_ACTUALIZA) VALUES "
                           "('Detalle de Ventas - Archivo Universal de Datos','D',';',"
                           "'A:\\VENTAS.TXT','',1,'')"));
  EXPECT_TRUE(m[3].Nombre.startsWith(QStringLiteral("SIFERE")));
  EXPECT_EQ(m[3].Nombre_Archivo, QStringLiteral("A:\\SIFERE.TXT"));
  EXPECT_EQ(m[4].Nombre, QStringLiteral("AFIP (CITI Ventas) - RG 1672/04 "));
  for (int i : {1, 4, 5})
    EXPECT_EQ(m[static_cast<std::size_t>(i)].Nombre_Archivo, QStringLiteral("A:\\DGI.TXT"));
  EXPECT_TRUE(asistente::SentenciaModelo({QStringLiteral("O'Brien"), QStringLiteral("x")})
                  .contains(QStringLiteral("'O''Brien'")));
}

}  // namespace
