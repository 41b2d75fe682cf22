// The editing flows that only the widgets show: focus moving between boxes and the lists laid
// over them, mouse choices, double clicks, the filter grid's editors, the name box. Driven by key
// and mouse events on the shown window.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/ListasCampos.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class EdicionVentana : public apoyo::PruebaWizard {
 protected:
  // The window started, shown and active, on step `paso`.
  FrmTA_Interfaces& Abrir(int paso) {
    FrmTA_Interfaces& w = Cargar();
    w.show();
    QApplication::setActiveWindow(&w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    w.SSTab1->setCurrentIndex(paso);
    return w;
  }
  // Structure lines 1.. with these names, drawn.
  static void Estructura(FrmTA_Interfaces& w, std::initializer_list<const char*> nombres) {
    asistente::Redim(w.aDetalle, static_cast<int>(nombres.size()));
    int n = 0;
    for (const char* nombre : nombres)
      w.aDetalle[static_cast<std::size_t>(++n)].Nombre_Campo = Q(nombre);
    w.Brw_DisplayLineas();
  }
  static QWidget* Foco() { return QApplication::focusWidget(); }
};

// A type picked with the mouse shows in the box and is in the line when the operator clicks
// elsewhere; entering the format box builds the list of that type and stores its first text.
TEST_F(EdicionVentana, TipoElegidoConRatonQuedaEnLaLinea) {
  FrmTA_Interfaces& w = Abrir(1);
  ASSERT_EQ(Foco(), w.brwtxt[0]);
  QTest::keyClicks(w.brwtxt[0], Q("FECHA"));
  QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
  // The name is stored and the type box of the line passes the focus to its list.
  EXPECT_EQ(w.aDetalle[1].Nombre_Campo.Recortado(), Q("FECHA"));
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  EXPECT_EQ(w.CmbTipoDato->geometry(), w.brwtxt[1]->geometry());
  EXPECT_EQ(tarnelo::Tag(w.CmbTipoDato), Q("1"));
  apoyo::ElegirConRaton(w.CmbTipoDato, 1);
  EXPECT_EQ(w.brwtxt[1]->text(), Q("Fecha"));
  QTest::mouseClick(w.brwtxt[2], Qt::LeftButton);
  EXPECT_EQ(Foco(), w.brwtxt[2]);
  EXPECT_TRUE(w.CmbTipoDato->isHidden());
  EXPECT_EQ(w.aDetalle[1].Tipo_Dato.Recortado(), Q("Fecha"));
  QTest::keyClicks(w.brwtxt[2], Q("8"));
  QTest::keyClick(w.brwtxt[2], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbFormato);
  EXPECT_EQ(w.CmbFormato->count(), 6);
  EXPECT_EQ(w.brwtxt[3]->text(), Q("DDMMAAAA"));
  EXPECT_EQ(w.aDetalle[1].Longitud.Recortado(), Q("8"));
  EXPECT_EQ(w.aDetalle[1].Formato.Recortado(), Q("DDMMAAAA"));
  // Keys other than the arrows and Enter type nothing into a list.
  QTest::keyClicks(w.CmbFormato, Q("zz"));
  EXPECT_EQ(w.CmbFormato->currentText(), Q("DDMMAAAA"));
  QTest::keyClick(w.CmbFormato, Qt::Key_Down);
  EXPECT_EQ(w.brwtxt[3]->text(), Q("MMDDAA"));
  EXPECT_EQ(w.aDetalle[1].Formato.Recortado(), Q("MMDDAA"));
}

