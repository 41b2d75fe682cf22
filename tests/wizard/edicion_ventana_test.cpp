// The editing flows that only the widgets show: focus moving between boxes and the lists laid
// over them, mouse choices, double clicks, the filter grid's editors, the name box. Driven by key
// and mouse events on the shown window.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>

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
  // The structure lines, one "name|type|length|format" each, from line 1.
  static QStringList Lineas(const FrmTA_Interfaces& w) {
    QStringList l;
    for (int i = 1; i <= asistente::UBound(w.aDetalle); ++i) {
      const asistente::TDetalleCampo& d = w.aDetalle[static_cast<std::size_t>(i)];
      l << QStringList{d.Nombre_Campo.Recortado(), d.Tipo_Dato.Recortado(), d.Longitud.Recortado(),
                       d.Formato.Recortado()}
               .join(u'|');
    }
    return l;
  }
  // Lines or rows one a line, as gtest shows text.
  static std::string Texto(const QStringList& l) { return l.join(u'\n').toStdString(); }
  // The rows a save stores for a new definition `nombre` holding the structure lines given (as
  // PonerLineas takes them) and nothing else, header first, as De() shows them.
  static QStringList FilasDeNueva(const QString& nombre, const QStringList& estructura) {
    QStringList filas{nombre + Q("|F|\t|||0|||")};
    for (int i = 0; i < estructura.size(); ++i)
      filas << nombre + u'|' + estructura[i] + u'|' + QString::number(i + 1);
    return filas;
  }
  // The boxes of line editor step `paso` (1, 3 or 4).
  static const std::vector<QLineEdit*>& Cajas(const FrmTA_Interfaces& w, int paso) {
    return paso == 1 ? w.brwtxt : paso == 3 ? w.EquivTxt : w.BrwAsignaCta;
  }
  // The definition named in the name box saved (F9), named again and loaded.
  static void GuardarYCargar(FrmTA_Interfaces& w) {
    auto* caja = static_cast<QLineEdit*>(w.txtFields[0]);
    const QString nombre = caja->text();
    QTest::keyClick(caja, Qt::Key_F9);
    ASSERT_EQ(caja->text(), Q(""));
    caja->setText(nombre);
    QTest::keyClick(caja, Qt::Key_Return);
    ASSERT_TRUE(w.bModifica);
  }
  // The window on step `paso`, holding a new definition (edit state) named `nombre`.
  FrmTA_Interfaces& Nombrada(int paso, const char* nombre = "Nombrada") {
    FrmTA_Interfaces& w = Abrir(0);
    auto* caja = static_cast<QLineEdit*>(w.txtFields[0]);
    caja->setText(Q(nombre));
    QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_TRUE(w.bNuevo);
    w.SSTab1->setCurrentIndex(paso);
    return w;
  }
  // Structure lines given as Lineas shows them, drawn on page 1.
  static void PonerLineas(FrmTA_Interfaces& w, const QStringList& lineas) {
    asistente::Redim(w.aDetalle, static_cast<int>(lineas.size()));
    for (int i = 0; i < lineas.size(); ++i) {
      const QStringList c = lineas[i].split(u'|');
      w.aDetalle[static_cast<std::size_t>(i + 1)] = {c[0], c[1], c[2], c[3]};
    }
    w.pagDetalle.iPagina = 1;
    w.Brw_DisplayLineas();
  }
  // A page of lines as an automatic definition leaves them once saved and loaded: types in
  // capitals, and formats stored in another case than their lists spell them.
  static QStringList Cargadas() {
    return {Q("A|TEXTO|5|"),
            Q("B|FECHA|6|ddmmaa"),
            Q("C|TEXTO|5|"),
            Q("D|NUMÉRICO|8|s.dec(coma)"),
            Q("E|CUIT|11|sin guiones"),
            Q("F|FECHA|6|ddmmaa")};
  }
  // A new definition "Oculta" whose length 12345 was typed while the file was fixed-width, made
  // delimited and refused at F9: the structure step shows the length column to correct it, the
  // focus in that length box. Answers the box.
  QLineEdit* LongitudOcultaRechazada(FrmTA_Interfaces& w) {
    QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
    QTest::keyClicks(nombre, Q("Oculta"));
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_TRUE(w.bNuevo);
    QTest::mouseClick(w.OptTipoDatos[1], Qt::LeftButton);
    EXPECT_TRUE(w.OptTipoDatos[1]->isChecked());
    w.SSTab1->setCurrentIndex(1);
    w.brwtxt[0]->setFocus();
    QTest::keyClicks(w.brwtxt[0], Q("CODIGO"));
    QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
    EXPECT_EQ(Foco(), w.CmbTipoDato);
    QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
    QTest::keyClick(w.CmbTipoDato, Qt::Key_Return);
    QLineEdit* longitud = w.brwtxt[2];
    EXPECT_EQ(Foco(), longitud);
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(asistente::aviso::kLongitudMayor, ui::vbExclamation,
                           asistente::aviso::kTitulo, ui::vbOK);
      QTest::keyClicks(longitud, Q("12345"));
      QTest::keyClick(longitud, Qt::Key_Return);
    }
    w.SSTab1->setCurrentIndex(0);
    QTest::mouseClick(w.OptTipoDatos[0], Qt::LeftButton);
    EXPECT_TRUE(w.OptTipoDatos[0]->isChecked());
    EXPECT_TRUE(longitud->isHidden());
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(asistente::aviso::kLongitudMayor, ui::vbOKOnly + ui::vbExclamation,
                           asistente::aviso::kTitulo, ui::vbOK);
      QTest::keyClick(Foco(), Qt::Key_F9);
    }
    return longitud;
  }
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

// Enter in an in-place list: every list hands its item to the box and the line at every change
// of item; Enter validates it and the focus moves on past the list. An empty operator box shows
// no operator chosen.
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
  EXPECT_EQ(w.EquivTxt[0]->text(), Q("FECHA"));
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
  EXPECT_EQ(w.CmbOperador->currentIndex(), -1);
  EXPECT_EQ(w.CmbOperador->currentText(), Q(""));
  QTest::keyClick(w.CmbOperador, Qt::Key_Down);
  EXPECT_EQ(w.EquivTxt[3]->text(), Q("="));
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

