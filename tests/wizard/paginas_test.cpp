#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "lookup/VistaPlanilla.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Planilla.h"
#include "platform/ui/Dimensiones.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/ModelosPredefinidos.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class Paginas : public apoyo::PruebaWizard {
 protected:
  static QStringList Items(QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  }
};

// Every line a definition can hold is on a page: the structure's lines 595 to 600 on page 100,
// the other editors' 793 to 800. Each page move leaves both buttons as the new page allows: no
// next page after the last, no previous page on the first, also after a reset.
TEST_F(Paginas, LimitesDePagina) {
  FrmTA_Interfaces& w = Cargar();
  asistente::Redim(w.aDetalle, 600);
  w.aDetalle[595].Nombre_Campo = Q("L595");
  w.aDetalle[600].Nombre_Campo = Q("L600");
  asistente::Redim(w.aAsignaciones, 800);
  w.aAsignaciones[800].Campo_Origen = Q("L800");
  w.pagDetalle.iPagina = 98;
  w.CmdAvPag_Click();
  EXPECT_EQ(w.pagDetalle.iPagina, 99);
  EXPECT_TRUE(w.CmdAvPag->isEnabled());
  EXPECT_TRUE(w.CmdRetPag->isEnabled());
  w.CmdAvPag_Click();
  EXPECT_EQ(w.pagDetalle.iPagina, 100);
  EXPECT_EQ(w.lblPagina->text(), Q("Página: 100"));
  EXPECT_EQ(w.brwtxt[0]->text(), Q("L595"));
  EXPECT_EQ(w.brwtxt[20]->text(), Q("L600"));
  EXPECT_FALSE(w.CmdAvPag->isEnabled());
  EXPECT_TRUE(w.CmdRetPag->isEnabled());
  w.CmdAvPag_Click();
  EXPECT_EQ(w.pagDetalle.iPagina, 100);
  w.pagAsign.iPagina = 99;
  QTest::keyClick(w.BrwAsignaCta[12], Qt::Key_PageDown);
  EXPECT_EQ(w.pagAsign.iPagina, 100);
  EXPECT_EQ(w.BrwAsignaCta[35]->text(), Q("L800"));
  EXPECT_FALSE(w.CmdAvancePagina->isEnabled());

  w.pagEquiv.iPagina = 2;
  w.CmdRetPagina_Click();
  EXPECT_EQ(w.pagEquiv.iPagina, 1);
  EXPECT_FALSE(w.CmdRetPagina->isEnabled());
  EXPECT_TRUE(w.CmdAvPagina->isEnabled());
  w.CmdRetPagina_Click();
  EXPECT_EQ(w.pagEquiv.iPagina, 1);
  w.pagAsign.iPagina = 1;
  QTest::keyClick(w.BrwAsignaCta[12], Qt::Key_PageDown);
  EXPECT_EQ(w.pagAsign.iPagina, 2);
  EXPECT_EQ(w.lblPagina3->text(), Q("Página: 2"));
  EXPECT_TRUE(w.CmdRetrocesoPagina->isEnabled());
  QTest::keyClick(w.BrwAsignaCta[0], Qt::Key_PageUp);
  EXPECT_EQ(w.pagAsign.iPagina, 1);
  EXPECT_FALSE(w.CmdRetrocesoPagina->isEnabled());
  EXPECT_TRUE(w.CmdAvancePagina->isEnabled());

  // A reset goes back to page 1 with its buttons.
  w.pagDetalle.iPagina = 3;
  w.CmdRetPag->setEnabled(true);
  w.CmdAvPag->setEnabled(false);
  w.Inicializa();
  EXPECT_FALSE(w.CmdRetPag->isEnabled());
  EXPECT_TRUE(w.CmdAvPag->isEnabled());
}

// Lines drawn on their page, trimmed; format box by type; blank names disable the line; lines
// beyond the array show empty boxes that keep their enabled state.
TEST_F(Paginas, DibujoDeLineas) {
  FrmTA_Interfaces& w = Cargar();
  asistente::Redim(w.aDetalle, 8);
  const auto linea = [&](int n, const char* nombre, const char* tipo, const char* formato) {
    auto& d = w.aDetalle[static_cast<std::size_t>(n)];
    d.Nombre_Campo = Q(nombre);
    d.Tipo_Dato = Q(tipo);
    d.Longitud = Q("10");
    d.Formato = Q(formato);
  };
  linea(7, "FECHA", "Fecha", "DDMMAA");
  linea(8, "CODIGO", "Texto", "XX");
  w.brwtxt[23]->setEnabled(false);
  w.pagDetalle.iPagina = 2;
  w.Brw_DisplayLineas();
  EXPECT_EQ(w.brwtxt[0]->text(), Q("FECHA"));
  EXPECT_EQ(w.brwtxt[3]->text(), Q("DDMMAA"));
  EXPECT_TRUE(w.brwtxt[3]->isEnabled());
  EXPECT_EQ(w.brwtxt[4]->text(), Q("CODIGO"));
  EXPECT_EQ(w.brwtxt[7]->text(), Q(""));  // a text field has no format
  EXPECT_FALSE(w.brwtxt[7]->isEnabled());
  EXPECT_EQ(w.brwtxt[20]->text(), Q(""));  // line 12: beyond the array
  EXPECT_FALSE(w.brwtxt[23]->isEnabled());
  w.pagDetalle.iPagina = 1;
  w.Brw_DisplayLineas();
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(w.brwtxt[static_cast<std::size_t>(i)]->isEnabled());

  asistente::Redim(w.aEquivalencias, 9);
  w.aEquivalencias[9].Campo_Origen = Q("  A");
  w.aEquivalencias[9].Valor = Q("  v  ");
  w.pagEquiv.iPagina = 2;
  w.Equiv_DisplayLineas();
  EXPECT_EQ(w.EquivTxt[0]->text(), Q("A"));
  EXPECT_EQ(w.EquivTxt[4]->text(), Q("v"));
  EXPECT_EQ(w.lblPagina2->text(), Q("Página: 2"));
}