// Enter in an in-place list: the field list hands its text to the box only then, the operator
// list at every change of item; both go to the line and the focus moves on past the list.
TEST_F(EdicionVentana, EnterEnListaDeEquivalencias) {
  FrmTA_Interfaces& w = Cargar();
  Estructura(w, {"FECHA", "IMPORTE"});
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SSTab1->setCurrentIndex(3);
  ASSERT_EQ(Foco(), w.CmbCampos);
  EXPECT_EQ(w.CmbCampos->count(), 3);  // the blank item and the two fields
  EXPECT_EQ(w.CmbCampos->currentText(), asistente::kItemSinCampo);
  QTest::keyClick(w.CmbCampos, Qt::Key_Down);
  EXPECT_EQ(w.CmbCampos->currentText(), Q("FECHA"));
  EXPECT_EQ(w.EquivTxt[0]->text(), Q(""));
  QTest::keyClick(w.CmbCampos, Qt::Key_Return);
  EXPECT_EQ(w.EquivTxt[0]->text(), Q("FECHA"));
  EXPECT_EQ(w.aEquivalencias[1].Campo_Origen.Recortado(), Q("FECHA"));
  EXPECT_EQ(Foco(), w.EquivTxt[1]);
  QTest::keyClicks(w.EquivTxt[1], Q("HOY"));
  QTest::keyClick(w.EquivTxt[1], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbCampos);  // over the third box now
  EXPECT_EQ(tarnelo::Tag(w.CmbCampos), Q("2"));
  QTest::keyClick(w.CmbCampos, Qt::Key_Down);
  QTest::keyClick(w.CmbCampos, Qt::Key_Down);
  QTest::keyClick(w.CmbCampos, Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbOperador);
  EXPECT_EQ(w.CmbOperador->currentText(), Q(" ="));
  QTest::keyClick(w.CmbOperador, Qt::Key_Down);
  EXPECT_EQ(w.EquivTxt[3]->text(), Q("<>"));
  EXPECT_EQ(w.aEquivalencias[1].Operador.Recortado(), Q("<>"));
  QTest::keyClick(w.CmbOperador, Qt::Key_Return);
  EXPECT_EQ(Foco(), w.EquivTxt[4]);
  const asistente::TEquivalencia& e = w.aEquivalencias[1];
  EXPECT_EQ(e.Nuevo_Valor.Recortado(), Q("HOY"));
  EXPECT_EQ(e.Campo.Recortado(), Q("IMPORTE"));
  // Shift+Tab from a box goes back through the list, not into the box under it.
  QTest::keyClick(w.EquivTxt[4], Qt::Key_Backtab);
  EXPECT_EQ(Foco(), w.CmbOperador);
}

