#include <gtest/gtest.h>

#include "wizard/ModelosPredefinidos.h"
#include "wizard/SentenciasInterfaces.h"

namespace {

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