// The item the arrows reach in an assignment list is in the box and the line at once; a double
// click on the list then runs the box's Enter.
TEST_F(EdicionVentana, DobleClicEnListaValidaLoElegido) {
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
  EXPECT_EQ(w.BrwAsignaCta[3]->text(), Q(">="));
  EXPECT_EQ(w.aAsignaciones[1].Operador.Recortado(), Q(">="));
  QTest::mouseDClick(w.CmbOperador2->lineEdit(), Qt::LeftButton);
  EXPECT_EQ(w.BrwAsignaCta[3]->text(), Q(">="));
  EXPECT_EQ(w.aAsignaciones[1].Operador.Recortado(), Q(">="));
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

// The filter grid's heading is a fixed row: with 30 conditions scrolled to the end, by Down or
// by the wheel, it still shows at the top, and Enter opens the value editor over the cell it
// edits (brought into view when the wheel left it above), whose value reaches that row of the
// grid and, saved, that row of the stored filters.
TEST_F(EdicionVentana, EncabezadoDeLaRejillaQuedaFijo) {
  enum class Via { Flechas, RuedaYClic, Rueda };
  struct Caso {
    const char* nombre;
    Via via;
    int fila;  // the row edited
  };
  for (const Caso& c : {Caso{"Down", Via::Flechas, 30}, Caso{"wheel, clicked", Via::RuedaYClic, 30},
                        Caso{"wheel, cell left above", Via::Rueda, 1}}) {
    SCOPED_TRACE(c.nombre);
    FrmTA_Interfaces& w = Nombrada(5, c.nombre);
    std::vector<asistente::FilaFiltro> filas;
    QStringList valores;
    for (int i = 1; i <= 30; ++i) {
      valores << Q("V%1").arg(i);
      filas.push_back(
          {Q("C%1").arg(i), Q("="), valores.back(), Q(i < 30 ? "(Y)" : "(Fin Condición)")});
    }
    w.PonerFiltros(filas);
    QTableWidget* g = w.MSFlexGrid1;
    g->setFocus();
    g->setCurrentCell(1, 2);
    if (c.via == Via::Flechas) {
      for (int i = 1; i < 30; ++i) QTest::keyClick(g, Qt::Key_Down);
    } else {
      const QPoint en = g->viewport()->rect().center();
      for (int i = 0; i < 30; ++i) {
        QWheelEvent rueda(en, g->viewport()->mapToGlobal(en), {}, QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(g->viewport(), &rueda);
      }
    }
    ASSERT_EQ(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
    ASSERT_GT(g->rowAt(0), 1);
    QHeaderView* cabeza = g->horizontalHeader();
    EXPECT_TRUE(cabeza->isVisible());
    EXPECT_EQ(cabeza->y(), g->frameWidth());
    QStringList encabezado;
    for (int col = 0; col < g->columnCount(); ++col)
      encabezado << g->model()->headerData(col, Qt::Horizontal).toString();
    EXPECT_EQ(encabezado,
              (QStringList{Q("Campo"), Q("Operador"), Q("Valor"), Q("Operador Logico")}));

    if (c.via == Via::RuedaYClic)
      QTest::mouseClick(g->viewport(), Qt::LeftButton, {},
                        g->visualRect(g->model()->index(c.fila, 2)).center());
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_EQ(Foco(), w.TxtEdit);
    const QRect celda = g->visualRect(g->model()->index(c.fila, 2));
    EXPECT_TRUE(g->viewport()->rect().contains(celda));
    EXPECT_EQ(
        w.TxtEdit->geometry(),
        QRect(g->viewport()->mapTo(w.TxtEdit->parentWidget(), celda.topLeft()), celda.size()));
    QTest::keyClicks(w.TxtEdit, Q("X"));
    QTest::keyClick(w.TxtEdit, Qt::Key_Return);
    valores[c.fila - 1] += u'X';
    QStringList enRejilla;
    for (const asistente::FilaFiltro& f : w.Rejilla().Filas()) enRejilla << f.Valor;
    EXPECT_EQ(enRejilla, valores);

    QTest::keyClick(g, Qt::Key_F9);
    EXPECT_EQ(Filas(Q("SELECT Valor FROM V_TA_INTERFACES_FILTROS WHERE Nombre_INTERFACE = '%1' "
                      "ORDER BY ID")
                        .arg(Q(c.nombre))),
              valores);
  }
}

// Tab and Shift+Tab leave the two multi-line boxes and type nothing. A tab at the head of the
// WHERE clause made it read back as a full statement, the clause box empty, and the clause was
// lost at the next save.
TEST_F(EdicionVentana, TabSaleDeLasCajasDeVariasLineas) {
  struct Caso {
    const char* nombre;
    int paso;
    bool avanzado;
    const char* texto;
    std::function<QWidget*(FrmTA_Interfaces&)> anterior;  // where Shift+Tab goes
  };
  for (const Caso& c :
       {Caso{"Clausula", 5, false, "WHERE 1=1", [](FrmTA_Interfaces& w) { return w.MSFlexGrid1; }},
        Caso{"Sentencia", 6, true, "SELECT * FROM V_MA_ARTICULOS",
             [](FrmTA_Interfaces& w) { return w.SSTab1->tabBar(); }}}) {
    SCOPED_TRACE(c.nombre);
    FrmTA_Interfaces& w = Nombrada(0, c.nombre);
    w.OptExporta[0]->setChecked(true);  // the clause's frame shows for an export
    w.chkAvanzado->setChecked(c.avanzado);
    w.SSTab1->setCurrentIndex(c.paso);
    auto* caja = c.paso == 5 ? w.TXTAVANZADO : static_cast<QPlainTextEdit*>(w.txtFields[3]);
    caja->setFocus();
    QTest::keyClick(caja, Qt::Key_Tab);
    EXPECT_EQ(Foco(), w.CmdAnterior);
    QTest::keyClick(w.CmdAnterior, Qt::Key_Backtab);
    EXPECT_EQ(Foco(), caja);
    QTest::keyClicks(caja, Q(c.texto));
    QTest::keyClick(caja, Qt::Key_Backtab);
    EXPECT_EQ(Foco(), c.anterior(w));
    EXPECT_EQ(caja->toPlainText(), Q(c.texto));

    QTest::keyClick(Foco(), Qt::Key_F9);
    EXPECT_EQ(
        Filas(Q("SELECT SQLAvanzado FROM V_TA_INTERFACES WHERE NOMBRE = '%1'").arg(Q(c.nombre))),
        QStringList{Q(c.texto)});
    // Loaded back as it was typed: a clause, or a statement in advanced mode.
    auto* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
    nombre->setText(Q(c.nombre));
    QTest::keyClick(nombre, Qt::Key_Return);
    ASSERT_TRUE(w.bModifica);
    EXPECT_EQ(w.chkAvanzado->isChecked(), c.avanzado);
    EXPECT_EQ(caja->toPlainText(), Q(c.texto));
  }
}

// A WHERE clause stays a clause, whatever white space an Enter or a paste puts around it: typed
// after an Enter at the head of the filter step's box, pasted after a tab or a line break, it is
// stored without that white space and loads back into that box, advanced mode unticked; a row
// stored earlier with a line break at its head loads as a clause too, whole, and is stored clean
// by the next save. Before, each was stored as typed and loaded as a whole statement in advanced
// mode, the clause gone from its box, and lost at the next save with the mode unticked.
TEST_F(EdicionVentana, ClausulaConEspaciosDelanteSigueSiendoClausula) {
  struct Caso {
    const char* nombre;
    int paso;
    const char* pegado;  // pasted; nullptr: Enter, then the text typed
    const char* tecleado;
    const char* guardado;
  } casos[] = {
      {"Enter", 5, nullptr, "WHERE IdRubro = 3", "WHERE IdRubro = 3"},
      {"Tabulador", 5, "\tWHERE IdRubro = 2", nullptr, "WHERE IdRubro = 2"},
      {"CRLF", 5, "\r\n  WHERE IdRubro = 1\r\n", nullptr, "WHERE IdRubro = 1"},
      {"Sentencia", 6, nullptr, "SELECT * FROM V_MA_ARTICULOS", "SELECT * FROM V_MA_ARTICULOS"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    FrmTA_Interfaces& w = Nombrada(0, c.nombre);
    w.OptExporta[0]->setChecked(true);  // the clause's frame shows for an export
    const bool avanzado = c.paso == 6;
    w.chkAvanzado->setChecked(avanzado);
    w.SSTab1->setCurrentIndex(c.paso);
    auto* caja = avanzado ? static_cast<QPlainTextEdit*>(w.txtFields[3]) : w.TXTAVANZADO;
    caja->setFocus();
    if (c.pegado) {
      QApplication::clipboard()->setText(Q(c.pegado));
      QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClick(caja, Qt::Key_Return);
      QTest::keyClicks(caja, Q(c.tecleado));
    }
    ASSERT_TRUE(caja->toPlainText().contains(Q(c.guardado)));
    QTest::keyClick(caja, Qt::Key_F9);
    const QString sql = Q("SELECT SQLAvanzado FROM V_TA_INTERFACES WHERE NOMBRE = '%1'");
    EXPECT_EQ(Filas(sql.arg(Q(c.nombre))), QStringList{Q(c.guardado)});

    auto* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
    nombre->setText(Q(c.nombre));
    QTest::keyClick(nombre, Qt::Key_Return);
    ASSERT_TRUE(w.bModifica);
    EXPECT_EQ(w.chkAvanzado->isChecked(), avanzado);
    EXPECT_EQ(caja->toPlainText(), Q(c.guardado));
  }

  // Stored so by an earlier version: loaded as a clause, whole, and stored clean.
  Ejecutar(
      {Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO, EXPORTA, SQLAvanzado) VALUES "
         "('Anterior', 'F', 1, CHAR(10) + 'WHERE IdRubro = 4')")});
  FrmTA_Interfaces& w = Abrir(0);
  auto* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  nombre->setText(Q("Anterior"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bModifica);
  EXPECT_FALSE(w.chkAvanzado->isChecked());
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q("\nWHERE IdRubro = 4"));
  QTest::keyClick(nombre, Qt::Key_F9);
  EXPECT_EQ(Filas(Q("SELECT SQLAvanzado FROM V_TA_INTERFACES WHERE NOMBRE = 'Anterior'")),
            QStringList{Q("WHERE IdRubro = 4")});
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

// ---- What the operator sees is what the lines hold ----

// A box's typing limit stops typing only: a type the list writes, a loaded type and a loaded
// value longer than their boxes' limits are shown whole and stay whole after passing through the
// box; typing and pasting stop at the limit, and a longer text may still be shortened.
TEST_F(EdicionVentana, LimiteDeCajaSoloDetieneElTecleo) {
  FrmTA_Interfaces& w = Abrir(1);
  QTest::keyClicks(w.brwtxt[0], Q("ID"));
  QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  apoyo::ElegirConRaton(w.CmbTipoDato, 4);
  EXPECT_EQ(w.brwtxt[1]->text(), Q("Autonumerico"));
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Return);
  EXPECT_EQ(w.aDetalle[1].Tipo_Dato.Recortado(), Q("Autonumerico"));

  w.aDetalle.push_back({Q("N"), Q("Autonumerico"), Q("5"), Q("")});
  w.Brw_DisplayLineas();
  EXPECT_EQ(w.brwtxt[5]->text(), Q("Autonumerico"));
  QTest::mouseClick(w.brwtxt[5], Qt::LeftButton);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  QTest::mouseClick(w.brwtxt[4], Qt::LeftButton);
  EXPECT_EQ(w.aDetalle[2].Tipo_Dato.Recortado(), Q("Autonumerico"));
  EXPECT_EQ(w.brwtxt[5]->text(), Q("Autonumerico"));

  // The name box takes 100 characters typed; a longer text set by the program stays whole and
  // may be shortened, never lengthened.
  QTest::mouseClick(w.brwtxt[8], Qt::LeftButton);
  QTest::keyClicks(w.brwtxt[8], QString(105, u'x'));
  EXPECT_EQ(w.brwtxt[8]->text().size(), 100);
  w.brwtxt[8]->setText(QString(120, u'y'));
  EXPECT_EQ(w.brwtxt[8]->text().size(), 120);
  QTest::keyClick(w.brwtxt[8], Qt::Key_End);
  QTest::keyClick(w.brwtxt[8], Qt::Key_Backspace);
  QTest::keyClicks(w.brwtxt[8], Q("zz"));
  EXPECT_EQ(w.brwtxt[8]->text(), QString(119, u'y'));

  const QString largo = QString(150, u'7');
  asistente::Redim(w.aEquivalencias, 1);
  w.aEquivalencias[1] = {Q("ID"), Q("X"), Q("ID"), Q("="), largo};
  w.Equiv_DisplayLineas();
  w.SSTab1->setCurrentIndex(3);
  EXPECT_EQ(w.EquivTxt[4]->text(), largo);
  QTest::mouseClick(w.EquivTxt[4], Qt::LeftButton);
  ASSERT_EQ(Foco(), w.EquivTxt[4]);
  QTest::keyClick(w.EquivTxt[4], Qt::Key_Return);
  EXPECT_EQ(w.aEquivalencias[1].Valor, largo);
  EXPECT_EQ(w.EquivTxt[4]->text(), largo);
}

// A length refused as typed stays in the line as the box shows it, and the save refuses it again
// with the box focused: more than four digits, then an emptied box. A valid one saves.
TEST_F(EdicionVentana, LongitudRechazadaNoSeGuardaCortadaNiVieja) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  nombre->setText(Q("Longitudes"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bNuevo);
  w.OptTipoDatos[1]->setChecked(true);
  asistente::Redim(w.aDetalle, 1);
  w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("13"), Q("")};
  w.SSTab1->setCurrentIndex(1);
  w.Brw_DisplayLineas();
  QLineEdit* longitud = w.brwtxt[2];
  QTest::mouseClick(longitud, Qt::LeftButton);
  QTest::keyClick(longitud, Qt::Key_A, Qt::ControlModifier);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(asistente::aviso::kLongitudMayor, ui::vbExclamation,
                         asistente::aviso::kTitulo, ui::vbOK);
    QTest::keyClicks(longitud, Q("12345"));
    QTest::keyClick(longitud, Qt::Key_Return);
  }
  EXPECT_EQ(Foco(), longitud);
  EXPECT_EQ(w.aDetalle[1].Longitud.Recortado(), Q("12345"));
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(asistente::aviso::kLongitudMayor, ui::vbExclamation,
                         asistente::aviso::kTitulo, ui::vbOK);
    QTest::keyClick(longitud, Qt::Key_F9);
  }
  EXPECT_EQ(nombre->text(), Q("Longitudes"));  // not saved: the window was not reset
  EXPECT_EQ(Foco(), longitud);
  EXPECT_EQ(longitud->text(), Q("12345"));

  QTest::keyClick(longitud, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(longitud, Qt::Key_Delete);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(asistente::aviso::kLongitud, ui::vbExclamation, asistente::aviso::kTitulo,
                         ui::vbOK);
    QTest::keyClick(longitud, Qt::Key_F9);
  }
  EXPECT_EQ(nombre->text(), Q("Longitudes"));
  EXPECT_EQ(Foco(), longitud);
  EXPECT_TRUE(w.aDetalle[1].Longitud.EnBlanco());

  QTest::keyClicks(longitud, Q("9999"));
  QTest::keyClick(longitud, Qt::Key_F9);
  EXPECT_EQ(nombre->text(), Q(""));  // saved, and the window starts again
}

