// The compact storage of a result: every kind of value comes back as it went in, across the
// storage's blocks, and a copy or a move keeps its own values.

#include "platform/ado/Valores.h"

#include <gtest/gtest.h>

namespace ado {
namespace {

std::vector<vb::Variant> Muestras() {
  return {vb::Variant(),
          vb::Variant::Null(),
          vb::Variant(std::int32_t{-7}),
          vb::Variant(std::int64_t{5000000000}),
          vb::Variant(2.5),
          vb::Variant(vb::Moneda{125000}),
          vb::Variant(QDateTime(QDate(2003, 12, 25), QTime(10, 30, 15, 250))),
          vb::Variant(true),
          vb::Variant(QStringLiteral("Numérico")),
          vb::Variant(QString())};
}

TEST(ValoresCompactos, DevuelveCadaValorComoEntroAunEnMuchosBloques) {
  ValoresCompactos v;
  const std::vector<vb::Variant> m = Muestras();
  const QString largo(300000, u'x');  // longer than a text block
  for (int i = 0; i < 10000; ++i)
    for (const vb::Variant& x : m) v.Agregar(x);
  v.Agregar(vb::Variant(largo));
  ASSERT_EQ(v.size(), 100001u);
  for (std::size_t i = 0; i < 100000; i += 997) EXPECT_EQ(v.Leer(i), m[i % m.size()]) << i;
  EXPECT_EQ(v.Leer(100000).ToString(), largo);
}

TEST(ValoresCompactos, CopiaYMovimientoNoSeMezclan) {
  ValoresCompactos original;
  for (int i = 0; i < 5000; ++i) original.Agregar(vb::Variant(QStringLiteral("fila %1").arg(i)));
  ValoresCompactos copia = original;
  copia.Agregar(vb::Variant(QStringLiteral("solo en la copia")));
  copia.Establecer(0, vb::Variant(QStringLiteral("cambiada")));
  EXPECT_EQ(original.size(), 5000u);
  EXPECT_EQ(original.Leer(0).ToString(), QStringLiteral("fila 0"));
  EXPECT_EQ(copia.Leer(0).ToString(), QStringLiteral("cambiada"));
  EXPECT_EQ(copia.Leer(4999).ToString(), QStringLiteral("fila 4999"));
  EXPECT_EQ(copia.Leer(5000).ToString(), QStringLiteral("solo en la copia"));

  ValoresCompactos movida = std::move(copia);
  EXPECT_EQ(movida.size(), 5001u);
  EXPECT_EQ(copia.size(), 0u);  // NOLINT(bugprone-use-after-move): the moved-from store is empty
  copia.Agregar(vb::Variant(1));
  EXPECT_EQ(copia.Leer(0), vb::Variant(1));
  EXPECT_EQ(movida.Leer(5000).ToString(), QStringLiteral("solo en la copia"));
}

}  // namespace
}  // namespace ado
