#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "lookup/Lib_FrmCons3.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/ui/Dimensiones.h"
#include "tests/wizard/Apoyo.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class Ventana : public apoyo::PruebaWizard {
 protected:
  // The commands the toolbar raised, in order.
  QStringList& Comandos(FrmTA_Interfaces& w) {
    QObject::connect(w.Pradvel1, &pradvel::Pradvel::ClickBoton, w.Pradvel1,
                     [this](QString& b) { comandos_ << b; });
    return comandos_;
  }
  void Mostrar(FrmTA_Interfaces& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  static QLineEdit* Caja(FrmTA_Interfaces& w, int i) {
    return static_cast<QLineEdit*>(w.txtFields[static_cast<std::size_t>(i)]);
  }

 private:
  QStringList comandos_;
};

// Start-up leaves an empty definition: every array at element 0, pages 1, no header box
// remembered, import, advanced mode off, step 0, browse state.
TEST_F(Ventana, ArranqueDejaLaVentanaReiniciada) {
  FrmTA_Interfaces& w = Cargar();
  EXPECT_EQ(w.windowTitle(), Q("Asistente de Interface para Importacion o Exportacion de Datos."));
  EXPECT_EQ(asistente::UBound(w.aDetalle), 0);
  EXPECT_EQ(asistente::UBound(w.aEquivalencias), 0);
  EXPECT_EQ(asistente::UBound(w.aAsignaciones), 0);
  EXPECT_EQ(w.pagDetalle.iPagina, 1);
  EXPECT_EQ(w.pagEquiv.iPagina, 1);
  EXPECT_EQ(w.pagAsign.iPagina, 1);
  EXPECT_EQ(w.iTxtFieldsActual, -2);
  EXPECT_EQ(w.sTablaInterfaces, Q("V_TA_INTERFACES"));
  EXPECT_TRUE(w.rsInterface && w.rsInterface->State() == ado::adStateOpen);
  EXPECT_TRUE(w.OptExporta[1]->isChecked());
  EXPECT_FALSE(w.OptExporta[0]->isChecked());
  EXPECT_FALSE(w.chkAvanzado->isChecked());
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_FALSE(w.CmdAnterior->isEnabled());
  EXPECT_TRUE(w.CmdSiguiente->isEnabled());
  EXPECT_FALSE(w.CmdTerminar->isEnabled());
  EXPECT_FALSE(w.bNuevo || w.bModifica || w.bBorrar);
  // Import was selected as designed: no change, so the label keeps its designed caption.
  EXPECT_EQ(w.lblArchivo->text(), Q("Nombre del archivo de origen:"));
  EXPECT_EQ(w.LstTablas->count(), 33);
  EXPECT_TRUE(w.LstTablas->selectedItems().isEmpty());
  for (QLabel* l : {w.lblPagina, w.lblPagina2, w.lblPagina3}) EXPECT_EQ(l->text(), Q("Página: 1"));
  for (QPushButton* b : {w.CmdRetPag, w.CmdRetPagina, w.CmdRetrocesoPagina})
    EXPECT_FALSE(b->isEnabled());
  for (QPushButton* b : {w.CmdAvPag, w.CmdAvPagina, w.CmdAvancePagina}) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w.FrmHelp->isHidden());
  EXPECT_EQ(w.MSFlexGrid1->rowCount(), 2);
  EXPECT_EQ(w.MSFlexGrid1->item(0, 3)->text(), Q("Operador Logico"));
  EXPECT_TRUE(w.Pradvel1->Boton(Q("NUEVO"))->isEnabled());
  EXPECT_FALSE(w.Pradvel1->Boton(Q("GRABAR"))->isEnabled());
  EXPECT_FALSE(w.Pradvel1->Boton(Q("BORRAR"))->isEnabled());
  // In-place editors start hidden.
  for (QWidget* c : std::initializer_list<QWidget*>{
           w.CmbTipoDato, w.CmbFormato, w.CmbCampos, w.CmbOperador, w.CmbCamposArchivo,
           w.CmbCamposTablas, w.CmbOperador2, w.TxtEdit, w.CmbFltCampos, w.CmbFltOperadores,
           w.CmbFltOperadoresLogicos})
    EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
}

