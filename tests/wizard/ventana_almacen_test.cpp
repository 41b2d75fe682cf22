// The window's side of storage: a definition set on the window's controls is saved, loaded back
// into every control, modified, saved again, reported and deleted, with the five tables compared
// after each step; a load or a save that fails part way.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <algorithm>

#include "platform/ado/Fallos.h"
#include "platform/pradvel/Pradvel.h"
#include "platform/tarnelo/Controles.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Programa.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/ReporteInterface.h"

namespace {

using apoyo::Q;
using asistente::FilaFiltro;
using asistente::FrmTA_Interfaces;
using asistente::TAsignacionCampo;
using asistente::TDetalleCampo;
using asistente::TEquivalencia;

class VentanaAlmacen : public apoyo::PruebaWizard {
 protected:
  static QLineEdit* Caja(FrmTA_Interfaces& w, int i) {
    return static_cast<QLineEdit*>(w.txtFields[static_cast<std::size_t>(i)]);
  }
  static QString Texto(QWidget* w) { return tarnelo::TextoControl(w); }
  // The name typed in its box and Enter pressed, as the operator names a definition.
  static void Nombrar(FrmTA_Interfaces& w, const QString& nombre) {
    Caja(w, 0)->setText(nombre);
    QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  }
  static void Tecla(FrmTA_Interfaces& w, Qt::Key tecla) { QTest::keyClick(w.txtFields[0], tecla); }
  // The confirmation F4 asks first, answered Yes.
  static void ConfirmarBaja(GuionPrueba& guion) {
    guion->EsperarMsgBox(Q("Confirma la baja de este registro?"),
                         ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, Q("Atención!"),
                         ui::vbYes);
  }
  // F9, refused with the message of a value longer than its column, which names them.
  static void GrabarDemasiadoLargo(FrmTA_Interfaces& w, const char* columna, const char* tabla) {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("El valor de la columna %1 de la tabla %2 es más largo de lo que "
                           "admite: String or binary data would be truncated. Grabación abortada! ")
                             .arg(Q(columna), Q(tabla)),
                         ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK);
    Tecla(w, Qt::Key_F9);
  }
  // F4, confirmed.
  static void Borrar(FrmTA_Interfaces& w) {
    GuionPrueba guion;
    ConfirmarBaja(guion);
    Tecla(w, Qt::Key_F4);
  }

  // A delimited export with every step: free separator, qualifier, two tables, a structure with
  // a gap, an equivalence, assignments to "table.column", filters ending in the marker and a
  // WHERE clause.
  static void Completa(FrmTA_Interfaces& w) {
    w.OptExporta[0]->setChecked(true);
    w.OptTipoDatos[0]->setChecked(true);
    w.ChkOtroSeparador->setChecked(true);
    Caja(w, 2)->setText(Q("|"));
    w.CmbCalificador->setEditText(Q("\""));
    Caja(w, 1)->setText(Q(" C:\\DATOS\\VENTAS.TXT "));
    w.LstTablas->item(4)->setSelected(true);  // V_MA_ARTICULOS
    w.LstTablas->item(0)->setSelected(true);  // VT_CLIENTES
    asistente::Redim(w.aDetalle, 4);
    w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("10"), Q("")};
    w.aDetalle[3] = {Q("FECHA"), Q("Fecha"), Q("8"), Q("DDMMAAAA")};
    asistente::Redim(w.aEquivalencias, 2);
    w.aEquivalencias[1] = {Q("CODIGO"), Q("X"), Q("CODIGO"), Q("="), Q("A")};
    asistente::Redim(w.aAsignaciones, 3);
    w.aAsignaciones[1] = {Q("CODIGO"), Q("V_MA_ARTICULOS.IdArticulo"), Q(""), Q(""), Q("")};
    w.aAsignaciones[2] = {Q("FECHA"), Q("VT_CLIENTES.FechaAlta"), Q("CODIGO"), Q("<>"), Q("0")};
    w.PonerFiltros({{Q("ZETA"), Q("="), Q("1"), Q("(Y)")},
                    {Q("ALFA"), Q(">"), Q("20240101"), Q("(fin condición)")}});
    w.TXTAVANZADO->setPlainText(Q("WHERE IdArticulo > '0'"));
    w.Brw_DisplayLineas();
    w.Equiv_DisplayLineas();
    w.Asign_DisplayLineas();
  }
};

QStringList FilasGrilla(const QTableWidget* g) {
  QStringList filas;
  for (int r = 0; r < g->rowCount(); ++r) {
    QStringList celdas;
    for (int c = 0; c < g->columnCount(); ++c)
      celdas << (g->item(r, c) ? g->item(r, c)->text() : QString());
    filas << celdas.join(u'|');
  }
  return filas;
}

QList<int> Seleccionadas(const QListWidget* l) {
  QList<int> filas;
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->isSelected()) filas << i;
  return filas;
}

const QStringList kFilasCompleta = {
    Q("Completa|D|||C:\\DATOS\\VENTAS.TXT|\"|1||VT_CLIENTES|V_MA_ARTICULOS||WHERE IdArticulo > "
      "'0'"),
    Q("Completa|CODIGO|Texto|10||1"),
    Q("Completa|FECHA|Fecha|8|DDMMAAAA|3"),
    Q("Completa|CODIGO|X|CODIGO|=|A|1"),
    Q("Completa|CODIGO|IdArticulo|V_MA_ARTICULOS||||1"),
    Q("Completa|FECHA|FechaAlta|VT_CLIENTES|CODIGO|<>|0|2"),
    Q("Completa|ZETA|=|1|(Y)"),
    Q("Completa|ALFA|>|20240101|(fin condición)"),
};
const std::string kCompletaGuardada = kFilasCompleta.join(u'\n').toStdString();

}  // namespace

