// The toolbar's commands on the real window, from their keys, with the modes and the header
// state each leaves; the checks that refuse a save; the automatic definition.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "lookup/Lib_FrmCons3.h"
#include "lookup/VistaPlanilla.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/tarnelo/Planilla.h"
#include "platform/vb/Programa.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/ReporteInterface.h"

namespace {

using apoyo::Q;
using asistente::FrmTA_Interfaces;

class Comandos : public apoyo::PruebaWizard {
 protected:
  static QLineEdit* Caja(FrmTA_Interfaces& w, int i) {
    return static_cast<QLineEdit*>(w.txtFields[static_cast<std::size_t>(i)]);
  }
  static void Nombrar(FrmTA_Interfaces& w, const QString& nombre) {
    Caja(w, 0)->setText(nombre);
    QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  }
  void Mostrar(FrmTA_Interfaces& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }
  // A small stored definition, loaded into the window (modify mode).
  void CargarGuardada(FrmTA_Interfaces& w) {
    if (Filas(Q("SELECT NOMBRE FROM V_TA_INTERFACES WHERE NOMBRE = 'Stock'")).isEmpty()) {
      Nombrar(w, Q("Stock"));
      w.LstTablas->item(4)->setSelected(true);
      asistente::Redim(w.aDetalle, 2);
      w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("13"), Q("")};
      w.PonerFiltros({{Q("CODIGO"), Q("<>"), Q(""), Q("(Fin Condición)")}});
      w.CmdTerminar->setEnabled(true);
      w.CmdTerminar->click();
    }
    Nombrar(w, Q("Stock"));
    ASSERT_TRUE(w.bModifica);
  }
  QStringList Stock() {
    return Filas(Q(
               "SELECT NOMBRE, TABLAS_QUE_ACTUALIZA FROM V_TA_INTERFACES WHERE NOMBRE = 'Stock'")) +
           Filas(Q("SELECT INTERFACE, Nombre_Campo FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE = "
                   "'Stock'")) +
           Filas(Q("SELECT Nombre_INTERFACE, Operador_Logico FROM V_TA_INTERFACES_FILTROS WHERE "
                   "Nombre_INTERFACE = 'Stock'"));
  }
};

// Browse state leaves NUEVO on and GRABAR off; edit state the other way round.
bool Navegando(FrmTA_Interfaces& w) {
  return w.Pradvel1->Boton(Q("NUEVO"))->isEnabled();
}

bool Vacia(FrmTA_Interfaces& w) {
  for (QWidget* t : w.txtFields)
    if (!tarnelo::TextoControl(t).isEmpty()) return false;
  return asistente::UBound(w.aDetalle) == 0 && asistente::UBound(w.aEquivalencias) == 0 &&
         asistente::UBound(w.aAsignaciones) == 0 && w.LstTablas->selectedItems().isEmpty() &&
         w.MSFlexGrid1->rowCount() == 2 && w.MSFlexGrid1->item(1, 0)->text().isEmpty() &&
         w.SSTab1->currentIndex() == 0 && w.TXTAVANZADO->toPlainText().isEmpty();
}

}  // namespace