// A line typed as the operator does, a name, Enter, Tab out of the type list left empty, a length,
// is refused by the save as Enter on that list refuses it: the page that shows the line, the list
// over its type box focused, nothing stored. The type picked, the save goes through.
TEST_F(EdicionVentana, LineaSinTipoRechazadaAlGrabar) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  QTest::keyClicks(nombre, Q("SinTipo"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bNuevo);
  w.OptTipoDatos[1]->setChecked(true);
  asistente::Redim(w.aDetalle, 6);
  for (int i = 1; i <= 6; ++i)
    w.aDetalle[static_cast<std::size_t>(i)] = {Q("C%1").arg(i), Q("Texto"), Q("5"), Q("")};
  w.SSTab1->setCurrentIndex(1);
  w.Brw_DisplayLineas();
  ASSERT_EQ(Foco(), w.brwtxt[0]);
  QTest::keyClick(w.brwtxt[0], Qt::Key_PageDown);
  ASSERT_EQ(w.pagDetalle.iPagina, 2);
  ASSERT_EQ(Foco(), w.brwtxt[0]);
  QTest::keyClicks(w.brwtxt[0], Q("CAMPO1"));
  QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Tab);
  ASSERT_EQ(Foco(), w.brwtxt[2]);
  QTest::keyClicks(w.brwtxt[2], Q("10"));
  QTest::keyClick(w.brwtxt[2], Qt::Key_PageUp);
  ASSERT_EQ(w.pagDetalle.iPagina, 1);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(asistente::aviso::kTipoDato, ui::vbOKOnly + ui::vbExclamation,
                         asistente::aviso::kTitulo, ui::vbOK);
    QTest::keyClick(Foco(), Qt::Key_F9);
  }
  EXPECT_EQ(nombre->text(), Q("SinTipo"));  // not saved: the window was not reset
  EXPECT_TRUE(Filas(Q("SELECT NOMBRE FROM V_TA_INTERFACES WHERE NOMBRE = 'SinTipo'")).isEmpty());
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  EXPECT_EQ(w.pagDetalle.iPagina, 2);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  EXPECT_EQ(tarnelo::Tag(w.CmbTipoDato), Q("1"));
  EXPECT_EQ(w.brwtxt[0]->text(), Q("CAMPO1"));

  QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Return);
  EXPECT_EQ(w.aDetalle[7].Tipo_Dato.Recortado(), Q("Texto"));
  QTest::keyClick(Foco(), Qt::Key_F9);
  EXPECT_EQ(nombre->text(), Q(""));
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo, Tipo_Dato, LONGITUD FROM V_TA_INTERFACES_DETALLE "
                    "WHERE INTERFACE = 'SinTipo' AND Secuencia = 7")),
            QStringList{Q("CAMPO1|Texto|10")});
}