TEST_F(VentanaAlmacen, IdaYVueltaGuardaCargaModificaReportaYBorra) {
  FrmTA_Interfaces& w = Cargar();
  const QStringList antes = Guardadas();
  Nombrar(w, Q("Completa"));
  ASSERT_TRUE(w.bNuevo);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
  // Saved: the window starts again.
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));
  EXPECT_EQ(asistente::UBound(w.aDetalle), 0);
  EXPECT_FALSE(w.bNuevo || w.bModifica || w.bBorrar);
  EXPECT_EQ(FilasGrilla(w.MSFlexGrid1).size(), 2);

  // Loaded back into every control, the name typed between blanks.
  Nombrar(w, Q("  Completa "));
  EXPECT_TRUE(w.bModifica);
  EXPECT_FALSE(w.bNuevo);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Completa"));
  EXPECT_EQ(Texto(w.txtFields[1]), Q("C:\\DATOS\\VENTAS.TXT"));
  EXPECT_TRUE(w.OptExporta[0]->isChecked());
  EXPECT_FALSE(w.OptExporta[1]->isChecked());
  EXPECT_EQ(w.lblArchivo->text(), Q("Nombre del archivo Destino:"));
  EXPECT_TRUE(w.OptTipoDatos[0]->isChecked());
  EXPECT_FALSE(w.FrmSeparadores->isHidden());
  EXPECT_TRUE(w.ChkOtroSeparador->isChecked());
  EXPECT_TRUE(w.txtFields[2]->isEnabled());
  for (QAbstractButton* o : w.OptSeparadores) EXPECT_FALSE(o->isChecked());
  EXPECT_EQ(Texto(w.txtFields[2]), Q("|"));
  EXPECT_EQ(w.CmbCalificador->currentText(), Q("\""));
  EXPECT_FALSE(w.chkAvanzado->isChecked());
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q("WHERE IdArticulo > '0'"));
  EXPECT_EQ(Texto(w.txtFields[3]), Q("WHERE IdArticulo > '0'"));
  EXPECT_EQ(w.LstTablas->count(), 39);
  EXPECT_EQ(Seleccionadas(w.LstTablas), (QList<int>{0, 4}));
  ASSERT_EQ(asistente::UBound(w.aDetalle), 3);
  EXPECT_EQ(w.aDetalle[2], (TDetalleCampo{Q("FECHA"), Q("Fecha"), Q("8"), Q("DDMMAAAA")}));
  EXPECT_EQ(w.brwtxt[0]->text(), Q("CODIGO"));
  EXPECT_EQ(w.brwtxt[4]->text(), Q("FECHA"));
  EXPECT_EQ(w.brwtxt[7]->text(), Q("DDMMAAAA"));
  ASSERT_EQ(asistente::UBound(w.aEquivalencias), 2);
  EXPECT_EQ(w.EquivTxt[1]->text(), Q("X"));
  EXPECT_EQ(w.EquivTxt[3]->text(), Q("="));
  ASSERT_EQ(asistente::UBound(w.aAsignaciones), 3);
  EXPECT_EQ(w.BrwAsignaCta[6]->text(), Q("VT_CLIENTES.FechaAlta"));
  EXPECT_EQ(w.BrwAsignaCta[8]->text(), Q("<>"));
  EXPECT_EQ(FilasGrilla(w.MSFlexGrid1).join(u'\n').toStdString(),
            QStringList({Q("Campo|Operador|Valor|Operador Logico"), Q("ZETA|=|1|(Y)"),
                         Q("ALFA|>|20240101|(fin condición)")})
                .join(u'\n')
                .toStdString());
  for (QLabel* l : {w.lblPagina, w.lblPagina2, w.lblPagina3}) EXPECT_EQ(l->text(), Q("Página: 1"));
  EXPECT_TRUE(w.Pradvel1->Boton(Q("BORRAR"))->isEnabled());
  EXPECT_TRUE(w.Pradvel1->Boton(Q("REPORTE"))->isEnabled());

  // Modified and saved: a structure line dropped, a filter row less, a standard separator.
  w.OptSeparadores[1]->setChecked(true);
  EXPECT_FALSE(w.ChkOtroSeparador->isChecked());
  w.aDetalle[1] = w.aDetalle[2];
  w.aDetalle[2] = {};
  w.PonerFiltros({{Q("ZETA"), Q("="), Q("1"), Q("(Fin Condición)")}});
  Tecla(w, Qt::Key_F9);
  const std::string modificada =
      QStringList(
          {
              Q("Completa|D|;|C:\\DATOS\\VENTAS.TXT|\"|1||VT_CLIENTES|V_MA_ARTICULOS||WHERE "
                "IdArticulo > '0'"),
              Q("Completa|FECHA|Fecha|8|DDMMAAAA|1"),
              kFilasCompleta[3],
              kFilasCompleta[4],
              kFilasCompleta[5],
              Q("Completa|ZETA|=|1|(Fin Condición)"),
          })
          .join(u'\n')
          .toStdString();
  EXPECT_EQ(De(Q("Completa")), modificada);
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));

  // Reported: the stored definition, written beside the program and opened.
  Nombrar(w, Q("Completa"));
  Tecla(w, Qt::Key_F7);
  const QString ruta = QDir(vb::CarpetaPrograma()).filePath(Q("Definición de Completa.htm"));
  ASSERT_EQ(abiertos, QStringList{ruta});
  const QString html = vb::De1252(CarpetaPrueba::Contenido(ruta));
  EXPECT_TRUE(html.contains(Q("<H1 ALIGN = CENTER>Definición de: Completa</H1>\r\n")));
  EXPECT_TRUE(html.contains(Q("<TR><TD>FECHA<TD>Fecha<TD>DDMMAAAA<TD>8\r\n")));
  EXPECT_EQ(De(Q("Completa")), modificada);

  // Deleted after the confirmation: the store is as it was before the first save.
  Borrar(w);
  EXPECT_EQ(Guardadas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
  EXPECT_TRUE(w.bNuevo);
  EXPECT_FALSE(w.bModifica || w.bBorrar);
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));
}