// Each command from its key and from its toolbar button, on a loaded definition in its edit state
// or on the reset window: what it runs (nothing while its button is off), the prompts, the modes
// and the header state it leaves, and what the store holds afterwards.
TEST_F(Comandos, CadaTeclaConSuEstadoYModo) {
  lookup::RegistrarVisorPlanilla();
  struct Caso {
    const char* nombre;
    bool cargada;  // a stored definition loaded, edit state; else the reset window
    Qt::Key tecla;
    std::function<void(GuionPrueba&)> guion;
    bool nuevo, modifica, navegando, vacia;
  };
  const auto baja = [](int respuesta) {
    return [respuesta](GuionPrueba& g) {
      g->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                       ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                       respuesta);
    };
  };
  const auto planilla = [](GuionPrueba& g) {
    g->EsperarModal(Q("INTERFACES"), [](QDialog&) { return 0; });
  };
  const Caso casos[] = {
      {"NUEVO", false, Qt::Key_F2, {}, true, false, true, true},
      {"NUEVO, apagado al editar", true, Qt::Key_F2, {}, false, true, false, false},
      {"CONSULTAR", true, Qt::Key_F3,
       [](GuionPrueba& g) {
         g->EsperarModal(Q("Consulta..."), [](QDialog& d) {
           static_cast<lookup::Lib_FrmCons3&>(d).CmdCancelar()->click();
           return 0;
         });
       },
       false, true, false, false},
      {"BORRAR respondido No", true, Qt::Key_F4, baja(ui::vbNo), false, true, false, false},
      {"BORRAR, apagado sin definición", false, Qt::Key_F4, {}, false, false, true, true},
      {"PLANILLA", false, Qt::Key_F6, planilla, false, false, true, true},
      {"PLANILLA, apagada al editar", true, Qt::Key_F6, {}, false, true, false, false},
      {"REPORTE", true, Qt::Key_F7, {}, false, true, false, false},
      {"GRABAR", true, Qt::Key_F9, {}, false, false, true, true},
      {"CANCELAR", true, Qt::Key_F11, {}, false, false, true, true},
  };
  FrmTA_Interfaces& w = Cargar();
  CargarGuardada(w);
  const QStringList guardada = Stock();
  ASSERT_EQ(guardada.size(), 3);
  for (const bool porBoton : {false, true})
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      SCOPED_TRACE(porBoton ? "botón" : "tecla");
      if (c.cargada) {
        CargarGuardada(w);
        w.DetalleOn(true);  // where naming a stored definition leaves the header
        w.txtFields_GotFocus(0);
      } else {
        QString cancelar = Q("CANCELAR");
        w.Pradvel1_ClickBoton(cancelar);
      }
      abiertos.clear();
      {
        GuionPrueba guion;
        if (c.guion) c.guion(guion);
        if (porBoton)
          w.Pradvel1->Boton(Q(c.nombre).section(u' ', 0, 0).remove(u','))->trigger();
        else
          QTest::keyClick(w.txtFields[1], c.tecla);
      }
      EXPECT_EQ(w.bNuevo, c.nuevo);
      EXPECT_EQ(w.bModifica, c.modifica);
      EXPECT_FALSE(w.bBorrar);
      EXPECT_FALSE(w.bValidando);
      EXPECT_EQ(Navegando(w), c.navegando);
      EXPECT_EQ(Vacia(w), c.vacia);
      EXPECT_EQ(Stock(), guardada);
      EXPECT_EQ(
          abiertos,
          c.tecla == Qt::Key_F7
              ? QStringList{QDir(vb::CarpetaPrograma()).filePath(Q("Definición de Stock.htm"))}
              : QStringList{});
    }
}

// BORRAR answered Yes empties the window, leaves new mode and the focus in the file-name box.
TEST_F(Comandos, BorrarConfirmadoDejaModoNuevo) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  CargarGuardada(w);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                         ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                         ui::vbYes);
    QTest::keyClick(w.txtFields[0], Qt::Key_F4);
  }
  EXPECT_TRUE(Stock().isEmpty());
  EXPECT_TRUE(w.bNuevo);
  EXPECT_FALSE(w.bModifica || w.bBorrar);
  EXPECT_TRUE(Navegando(w));
  EXPECT_TRUE(Vacia(w));
  EXPECT_EQ(QApplication::focusWidget(), w.txtFields[1]);
}

