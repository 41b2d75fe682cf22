// The toolbar's commands, the checks of a whole definition before it is saved, and the automatic
// definition from the columns of the chosen tables.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>

#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Texto.h"
#include "wizard/DefinicionAutomatica.h"
#include "wizard/EditoresLineas.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/RevisionDefinicion.h"
#include "wizard/SentenciasInterfaces.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

namespace {

// Raises a window flag for a scope and lowers it when the scope ends, however it ends.
class Bandera {
 public:
  explicit Bandera(bool& flag) : flag_(flag) { flag_ = true; }
  ~Bandera() { flag_ = false; }
  Bandera(const Bandera&) = delete;
  Bandera& operator=(const Bandera&) = delete;

 private:
  bool& flag_;
};

int IndiceNombre(const std::vector<QWidget*>& txtFields) {
  return tarnelo::gControles().IndiceControl(QStringLiteral("NOMBRE"), txtFields);
}

}  // namespace

void FrmTA_Interfaces::Pradvel1_ClickBoton(QString& Boton) {
  const QString b = Boton.toUpper();
  if (b == QStringLiteral("NUEVO")) {
    Inicializa();
    Dibujar(estado_.Nuevo());
  } else if (b == QStringLiteral("BORRAR")) {
    if (ui::MsgBox(QStringLiteral("Confirma la baja de este registro?"),
                   ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2,
                   QStringLiteral("Atención!")) != ui::vbYes)
      return;
    estado_.BorrarConfirmado();
    bErrorValidacion = false;
    GrabarInterface();
    // Nothing deleted: the window keeps the definition it shows.
    if (bErrorValidacion) return Dibujar(estado_.Borrado(false));
    Inicializa();
    Dibujar(estado_.Borrado(true));
    txtFields[1]->setFocus();
  } else if (b == QStringLiteral("GRABAR")) {
    GuardarEdicionEnCurso();
    if (chkAvanzado->isChecked() && !SQLAvanzado_Valido()) {
      SSTab1->setCurrentIndex(6);
      // The box is on that step: only now can it show the selected word with the focus.
      txtFields[static_cast<std::size_t>(
                    tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields))]
          ->setFocus();
      return;
    }
    estado_.GrabarPedido();
    Bandera validando(bValidando);
    if (Datosvalidos()) {
      estado_.GrabacionIniciada();
      GrabarInterface();
      // Nothing written: the window keeps the definition it shows.
      estado_.Grabada(!bErrorValidacion);
      if (!bErrorValidacion) Inicializa();
    }
  } else if (b == QStringLiteral("PLANILLA")) {
    tarnelo::gPlanilla().MostrarPlanilla(SentenciaPlanilla(), gDB_Dll().gConnString,
                                         QStringLiteral("INTERFACES"));
  } else if (b == QStringLiteral("CONSULTAR")) {
    ConsultarCampo();
  } else if (b == QStringLiteral("REPORTE")) {
    ReporteInterface(vb::Trim(
        tarnelo::TextoControl(txtFields[static_cast<std::size_t>(IndiceNombre(txtFields))])));
  } else if (b == QStringLiteral("CERRAR")) {
    Form_Unload();
  } else if (b == QStringLiteral("CANCELAR")) {
    AbrirRecordset(sTablaInterfaces);
    Inicializa();
    txtFields[0]->setFocus();
  }
}

// ---- Whole-definition checks ----

bool FrmTA_Interfaces::SQLAvanzado_Valido() {
  const int i = tarnelo::gControles().IndiceControl(QStringLiteral("SQLAvanzado"), txtFields);
  QWidget* caja = txtFields[static_cast<std::size_t>(i)];
  const auto aviso = asistente::SQLAvanzado_Valido(tarnelo::TextoControl(caja));
  if (!aviso) return true;
  ui::MsgBox(aviso->mensaje, ui::vbOKOnly + ui::vbInformation, kTituloAvisoUsuario);
  if (auto* texto = qobject_cast<QPlainTextEdit*>(caja)) {
    QTextCursor cursor = texto->textCursor();
    cursor.setPosition(aviso->inicioSeleccion);
    cursor.setPosition(aviso->inicioSeleccion + aviso->largoSeleccion, QTextCursor::KeepAnchor);
    texto->setTextCursor(cursor);
  } else if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
    linea->setSelection(aviso->inicioSeleccion, aviso->largoSeleccion);
  }
  caja->setFocus();
  return false;
}