// Fixed width in advanced mode: the SQL text of step 6 is stored and brings the mode back; the
// stored lengths come back into their boxes.
TEST_F(VentanaAlmacen, AnchoFijoYSQLAvanzado) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Avanzada"));
  w.OptTipoDatos[1]->setChecked(true);
  w.LstTablas->item(4)->setSelected(true);
  asistente::Redim(w.aDetalle, 3);
  w.aDetalle[1] = {Q("CODIGO"), Q("Texto"), Q("13"), Q("")};
  w.aDetalle[2] = {Q("PRECIO"), Q("Numérico"), Q("15"), Q("S.Dec(Punto)")};
  w.chkAvanzado->setChecked(true);
  w.TXTAVANZADO->setPlainText(Q("WHERE NO SE GUARDA"));
  tarnelo::EstablecerTextoControl(w.txtFields[3], Q("SELECT CODIGO, PRECIO FROM V_MA_ARTICULOS"));
  w.CmdTerminar->setEnabled(true);
  w.CmdTerminar->click();
  EXPECT_EQ(De(Q("Avanzada")),
            QStringList({Q("Avanzada|F|\t|||0||V_MA_ARTICULOS||SELECT CODIGO, PRECIO FROM "
                           "V_MA_ARTICULOS"),
                         Q("Avanzada|CODIGO|Texto|13||1"),
                         Q("Avanzada|PRECIO|Numérico|15|S.Dec(Punto)|2")})
                .join(u'\n')
                .toStdString());

  Nombrar(w, Q("Avanzada"));
  EXPECT_TRUE(w.OptTipoDatos[1]->isChecked());
  EXPECT_TRUE(w.FrmSeparadores->isHidden());
  EXPECT_FALSE(w.brwtxt[2]->isHidden());
  EXPECT_EQ(w.brwtxt[2]->text(), Q("13"));
  EXPECT_TRUE(w.chkAvanzado->isChecked());
  EXPECT_FALSE(w.Frame1->isEnabled());
  EXPECT_EQ(Texto(w.txtFields[3]), Q("SELECT CODIGO, PRECIO FROM V_MA_ARTICULOS"));
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q(""));
  EXPECT_TRUE(w.OptSeparadores[0]->isChecked());
  EXPECT_FALSE(w.OptExporta[0]->isChecked());
  EXPECT_EQ(w.LstTablas->count(), 33);
  EXPECT_EQ(Seleccionadas(w.LstTablas), QList<int>{4});
}

// Nothing of the definition shown before reaches the next one: a stored WHERE clause, lines and
// filter rows are dropped by a load, also by one that finds no header row.
TEST_F(VentanaAlmacen, CargaNoArrastraLoAnterior) {
  Ejecutar(
      {Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO, SEPARADOR, EXPORTA, "
         "TABLAS_QUE_ACTUALIZA, SQLAvanzado) VALUES ('Sola', 'D', ',', 0, '|', '')")});
  FrmTA_Interfaces& w = Cargar();
  Completa(w);
  Caja(w, 0)->setText(Q("Sola"));
  w.ModificarInterface();
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q(""));
  EXPECT_EQ(asistente::UBound(w.aDetalle), 1);
  EXPECT_EQ(asistente::UBound(w.aAsignaciones), 1);
  EXPECT_EQ(FilasGrilla(w.MSFlexGrid1).size(), 2);
  EXPECT_TRUE(w.OptSeparadores[2]->isChecked());
  EXPECT_FALSE(w.ChkOtroSeparador->isChecked());
  EXPECT_EQ(Texto(w.txtFields[2]), Q(""));
  EXPECT_TRUE(Seleccionadas(w.LstTablas).isEmpty());
  EXPECT_EQ(w.EquivTxt[0]->text(), Q(""));

  Completa(w);
  Caja(w, 0)->setText(Q("No Existe"));
  w.ModificarInterface();
  EXPECT_EQ(w.TXTAVANZADO->toPlainText(), Q(""));
  EXPECT_EQ(asistente::UBound(w.aDetalle), 1);
  EXPECT_EQ(asistente::UBound(w.aEquivalencias), 1);
  EXPECT_EQ(FilasGrilla(w.MSFlexGrid1).size(), 2);
  EXPECT_EQ(w.EquivTxt[0]->text(), Q(""));
}

// A load that fails part way never leaves a partial definition to be saved over the stored one:
// the window starts again, out of modify mode, and says why.
TEST_F(VentanaAlmacen, CargaQueFallaAMitadReiniciaYSaleDeModificacion) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  ASSERT_EQ(De(Q("Completa")), kCompletaGuardada);

  // The third statement of the load (the equivalences) cannot be opened.
  Caja(w, 0)->setText(Q("Completa"));
  auto fallos = std::make_shared<ado::GuionFallos>();
  fallos->Agregar(
      ado::GuionFallos::Numero(ado::Operacion::AbrirRecordset, 3, vb::err::AdoFalloProveedor));
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(
        Q("Ha ocurrido el Siguiente Error"), ui::vbAbortRetryIgnore + ui::vbCritical,
        Q("Guion de fallos - AbrirRecordset Aviso al operador!!! - 5 "), ui::vbAbort);
    guion->EsperarMsgBox(vb::MensajeEstandar(3704), ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK);
    w.ModificarInterface();
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_FALSE(w.bModifica);
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));
  EXPECT_EQ(Texto(w.txtFields[1]), Q(""));
  EXPECT_FALSE(w.OptExporta[0]->isChecked());
  EXPECT_EQ(asistente::UBound(w.aDetalle), 0);
  EXPECT_TRUE(Seleccionadas(w.LstTablas).isEmpty());
  EXPECT_FALSE(w.Pradvel1->Boton(Q("GRABAR"))->isEnabled());
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
}

