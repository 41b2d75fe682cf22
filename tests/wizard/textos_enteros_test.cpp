// What the operator reads of "TABLE.column" values in the assignment step and the filter grid:
// the database-field column wide enough for every name the catalogue lists, values that show
// from their start, and the whole value on pointing at a box, list or cell too narrow for it.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include "tests/wizard/Apoyo.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class TextosEnteros : public apoyo::PruebaWizard {
 protected:
  void Mostrar(FrmTA_Interfaces& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // Whether the box shows all of `texto`: from its start (the box works out its scrolling when
  // it paints), the last character reaches no further than the box's right edge.
  static bool SeVeEntero(QLineEdit* caja, const QString& texto) {
    caja->setText(texto);
    caja->repaint();
    const int y = caja->height() / 2;
    return caja->cursorPositionAt(QPoint(3, y)) == 0 &&
           caja->cursorPositionAt(QPoint(caja->width() - 3, y)) == texto.size();
  }
  // The tooltip shown on pointing at the middle of `w`, "" for none.
  static QString AlSenalar(QWidget* w) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    const QPoint centro = w->rect().center();
    QHelpEvent ayuda(QEvent::ToolTip, centro, w->mapToGlobal(centro));
    QApplication::sendEvent(w, &ayuda);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
};

// At 96 dpi the "Se Asignará al Campo" boxes show every table-and-column name that the catalogue
// offers (all its tables, on the demo database) whole. Catches a column that cut the table part.
TEST_F(TextosEnteros, LaColumnaDelCampoDeLaBaseMuestraCadaNombreDelCatalogo) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  w.SSTab1->setCurrentIndex(4);
  w.OptExporta[0]->click();
  for (int i = 0; i < w.LstTablas->count(); ++i) w.LstTablas->item(i)->setSelected(true);
  w.InsertarCampos_Base();
  ASSERT_GT(w.CmbCamposTablas->count(), 200);
  QString masLargo;
  for (int i = 0; i < w.CmbCamposTablas->count(); ++i) {
    const QString nombre = w.CmbCamposTablas->itemText(i).trimmed();
    if (nombre.size() > masLargo.size()) masLargo = nombre;
    EXPECT_TRUE(SeVeEntero(w.BrwAsignaCta[1], nombre)) << nombre.toStdString();
  }
  EXPECT_EQ(masLargo, Q("Stk_Ma_Articulos.FechaUltimoMovimiento"));
}

// A value the program puts in a box shows from its start, and pointing at a box too narrow for
// its value shows the whole value; a box whose value fits keeps its own tooltip. Catches boxes
// that showed "MA_ARTICULOS.IdArticulo" for "V_MA_ARTICULOS.IdArticulo" and had no way to read it.
TEST_F(TextosEnteros, CajaAngostaMuestraElComienzoYAlSenalarElValorEntero) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  const QString largo = Q("Stk_Ma_Articulos.FechaUltimoMovimiento");
  asistente::Redim(w.aAsignaciones, 2);
  w.aAsignaciones[1] = {largo, Q("V_MA_ARTICULOS.IdArticulo"), largo, Q("="), Q("1")};
  w.Asign_DisplayLineas();
  asistente::Redim(w.aEquivalencias, 2);
  w.aEquivalencias[1] = {largo, Q("X"), Q("CODIGO"), Q("="), Q("1")};
  w.Equiv_DisplayLineas();
  const struct Caso {
    int paso;
    QLineEdit* caja;
    QString ayuda;  // on pointing at it
  } casos[] = {
      {4, w.BrwAsignaCta[0], largo},
      {4, w.BrwAsignaCta[1], Q("")},
      {4, w.BrwAsignaCta[2], largo},
      {3, w.EquivTxt[0], largo},
      {3, w.EquivTxt[2], Q("Cuando el Campo Origen")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caja->objectName().toStdString() + " " +
                 c.caja->property("Index").toString().toStdString());
    w.SSTab1->setCurrentIndex(c.paso);
    c.caja->repaint();
    EXPECT_EQ(c.caja->cursorPositionAt(QPoint(6, c.caja->height() / 2)), 0);
    EXPECT_EQ(AlSenalar(c.caja), c.ayuda);
  }
}

// The filter grid's field list: its drop-down shows every field name whole, and pointing at the
// field editor or at a cell too narrow for its name shows the whole name.
TEST_F(TextosEnteros, ListaDeCamposDeLaRejillaMuestraLosNombresEnteros) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  const QString largo = Q("Stk_Ma_Articulos.FechaUltimoMovimiento");
  asistente::Redim(w.aDetalle, 3);
  w.aDetalle[1] = {Q("V_MA_ARTICULOS.IdArticulo"), Q("Texto"), Q("20"), Q("")};
  w.aDetalle[2] = {largo, Q("Fecha"), Q("10"), Q("DDMMAAAA")};
  w.Brw_DisplayLineas();
  w.PonerFiltros({{largo, Q("="), Q("1"), Q("(Fin Condición)")}});
  w.SSTab1->setCurrentIndex(5);
  QTableWidget* rejilla = w.MSFlexGrid1;
  const QRect celda = rejilla->visualRect(rejilla->model()->index(1, 0));
  QHelpEvent ayuda(QEvent::ToolTip, celda.center(),
                   rejilla->viewport()->mapToGlobal(celda.center()));
  QApplication::sendEvent(rejilla->viewport(), &ayuda);
  EXPECT_TRUE(QToolTip::isVisible());
  EXPECT_EQ(QToolTip::text(), largo);

  rejilla->setFocus();
  rejilla->setCurrentCell(1, 0);
  QTest::keyClick(rejilla, Qt::Key_Return);
  ASSERT_TRUE(w.CmbFltCampos->isVisible());
  EXPECT_EQ(w.CmbFltCampos->currentText(), largo);
  EXPECT_EQ(AlSenalar(w.CmbFltCampos->lineEdit()), largo);
  QAbstractItemView* vista = w.CmbFltCampos->view();
  w.CmbFltCampos->showPopup();
  ASSERT_TRUE(QTest::qWaitFor([&] { return vista->isVisible(); }));
  EXPECT_GE(vista->viewport()->width(), vista->sizeHintForColumn(0));
  w.CmbFltCampos->hidePopup();
}

}  // namespace