// A length of five digits typed while the file was fixed-width, then the file made delimited:
// the save refuses it where the operator can correct it, the length box shown and focused on
// the structure step while the file stays delimited. Corrected there, the save goes through.
TEST_F(EdicionVentana, LongitudOcultaRechazadaSeCorrigeDondeQuedaElOperador) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  QLineEdit* longitud = LongitudOcultaRechazada(w);
  EXPECT_TRUE(Filas(Q("SELECT NOMBRE FROM V_TA_INTERFACES WHERE NOMBRE = 'Oculta'")).isEmpty());
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  EXPECT_TRUE(w.OptTipoDatos[0]->isChecked());
  EXPECT_FALSE(longitud->isHidden());
  EXPECT_FALSE(w.lblTitulo[7]->isHidden());
  // The type box gives the room back to the length box beside it, as for a fixed-width file.
  EXPECT_LE(w.brwtxt[1]->geometry().right(), longitud->geometry().left());
  ASSERT_EQ(Foco(), longitud);
  EXPECT_EQ(longitud->text(), Q("12345"));

  QTest::keyClick(longitud, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(longitud, Q("10"));
  QTest::keyClick(longitud, Qt::Key_Return);
  EXPECT_EQ(w.aDetalle[1].Longitud.Recortado(), Q("10"));
  QTest::keyClick(Foco(), Qt::Key_F9);
  EXPECT_EQ(nombre->text(), Q(""));
  // Nothing refused, the delimited file hides its length column again.
  EXPECT_TRUE(w.OptTipoDatos[0]->isChecked());
  EXPECT_TRUE(longitud->isHidden());
  EXPECT_TRUE(w.lblTitulo[7]->isHidden());
  EXPECT_EQ(Filas(Q("SELECT TIPO_ARCHIVO FROM V_TA_INTERFACES WHERE NOMBRE = 'Oculta'")),
            QStringList{Q("D")});
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo, LONGITUD FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE "
                    "= 'Oculta'")),
            QStringList{Q("CODIGO|10")});
}

// The length column a refusal showed in a delimited file is no part of the next definition: a
// reset lays the structure step out for the file type again.
TEST_F(EdicionVentana, LongitudMostradaParaCorregirSeOcultaAlReiniciar) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* longitud = LongitudOcultaRechazada(w);
  ASSERT_FALSE(longitud->isHidden());
  QTest::keyClick(Foco(), Qt::Key_F11);
  EXPECT_TRUE(w.OptTipoDatos[0]->isChecked());
  EXPECT_TRUE(longitud->isHidden());
  EXPECT_TRUE(w.lblTitulo[7]->isHidden());
  EXPECT_GE(w.brwtxt[1]->geometry().right(), longitud->geometry().left());
}

// A delimited file uses no lengths, also in the length box a refusal showed: emptied there, Enter
// takes it without a warning and moves on, and the save stores the line with no length. It
// catches the editor judging the box as in a fixed-width file ("Debe informar la longitud").
TEST_F(EdicionVentana, LongitudVaciadaEnArchivoDelimitadoSeGuardaSinLongitud) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  QLineEdit* longitud = LongitudOcultaRechazada(w);
  ASSERT_EQ(Foco(), longitud);
  QTest::keyClick(longitud, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(longitud, Qt::Key_Delete);
  QTest::keyClick(longitud, Qt::Key_Return);
  EXPECT_NE(Foco(), longitud);
  EXPECT_FALSE(w.bErrorValidacion);
  EXPECT_TRUE(w.aDetalle[1].Longitud.EnBlanco());
  QTest::keyClick(Foco(), Qt::Key_F9);
  EXPECT_EQ(nombre->text(), Q(""));
  EXPECT_TRUE(longitud->isHidden());
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo, Tipo_Dato, LONGITUD, Secuencia FROM "
                    "V_TA_INTERFACES_DETALLE WHERE INTERFACE = 'Oculta'")),
            QStringList{Q("CODIGO|Texto||1")});
}