// A save that fails keeps the window's content and the stored definition, with one message.
TEST_F(VentanaAlmacen, GrabacionQueFallaConservaLaVentana) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  Nombrar(w, Q("Completa"));
  w.aDetalle[1].Nombre_Campo = Q("CAMBIADO");
  auto fallos = std::make_shared<ado::GuionFallos>();
  fallos->Agregar(ado::GuionFallos::EnlacePerdido(ado::Operacion::Insertar, 3));
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q(" Grabación abortada! "), ui::vbOKOnly,
                                    ui::TituloAplicacion(), ui::vbOK);
    Tecla(w, Qt::Key_F9);
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
  EXPECT_TRUE(w.bErrorValidacion);
  // Nothing was written: the loaded definition is still one to modify.
  EXPECT_TRUE(w.bModifica);
  EXPECT_FALSE(w.bNuevo);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Completa"));
  EXPECT_EQ(w.aDetalle[1].Nombre_Campo.Recortado(), Q("CAMBIADO"));
  EXPECT_EQ(FilasGrilla(w.MSFlexGrid1).size(), 3);
  EXPECT_EQ(Seleccionadas(w.LstTablas), (QList<int>{0, 4}));
}

// A value the database cannot convert (native error 1010): the conversion message once, and the
// focus back on the header's name box, on its step.
TEST_F(VentanaAlmacen, ConversionLlevaElFocoALaCabecera) {
  FrmTA_Interfaces& w = Cargar();
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  Nombrar(w, Q("Convertida"));
  w.LstTablas->item(4)->setSelected(true);
  w.SSTab1->setCurrentIndex(4);
  auto fallos = std::make_shared<ado::GuionFallos>();
  fallos->Agregar(
      ado::GuionFallos::Numero(ado::Operacion::Insertar, 1, vb::err::AdoFalloProveedor, 1010));
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("\r\n\r\nEn el campo: V_TA_INTERFACES"),
                                    ui::vbOKOnly + ui::vbCritical,
                                    Q("Error en conversion de datos "), ui::vbOK);
    Tecla(w, Qt::Key_F9);
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_TRUE(w.bErrorValidacion);
  EXPECT_EQ(De(Q("Convertida")), "");
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_EQ(QApplication::focusWidget(), w.txtFields[0]);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Convertida"));
}

// A name holding quotes and SQL saves, loads and deletes only itself.
TEST_F(VentanaAlmacen, NombreConComillas) {
  const QString nombre = Q("x' OR '1'='1");
  FrmTA_Interfaces& w = Cargar();
  const QStringList antes = Guardadas();
  Nombrar(w, nombre);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  ASSERT_EQ(std::ranges::count(De(nombre), '\n'), kFilasCompleta.size() - 1);
  Nombrar(w, nombre);
  EXPECT_TRUE(w.bModifica);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 3);
  Borrar(w);
  EXPECT_EQ(Guardadas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
}

// The look-up of the name before a save fails once: it is no answer, so the loaded definition
// is not saved as a new one beside the stored one; nothing is written and the window keeps its
// content and its modes.
TEST_F(VentanaAlmacen, BusquedaQueFallaAlGrabarNoGrabaNada) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  Nombrar(w, Q("Completa"));
  ASSERT_TRUE(w.bModifica);
  w.aDetalle[1].Nombre_Campo = Q("CAMBIADO");
  auto fallos = std::make_shared<ado::GuionFallos>();
  fallos->Agregar(
      ado::GuionFallos::Numero(ado::Operacion::AbrirRecordset, 1, vb::err::AdoFalloProveedor));
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  {
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("Error scripted for a test."),
                                    ui::vbAbortRetryIgnore + ui::vbCritical, Q("Aviso al Operador"),
                                    ui::vbAbort);
    Tecla(w, Qt::Key_F9);
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
  EXPECT_TRUE(w.bModifica);
  EXPECT_FALSE(w.bNuevo);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Completa"));
  EXPECT_EQ(w.aDetalle[1].Nombre_Campo.Recortado(), Q("CAMBIADO"));

  // F9 again, with the look-up answering: the modification replaces the stored definition.
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(std::ranges::count(De(Q("Completa")), '\n'), kFilasCompleta.size() - 1);
  EXPECT_NE(De(Q("Completa")).find("CAMBIADO"), std::string::npos);
}

// Another operator stored the name after this one typed it as new: F9's check of the name
// finds it stored, but this window never loaded it, so nothing is written over it; the operator
// is told and the window keeps what was typed, still new.
TEST_F(VentanaAlmacen, NombreGuardadoPorOtroMientrasTantoNoSeGraba) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  ASSERT_TRUE(w.bNuevo);
  Completa(w);
  Ejecutar({Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('Completa', 'F')")});
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: Completa"),
                         ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(), ui::vbOK);
    Tecla(w, Qt::Key_F9);
  }
  EXPECT_TRUE(w.bErrorValidacion);
  EXPECT_EQ(De(Q("Completa")), "Completa|F|<null>|<null>|<null>|<null>|<null>|<null>");
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Completa"));
  EXPECT_EQ(asistente::UBound(w.aDetalle), 4);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_FALSE(w.bModifica);

  // Loaded (Enter on the name), it is a modification and F9 replaces it.
  Nombrar(w, Q("Completa"));
  ASSERT_TRUE(w.bModifica);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
}

// Lines left under a name that has no header row never join the definition saved under it: a
// stale "(Y)" filter stood before the new "(Fin Condición)".
TEST_F(VentanaAlmacen, LineasSinCabeceraNoEntranEnLaNueva) {
  Ejecutar({Q("INSERT INTO V_TA_INTERFACES_FILTROS (Nombre_INTERFACE, Campo, Operador, Valor, "
              "Operador_Logico) VALUES ('Completa', 'VIEJO', '=', '1', '(Y)')"),
            Q("INSERT INTO V_TA_INTERFACES_DETALLE (INTERFACE, Nombre_Campo, Secuencia) VALUES "
              "('Completa', 'VIEJO', 2)")});
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  ASSERT_TRUE(w.bNuevo);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
}