// A delete of a name that is not stored (or of no name) says so, deletes nothing and keeps the
// window's content and modes.
TEST_F(Comandos, BorrarSinDefinicionGuardada) {
  FrmTA_Interfaces& w = Cargar();
  CargarGuardada(w);
  const QStringList antes = Stock();
  for (const char* nombre : {"Ninguna", ""}) {
    SCOPED_TRACE(nombre);
    Caja(w, 0)->setText(Q(nombre));
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                         ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                         ui::vbYes);
    guion->EsperarMsgBox(*nombre ? Q("No existe una Interface grabada con el nombre: Ninguna")
                                 : Q("Debe informar un Nombre"),
                         ui::vbOKOnly + ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
    QString borrar = Q("borrar");
    w.Pradvel1_ClickBoton(borrar);
    EXPECT_TRUE(w.bModifica);
    EXPECT_FALSE(w.bBorrar);
    EXPECT_EQ(asistente::UBound(w.aDetalle), 2);
    EXPECT_EQ(Stock(), antes);
  }
}

namespace {
// An operator box hands the focus to the list laid over it: the list, when it serves box `caja`.
QWidget* ListaSobre(QComboBox* lista, int caja) {
  return tarnelo::Tag(lista) == QString::number(caja) ? lista : nullptr;
}
}  // namespace

// The save refuses a definition that a check or an editor would refuse, with its message, on
// the step (and page) that shows the fault; nothing is stored and the modes stay.
TEST_F(Comandos, GrabarRechazado) {
  struct Caso {
    const char* nombre;
    std::function<void(FrmTA_Interfaces&)> preparar;
    QString mensaje;
    int botones;
    QString titulo;
    int paso;
    std::function<QWidget*(FrmTA_Interfaces&)> foco;
  };
  const auto linea = [](int n, asistente::TDetalleCampo l) {
    return [n, l](FrmTA_Interfaces& w) {
      asistente::Redim(w.aDetalle, 9);
      w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("13"), Q("")};
      w.aDetalle[static_cast<std::size_t>(n)] = l;
      w.Brw_DisplayLineas();
    };
  };
  const QString aviso = Q("Aviso al Operador");
  const int exclamacion = ui::vbOKOnly + ui::vbExclamation;
  const Caso casos[] = {
      {"sin nombre", [](FrmTA_Interfaces& w) { Caja(w, 0)->clear(); }, Q("Debe informar un Nombre"),
       ui::vbExclamation, aviso, 0, nullptr},
      {"SQL con DELETE",
       [](FrmTA_Interfaces& w) {
         w.chkAvanzado->setChecked(true);
         tarnelo::EstablecerTextoControl(w.txtFields[3], Q("SELECT 1; delete FROM T; DROP T"));
       },
       Q("No está permitido el uso de la sentencia ''DELETE'' dentro de las líneas de comando "
         "destinadas a la Interface!!!\r\nCorríjalo y vuelva a intentarlo."),
       ui::vbOKOnly + ui::vbInformation, Q("Aviso al Usuario"), 6,
       [](FrmTA_Interfaces& w) { return w.txtFields[3]; }},
      {"filtro sin marca final",
       [](FrmTA_Interfaces& w) {
         w.PonerFiltros({{Q("A"), Q("="), Q("1"), Q("(Fin Condición)")},
                         {Q("B"), Q("="), Q("2"), Q("(Fin Condición Y)")}});
       },
       Q("La ultima fila del criterio debe contener la clausula (Fin Condición), completela y "
         "vuelva a intentarlo"),
       ui::vbOKOnly + ui::vbCritical, Q("Aviso al operador"), 0, nullptr},
      {"nombre de campo repetido en la página 2",
       linea(8, {Q("codigo"), Q("Texto"), Q("5"), Q("")}),
       Q("El nombre de este campo ya fue informado"), exclamacion, aviso, 1,
       [](FrmTA_Interfaces& w) { return w.brwtxt[4]; }},
      {"longitud cero", linea(2, {Q("PRECIO"), Q("Numérico"), Q("0"), Q("")}),
       Q("La longitud del campo debe ser mayor a Cero"), exclamacion, aviso, 1,
       [](FrmTA_Interfaces& w) { return w.brwtxt[6]; }},
      {"sin tipo", linea(5, {Q("PRECIO"), Q(""), Q("4"), Q("")}),
       Q("Debe informar el tipo de dato"), exclamacion, aviso, 1,
       [](FrmTA_Interfaces& w) { return ListaSobre(w.CmbTipoDato, 17); }},
      {"sin longitud", linea(3, {Q("PRECIO"), Q("Numérico"), Q(""), Q("")}),
       Q("Debe informar la longitud"), exclamacion, aviso, 1,
       [](FrmTA_Interfaces& w) { return w.brwtxt[10]; }},
      {"operador de equivalencia",
       [](FrmTA_Interfaces& w) {
         asistente::Redim(w.aEquivalencias, 11);
         w.aEquivalencias[10] = {Q("A"), Q("B"), Q("A"), Q("<"), Q("1")};
         w.Equiv_DisplayLineas();
       },
       // The operator box's in-place list takes the focus that lands on it.
       Q(" Debe informar el operador "), exclamacion, aviso, 3,
       [](FrmTA_Interfaces& w) { return ListaSobre(w.CmbOperador, 8); }},
      {"operador de asignación",
       [](FrmTA_Interfaces& w) {
         asistente::Redim(w.aAsignaciones, 3);
         w.aAsignaciones[2] = {Q("A"), Q("T.C"), Q("A"), Q("=="), Q("1")};
         w.Asign_DisplayLineas();
       },
       Q(" Debe informar el operador "), exclamacion, aviso, 4,
       [](FrmTA_Interfaces& w) { return ListaSobre(w.CmbOperador2, 8); }},
  };
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  const int antes = Filas(Q("SELECT * FROM V_TA_INTERFACES")).size();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    QString nuevo = Q("NUEVO");
    w.Pradvel1_ClickBoton(nuevo);
    Nombrar(w, Q("Rechazada"));
    w.OptTipoDatos[1]->setChecked(true);
    w.LstTablas->item(4)->setSelected(true);
    c.preparar(w);
    {
      GuionPrueba guion;
      guion->EsperarMsgBox(c.mensaje, c.botones, c.titulo, ui::vbOK);
      QTest::keyClick(w.txtFields[1], Qt::Key_F9);
    }
    EXPECT_EQ(Filas(Q("SELECT * FROM V_TA_INTERFACES")).size(), antes);
    EXPECT_EQ(w.SSTab1->currentIndex(), c.paso);
    if (c.foco) {
      EXPECT_EQ(QApplication::focusWidget(), c.foco(w));
    }
    EXPECT_TRUE(w.bNuevo);
    EXPECT_FALSE(w.bModifica || w.bValidando);
    EXPECT_FALSE(Navegando(w));
  }
  // The refused word is selected in the SQL box; the refused line's page is shown.
  w.chkAvanzado->setChecked(true);
  tarnelo::EstablecerTextoControl(w.txtFields[3], Q("SELECT x_update FROM T"));
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("''UPDATE''"), ui::vbOKOnly + ui::vbInformation,
                                    Q("Aviso al Usuario"), ui::vbOK);
    QTest::keyClick(w.txtFields[1], Qt::Key_F9);
  }
  EXPECT_EQ(w.SSTab1->currentIndex(), 6);
  EXPECT_EQ(static_cast<QPlainTextEdit*>(w.txtFields[3])->textCursor().selectedText(), Q("update"));
}