// A double click on a list runs the box's Enter on the box's own text: the item the arrows
// reached in an assignment list is not copied.
TEST_F(EdicionVentana, DobleClicEnListaUsaElTextoDeLaCaja) {
  FrmTA_Interfaces& w = Cargar();
  asistente::Redim(w.aAsignaciones, 1);
  w.aAsignaciones[1].Campo_Origen = Q("FECHA");
  w.aAsignaciones[1].Operador = Q("<>");
  w.Asign_DisplayLineas();
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SSTab1->setCurrentIndex(4);
  QTest::mouseClick(w.BrwAsignaCta[3], Qt::LeftButton);
  ASSERT_EQ(Foco(), w.CmbOperador2);
  EXPECT_EQ(w.CmbOperador2->currentText(), Q("<>"));
  QTest::keyClick(w.CmbOperador2, Qt::Key_Down);
  EXPECT_EQ(w.CmbOperador2->currentText(), Q(">="));
  EXPECT_EQ(w.BrwAsignaCta[3]->text(), Q("<>"));
  QTest::mouseDClick(w.CmbOperador2->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(w.BrwAsignaCta[3]->text(), Q("<>"));
  EXPECT_EQ(w.aAsignaciones[1].Operador.Recortado(), Q("<>"));
  EXPECT_EQ(Foco(), w.BrwAsignaCta[4]);
  EXPECT_TRUE(w.CmbOperador2->isHidden());
}

// Typing on a cell opens its editor; Enter commits into the cell and moves right, then on. A
// field combo refuses Enter when empty and stays open; "(Fin Condición)" ends the rows.
TEST_F(EdicionVentana, RejillaDeFiltrosConfirmaYAvanza) {
  FrmTA_Interfaces& w = Cargar();
  Estructura(w, {"FECHA", "IMPORTE"});
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SSTab1->setCurrentIndex(5);
  QTableWidget* g = w.MSFlexGrid1;
  g->setFocus();
  g->setCurrentCell(1, 0);
  QTest::keyClick(g, Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbFltCampos);
  EXPECT_EQ(w.CmbFltCampos->count(), 2);  // no blank item here
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Debe Informar el Campo"), ui::vbExclamation, Q("Aviso al Operador"),
                         ui::vbOK);
    QTest::keyClick(w.CmbFltCampos, Qt::Key_Return);
  }
  EXPECT_FALSE(w.CmbFltCampos->isHidden());
  EXPECT_EQ(g->currentColumn(), 0);
  QTest::keyClicks(w.CmbFltCampos, Q("xyz&("));  // no character is typed into a combo
  EXPECT_EQ(w.CmbFltCampos->currentText(), Q(""));
  QTest::keyClick(w.CmbFltCampos, Qt::Key_Down);
  QTest::keyClick(w.CmbFltCampos, Qt::Key_Down);
  QTest::keyClick(w.CmbFltCampos, Qt::Key_Return);
  EXPECT_EQ(g->item(1, 0)->text(), Q("IMPORTE"));
  EXPECT_TRUE(w.CmbFltCampos->isHidden());
  EXPECT_EQ(Foco(), g);
  EXPECT_EQ(g->currentColumn(), 1);
  QTest::keyClick(g, Qt::Key_Return);
  QTest::keyClick(w.CmbFltOperadores, Qt::Key_Down);
  QTest::keyClick(w.CmbFltOperadores, Qt::Key_Return);
  EXPECT_EQ(g->item(1, 1)->text(), Q("="));
  // A typed digit opens the value editor holding it; Escape drops the edit.
  QTest::keyClick(g, Qt::Key_7);
  ASSERT_EQ(Foco(), w.TxtEdit);
  EXPECT_EQ(w.TxtEdit->text(), Q("7"));
  QTest::keyClick(w.TxtEdit, Qt::Key_Escape);
  EXPECT_EQ(g->item(1, 2)->text(), Q(""));
  EXPECT_TRUE(w.TxtEdit->isHidden());
  QTest::keyClick(g, Qt::Key_1);
  // Either separator typed becomes the locale's, once.
  QTest::keyClicks(w.TxtEdit, Q("5,2.,"));
  const QString valor = Q("15") + QLocale().decimalPoint() + Q("2");
  EXPECT_EQ(w.TxtEdit->text(), valor);
  QTest::keyClick(w.TxtEdit, Qt::Key_Return);
  EXPECT_EQ(g->item(1, 2)->text(), valor);
  EXPECT_EQ(g->currentColumn(), 3);
  QTest::keyClick(g, Qt::Key_Return);
  for (int i = 0; i < 3; ++i) QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Down);
  EXPECT_EQ(w.CmbFltOperadoresLogicos->currentText(), Q("(Fin Condición)"));
  QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Return);
  EXPECT_EQ(g->rowCount(), 2);
  EXPECT_EQ(g->currentRow(), 1);
  // Another logical operator appends a row and goes to its first column.
  QTest::keyClick(g, Qt::Key_Return);
  QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Up);
  QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Up);
  QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Return);
  EXPECT_EQ(g->item(1, 3)->text(), Q("(Y)"));
  EXPECT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->currentRow(), 2);
  EXPECT_EQ(g->currentColumn(), 0);
  // Insert and Delete in the first column.
  g->setCurrentCell(1, 0);
  QTest::keyClick(g, Qt::Key_Insert);
  EXPECT_EQ(g->rowCount(), 4);
  EXPECT_EQ(g->item(2, 0)->text(), Q("IMPORTE"));
  QTest::keyClick(g, Qt::Key_Delete);
  EXPECT_EQ(g->rowCount(), 3);
  EXPECT_EQ(g->item(1, 0)->text(), Q("IMPORTE"));
}

// The value editor commits when the operator clicks another cell of the grid.
TEST_F(EdicionVentana, ClicEnOtraCeldaConfirmaElValor) {
  FrmTA_Interfaces& w = Abrir(5);
  QTableWidget* g = w.MSFlexGrid1;
  g->setFocus();
  g->setCurrentCell(1, 2);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 2)).center());
  ASSERT_EQ(Foco(), w.TxtEdit);
  QTest::keyClicks(w.TxtEdit, Q("ABC"));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 0)).center());
  EXPECT_EQ(g->item(1, 2)->text(), Q("ABC"));
  EXPECT_TRUE(w.TxtEdit->isHidden());
  EXPECT_EQ(g->currentColumn(), 0);
}

