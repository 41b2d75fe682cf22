#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "lookup/Lib_FrmCons3.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/ui/Dimensiones.h"
#include "tests/wizard/Apoyo.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class Cabecera : public apoyo::PruebaWizard {
 protected:
  static QLineEdit* Caja(FrmTA_Interfaces& w, int i) {
    return static_cast<QLineEdit*>(w.txtFields[static_cast<std::size_t>(i)]);
  }
  // The widths of the type and length boxes of the six structure lines, and whether the
  // length boxes are hidden.
  static QList<int> Anchos(FrmTA_Interfaces& w) {
    QList<int> a;
    for (int i = 1; i <= 21; i += 4)
      a << w.brwtxt[static_cast<std::size_t>(i)]->width()
        << (w.brwtxt[static_cast<std::size_t>(i + 1)]->isHidden() ? 0 : 1);
    return a;
  }
  static QList<bool> Separadores(FrmTA_Interfaces& w) {
    return {w.OptSeparadores[0]->isChecked(), w.OptSeparadores[1]->isChecked(),
            w.OptSeparadores[2]->isChecked(), w.ChkOtroSeparador->isChecked()};
  }
};

// Choosing a file type twice lays out as the first choice did; going back restores the design.
TEST_F(Cabecera, TipoDeArchivoIdempotente) {
  FrmTA_Interfaces& w = Cargar();
  const QList<int> diseno = Anchos(w);
  const int tipo = ui::Twips(1755), largo = ui::Twips(795);
  EXPECT_EQ(diseno.mid(0, 2), (QList<int>{tipo, 1}));
  for (int vez = 0; vez < 2; ++vez) {
    w.OptTipoDatos[0]->click();
    for (int l = 0; l < 6; ++l) EXPECT_EQ(Anchos(w).mid(2 * l, 2), (QList<int>{tipo + largo, 0}));
    EXPECT_FALSE(w.FrmSeparadores->isHidden());
    EXPECT_TRUE(w.lblTitulo[7]->isHidden());
    EXPECT_EQ(w.OptTipoDatos[0]->text(), Q("&Delimitado por:"));
  }
  for (int vez = 0; vez < 2; ++vez) {
    w.OptTipoDatos[1]->click();
    EXPECT_EQ(Anchos(w), diseno);
    EXPECT_TRUE(w.FrmSeparadores->isHidden());
    EXPECT_FALSE(w.lblTitulo[7]->isHidden());
    EXPECT_EQ(w.OptTipoDatos[0]->text(), Q("&Delimitado"));
  }
}

// "Otro" and the standard separators clear each other without setting each other off in a loop.
TEST_F(Cabecera, SeparadoresYOtro) {
  FrmTA_Interfaces& w = Cargar();
  QLineEdit* sep = Caja(w, 2);
  w.OptTipoDatos[0]->click();
  w.OptSeparadores[1]->click();
  EXPECT_EQ(Separadores(w), (QList<bool>{false, true, false, false}));
  sep->setText(Q("|"));
  w.ChkOtroSeparador->click();
  EXPECT_EQ(Separadores(w), (QList<bool>{false, false, false, true}));
  EXPECT_TRUE(sep->isEnabled());
  sep->setText(Q("|"));
  // Clearing "Otro" selects "Tabuladores" and empties the box.
  w.ChkOtroSeparador->click();
  EXPECT_EQ(Separadores(w), (QList<bool>{true, false, false, false}));
  EXPECT_FALSE(sep->isEnabled());
  EXPECT_EQ(sep->text(), Q(""));
  // An option picked while "Otro" is ticked wins; the box is emptied.
  w.ChkOtroSeparador->click();
  sep->setText(Q("#"));
  w.OptSeparadores[2]->click();
  EXPECT_EQ(Separadores(w), (QList<bool>{false, false, true, false}));
  EXPECT_EQ(sep->text(), Q(""));
  // A click on the selected option keeps it selected.
  w.OptSeparadores[2]->click();
  EXPECT_EQ(Separadores(w), (QList<bool>{false, false, true, false}));
}

TEST_F(Cabecera, ModoAvanzadoHabilita) {
  FrmTA_Interfaces& w = Cargar();
  const auto controles = [&w] {
    QList<QWidget*> c{w.Frame1, w.ChkOtroSeparador, w.txtFields[2], w.CmbCalificador,
                      w.lblTitulo[2]};
    for (auto* o : w.OptTipoDatos) c << o;
    for (auto* o : w.OptSeparadores) c << o;
    return c;
  }();
  w.chkAvanzado->click();
  for (QWidget* c : controles) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  w.chkAvanzado->click();
  // The separator box too, although "Otro" is not ticked.
  for (QWidget* c : controles) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_FALSE(w.ChkOtroSeparador->isChecked());
}