// The reset empties what the previous definition left on screen, the equivalence and assignment
// boxes included.
TEST_F(Ventana, ReinicioBorraLoQueQuedoEnPantalla) {
  FrmTA_Interfaces& w = Cargar();
  Caja(w, 0)->setText(Q("VIEJA"));
  Caja(w, 1)->setText(Q("a.txt"));
  w.TXTAVANZADO->setPlainText(Q("WHERE X=1"));
  w.EquivTxt[7]->setText(Q("x"));
  w.BrwAsignaCta[39]->setText(Q("y"));
  w.brwtxt[3]->setText(Q("z"));
  w.LstTablas->item(2)->setSelected(true);
  w.OptExporta[0]->setChecked(true);
  w.chkAvanzado->setChecked(true);
  w.SSTab1->setCurrentIndex(4);
  w.aDetalle.resize(5);
  w.pagEquiv.iPagina = 7;
  w.iTxtFieldsActual = 1;
  w.Inicializa();
  for (QWidget* t : w.txtFields) EXPECT_EQ(tarnelo::TextoControl(t), Q(""));
  for (QLineEdit* b : {w.EquivTxt[7], w.BrwAsignaCta[39], w.brwtxt[3]}) EXPECT_EQ(b->text(), Q(""));
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q(""));
  EXPECT_TRUE(w.LstTablas->selectedItems().isEmpty());
  EXPECT_EQ(w.LstTablas->count(), 33);
  EXPECT_TRUE(w.OptExporta[1]->isChecked());
  EXPECT_FALSE(w.chkAvanzado->isChecked());
  EXPECT_TRUE(w.Frame1->isEnabled());
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 0);
  EXPECT_EQ(w.pagEquiv.iPagina, 1);
  EXPECT_EQ(w.iTxtFieldsActual, -2);
}

// Every key pressed in any control reaches the toolbar once, before the control; only function
// keys run commands, whatever control has the focus.
TEST_F(Ventana, TeclasLleganAlToolbar) {
  FrmTA_Interfaces& w = Cargar();
  QStringList& comandos = Comandos(w);
  const std::initializer_list<QWidget*> controles = {
      w.txtFields[0],    w.txtFields[3], w.brwtxt[5],   w.LstTablas,    w.EquivTxt[0],
      w.BrwAsignaCta[0], w.MSFlexGrid1,  w.TXTAVANZADO, w.CmdSiguiente, w.SSTab1};
  for (QWidget* c : controles) {
    comandos.clear();
    QTest::keyClick(c, Qt::Key_F2);
    EXPECT_EQ(comandos, QStringList{Q("NUEVO")}) << c->objectName().toStdString();
    EXPECT_TRUE(w.bNuevo);
    w.bNuevo = false;
    comandos.clear();
    // Typing: a blank would press a button, which is not what this looks at.
    QTest::keyClicks(c, qobject_cast<QPushButton*>(c) ? Q("a1;") : Q("a1 ;"));
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_TRUE(comandos.isEmpty()) << c->objectName().toStdString();
  }
  // The stored-definition commands stay off until one is loaded.
  QTest::keyClick(w.txtFields[0], Qt::Key_F4);
  EXPECT_TRUE(comandos.isEmpty());
}

// Keys as the window system delivers them, one event object after another at the same address:
// each function key reaches the toolbar once, whether a box holds the focus (the key then climbs
// from the box to the window) or nothing does (the window itself is the first receiver). Catches
// a key dropped because its event reused the address of the key before it.
TEST_F(Ventana, TeclasDelSistemaLleganUnaVezConOSinFoco) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  // Only the count: with the window's own handler off, NUEVO stays on and a second forward of
  // one key would show.
  QObject::disconnect(w.Pradvel1, &pradvel::Pradvel::ClickBoton, &w, nullptr);
  QStringList& comandos = Comandos(w);
  QWindow* ventana = w.windowHandle();
  ASSERT_TRUE(ventana);
  for (const bool conFoco : {true, false, true, false, false}) {
    SCOPED_TRACE(conFoco ? "box focused" : "nothing focused");
    Caja(w, 1)->setFocus();
    QTest::keyClick(ventana, Qt::Key_A);  // a key that climbs from the box
    if (!conFoco) {
      Caja(w, 1)->clearFocus();
      ASSERT_EQ(QApplication::focusWidget(), nullptr);
    }
    comandos.clear();
    QTest::keyClick(ventana, Qt::Key_F2);
    QTest::keyClick(ventana, Qt::Key_F2);
    EXPECT_EQ(comandos, (QStringList{Q("NUEVO"), Q("NUEVO")}));
  }
}