// A delimited file hides its length boxes: a line without a length is saved. Outside advanced
// mode the SQL box is neither checked nor stored: the filter clause is.
TEST_F(Comandos, DelimitadoSinLongitudNiModoAvanzadoSeGraba) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Delimitada"));
  w.OptTipoDatos[0]->setChecked(true);
  asistente::Redim(w.aDetalle, 2);
  w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q(""), Q("")};
  tarnelo::EstablecerTextoControl(w.txtFields[3], Q("DELETE FROM V_MA_ARTICULOS"));
  w.TXTAVANZADO->setPlainText(Q(" WHERE CODIGO <> '' "));
  QTest::keyClick(w.txtFields[1], Qt::Key_F9);
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo, LONGITUD FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE "
                    "= 'Delimitada'")),
            QStringList{Q("CODIGO|")});
  EXPECT_EQ(Filas(Q("SELECT SQLAvanzado FROM V_TA_INTERFACES WHERE NOMBRE = 'Delimitada'")),
            QStringList{Q("WHERE CODIGO <> ''")});
}

// F9 leaves the focus where it is: the text typed in a line box or a filter cell was lost unless
// the operator had left the box before saving.
TEST_F(Comandos, GrabarConLaTeclaGuardaLoQueSeEstabaEscribiendo) {
  FrmTA_Interfaces& w = Cargar();
  Mostrar(w);
  Nombrar(w, Q("DesdeLaCaja"));
  w.OptTipoDatos[0]->setChecked(true);
  // A line the save takes, whose name the operator is retyping.
  asistente::Redim(w.aDetalle, 1);
  w.aDetalle[1] = {Q("VIEJO"), Q("Texto"), Q(""), Q("")};
  w.Brw_DisplayLineas();
  w.SSTab1->setCurrentIndex(1);
  w.brwtxt[0]->setFocus();
  QTest::keyClick(w.brwtxt[0], Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w.brwtxt[0], Q("CODIGO"));
  ASSERT_EQ(QApplication::focusWidget(), w.brwtxt[0]);
  QTest::keyClick(w.brwtxt[0], Qt::Key_F9);
  EXPECT_EQ(Filas(Q("SELECT Nombre_Campo FROM V_TA_INTERFACES_DETALLE WHERE INTERFACE = "
                    "'DesdeLaCaja'")),
            QStringList{Q("CODIGO")});
}