// The name box: empty is refused and keeps the focus; a new name sets new mode and enables the
// header; a stored name sets modify mode; the first predefined names leave only the finishing
// button.
TEST_F(EdicionVentana, CajaDelNombre) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  ASSERT_EQ(Foco(), nombre);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Debe informar un Nombre"), ui::vbExclamation, Q("Aviso al Operador"),
                         ui::vbOK);
    QTest::keyClicks(nombre, Q("   "));
    QTest::keyClick(nombre, Qt::Key_Return);
  }
  EXPECT_TRUE(w.bErrorValidacion);
  EXPECT_EQ(Foco(), nombre);
  EXPECT_FALSE(w.bNuevo || w.bModifica);
  static_cast<QLineEdit*>(w.txtFields[1])->setText(Q("a.txt"));
  nombre->setText(Q("INTERFACE NUEVA"));
  QTest::keyClick(nombre, Qt::Key_Return);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_FALSE(w.bModifica);
  EXPECT_EQ(tarnelo::TextoControl(w.txtFields[1]), Q(""));  // the detail starts empty
  EXPECT_EQ(Foco(), w.txtFields[1]);
  EXPECT_TRUE(w.Pradvel1->Boton(Q("GRABAR"))->isEnabled());
  EXPECT_FALSE(w.Pradvel1->Boton(Q("NUEVO"))->isEnabled());
  EXPECT_TRUE(w.CmdSiguiente->isEnabled());
  struct Caso {
    const char* nombre;
    bool soloTerminar;
  };
  for (const Caso& c : {Caso{"SIFERE - Sistema Federal de Recaudacion", false},
                        Caso{" dgi 3379 - percepcion ingresos brutos ", true}}) {
    SCOPED_TRACE(c.nombre);
    w.CmdSiguiente->setEnabled(true);
    w.CmdAnterior->setEnabled(true);
    w.CmdTerminar->setEnabled(false);
    nombre->setFocus();
    nombre->setText(Q(c.nombre));
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_TRUE(w.bModifica);
    EXPECT_FALSE(w.bNuevo);
    EXPECT_EQ(w.CmdSiguiente->isEnabled(), !c.soloTerminar);
    EXPECT_EQ(w.CmdAnterior->isEnabled(), !c.soloTerminar);
    EXPECT_EQ(w.CmdTerminar->isEnabled(), c.soloTerminar);
  }
}

// What was typed in a box stays in its line when the page turns under it, by key or button.
TEST_F(EdicionVentana, EdicionYCambioDePaginaConservanLaLinea) {
  FrmTA_Interfaces& w = Abrir(1);
  QTest::mouseClick(w.brwtxt[4], Qt::LeftButton);
  QTest::keyClicks(w.brwtxt[4], Q("IMPORTE"));
  QTest::keyClick(w.brwtxt[4], Qt::Key_PageDown);
  EXPECT_EQ(w.pagDetalle.iPagina, 2);
  EXPECT_EQ(Foco(), w.brwtxt[0]);
  EXPECT_EQ(w.brwtxt[4]->text(), Q(""));
  QTest::keyClicks(w.brwtxt[0], Q("CUIT"));
  QTest::mouseClick(w.CmdRetPag, Qt::LeftButton);
  EXPECT_EQ(w.pagDetalle.iPagina, 1);
  EXPECT_EQ(w.brwtxt[4]->text(), Q("IMPORTE"));
  EXPECT_EQ(w.aDetalle[2].Nombre_Campo.Recortado(), Q("IMPORTE"));
  EXPECT_EQ(w.aDetalle[7].Nombre_Campo.Recortado(), Q("CUIT"));
  // Enter on the last line's length box turns the page after storing it.
  w.aDetalle[6].Nombre_Campo = Q("TEXTO");
  w.aDetalle[6].Tipo_Dato = Q("Texto");
  w.Brw_DisplayLineas();
  QTest::mouseClick(w.brwtxt[22], Qt::LeftButton);
  QTest::keyClicks(w.brwtxt[22], Q("30"));
  QTest::keyClick(w.brwtxt[22], Qt::Key_Return);
  EXPECT_EQ(w.pagDetalle.iPagina, 2);
  EXPECT_EQ(w.aDetalle[6].Longitud.Recortado(), Q("30"));
  EXPECT_EQ(w.brwtxt[0]->text(), Q("CUIT"));
}

// A reset while a box holds the focus leaves nothing of the box's text in the new definition.
TEST_F(EdicionVentana, ReinicioNoGuardaLaCajaEnfocada) {
  FrmTA_Interfaces& w = Abrir(3);
  QTest::mouseClick(w.EquivTxt[1], Qt::LeftButton);
  QTest::keyClicks(w.EquivTxt[1], Q("VIEJO"));
  QTest::keyClick(w.EquivTxt[1], Qt::Key_F2);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_EQ(asistente::UBound(w.aEquivalencias), 0);
  EXPECT_EQ(w.EquivTxt[1]->text(), Q(""));
}

}  // namespace