// Control characters pasted into the name box are dropped, so the name saved is one that can be
// typed again to load and delete it; before, a NUL was saved and its definition never reached.
TEST_F(VentanaAlmacen, NombrePegadoPierdeLosCaracteresDeControl) {
  FrmTA_Interfaces& w = Cargar();
  Caja(w, 0)->setFocus();
  Caja(w, 0)->insert(Q("Nu") + QChar(0) + Q("la\t") + QChar(0x7F));
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Nula"));
  EXPECT_EQ(Caja(w, 0)->cursorPosition(), 4);
  QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(std::ranges::count(De(Q("Nula")), '\n'), kFilasCompleta.size() - 1);
  Nombrar(w, Q("Nula"));
  EXPECT_TRUE(w.bModifica);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 3);
}

// The link is lost right after the commit took effect: the operator is told the definition is
// stored, and the window starts again as after any save.
TEST_F(VentanaAlmacen, EnlacePerdidoTrasConfirmarDiceQueQuedoGrabada) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Completa"));
  Completa(w);
  auto fallos = std::make_shared<ado::GuionFallos>();
  ado::FalloGuionado f = ado::GuionFallos::EnlacePerdido(ado::Operacion::ConfirmarTransaccion);
  f.tras = true;
  fallos->Agregar(f);
  ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
  {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Se perdió la conexión con la base de datos al confirmar la "
                           "grabación. La Interface quedó grabada: Completa"),
                         ui::vbOKOnly + ui::vbInformation, ui::TituloAplicacion(), ui::vbOK);
    Tecla(w, Qt::Key_F9);
  }
  ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
  EXPECT_EQ(De(Q("Completa")), kCompletaGuardada);
  EXPECT_FALSE(w.bErrorValidacion);
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));
}

// A header box takes no more characters than its column holds (a 101st character of the name
// failed the save with a bare error number); a value that still does not fit its column, as a
// filter value set from elsewhere, is refused with its table and column named.
TEST_F(VentanaAlmacen, ValoresMasLargosQueSuColumna) {
  FrmTA_Interfaces& w = Cargar();
  w.ChkOtroSeparador->setChecked(true);
  struct Caso {
    QLineEdit* caja;
    int columna;
  } casos[] = {
      {Caja(w, 0), 100}, {Caja(w, 1), 255}, {Caja(w, 2), 10}, {w.CmbCalificador->lineEdit(), 5}};
  for (const auto& c : casos) {
    c.caja->setFocus();
    QTest::keyClicks(c.caja, QString(c.columna + 1, u'x'));
    EXPECT_EQ(c.caja->text().size(), c.columna) << c.caja->objectName().toStdString();
  }

  Nombrar(w, Q("Larga"));
  Completa(w);
  w.PonerFiltros({{Q("ZETA"), Q("="), QString(256, u'v'), Q("(Y)")},
                  {Q("ALFA"), Q(">"), Q("20240101"), Q("(fin condición)")}});
  GrabarDemasiadoLargo(w, "Valor", "V_TA_INTERFACES_FILTROS");
  EXPECT_EQ(De(Q("Larga")), "");
  EXPECT_TRUE(w.bErrorValidacion);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Larga"));
}

// A name of 80 "€" (three bytes each) is reported: the file name is cut to fit 255 bytes.
TEST_F(VentanaAlmacen, ReporteDeNombreLargoEnBytes) {
  const QString nombre = QString(QChar(0x20AC)).repeated(80);
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, nombre);
  Completa(w);
  Tecla(w, Qt::Key_F9);
  Nombrar(w, nombre);
  Tecla(w, Qt::Key_F7);
  ASSERT_EQ(abiertos.size(), 1);
  EXPECT_TRUE(QFile::exists(abiertos[0]));
  EXPECT_TRUE(abiertos[0].endsWith(QString(QChar(0x20AC)).repeated(78) + Q(".htm")));
}

// Text set in the name box by code, or pasted, with control characters (a NUL among them) gives
// the same name on every road: saved as "tabnlcr" by F9, then found by Enter, reported by F7 and
// deleted by F4 with the same text. Before, only typed text was cleaned: Enter and F9 looked the
// raw text up (a NUL reached the statement as a provider's syntax error), F7 reported nothing and
// F4 deleted nothing.
TEST_F(VentanaAlmacen, NombreConCaracteresDeControlEsUnoEnCadaCamino) {
  const QString sucio = Q("tab\tnl\ncr\r") + QChar(0);
  FrmTA_Interfaces& w = Cargar();
  const QStringList antes = Guardadas();
  Caja(w, 0)->setText(sucio);
  EXPECT_EQ(Texto(w.txtFields[0]), Q("tabnlcr"));
  QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  ASSERT_TRUE(w.bNuevo);
  Completa(w);
  Caja(w, 0)->setText(sucio);
  Tecla(w, Qt::Key_F9);
  ASSERT_EQ(std::ranges::count(De(Q("tabnlcr")), '\n'), kFilasCompleta.size() - 1);
  EXPECT_EQ(Texto(w.txtFields[0]), Q(""));

  Caja(w, 0)->setFocus();
  Caja(w, 0)->insert(sucio);
  QTest::keyClick(Caja(w, 0), Qt::Key_Return);
  EXPECT_TRUE(w.bModifica);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 3);

  Caja(w, 0)->setText(sucio);
  Tecla(w, Qt::Key_F7);
  ASSERT_EQ(abiertos.size(), 1);
  EXPECT_TRUE(vb::De1252(CarpetaPrueba::Contenido(abiertos[0]))
                  .contains(Q("<TR><TD>FECHA<TD>Fecha<TD>DDMMAAAA<TD>8\r\n")));

  Caja(w, 0)->setText(sucio);
  Borrar(w);
  EXPECT_EQ(Guardadas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
}