// A name pasted into the empty line after a loaded definition's lines enables the line's type and
// length boxes as a typed one does, as it changes: Tab goes on to the type box, and F9 stores the
// line with the type and length picked there. Before, the boxes followed the name only once a key
// or leaving the box stored it, so Tab skipped them to the next line's name box and F9 refused
// "Debe informar el tipo de dato".
TEST_F(EdicionVentana, NombrePegadoHabilitaLaLineaComoElTecleado) {
  for (const bool pegado : {true, false}) {
    const char* definicion = pegado ? "Pegada" : "Tecleada";
    SCOPED_TRACE(definicion);
    FrmTA_Interfaces& w = Nombrada(0, definicion);
    w.OptTipoDatos[1]->setChecked(true);  // fixed width: the line takes a length
    PonerLineas(w, {Q("A|Texto|5|"), Q("B|Texto|6|")});
    GuardarYCargar(w);
    w.SSTab1->setCurrentIndex(1);
    QLineEdit* nombre = w.brwtxt[8];
    ASSERT_FALSE(w.brwtxt[9]->isEnabled());
    QTest::mouseClick(nombre, Qt::LeftButton);
    ASSERT_EQ(Foco(), nombre);
    if (pegado) {
      QApplication::clipboard()->setText(Q("NUEVO"));
      QTest::keyClick(nombre, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(nombre, Q("NUEVO"));
    }
    ASSERT_EQ(nombre->text(), Q("NUEVO"));
    EXPECT_TRUE(w.brwtxt[9]->isEnabled());
    EXPECT_TRUE(w.brwtxt[10]->isEnabled());
    QTest::keyClick(nombre, Qt::Key_Tab);
    ASSERT_EQ(Foco(), w.CmbTipoDato);
    EXPECT_EQ(tarnelo::Tag(w.CmbTipoDato), Q("9"));
    QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
    QTest::keyClick(w.CmbTipoDato, Qt::Key_Return);
    ASSERT_EQ(Foco(), w.brwtxt[10]);
    QTest::keyClicks(w.brwtxt[10], Q("7"));
    QTest::keyClick(w.brwtxt[10], Qt::Key_F9);
    EXPECT_FALSE(w.bErrorValidacion);
    EXPECT_EQ(De(Q(definicion)),
              Texto(FilasDeNueva(Q(definicion),
                                 {Q("A|Texto|5|"), Q("B|Texto|6|"), Q("NUEVO|Texto|7|")})));
  }
}

// A structure name the blank test calls empty (the keyboard's "ÿ", character 255, or a NUL set
// in the line) is no name: its line shows its type, length and format boxes disabled, and the
// save neither refuses it for the type the operator cannot type nor stores a row for it. The
// lines around it are stored under their own numbers.
TEST_F(EdicionVentana, NombreQueLaPruebaDeVacioLlamaVacioNoSeGuarda) {
  FrmTA_Interfaces& w = Nombrada(1, "Blancos");
  w.OptTipoDatos[1]->setChecked(true);
  PonerLineas(w, {Q("CODIGO|Texto|5|"), Q("|||"), Q("|Texto|3|"), Q("FECHA|Fecha|8|DDMMAAAA")});
  w.aDetalle[3].Nombre_Campo = QString(QChar(0));
  w.Brw_DisplayLineas();
  QLineEdit* caja = w.brwtxt[4];
  QTest::mouseClick(caja, Qt::LeftButton);
  QTest::keyClicks(caja, Q("ÿ"));
  QTest::keyClick(caja, Qt::Key_Return);
  EXPECT_EQ(w.aDetalle[2].Nombre_Campo.Recortado(), Q("ÿ"));
  for (int k : {5, 6, 7, 9, 10, 11}) EXPECT_FALSE(w.brwtxt[k]->isEnabled()) << "box " << k;
  QTest::keyClick(Foco(), Qt::Key_F9);
  EXPECT_EQ(static_cast<QLineEdit*>(w.txtFields[0])->text(), Q(""));  // saved
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo, Tipo_Dato, LONGITUD, Formato, Secuencia FROM "
                    "V_TA_INTERFACES_DETALLE WHERE INTERFACE = 'Blancos' ORDER BY Secuencia")),
            (QStringList{Q("CODIGO|Texto|5||1"), Q("FECHA|Fecha|8|DDMMAAAA|4")}));
}

// A new name after a loaded definition starts with no lines and no filter rows: the save cannot
// store under it what the screen no longer shows.
TEST_F(EdicionVentana, NombreNuevoTrasUnaCargaEmpiezaVacio) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  nombre->setText(Q("Cargada"));
  QTest::keyClick(nombre, Qt::Key_Return);
  asistente::Redim(w.aDetalle, 1);
  w.aDetalle[1] = {Q("C"), Q("Texto"), Q("5"), Q("")};
  asistente::Redim(w.aEquivalencias, 1);
  w.aEquivalencias[1] = {Q("C"), Q("X"), Q("C"), Q("="), Q("1")};
  asistente::Redim(w.aAsignaciones, 1);
  w.aAsignaciones[1] = {Q("C"), Q("VT_CLIENTES.FechaAlta"), Q(""), Q(""), Q("")};
  w.PonerFiltros({{Q("C"), Q("="), Q("1"), Q("(Fin Condición)")}});
  QTest::keyClick(nombre, Qt::Key_F9);
  ASSERT_EQ(nombre->text(), Q(""));
  nombre->setText(Q("Cargada"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bModifica);
  const auto conNombre = [](const auto& lineas, auto miembro) {
    return std::count_if(lineas.begin(), lineas.end(),
                         [&](const auto& l) { return !(l.*miembro).EnBlanco(); });
  };
  ASSERT_EQ(conNombre(w.aDetalle, &asistente::TDetalleCampo::Nombre_Campo), 1);
  ASSERT_EQ(conNombre(w.aEquivalencias, &asistente::TEquivalencia::Campo_Origen), 1);
  ASSERT_EQ(conNombre(w.aAsignaciones, &asistente::TAsignacionCampo::Campo_Origen), 1);
  ASSERT_EQ(w.MSFlexGrid1->rowCount(), 2);
  w.pagDetalle.iPagina = 2;
  nombre->setFocus();
  nombre->setText(Q("OTRA NUEVA"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bNuevo);
  EXPECT_EQ(conNombre(w.aDetalle, &asistente::TDetalleCampo::Nombre_Campo), 0);
  EXPECT_EQ(conNombre(w.aEquivalencias, &asistente::TEquivalencia::Campo_Origen), 0);
  EXPECT_EQ(conNombre(w.aAsignaciones, &asistente::TAsignacionCampo::Campo_Origen), 0);
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 2);
  ASSERT_EQ(w.Rejilla().Filas().size(), 1u);
  EXPECT_EQ(w.Rejilla().Filas().front(), asistente::FilaFiltro{});
  EXPECT_EQ(w.pagDetalle.iPagina, 1);
  EXPECT_EQ(w.brwtxt[0]->text(), Q(""));
}