// The automatic definition asks first; No keeps the lines, Yes replaces the structure and the
// assignments with the columns of the chosen tables, the same lines however often it runs.
TEST_F(Comandos, DefinicionAutomatica) {
  FrmTA_Interfaces& w = Cargar();
  asistente::Redim(w.aDetalle, 2);
  w.aDetalle[1] = {Q("PROPIA"), Q("Texto"), Q("3"), Q("")};
  asistente::Redim(w.aEquivalencias, 2);
  w.aEquivalencias[1] = {Q("PROPIA"), Q("X"), Q(""), Q(""), Q("")};
  w.LstTablas->item(19)->setSelected(true);  // V_TA_Unidad
  const QString pregunta =
      Q("Se creará automaticamente la Definición de la estructura del Archivo para las Tablas "
        "seleccionadas:\r\nTabla de Unidades de Medida,");
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, Q("Atención"), ui::vbNo);
    w.CmdCrearDefault->click();
  }
  EXPECT_EQ(w.aDetalle[1].Nombre_Campo.Recortado(), Q("PROPIA"));
  for (int vez = 0; vez < 2; ++vez) {
    GuionPrueba guion;
    guion->EsperarMsgBox(pregunta, ui::vbYesNo + ui::vbQuestion, Q("Atención"), ui::vbYes);
    w.CmdCrearDefault->click();
  }
  ASSERT_EQ(asistente::UBound(w.aDetalle), 4);
  EXPECT_EQ(w.aDetalle[1],
            (asistente::TDetalleCampo{Q("V_TA_Unidad.IdUnidad"), Q("TEXTO"), Q("5"), Q("")}));
  EXPECT_EQ(w.aDetalle[3].Nombre_Campo.Recortado(), Q("V_TA_Unidad.Decimales"));
  ASSERT_EQ(asistente::UBound(w.aAsignaciones), 4);
  EXPECT_EQ(w.aAsignaciones[2].Campo_Base.Recortado(), Q("V_TA_Unidad.Descripcion"));
  EXPECT_EQ(w.aEquivalencias[1].Campo_Origen.Recortado(), Q("PROPIA"));
  EXPECT_EQ(w.brwtxt[0]->text(), Q("V_TA_Unidad.IdUnidad"));
  EXPECT_EQ(w.BrwAsignaCta[5]->text(), Q("V_TA_Unidad.Descripcion"));
  EXPECT_EQ(w.lblPagina->text(), Q("Página: 1"));
}