// A definition another program stored under "Ventas" and a TAB is picked from the list of names
// (F3 shows it as stored), loaded, modified in place (no second header beside it), reported and
// deleted. Before, the pick loaded an empty definition and F9 wrote a second header "Ventas".
TEST_F(VentanaAlmacen, GuardadaConTabuladorSeEligeCargaModificaYBorra) {
  FrmTA_Interfaces& w = Cargar();
  const QStringList antes = Guardadas();
  Nombrar(w, Q("Ventas"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  for (auto [tabla, columna] : {std::pair{"", "NOMBRE"},
                                {"_DETALLE", "INTERFACE"},
                                {"_EQUIVALENCIA", "INTERFACE"},
                                {"_ASIGNACIONCAMPOS", "INTERFACE"},
                                {"_FILTROS", "NOMBRE_INTERFACE"}})
    Ejecutar({Q("UPDATE V_TA_INTERFACES%1 SET %2 = 'Ventas' + CHAR(9) WHERE %2 = 'Ventas'")
                  .arg(Q(tabla), Q(columna))});
  const QStringList guardadas = Guardadas();

  {
    GuionPrueba guion;
    guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
      auto& frm = static_cast<lookup::Lib_FrmCons3&>(d);
      EXPECT_TRUE(apoyo::FilasLista(frm).contains(Q("Ventas\t")));
      QTest::keyClicks(frm.CmbSearch(0), Q("Ventas"));
      QTest::keyClick(frm.ListView1(), Qt::Key_Return);
      return 0;
    });
    QTest::mouseClick(Caja(w, 0), Qt::RightButton);
  }
  EXPECT_EQ(Texto(w.txtFields[0]), Q("Ventas"));
  ASSERT_TRUE(w.bModifica);
  ASSERT_EQ(asistente::UBound(w.aDetalle), 3);
  EXPECT_EQ(w.aDetalle[2].Nombre_Campo.Recortado(), Q("FECHA"));

  w.aDetalle[2].Nombre_Campo = Q("CAMBIADO");
  Tecla(w, Qt::Key_F9);
  EXPECT_EQ(De(Q("Ventas")), "");
  EXPECT_EQ(std::ranges::count(De(Q("Ventas\t")), '\n'), kFilasCompleta.size() - 1);
  EXPECT_NE(De(Q("Ventas\t")).find("CAMBIADO"), std::string::npos);
  EXPECT_EQ(Guardadas().size(), guardadas.size());

  Nombrar(w, Q("Ventas"));
  Tecla(w, Qt::Key_F7);
  ASSERT_EQ(abiertos.size(), 1);
  EXPECT_TRUE(vb::De1252(CarpetaPrueba::Contenido(abiertos[0]))
                  .contains(Q("<TR><TD>CAMBIADO<TD>Fecha<TD>DDMMAAAA<TD>8\r\n")));
  Borrar(w);
  EXPECT_EQ(Guardadas().join(u'\n').toStdString(), antes.join(u'\n').toStdString());
}

// F4 whose link is lost at the commit: the operator reads what became of the delete; the window
// starts again when the definition is gone and keeps it otherwise. Before, a done delete said "no
// quedó grabada" and one not done "quedó grabada".
TEST_F(VentanaAlmacen, BorradoConEnlacePerdidoAlConfirmarDiceQueFueDelBorrado) {
  FrmTA_Interfaces& w = Cargar();
  for (bool hecho : {false, true}) {
    SCOPED_TRACE(hecho);
    Nombrar(w, Q("Completa"));
    if (w.bNuevo) {
      Completa(w);
      Tecla(w, Qt::Key_F9);
      Nombrar(w, Q("Completa"));
    }
    ASSERT_TRUE(w.bModifica);
    auto fallos = std::make_shared<ado::GuionFallos>();
    ado::FalloGuionado f = ado::GuionFallos::EnlacePerdido(ado::Operacion::ConfirmarTransaccion);
    f.tras = hecho;
    fallos->Agregar(f);
    ado::InstalarGuion(*gDB_Dll().gCnn, fallos);
    {
      GuionPrueba guion;
      ConfirmarBaja(guion);
      guion->EsperarMsgBox(Q("Se perdió la conexión con la base de datos al confirmar el borrado. "
                             "La Interface ") +
                               (hecho ? Q("quedó") : Q("no quedó")) + Q(" borrada: Completa"),
                           ui::vbOKOnly + (hecho ? ui::vbInformation : ui::vbExclamation),
                           ui::TituloAplicacion(), ui::vbOK);
      Tecla(w, Qt::Key_F4);
    }
    ado::InstalarGuion(*gDB_Dll().gCnn, nullptr);
    EXPECT_EQ(De(Q("Completa")), hecho ? "" : kCompletaGuardada);
    EXPECT_EQ(Texto(w.txtFields[0]), hecho ? Q("") : Q("Completa"));
    EXPECT_EQ(asistente::UBound(w.aDetalle), hecho ? 0 : 3);
    EXPECT_EQ(w.bNuevo, hecho);
  }
}

namespace {

// What another program does on the database while the window shows a definition: statements on
// a connection of its own.
void OtroPrograma(const QStringList& sentencias) {
  ado::ConnectionPtr c = ado::Connection::Crear();
  c->Open(datos::CadenaConexionDemo(vb::CarpetaPrograma(), Q(datos::kBasePrincipal)));
  for (const QString& s : sentencias) c->Execute(s);
}

// The five tables' rows of `de` moved under `a` (an SQL Server expression), as another program
// stores a name with control characters.
void Renombrar(const QString& de, const QString& a) {
  QStringList s;
  for (auto [tabla, columna] : {std::pair{"", "NOMBRE"},
                                {"_DETALLE", "INTERFACE"},
                                {"_EQUIVALENCIA", "INTERFACE"},
                                {"_ASIGNACIONCAMPOS", "INTERFACE"},
                                {"_FILTROS", "NOMBRE_INTERFACE"}})
    s << Q("UPDATE V_TA_INTERFACES%1 SET %2 = %3 WHERE %2 = '%4'").arg(Q(tabla), Q(columna), a, de);
  OtroPrograma(s);
}

}  // namespace