// A list laid over an empty box chooses nothing: the type of the line before is not carried
// into it, Tab leaves it without storing a type, and the first Down gives the first item.
TEST_F(EdicionVentana, ListaSobreCajaVaciaNoEligeNada) {
  FrmTA_Interfaces& w = Abrir(1);
  QTest::keyClicks(w.brwtxt[0], Q("FECHA"));
  QTest::keyClick(w.brwtxt[0], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  EXPECT_EQ(w.CmbTipoDato->currentIndex(), -1);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Return);
  EXPECT_EQ(w.aDetalle[1].Tipo_Dato.Recortado(), Q("Fecha"));
  QTest::mouseClick(w.brwtxt[4], Qt::LeftButton);
  QTest::keyClicks(w.brwtxt[4], Q("OTRO"));
  QTest::keyClick(w.brwtxt[4], Qt::Key_Return);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  EXPECT_EQ(w.CmbTipoDato->currentIndex(), -1);
  EXPECT_EQ(w.CmbTipoDato->currentText(), Q(""));
  EXPECT_EQ(w.brwtxt[5]->text(), Q(""));
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Tab);
  EXPECT_NE(Foco(), w.CmbTipoDato);
  EXPECT_TRUE(w.aDetalle[2].Tipo_Dato.EnBlanco());
  EXPECT_EQ(w.brwtxt[5]->text(), Q(""));
  QTest::mouseClick(w.brwtxt[5], Qt::LeftButton);
  ASSERT_EQ(Foco(), w.CmbTipoDato);
  QTest::keyClick(w.CmbTipoDato, Qt::Key_Down);
  EXPECT_EQ(w.brwtxt[5]->text(), Q("Texto"));
  EXPECT_EQ(w.aDetalle[2].Tipo_Dato.Recortado(), Q("Texto"));
}

// A field picked with the mouse in the equivalence and assignment lists is kept when the
// operator then leaves the list with Tab, as in the structure lists.
TEST_F(EdicionVentana, EleccionConRatonSeGuardaAlSalirConTab) {
  FrmTA_Interfaces& w = Cargar();
  Estructura(w, {"FECHA", "IMPORTE"});
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.SSTab1->setCurrentIndex(3);
  ASSERT_EQ(Foco(), w.CmbCampos);
  apoyo::ElegirConRaton(w.CmbCampos, 2);
  QTest::keyClick(w.CmbCampos, Qt::Key_Tab);
  EXPECT_EQ(w.EquivTxt[0]->text(), Q("IMPORTE"));
  EXPECT_EQ(w.aEquivalencias[1].Campo_Origen.Recortado(), Q("IMPORTE"));

  w.SSTab1->setCurrentIndex(4);
  QTest::mouseClick(w.BrwAsignaCta[0], Qt::LeftButton);
  ASSERT_EQ(Foco(), w.CmbCamposArchivo);
  apoyo::ElegirConRaton(w.CmbCamposArchivo, 1);
  QTest::keyClick(w.CmbCamposArchivo, Qt::Key_Tab);
  EXPECT_EQ(w.BrwAsignaCta[0]->text(), Q("FECHA"));
  EXPECT_EQ(w.aAsignaciones[1].Campo_Origen.Recortado(), Q("FECHA"));
}

// The end marker is read on the last row that holds a condition: an empty row after a "(Y)"
// does not let the save through.
TEST_F(EdicionVentana, FilaVaciaTrasLaUltimaCondicionNoEvitaElMarcador) {
  FrmTA_Interfaces& w = Abrir(0);
  QLineEdit* nombre = static_cast<QLineEdit*>(w.txtFields[0]);
  nombre->setText(Q("Filtrada"));
  QTest::keyClick(nombre, Qt::Key_Return);
  ASSERT_TRUE(w.bNuevo);
  w.PonerFiltros({{Q("C"), Q("="), Q("1"), Q("(Y)")}, {}});
  ASSERT_EQ(w.MSFlexGrid1->rowCount(), 3);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("La ultima fila del criterio debe contener la clausula (Fin "
                           "Condición), completela y vuelva a intentarlo"),
                         ui::vbCritical, Q("Aviso al operador"), ui::vbOK);
    QTest::keyClick(nombre, Qt::Key_F9);
  }
  EXPECT_EQ(nombre->text(), Q("Filtrada"));
}

// Only the line boxes, the name box and the filter combos are validated: any other control (the
// filter grid's value editor, the header's other boxes) is accepted and stores nothing, even
// empty and with the warning asked for.
TEST_F(EdicionVentana, OtrosControlesAceptadosSinGuardar) {
  FrmTA_Interfaces& w = Abrir(0);
  const int lineas = asistente::UBound(w.aDetalle) + asistente::UBound(w.aEquivalencias) +
                     asistente::UBound(w.aAsignaciones);
  GuionPrueba sinAvisos;
  for (QWidget* c : {static_cast<QWidget*>(w.TxtEdit), w.txtFields[1], w.txtFields[2]}) {
    SCOPED_TRACE(c->objectName().toStdString());
    tarnelo::EstablecerTextoControl(c, Q(""));
    w.bErrorValidacion = true;
    w.Campo_Valida(c, 3, true);
    EXPECT_FALSE(w.bErrorValidacion);
  }
  EXPECT_EQ(asistente::UBound(w.aDetalle) + asistente::UBound(w.aEquivalencias) +
                asistente::UBound(w.aAsignaciones),
            lineas);
  EXPECT_FALSE(w.bNuevo || w.bModifica);
}

// ---- In-place lists write only what the operator picks ----