TEST_F(Ventana, ComandosEnCualquierLetra) {
  FrmTA_Interfaces& w = Cargar();
  for (const char* nombre : {"nuevo", "Nuevo", "NUEVO"}) {
    w.bNuevo = false;
    QString b = Q(nombre);
    w.Pradvel1_ClickBoton(b);
    EXPECT_TRUE(w.bNuevo) << nombre;
    EXPECT_EQ(b, Q(nombre));
  }
  QString otro = Q("OTRO");
  w.Pradvel1_ClickBoton(otro);
  GuionPrueba guion;
  guion->EsperarFin();
  QString cerrar = Q("cerrar");
  EXPECT_THROW(w.Pradvel1_ClickBoton(cerrar), ui::ProgramaTerminado);
  EXPECT_TRUE(w.isHidden());
}

// Entering each step sets the step buttons (Terminar untouched on step 0) and the focus.
TEST_F(Ventana, PasosBotonesYFoco) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  struct Caso {
    int paso;
    bool siguiente, anterior, terminar;
    QWidget* foco;
  };
  const Caso casos[] = {
      {5, false, true, true, nullptr},
      {0, true, false, true, w.txtFields[0]},
      {1, true, true, false, w.brwtxt[0]},
      {2, true, true, false, w.LstTablas},
      // The first box of the equivalences and assignments takes a field: its list lies over it
      // and takes the focus.
      {3, true, true, false, w.CmbCampos},
      {4, true, true, false, w.CmbCamposArchivo},
      {6, false, true, true, nullptr},
      {0, true, false, true, w.txtFields[0]},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.paso);
    w.SSTab1->setCurrentIndex(c.paso);
    EXPECT_EQ(w.CmdSiguiente->isEnabled(), c.siguiente);
    EXPECT_EQ(w.CmdAnterior->isEnabled(), c.anterior);
    EXPECT_EQ(w.CmdTerminar->isEnabled(), c.terminar);
    if (c.foco) {
      EXPECT_EQ(QApplication::focusWidget(), c.foco);
    }
  }
  // The WHERE frame of step 5 shows for exports only.
  w.SSTab1->setCurrentIndex(5);
  EXPECT_TRUE(w.FrmAvanzado1->isHidden());
  w.OptExporta[0]->setChecked(true);
  w.SSTab1->setCurrentIndex(4);
  w.SSTab1->setCurrentIndex(5);
  EXPECT_FALSE(w.FrmAvanzado1->isHidden());
}

// Step 0 refuses a missing name and step 2 a definition without tables; steps 1, 3 and 4
// always move on.
TEST_F(Ventana, SiguienteValidaLosPasos0y2) {
  FrmTA_Interfaces& w = Cargar();
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Debe informar un Nombre"), ui::vbExclamation, Q("Aviso al Operador"),
                         ui::vbOK);
    w.CmdSiguiente->click();
    EXPECT_EQ(w.SSTab1->currentIndex(), 0);
    EXPECT_TRUE(w.bErrorValidacion);
  }
  Caja(w, 0)->setText(Q("NUEVA INTERFACE"));
  w.CmdSiguiente->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_FALSE(w.bValidando);
  w.CmdSiguiente->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 2);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("La Interface debe Actualizar al menos una de las tablas"),
                         ui::vbCritical, Q("Aviso al operador"), ui::vbOK);
    w.CmdSiguiente->click();
    EXPECT_EQ(w.SSTab1->currentIndex(), 2);
  }
  w.LstTablas->item(4)->setSelected(true);
  for (int paso : {3, 4, 5}) {
    w.CmdSiguiente->click();
    EXPECT_EQ(w.SSTab1->currentIndex(), paso);
  }
  EXPECT_FALSE(w.CmdSiguiente->isEnabled());
  w.CmdAnterior->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 4);
}