// F9, F4 and F7 work on the definition the window loaded, under its name as stored, and on no
// other that the name reaches by then; another program works on the database meanwhile. Faults
// this catches, in turn: F9 replaced, F4 removed and F7 reported a clean "Ventas" another program
// stored after "Ventas" + TAB was loaded; F9 stored the loaded definition deleted meanwhile again
// under its loaded name beside the one the name reaches by now, two definitions of one cleaned
// name: (a) "Ventas" + TAB loaded, deleted and a new "Ventas" stored by another operator, (b)
// "Ventas" loaded, deleted and "Ventas" + TAB written by another program; the operator is now told
// "Ya existe" and keeps the edits. Deleted with nothing reaching the name, F9 stores it again; a
// definition changed meanwhile is replaced.
TEST_F(VentanaAlmacen, GrabarBorrarYReportarAlcanzanLaDefinicionCargadaYNingunaOtra) {
  const QString insertaVentas =
      Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('Ventas', 'F')");
  struct Caso {
    const char* que;
    QStringList guardadas;  // SQL Server expressions of the stored names, saved in this order
    const char* cargada;    // what Enter on "Ventas" loads
    QStringList otro;
    bool sigue;          // whether the loaded one is still stored at the command
    bool otraLaAlcanza;  // whether "Ventas" reaches another definition by then
  } casos[] = {
      {"a clean name stored after the load",
       {Q("'Ventas' + CHAR(9)")},
       "Ventas\t",
       {insertaVentas},
       true,
       true},
      {"(a) deleted, a clean name stored",
       {Q("'Ventas' + CHAR(9)")},
       "Ventas\t",
       asistente::SentenciasBorrado(Q("Ventas\t")) + QStringList{insertaVentas},
       false,
       true},
      {"(b) deleted, a name with a TAB stored",
       {Q("'Ventas'")},
       "Ventas",
       asistente::SentenciasBorrado(Q("Ventas")) +
           QStringList{Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO) VALUES ('Ventas' + "
                         "CHAR(9), 'F')")},
       false,
       true},
      {"deleted beside a name with a TAB",
       {Q("'Ventas'"), Q("'Ventas' + CHAR(9)")},
       "Ventas",
       asistente::SentenciasBorrado(Q("Ventas")),
       false,
       true},
      {"deleted, nothing reaches the name",
       {Q("'Ventas' + CHAR(9)")},
       "Ventas\t",
       asistente::SentenciasBorrado(Q("Ventas\t")),
       false,
       false},
      {"changed meanwhile",
       {Q("'Ventas'")},
       "Ventas",
       {Q("UPDATE V_TA_INTERFACES SET NOMBRE_ARCHIVO = 'OTRO.TXT' WHERE NOMBRE = 'Ventas'")},
       true,
       false},
  };
  for (const Qt::Key tecla : {Qt::Key_F9, Qt::Key_F4, Qt::Key_F7}) {
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(c.que) + ", F" + std::to_string(tecla - Qt::Key_F1 + 1));
      FrmTA_Interfaces& w = Cargar();
      const QStringList antes = Guardadas();
      for (const QString& n : c.guardadas) {
        Nombrar(w, Q("Temporal"));
        Completa(w);
        Tecla(w, Qt::Key_F9);
        Renombrar(Q("Temporal"), n);
      }
      Nombrar(w, Q("Ventas"));
      ASSERT_TRUE(w.bModifica);
      ASSERT_EQ(asistente::UBound(w.aDetalle), 3);
      OtroPrograma(c.otro);
      const QStringList alComando = Guardadas();
      QStringList esperadas;
      for (const QString& f : alComando)
        if (!f.startsWith(Q(c.cargada) + u'|')) esperadas << f;
      abiertos.clear();

      if (tecla == Qt::Key_F4) {
        // The loaded definition goes, or, deleted meanwhile, nothing does: never the other one
        // the name reaches by now.
        GuionPrueba guion;
        ConfirmarBaja(guion);
        if (!c.sigue)
          guion->EsperarMsgBox(Q("No existe una Interface grabada con el nombre: Ventas"),
                               ui::vbExclamation, Q("Aviso al Operador"), ui::vbOK);
        Tecla(w, Qt::Key_F4);
        EXPECT_EQ(w.bErrorValidacion, !c.sigue);
      } else if (tecla == Qt::Key_F9) {
        const bool refusada = !c.sigue && c.otraLaAlcanza;
        if (!refusada) {
          // Replaced under its name as stored, or, deleted meanwhile, a new one of the name.
          for (QString f : kFilasCompleta) {
            f.replace(Q("Completa|"), (c.sigue ? Q(c.cargada) : Q("Ventas")) + u'|');
            f.replace(Q("|FECHA|Fecha|8|DDMMAAAA|3"), Q("|CAMBIADO|Fecha|8|DDMMAAAA|2"));
            esperadas << f;
          }
        }
        w.aDetalle[2].Nombre_Campo = Q("CAMBIADO");
        {
          GuionPrueba guion;
          if (refusada)
            guion->EsperarMsgBox(Q("Ya existe una Interface grabada con el nombre: Ventas"),
                                 ui::vbOKOnly + ui::vbExclamation, ui::TituloAplicacion(),
                                 ui::vbOK);
          Tecla(w, Qt::Key_F9);
        }
        EXPECT_EQ(w.bErrorValidacion, refusada);
        // Refused, the edits stay on screen; saved, the window starts again.
        EXPECT_EQ(Texto(w.txtFields[0]), refusada ? Q("Ventas") : Q(""));
        EXPECT_EQ(asistente::UBound(w.aDetalle), refusada ? 3 : 0);
        if (refusada) {
          EXPECT_EQ(w.aDetalle[2].Nombre_Campo.Recortado(), Q("CAMBIADO"));
        }
      } else {
        esperadas = alComando;
        Tecla(w, Qt::Key_F7);
        ASSERT_EQ(abiertos.size(), 1);
        const QStringList lineas =
            vb::De1252(CarpetaPrueba::Contenido(abiertos[0])).split(Q("\r\n"));
        EXPECT_EQ(lineas[6], Q("<H1 ALIGN = CENTER>Definición de: Ventas</H1>"));
        if (c.sigue) {
          // The loaded definition's rows, not the header-only one the name reaches by now.
          EXPECT_EQ(lineas[10], Q("<H3 ALIGN = LEFT>Tipo de Archivo: Delimitado por | Caracter "
                                  "Ascii (124)</H3>"));
          EXPECT_TRUE(lineas.contains(Q("<TR><TD>FECHA<TD>Fecha<TD>DDMMAAAA<TD>8")));
          EXPECT_TRUE(lineas.contains(Q("<TR><TD>ALFA<TD>&gt;<TD>20240101<TD>(fin condición)")));
        } else {
          // Gone: the report of a definition not stored.
          EXPECT_EQ(lineas.size(), 11);
        }
      }
      QStringList guardadas = Guardadas();
      guardadas.sort();
      esperadas.sort();
      EXPECT_EQ(guardadas.join(u'\n').toStdString(), esperadas.join(u'\n').toStdString());
      OtroPrograma(asistente::SentenciasBorrado(Q("Ventas")) +
                   asistente::SentenciasBorrado(Q("Ventas\t")));
      ASSERT_EQ(Guardadas(), antes);
    }
  }
}