TEST_F(Cabecera, ExportaCambiaEtiquetaYCatalogo) {
  FrmTA_Interfaces& w = Cargar();
  w.LstTablas->item(0)->setSelected(true);
  w.OptExporta[0]->click();
  EXPECT_EQ(w.lblArchivo->text(), Q("Nombre del archivo Destino:"));
  EXPECT_EQ(w.LstTablas->count(), 39);
  EXPECT_EQ(w.LstTablas->item(38)->text(), Q("Datos AFIP - Aplicativo CITI COMPRAS"));
  EXPECT_TRUE(w.LstTablas->selectedItems().isEmpty());
  w.OptExporta[1]->click();
  EXPECT_EQ(w.lblArchivo->text(), Q("Nombre del archivo Origen:"));
  EXPECT_EQ(w.LstTablas->count(), 33);
  EXPECT_EQ(w.LstTablas->item(32)->text(), Q("Listas de Precios"));
  EXPECT_EQ(w.aTablas[4].Tabla, Q("V_MA_ARTICULOS"));
}

// Focus on a header box remembers it and offers the lookup only where the box has one; a
// navigation key in the SQL box neither validates nor moves.
TEST_F(Cabecera, CajasDeCabecera) {
  FrmTA_Interfaces& w = Cargar();
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Caja(w, 1)->setFocus();
  EXPECT_EQ(w.iTxtFieldsActual, 1);
  EXPECT_FALSE(w.Pradvel1->Boton(Q("CONSULTAR"))->isEnabled());
  Caja(w, 0)->setFocus();
  EXPECT_EQ(w.iTxtFieldsActual, 0);
  EXPECT_TRUE(w.Pradvel1->Boton(Q("CONSULTAR"))->isEnabled());
  // Enter with a name moves on to the file-name box.
  Caja(w, 0)->setText(Q("NUEVA"));
  QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_EQ(QApplication::focusWidget(), Caja(w, 1));
  // A right click on the file-name box does nothing: it has no lookup.
  QTest::mouseClick(Caja(w, 1), Qt::RightButton);
  EXPECT_EQ(w.iTxtFieldsActual, 1);
  w.SSTab1->setCurrentIndex(6);
  w.txtFields[3]->setFocus();
  QTest::keyClick(w.txtFields[3], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.txtFields[3]);
}

// The name lookup lists each stored name once; the chosen name is validated as if typed.
TEST_F(Cabecera, ConsultaDeNombres) {
  // A database from before the unique key on the name, holding one name twice.
  Ejecutar({Q("DROP INDEX UQ_V_TA_INTERFACES_NOMBRE"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('STOCK')"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('STOCK')")});
  FrmTA_Interfaces& w = Cargar();
  {
    GuionPrueba guion;
    guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
      auto& frm = static_cast<lookup::Lib_FrmCons3&>(d);
      const QStringList filas = apoyo::FilasLista(frm);
      EXPECT_EQ(filas.count(Q("STOCK")), 1);
      EXPECT_EQ(filas.size(), 7);  // the six predefined names and STOCK
      QTest::keyClicks(frm.CmbSearch(0), Q("STO"));
      QTest::keyClick(frm.ListView1(), Qt::Key_Return);
      return 0;
    });
    QTest::mouseClick(Caja(w, 0), Qt::RightButton);
  }
  EXPECT_EQ(Caja(w, 0)->text(), Q("STOCK"));
  EXPECT_TRUE(w.bModifica);
  EXPECT_FALSE(w.bNuevo);
}

// A cancelled lookup leaves the typed name and validates nothing (no missing-name warning).
TEST_F(Cabecera, ConsultaCancelada) {
  FrmTA_Interfaces& w = Cargar();
  Caja(w, 0)->setText(Q("A MEDIO ESCRIBIR"));
  {
    GuionPrueba guion;
    guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
      static_cast<lookup::Lib_FrmCons3&>(d).CmdCancelar()->click();
      return 0;
    });
    w.iTxtFieldsActual = 0;
    QString consultar = Q("CONSULTAR");
    w.Pradvel1_ClickBoton(consultar);
  }
  EXPECT_EQ(Caja(w, 0)->text(), Q("A MEDIO ESCRIBIR"));
  EXPECT_FALSE(w.bNuevo || w.bModifica);
  // With no header box remembered there is nothing to look up.
  w.iTxtFieldsActual = -2;
  w.ConsultarCampo();
}

}  // namespace