// A list left without a pick writes nothing, whatever takes the focus from it. Each list here
// holds a text that names one of its items in another case ("TEXTO" for "Texto", "ddmmaa" for
// "DDMMAA"), which Qt's editable list reports as chosen when it loses the focus: a reset then
// wrote the item into the emptied lines, a page turned by Enter into the line the next page
// shows under the list's box, and any other focus loss rewrote the line in the item's spelling.
TEST_F(EdicionVentana, ListaQuePierdeElFocoNoEscribe) {
  struct Caso {
    const char* camino;
    int caja;  // the box whose list is left
    std::function<void(FrmTA_Interfaces&)> dejar;
    bool reiniciada;  // the window is reset: no line is left
    int pagina;
  };
  const auto clicEnElNombre = [](FrmTA_Interfaces& w) {
    QTest::mouseClick(w.brwtxt[0], Qt::LeftButton);
  };
  const Caso casos[] = {
      {"F11 en el tipo de la línea 3", 9,
       [](FrmTA_Interfaces& w) { QTest::keyClick(w.CmbTipoDato, Qt::Key_F11); }, true, 1},
      {"F11 en el formato de la línea 2", 7,
       [](FrmTA_Interfaces& w) { QTest::keyClick(w.CmbFormato, Qt::Key_F11); }, true, 1},
      {"Enter en el formato de la línea 6", 23,
       [](FrmTA_Interfaces& w) { QTest::keyClick(w.CmbFormato, Qt::Key_Return); }, false, 2},
      {"clic fuera del tipo de la línea 3", 9, clicEnElNombre, false, 1},
      {"clic fuera del formato de la línea 4", 15, clicEnElNombre, false, 1},
      {"clic fuera del formato de la línea 5", 19, clicEnElNombre, false, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    FrmTA_Interfaces& w = Nombrada(1);
    PonerLineas(w, Cargadas());
    const std::string cargadas = Cargadas().join(u'\n').toStdString();
    QTest::mouseClick(w.brwtxt[static_cast<std::size_t>(c.caja)], Qt::LeftButton);
    QComboBox* lista = c.caja % 4 == 1 ? w.CmbTipoDato : w.CmbFormato;
    ASSERT_EQ(Foco(), lista);
    EXPECT_EQ(Lineas(w).join(u'\n').toStdString(), cargadas);  // entering changes nothing
    c.dejar(w);
    EXPECT_NE(Foco(), lista);
    EXPECT_EQ(Lineas(w).join(u'\n').toStdString(), c.reiniciada ? "" : cargadas);
    EXPECT_EQ(w.pagDetalle.iPagina, c.pagina);
  }
}

// What the operator picks is written, into the box the list lies over and its line: a click in
// the open list, the arrows then Enter or Tab, and each change of item of the equivalences'
// operator list, which writes at once.
TEST_F(EdicionVentana, EleccionEscribeEnLaCajaServida) {
  struct Caso {
    const char* camino;
    int paso;
    int caja;
    std::function<QComboBox*(FrmTA_Interfaces&)> lista;
    std::function<void(QComboBox*)> elegir;
    QString linea;  // the line of the box afterwards, as its editor shows it
  };
  const auto flechaY = [](Qt::Key salida) {
    return [salida](QComboBox* l) {
      QTest::keyClick(l, Qt::Key_Down);
      QTest::keyClick(l, salida);
    };
  };
  const auto tipo = [](FrmTA_Interfaces& w) { return w.CmbTipoDato; };
  const auto formato = [](FrmTA_Interfaces& w) { return w.CmbFormato; };
  const Caso casos[] = {
      {"clic en el tipo", 1, 9, tipo, [](QComboBox* l) { apoyo::ElegirConRaton(l, 1); },
       Q("C|Fecha|5|")},
      {"flecha y Enter en el tipo", 1, 9, tipo, flechaY(Qt::Key_Return), Q("C|Fecha|5|")},
      {"flecha y Tab en el tipo", 1, 9, tipo, flechaY(Qt::Key_Tab), Q("C|Fecha|5|")},
      {"flecha y Enter en el formato", 1, 7, formato, flechaY(Qt::Key_Return),
       Q("B|FECHA|6|DDMMAAAA")},
      {"flecha y Tab en el formato", 1, 7, formato, flechaY(Qt::Key_Tab), Q("B|FECHA|6|DDMMAAAA")},
      {"clic en el formato", 1, 15, formato, [](QComboBox* l) { apoyo::ElegirConRaton(l, 0); },
       Q("D|NUMÉRICO|8|S.Dec(Punto)")},
      {"cambio de operador", 3, 3, [](FrmTA_Interfaces& w) { return w.CmbOperador; },
       [](QComboBox* l) { QTest::keyClick(l, Qt::Key_Up); }, Q("C|X|C|=|1")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    FrmTA_Interfaces& w = Abrir(1);
    PonerLineas(w, Cargadas());
    asistente::Redim(w.aEquivalencias, 1);
    w.aEquivalencias[1] = {Q("C"), Q("X"), Q("C"), Q("<>"), Q("1")};
    w.Equiv_DisplayLineas();
    w.SSTab1->setCurrentIndex(c.paso);
    QLineEdit* caja = c.paso == 1 ? w.brwtxt[static_cast<std::size_t>(c.caja)]
                                  : w.EquivTxt[static_cast<std::size_t>(c.caja)];
    QTest::mouseClick(caja, Qt::LeftButton);
    QComboBox* lista = c.lista(w);
    ASSERT_EQ(Foco(), lista);
    c.elegir(lista);
    const int linea = c.caja / (c.paso == 1 ? 4 : 5) + 1;
    QStringList textos;
    for (const asistente::VistaCasilla& v : c.paso == 1
                                                ? asistente::VistaDeLinea(w.aDetalle, linea)
                                                : asistente::VistaDeLinea(w.aEquivalencias, linea))
      textos << v.texto;
    EXPECT_EQ(textos.join(u'|').toStdString(), c.linea.toStdString());
    EXPECT_EQ(caja->text().toStdString(),
              c.linea.split(u'|')[c.caja % (c.paso == 1 ? 4 : 5)].toStdString());
  }
}

// A list laid over a box answers the page keys as its box does, in every editor, and does
// nothing else: PageDown and PageUp turn the page from each list, and PageDown pressed 110 times
// from wherever the focus lands (a list, in the equivalences and assignments) stops on the last
// page, the one that shows the editor's last line. No line changes on the way: the save stores
// the lines as they were put.
TEST_F(EdicionVentana, ListasPasanLaPagina) {
  struct Caso {
    const char* lista;
    int paso;
    int caja;
    bool hastaLaUltima;  // then PageDown 110 times
  };
  const Caso casos[] = {
      {"CmbTipoDato", 1, 1, true},      {"CmbFormato", 1, 3, false},
      {"CmbCampos", 3, 0, true},        {"CmbOperador", 3, 3, false},
      {"CmbCamposArchivo", 4, 0, true}, {"CmbCamposTablas", 4, 1, false},
      {"CmbOperador2", 4, 3, false},
  };
  // A dated line on pages 1 and 2, whose type and format boxes take the focus.
  const QStringList puestas = {Q("A|Fecha|8|DDMMAA"), Q("B|Texto|5|"), Q("C|Texto|5|"),
                               Q("D|Texto|5|"),       Q("E|Texto|5|"), Q("F|Texto|5|"),
                               Q("G|Fecha|8|DDMMAA")};
  QStringList lineas;
  for (int i = 0; i < puestas.size(); ++i) lineas << QString::number(i + 1) + u':' + puestas[i];
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.lista);
    const QString nombre = Q("Paginada %1").arg(++n);
    FrmTA_Interfaces& w = Nombrada(1, nombre.toUtf8().constData());
    PonerLineas(w, puestas);
    w.SSTab1->setCurrentIndex(c.paso);
    const std::vector<QLineEdit*>& cajas = Cajas(w, c.paso);
    const asistente::Paginacion& pag = c.paso == 1   ? w.pagDetalle
                                       : c.paso == 3 ? w.pagEquiv
                                                     : w.pagAsign;
    const auto sinCambios = [&] {
      EXPECT_EQ(Texto(apoyo::Escritas(w, 1)), Texto(lineas));
      EXPECT_EQ(Texto(apoyo::Escritas(w, 3)), "");
      EXPECT_EQ(Texto(apoyo::Escritas(w, 4)), "");
    };
    QTest::mouseClick(cajas[static_cast<std::size_t>(c.caja)], Qt::LeftButton);
    ASSERT_EQ(Foco()->objectName(), Q(c.lista));
    QTest::keyClick(Foco(), Qt::Key_PageDown);
    EXPECT_EQ(pag.iPagina, 2);
    sinCambios();
    QTest::mouseClick(cajas[static_cast<std::size_t>(c.caja)], Qt::LeftButton);
    ASSERT_EQ(Foco()->objectName(), Q(c.lista));
    QTest::keyClick(Foco(), Qt::Key_PageUp);
    EXPECT_EQ(pag.iPagina, 1);
    sinCambios();
    if (c.hastaLaUltima) {
      for (int i = 0; i < 110; ++i) QTest::keyClick(Foco(), Qt::Key_PageDown);
      EXPECT_EQ(pag.iPagina, pag.forma.Pagina(pag.forma.tope));
      EXPECT_EQ(pag.iPagina, 100);
      sinCambios();
    }
    QTest::keyClick(Foco(), Qt::Key_F9);
    ASSERT_EQ(tarnelo::TextoControl(w.txtFields[0]), Q(""));  // saved
    EXPECT_EQ(De(nombre), Texto(FilasDeNueva(nombre, puestas)));
  }
}