// Shows line `linea` of the editor on step `paso` (1 structure, 3 equivalences, 4 assignments)
// and puts the focus on its box of column `columna`.
void FrmTA_Interfaces::MostrarLinea(int paso, int linea, int columna) {
  EditorPaginado& e = Editor(paso == 1   ? TipoEditor::Estructura
                             : paso == 3 ? TipoEditor::Equivalencias
                                         : TipoEditor::Asignaciones);
  if (SSTab1->currentIndex() != paso) SSTab1->setCurrentIndex(paso);
  e.MostrarLinea(linea, columna);
}

bool FrmTA_Interfaces::LineasValidas() {
  DefinicionInterface lineas;
  lineas.aDetalle = aDetalle;
  lineas.aEquivalencias = aEquivalencias;
  lineas.aAsignaciones = aAsignaciones;
  const auto r = RevisarLineas(lineas, OptTipoDatos[1]->isChecked());
  if (!r) return true;
  MostrarLinea(r->paso, r->linea, r->columna);
  ui::MsgBox(r->mensaje, ui::vbOKOnly + ui::vbExclamation, aviso::kTitulo);
  bErrorValidacion = true;
  return false;
}

bool FrmTA_Interfaces::Datosvalidos() {
  bErrorValidacion = false;
  for (std::size_t i = 0; i < txtFields.size(); ++i) {
    if (!txtFields[i]->isHidden()) Campo_Valida(txtFields[i], static_cast<int>(i), true);
    if (bErrorValidacion) return false;
  }
  if (!LineasValidas()) return false;

  const std::vector<FilaFiltro> filas = rejilla_.Filas();
  const int ultima = rejilla_.Rows() - 1;
  const auto validar = [&](QComboBox* combo, int r, int c) {
    tarnelo::EstablecerTextoControl(combo, rejilla_.TextMatrix(r, c));
    Campo_Valida(combo, r, true);
    return !bErrorValidacion;
  };
  for (int r = 0; r <= ultima; ++r) {
    if (!validar(CmbFltCampos, r, 0) || !validar(CmbFltOperadores, r, 1)) return false;
    if (r == ultima && r > 0) {
      if (const auto aviso = FinCondicionValido(filas)) {
        ui::MsgBox(aviso->mensaje, ui::vbOKOnly + ui::vbCritical,
                   QStringLiteral("Aviso al operador"));
        return false;
      }
    }
    if (!validar(CmbFltOperadoresLogicos, r, 3)) return false;
  }
  return true;
}

// ---- Automatic definition ----

void FrmTA_Interfaces::CmdCrearDefault_Click() {
  QStringList descripciones, tablas;
  for (int i = 0; i < LstTablas->count() && i < static_cast<int>(aTablas.size()); ++i) {
    if (!LstTablas->item(i)->isSelected()) continue;
    descripciones << LstTablas->item(i)->text();
    tablas << aTablas[static_cast<std::size_t>(i)].Tabla;
  }
  if (ui::MsgBox(PreguntaDefinicionAutomatica(descripciones), ui::vbYesNo + ui::vbQuestion,
                 QStringLiteral("Atención")) != ui::vbYes)
    return;
  Redim(aDetalle, 1);
  Redim(aAsignaciones, 1);
  // Also when a table could not be read: the editors show the lines the arrays hold.
  CrearDefinicionAutomatica(tablas, ColumnasDelCatalogo(gDB_Dll()), tarnelo::gUtil(), aDetalle,
                            aAsignaciones);
  pagDetalle.iPagina = 1;
  pagAsign.iPagina = 1;
  Brw_DisplayLineas();
  Asign_DisplayLineas();
  BRW_PrimeraPag();
  BRW_UltimaPag();
  Asign_PrimeraPag();
  Asign_UltimaPag();
}

}  // namespace asistente
