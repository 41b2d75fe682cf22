// Which of a display-only list's signals are the operator's pick, on a shown window.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWidget>
#include <functional>

#include "platform/ui/EleccionLista.h"

namespace {

// The list's drop-down opened, its highlight moved down one item, and `tecla` pressed in it.
void EnLaListaAbierta(QComboBox* lista, Qt::Key tecla) {
  lista->showPopup();
  QAbstractItemView* vista = lista->view();
  ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
  QTest::keyClick(vista, Qt::Key_Down);
  QTest::keyClick(vista, tecla);
}

// Each way a list over a box may be left or changed, how many picks it makes and the item it is
// left on. The list holds "TEXTO" on its item "Texto", as a type stored in capitals shows: Qt's
// combo box reports the item as activated when its text box loses the focus, which once wrote
// "Texto" into the line; it moves its item one step on a page key and reports that too, which
// wrote the next item into the line a page key turned to.
TEST(AlElegir, SoloLaEleccionDelOperador) {
  struct Caso {
    const char* camino;
    std::function<void(QComboBox*, QLineEdit*)> hacer;
    int elecciones;
    int item;  // the list's item afterwards
  };
  const auto tecla = [](Qt::Key k) {
    return [k](QComboBox* l, QLineEdit*) { QTest::keyClick(l, k); };
  };
  const auto abierta = [](Qt::Key k) {
    return [k](QComboBox* l, QLineEdit*) { EnLaListaAbierta(l, k); };
  };
  const Caso casos[] = {
      {"el foco a otro control", [](QComboBox*, QLineEdit* otro) { otro->setFocus(); }, 0, 1},
      {"Return", tecla(Qt::Key_Return), 0, 1},
      {"el programa cambia el ítem", [](QComboBox* l, QLineEdit*) { l->setCurrentIndex(2); }, 0, 2},
      {"la flecha abajo", tecla(Qt::Key_Down), 1, 2},
      {"abajo y arriba",
       [](QComboBox* l, QLineEdit*) {
         QTest::keyClick(l, Qt::Key_Down);
         QTest::keyClick(l, Qt::Key_Up);
       },
       2, 1},
      {"avance de página", tecla(Qt::Key_PageDown), 0, 1},
      {"retroceso de página", tecla(Qt::Key_PageUp), 0, 1},
      {"un giro de la rueda",
       [](QComboBox* l, QLineEdit*) {
         const QPointF centro = QRectF(l->rect()).center();
         QWheelEvent rueda(centro, l->mapToGlobal(centro), {}, {0, -120}, Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
         QApplication::sendEvent(l, &rueda);
       },
       1, 2},
      {"clic en un ítem de la lista abierta",
       [](QComboBox* l, QLineEdit*) {
         l->showPopup();
         QAbstractItemView* vista = l->view();
         ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
         const QPoint centro = vista->visualRect(l->model()->index(0, 0)).center();
         QTest::mouseMove(vista->viewport(), centro);
         QTest::mouseClick(vista->viewport(), Qt::LeftButton, {}, centro);
       },
       1, 0},
      {"Enter en la lista abierta", abierta(Qt::Key_Return), 1, 2},
      {"página en la lista abierta", abierta(Qt::Key_PageDown), 0, 1},
      {"Escape en la lista abierta", abierta(Qt::Key_Escape), 0, 1},
      {"F4 en la lista abierta", abierta(Qt::Key_F4), 0, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    QWidget ventana;
    auto* lista = new QComboBox(&ventana);
    lista->setEditable(true);
    lista->lineEdit()->setReadOnly(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->addItems({QStringLiteral("Fecha"), QStringLiteral("Texto"), QStringLiteral("Cuit")});
    auto* otro = new QLineEdit(&ventana);
    auto* capas = new QVBoxLayout(&ventana);
    capas->addWidget(lista);
    capas->addWidget(otro);
    int elecciones = 0;
    ui::AlElegir(lista, &ventana, [&] { ++elecciones; });
    ventana.show();
    QApplication::setActiveWindow(&ventana);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    lista->setCurrentIndex(1);
    lista->setEditText(QStringLiteral("TEXTO"));
    lista->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lista);
    c.hacer(lista, otro);
    EXPECT_EQ(elecciones, c.elecciones);
    EXPECT_EQ(lista->currentIndex(), c.item);
    lista->hidePopup();
  }
}

}  // namespace