// The file-field list keeps the structure's order, skips blank names, and starts with twelve
// blanks when asked; the database-field list reads the chosen tables' columns.
TEST_F(Paginas, ListasDeCampos) {
  FrmTA_Interfaces& w = Cargar();
  asistente::Redim(w.aDetalle, 4);
  w.aDetalle[2].Nombre_Campo = Q("CUIT");
  w.aDetalle[4].Nombre_Campo = Q(" IMPORTE ");
  w.InsertarCampos_Archivo(w.CmbCampos, true);
  EXPECT_EQ(Items(w.CmbCampos), (QStringList{Q("            "), Q("CUIT"), Q("IMPORTE")}));
  w.InsertarCampos_Archivo(w.CmbFltCampos, false);
  EXPECT_EQ(Items(w.CmbFltCampos), (QStringList{Q("CUIT"), Q("IMPORTE")}));

  w.InsertarCampos_Base();
  EXPECT_EQ(Items(w.CmbCamposTablas), QStringList{Q("            ")});
  w.LstTablas->item(0)->setSelected(true);  // Maestro de Clientes, through the schema rowset
  w.LstTablas->item(4)->setSelected(true);  // Maestro de Artículos, through the catalog
  w.InsertarCampos_Base();
  const QStringList items = Items(w.CmbCamposTablas);
  ASSERT_GT(items.size(), 3);
  EXPECT_TRUE(items[1].startsWith(Q("VT_CLIENTES.")));
  EXPECT_TRUE(items.last().startsWith(Q("V_MA_ARTICULOS.")));
}

// Each predefined definition is stored once, in order; a later start stores nothing more; a
// name stored with blanks around it counts as present.
TEST_F(Paginas, PredefinidasSembradasUnaVez) {
  Ejecutar({Q("DELETE FROM V_TA_INTERFACES"),
            Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES (' Detalle de Ventas - Archivo "
              "Universal de Datos')")});
  Cargar();
  const QString sql =
      Q("SELECT NOMBRE, NOMBRE_ARCHIVO, TIPO_ARCHIVO, SEPARADOR, EXPORTA FROM "
        "V_TA_INTERFACES ORDER BY rowid");
  QStringList esperadas{Q(" Detalle de Ventas - Archivo Universal de Datos||D||")};
  for (std::size_t i = 1; i < 6; ++i) {
    const auto& m = asistente::ModelosPredefinidos()[i];
    esperadas << m.Nombre + u'|' + m.Nombre_Archivo + Q("|D|;|True");
  }
  EXPECT_EQ(Filas(sql), esperadas);
  v.reset();
  Cargar();
  EXPECT_EQ(Filas(sql), esperadas);
}

// The sheet command shows every stored definition, sorted by name, through the list dialog's
// model; the connection string reaches the viewer, never its window.
TEST_F(Paginas, PlanillaDeInterfaces) {
  lookup::RegistrarVisorPlanilla();
  FrmTA_Interfaces& w = Cargar();
  {
    GuionPrueba guion;
    guion->EsperarModal(Q("INTERFACES"), [](QDialog& d) -> int {
      auto& vista = static_cast<lookup::VistaPlanilla&>(d);
      const lookup::ModeloConsulta& m = vista.Modelo();
      EXPECT_EQ(m.Filas(), 6);
      int nombre = -1;
      for (std::size_t c = 0; c < m.Columnas().size(); ++c)
        if (m.Columnas()[c].Texto.toUpper() == Q("NOMBRE")) nombre = static_cast<int>(c);
      if (nombre < 0) return ADD_FAILURE() << "no NOMBRE column", 0;
      EXPECT_EQ(m.Texto(0, nombre), Q("AFIP (ARSB)- Agentes de Recaudacion SIRFT Baires V.1.00"));
      EXPECT_EQ(m.Texto(5, nombre), Q("SIFERE - Sistema Federal de Recaudacion"));
      EXPECT_FALSE(d.windowTitle().contains(gDB_Dll().gConnString));
      // Its one button speaks the suite's Spanish, whatever Qt's translations hold.
      const QList<QPushButton*> botones = d.findChildren<QPushButton*>();
      if (botones.size() != 1) return ADD_FAILURE() << botones.size() << " buttons", 0;
      EXPECT_EQ(botones[0]->text(), Q("Cerrar"));
      QTest::mouseClick(botones[0], Qt::LeftButton);
      EXPECT_FALSE(d.isVisible());
      return 0;
    });
    QString planilla = Q("PLANILLA");
    w.Pradvel1_ClickBoton(planilla);
  }
  tarnelo::Planilla::EstablecerVisor({});
}

// An error raised inside a handler that Qt runs is reported once, with the standard message of
// its number under the application's title, and the window goes on working.
TEST_F(Paginas, ErrorEnUnManejadorSeInformaYSigue) {
  tarnelo::Planilla::EstablecerVisor([](const QString&, const QString&, const QString&) {
    vb::Raise(vb::err::ObjetoNoEstablecido);
  });
  FrmTA_Interfaces& w = Cargar();
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(vb::MensajeEstandar(vb::err::ObjetoNoEstablecido), ui::vbOKOnly,
                         ui::TituloAplicacion(), ui::vbOK);
    w.Pradvel1->ProcesarTecla(ui::vbKeyF6);
  }
  tarnelo::Planilla::EstablecerVisor({});
  w.Pradvel1->ProcesarTecla(ui::vbKeyF2);
  EXPECT_TRUE(w.bNuevo);
}

}  // namespace