// A page key in a list turns the page and nothing else: no item of the list moves, no line
// changes, and the save stores what the operator chose. Qt's list took the key after the box had
// turned the page, moved its item one step and reported that as a pick: the item went into the
// line the new page showed under the list (rows 9, 17 and 25 stored with no origin chosen), a
// field picked on line 8 became the item before it, a "Fecha" line became "Texto".
TEST_F(EdicionVentana, TeclaDePaginaEnListaNoEscribe) {
  struct Caso {
    const char* camino;
    int paso;
    bool cargada;  // saved and loaded again before the keys
    QStringList estructura;
    int caja;  // clicked first
    std::vector<Qt::Key> teclas;
    QStringList lineas;  // the step's lines holding anything, after the keys (Escritas)
    QStringList filas;   // the rows the save stores besides the header and the structure
  };
  const QStringList alfaBeta = {Q("ALFA|Texto|5|"), Q("BETA|Texto|5|")};
  const QStringList ab = {Q("A|Texto|5|"), Q("B|Texto|5|")};
  const std::vector<Qt::Key> tresPaginas(3, Qt::Key_PageDown);
  const std::vector<Qt::Key> eligeB = {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return, Qt::Key_PageDown,
                                       Qt::Key_PageUp};
  const Caso casos[] = {
      {"equivalencias, tres páginas", 3, false, alfaBeta, 0, tresPaginas, {}, {}},
      {"asignaciones, tres páginas", 4, false, alfaBeta, 0, tresPaginas, {}, {}},
      {"equivalencias cargadas, B en la línea 8",
       3,
       true,
       ab,
       35,
       eligeB,
       {Q("8:B||||")},
       {Q("|B|||||8")}},
      {"asignaciones cargadas, B en la línea 8",
       4,
       true,
       ab,
       35,
       eligeB,
       {Q("8:B||||")},
       {Q("|B||||||8")}},
      {"tipo Fecha en la página 1",
       1,
       false,
       {Q("A|Fecha|8|DDMMAA")},
       1,
       {Qt::Key_PageUp},
       {Q("1:A|Fecha|8|DDMMAA")},
       {}},
  };
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    const QString nombre = Q("Paginas %1").arg(++n);
    FrmTA_Interfaces& w = Nombrada(0, nombre.toUtf8().constData());
    PonerLineas(w, c.estructura);
    if (c.cargada) GuardarYCargar(w);
    w.SSTab1->setCurrentIndex(c.paso);
    QTest::mouseClick(Cajas(w, c.paso)[static_cast<std::size_t>(c.caja)], Qt::LeftButton);
    ASSERT_NE(qobject_cast<QComboBox*>(Foco()), nullptr);
    for (const Qt::Key k : c.teclas) QTest::keyClick(Foco(), k);
    EXPECT_EQ(Texto(apoyo::Escritas(w, c.paso)), Texto(c.lineas));
    QTest::keyClick(Foco(), Qt::Key_F9);
    ASSERT_EQ(tarnelo::TextoControl(w.txtFields[0]), Q(""));  // saved
    QStringList filas = FilasDeNueva(nombre, c.estructura);
    for (const QString& f : c.filas) filas << nombre + f;
    EXPECT_EQ(De(nombre), Texto(filas));
  }
}

// A function key pressed while a list is dropped down closes the list without a pick and runs
// its command as with the list closed: the window sees every key first. The open list kept the
// keys to itself: F9 saved nothing, F11 dropped nothing; and F4, the drop-down's own key to close
// it, deleted nothing.
TEST_F(EdicionVentana, TeclaDeFuncionConLaListaDesplegada) {
  struct Caso {
    const char* camino;
    int paso;
    bool cargada;
    int caja;  // whose list is opened with the mouse
    Qt::Key tecla;
    bool guardada;  // the definition is stored afterwards (else nothing of it is)
  };
  const Caso casos[] = {
      {"F9 en la lista de tipos", 1, false, 1, Qt::Key_F9, true},
      {"F9 en la lista de campos de una equivalencia", 3, false, 0, Qt::Key_F9, true},
      {"F9 en la lista de campos de una asignación", 4, false, 0, Qt::Key_F9, true},
      {"F11 en la lista de tipos", 1, false, 1, Qt::Key_F11, false},
      {"F4 en la lista de formatos de una definición cargada", 1, true, 3, Qt::Key_F4, false},
  };
  const QStringList estructura = {Q("FECHA|Fecha|8|DDMMAA"), Q("CODIGO|Texto|5|")};
  int n = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.camino);
    const QString nombre = Q("Desplegada %1").arg(++n);
    FrmTA_Interfaces& w = Nombrada(0, nombre.toUtf8().constData());
    PonerLineas(w, estructura);
    if (c.cargada) GuardarYCargar(w);
    w.SSTab1->setCurrentIndex(c.paso);
    QTest::mouseClick(Cajas(w, c.paso)[static_cast<std::size_t>(c.caja)], Qt::LeftButton);
    auto* lista = qobject_cast<QComboBox*>(Foco());
    ASSERT_NE(lista, nullptr);
    apoyo::AbrirConRaton(lista);
    QWidget* desplegada = QApplication::activePopupWidget();
    ASSERT_NE(desplegada, nullptr);
    // Keys reach the open list's own window, as the window system delivers them to it.
    QTest::keyClick(desplegada->windowHandle(), Qt::Key_Down);
    QTest::keyClick(desplegada->windowHandle(), Qt::Key_Down);
    GuionPrueba guion;
    if (c.tecla == Qt::Key_F4)
      guion->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                           ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                           ui::vbYes);
    QTest::keyClick(desplegada->windowHandle(), c.tecla);
    EXPECT_FALSE(lista->view()->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // The command ran: the window starts again.
    EXPECT_EQ(tarnelo::TextoControl(w.txtFields[0]), Q(""));
    EXPECT_EQ(Texto(apoyo::Escritas(w, 1)), "");
    EXPECT_EQ(De(nombre), Texto(c.guardada ? FilasDeNueva(nombre, estructura) : QStringList()));
  }
}

}  // namespace
