// A handler's drawing in parts: the window gets each part before the handler goes on, so what the
// handler does between two parts (a message box) comes after the first part is drawn.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/Partes.h"

namespace {

using Dibujo = std::vector<int>;

// Notes its steps in `hechos`: "a" before the first part, "b" between the parts (where a message
// box would come), "c" after the last; "fin" when its frame goes, however it ends.
using Hechos = std::vector<std::string>;

class Fin {
 public:
  explicit Fin(Hechos& hechos) : hechos_(hechos) {}
  ~Fin() { hechos_.push_back("fin"); }

 private:
  Hechos& hechos_;
};

ui::Partes<Dibujo> Manejador(Hechos& hechos, bool falla) {
  const Fin fin(hechos);
  hechos.push_back("a");
  Dibujo primera{1, 2};
  co_yield std::move(primera);
  hechos.push_back("b");
  if (falla) throw std::runtime_error("fallo");
  co_yield Dibujo(1, 3);
  hechos.push_back("c");
}

TEST(Partes, EachPartComesBeforeTheHandlerGoesOn) {
  Hechos hechos;
  ui::Partes<Dibujo> partes = Manejador(hechos, false);
  EXPECT_EQ(hechos, Hechos{});  // nothing runs before the first part is taken

  ASSERT_TRUE(partes.Siguiente());
  EXPECT_EQ(partes.Parte(), (Dibujo{1, 2}));
  EXPECT_EQ(hechos, Hechos{"a"});
  ASSERT_TRUE(partes.Siguiente());
  EXPECT_EQ(partes.Parte(), Dibujo{3});
  EXPECT_EQ(hechos, (Hechos{"a", "b"}));
  EXPECT_FALSE(partes.Siguiente());
  EXPECT_EQ(hechos, (Hechos{"a", "b", "c", "fin"}));
  EXPECT_FALSE(partes.Siguiente());

  Hechos otra;
  EXPECT_EQ(Manejador(otra, false).Todo(), (Dibujo{1, 2, 3}));
  EXPECT_EQ(otra, (Hechos{"a", "b", "c", "fin"}));
}

TEST(Partes, WhatTheHandlerRaisesComesOutOfSiguienteAfterThePartsBeforeIt) {
  Hechos hechos;
  ui::Partes<Dibujo> partes = Manejador(hechos, true);
  ASSERT_TRUE(partes.Siguiente());
  EXPECT_EQ(partes.Parte(), (Dibujo{1, 2}));
  EXPECT_THROW(partes.Siguiente(), std::runtime_error);
  EXPECT_EQ(hechos, (Hechos{"a", "b", "fin"}));
  EXPECT_FALSE(partes.Siguiente());

  Hechos todo;
  EXPECT_THROW((void)Manejador(todo, true).Todo(), std::runtime_error);
  EXPECT_EQ(todo, (Hechos{"a", "b", "fin"}));
}

TEST(Partes, DroppedUnfinishedTheRestNeverRuns) {
  Hechos hechos;
  {
    ui::Partes<Dibujo> partes = Manejador(hechos, false);
    ASSERT_TRUE(partes.Siguiente());
    ui::Partes<Dibujo> movida = std::move(partes);  // the moved-to answer owns the handler
  }
  EXPECT_EQ(hechos, (Hechos{"a", "fin"}));

  Hechos nunca;
  { ui::Partes<Dibujo> partes = Manejador(nunca, false); }
  EXPECT_EQ(nunca, Hechos{});
}

}  // namespace
