/*
 * Checks the table catalogue for import and for export: the size of each, the descriptions at
 * chosen positions, and that both share their common positions table for table.
 */
#include <gtest/gtest.h>

#include "wizard/CatalogoTablas.h"

namespace {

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
  // The loop runs over the import list's 33 entries, so the export list's first 33 tables must
  // match the import list in order; its 6 extra entries are only checked through the size and the
  // last entry.
  for (std::size_t i = 0; i < imp.size(); ++i) EXPECT_EQ(imp[i].Tabla, exp[i].Tabla);
}

}  // namespace