// A name picked from the F3 list loads the definition stored under that very name, also where
// another one cleans to the same name (both stored by an earlier version or another program): the
// pick of either loads that one, and F9 replaces it and leaves the other as it was. Before, the
// pick of "Ventas" + TAB put the cleaned "Ventas" in the box, and its Enter loaded the clean one.
TEST_F(VentanaAlmacen, NombreElegidoEnLaListaCargaEseMismo) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Temporal"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  Renombrar(Q("Temporal"), Q("'Ventas' + CHAR(9)"));
  OtroPrograma(
      {Q("INSERT INTO V_TA_INTERFACES (NOMBRE, TIPO_ARCHIVO, SEPARADOR, EXPORTA, "
         "TABLAS_QUE_ACTUALIZA, SQLAvanzado) VALUES ('Ventas', 'F', ';', 0, '|', '')")});
  for (const QString& elegido : {Q("Ventas\t"), Q("Ventas")}) {
    SCOPED_TRACE(elegido.toStdString());
    const bool conTab = elegido.endsWith(u'\t');
    const QStringList antes = Guardadas();
    {
      GuionPrueba guion;
      guion->EsperarModal(Q("Consulta..."), [&](QDialog& d) {
        auto& frm = static_cast<lookup::Lib_FrmCons3&>(d);
        const int fila = static_cast<int>(apoyo::FilasLista(frm).indexOf(elegido));
        EXPECT_GE(fila, 0);
        QTableView* lista = frm.ListView1();
        lista->setCurrentIndex(lista->model()->index(fila, 0));
        QTest::keyClick(lista, Qt::Key_Return);
        return 0;
      });
      QTest::mouseClick(Caja(w, 0), Qt::RightButton);
    }
    EXPECT_EQ(Texto(w.txtFields[0]), Q("Ventas"));
    ASSERT_TRUE(w.bModifica);
    EXPECT_EQ(asistente::UBound(w.aDetalle), conTab ? 3 : 1);
    EXPECT_EQ(w.OptTipoDatos[1]->isChecked(), !conTab);

    Caja(w, 1)->setText(Q("ELEGIDO.TXT"));
    Tecla(w, Qt::Key_F9);
    ASSERT_FALSE(w.bErrorValidacion);
    // The other definition's rows as they were; the picked one's with the new file name.
    for (const QString& f : antes) {
      if (!f.startsWith(elegido + u'|')) {
        EXPECT_TRUE(Guardadas().contains(f)) << f.toStdString();
      }
    }
    const QStringList elegida = Guardadas().filter(QRegularExpression(
        Q("^") + QRegularExpression::escape(elegido) + Q("\\|.*\\|ELEGIDO\\.TXT\\|")));
    EXPECT_EQ(elegida.size(), 1);
    EXPECT_EQ(Guardadas().size(), antes.size());
  }
}

// A name that reaches no stored definition on every road of the window: one of 497 characters
// set in the box (a pick, a program) is a new name at Enter, and F9 refuses it naming the column
// NOMBRE, nothing written; with a definition loaded and the name box emptied, F7 writes and opens
// the report of a definition never saved. Before, the long name failed the look for stored names
// with control characters ("Expression tree is too large", then "Error no especificado Grabación
// abortada!"), and F7 said "No se permite realizar esta operación si el objeto está cerrado." and
// opened nothing.
TEST_F(VentanaAlmacen, NombreLargoOVacioNoAlcanzaNingunaDefinicion) {
  FrmTA_Interfaces& w = Cargar();
  Nombrar(w, Q("Ventas"));
  Completa(w);
  Tecla(w, Qt::Key_F9);
  Renombrar(Q("Ventas"), Q("'Ventas' + CHAR(9)"));
  const QStringList antes = Guardadas();

  const QString largo = Q("Ventas") + QString(491, u'x');
  Nombrar(w, largo);
  EXPECT_TRUE(w.bNuevo);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 0);
  Completa(w);
  GrabarDemasiadoLargo(w, "NOMBRE", "V_TA_INTERFACES");
  EXPECT_TRUE(w.bErrorValidacion);
  EXPECT_EQ(Guardadas(), antes);
  EXPECT_EQ(Texto(w.txtFields[0]), largo);
  EXPECT_EQ(asistente::UBound(w.aDetalle), 4);

  Nombrar(w, Q("Ventas"));
  ASSERT_TRUE(w.bModifica);
  Caja(w, 0)->clear();
  Tecla(w, Qt::Key_F7);
  const QString ruta = QDir(vb::CarpetaPrograma()).filePath(Q("Definición de .htm"));
  ASSERT_EQ(abiertos, QStringList{ruta});
  const QStringList lineas = vb::De1252(CarpetaPrueba::Contenido(ruta)).split(Q("\r\n"));
  ASSERT_EQ(lineas.size(), 11);  // ten lines, each ended by CR LF
  EXPECT_EQ(lineas[6], Q("<H1 ALIGN = CENTER>Definición de: </H1>"));
  EXPECT_EQ(lineas[9], Q("<br>"));
  EXPECT_EQ(Guardadas(), antes);
}
