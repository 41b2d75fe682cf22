// Which of a display-only list's signals are the operator's pick, on a shown window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

#include "platform/ui/EleccionLista.h"

namespace {

// Each way a list over a box may be left or changed, and how many picks it makes. The list holds
// "TEXTO" on its item "Texto", as a type stored in capitals shows: Qt's combo box reports the
// item as activated when its text box loses the focus, which once wrote "Texto" into the line.
TEST(AlElegir, SoloLaEleccionDelOperador) {
  struct Caso {
    const char* camino;
    std::function<void(QComboBox*, QLineEdit*)> hacer;
    int elecciones;
  };
  const Caso casos[] = {
      {"el foco a otro control", [](QComboBox*, QLineEdit* otro) { otro->setFocus(); }, 0},
      {"Return", [](QComboBox* l, QLineEdit*) { QTest::keyClick(l, Qt::Key_Return); }, 0},
      {"el programa cambia el ítem", [](QComboBox* l, QLineEdit*) { l->setCurrentIndex(1); }, 0},
      {"la flecha abajo", [](QComboBox* l, QLineEdit*) { QTest::keyClick(l, Qt::Key_Down); }, 1},
      {"abajo y arriba",
       [](QComboBox* l, QLineEdit*) {
         QTest::keyClick(l, Qt::Key_Down);
         QTest::keyClick(l, Qt::Key_Up);
       },
       2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    QWidget ventana;
    auto* lista = new QComboBox(&ventana);
    lista->setEditable(true);
    lista->lineEdit()->setReadOnly(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems({QStringLiteral("Texto"), QStringLiteral("Fecha")});
    auto* otro = new QLineEdit(&ventana);
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(lista);
    capas->addWidget(otro);
    int elecciones = 0;
    ui::AlElegir(lista, &ventana, [&] { ++elecciones; });
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    lista->setCurrentIndex(0);
    lista->setEditText(QStringLiteral("TEXTO"));
    lista->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lista);
    c.hacer(lista, otro);
    EXPECT_EQ(elecciones, c.elecciones);
  }
}

}  // namespace