// In advanced mode the header leads straight to the SQL step and back to the header.
TEST_F(Ventana, ModoAvanzadoSalta) {
  FrmTA_Interfaces& w = Cargar();
  Caja(w, 0)->setText(Q("SQL LIBRE"));
  w.chkAvanzado->setChecked(true);
  w.CmdSiguiente->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 6);
  EXPECT_TRUE(w.CmdTerminar->isEnabled());
  w.CmdAnterior->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_TRUE(w.CmdTerminar->isEnabled());  // entering step 0 leaves it
  w.SSTab1->setCurrentIndex(4);
  w.CmdAnterior->click();
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
}

TEST_F(Ventana, AyudaSeMuestraYSeOculta) {
  FrmTA_Interfaces& w = Cargar();
  w.ImgHelp->click();
  EXPECT_FALSE(w.FrmHelp->isHidden());
  const QString texto = w.lblHelp->text();
  EXPECT_TRUE(texto.startsWith(Q("FUNCIONES:\r\n<DATE> = FECHA ACTUAL\r\n")));
  EXPECT_TRUE(texto.endsWith(Q("DE CUALQUIER TABLA DE LA BASE DE DATOS")));
  EXPECT_EQ(texto.count(Q("\r\n")), 6);
  w.ImgHelp->click();
  EXPECT_TRUE(w.FrmHelp->isHidden());
  EXPECT_EQ(w.lblHelp->text(), texto);
}

// The lookup serves the header box the focus is in when a reset ends, as after a click there. A
// save (F9) and Nuevo (F2) leave the caret in the name box: F3 then opens the stored names, as
// it did only after a click into the box (the reset forgot the box, and its focus request went to
// the box that already held the focus). A delete (F4) leaves the caret in the file-name box,
// which has no lookup: F3 opens nothing there.
TEST_F(Ventana, ConsultaSirveALaCajaEnfocadaTrasElReinicio) {
  struct Caso {
    const char* comando;
    Qt::Key tecla;
    bool cargada;  // run on a stored definition, loaded; else on the window as it starts
    int caja;      // the header box the focus is in afterwards
    bool consulta;
  };
  const Caso casos[] = {
      {"GRABAR", Qt::Key_F9, true, 0, true},
      {"NUEVO", Qt::Key_F2, false, 0, true},
      {"BORRAR", Qt::Key_F4, true, 1, false},
  };
  const auto foco = [] { return QApplication::focusWidget(); };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    FrmTA_Interfaces& w = Cargar();
    Mostrar(w);
    ASSERT_EQ(foco(), w.txtFields[0]);
    if (c.cargada) {
      Caja(w, 0)->setText(Q("Consultable"));
      QTest::keyClick(Caja(w, 0), Qt::Key_Return);
      if (w.bNuevo) {  // stored first, then loaded
        asistente::Redim(w.aDetalle, 1);
        w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("13"), Q("")};
        QTest::keyClick(foco(), Qt::Key_F9);
        Caja(w, 0)->setText(Q("Consultable"));
        QTest::keyClick(Caja(w, 0), Qt::Key_Return);
      }
      ASSERT_TRUE(w.bModifica);
    }
    {
      GuionPrueba guion;
      if (c.tecla == Qt::Key_F4)
        guion->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                             ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                             ui::vbYes);
      QTest::keyClick(foco(), c.tecla);
    }
    ASSERT_EQ(foco(), w.txtFields[static_cast<std::size_t>(c.caja)]);
    EXPECT_EQ(w.iTxtFieldsActual, c.caja);
    bool abierta = false;
    {
      GuionPrueba guion;
      if (c.consulta)
        guion->EsperarModal(Q("Consulta..."), [&](QDialog& d) {
          abierta = true;
          static_cast<lookup::Lib_FrmCons3&>(d).CmdCancelar()->click();
          return 0;
        });
      QTest::keyClick(foco(), Qt::Key_F3);
    }
    EXPECT_EQ(abierta, c.consulta);
  }
}

}  // namespace
