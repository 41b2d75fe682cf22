// The filter grid: RejillaFiltros holds the rows and the current cell and decides what each key
// and editor does; MSFlexGrid1 only shows them. Every handler hands the model what the operator did
// (a key, the cell selected, the editor's text) and draws the outcome, so the editor's text reaches
// a cell where the grid commits it, without waiting for focus events.
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "wizard/EventosControl.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/ListasCampos.h"

namespace asistente {

QString FrmTA_Interfaces::TextMatrix(int Fila, int Columna) const {
  return rejilla_.TextMatrix(Fila, Columna);
}

void FrmTA_Interfaces::PonerFiltros(const std::vector<FilaFiltro>& filas) {
  rejilla_.PonerFilas(filas);
  MostrarRejilla();
}

// The grid's rows are numbered as the model's, the heading being row 0; that row is hidden among
// the rows and shown by the header, which does not scroll with them.
void FrmTA_Interfaces::MostrarRejilla() {
  static_assert(RejillaFiltros::kFixedRows == 1, "the header shows one fixed row");
  const Redibujando redibujo(redibujando_);
  MSFlexGrid1->setColumnCount(RejillaFiltros::kCols);
  MSFlexGrid1->setRowCount(rejilla_.Rows());
  for (int f = 0; f < rejilla_.Rows(); ++f) {
    const bool fija = f < RejillaFiltros::kFixedRows;
    MSFlexGrid1->setRowHidden(f, fija);
    for (int c = 0; c < RejillaFiltros::kCols; ++c) {
      QTableWidgetItem* celda = MSFlexGrid1->item(f, c);
      if (!celda) {
        celda = new QTableWidgetItem;
        MSFlexGrid1->setItem(f, c, celda);
      }
      celda->setText(rejilla_.TextMatrix(f, c));
      celda->setFlags(fija ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (fija) {
        if (!MSFlexGrid1->horizontalHeaderItem(c))
          MSFlexGrid1->setHorizontalHeaderItem(c, new QTableWidgetItem);
        MSFlexGrid1->horizontalHeaderItem(c)->setText(rejilla_.TextMatrix(f, c));
      }
    }
  }
  MSFlexGrid1->setCurrentCell(rejilla_.Row(), rejilla_.Col());
}

QWidget* FrmTA_Interfaces::EditorFiltroWidget(EditorFiltro e) const {
  switch (e) {
    case EditorFiltro::Campos:
      return CmbFltCampos;
    case EditorFiltro::Operadores:
      return CmbFltOperadores;
    case EditorFiltro::Valor:
      return TxtEdit;
    case EditorFiltro::OperadoresLogicos:
      return CmbFltOperadoresLogicos;
    case EditorFiltro::Ninguno:
      break;
  }
  return nullptr;
}

// Hides every editor but the one the grid has open.
void FrmTA_Interfaces::CerrarEditoresFiltro() {
  QWidget* abierto = EditorFiltroWidget(rejilla_.EditorAbierto());
  for (QWidget* e : std::initializer_list<QWidget*>{TxtEdit, CmbFltCampos, CmbFltOperadores,
                                                    CmbFltOperadoresLogicos})
    if (e != abierto) e->hide();
}

void FrmTA_Interfaces::InicializaGrid() {
  const Redibujando redibujo(redibujando_);
  // An editor left open over the previous definition's grid must not write into the new one.
  rejilla_.Cancelar();
  CerrarEditoresFiltro();
  rejilla_.InicializaGrid();
  MostrarRejilla();
  for (int c = 0; c < RejillaFiltros::kCols; ++c)
    MSFlexGrid1->setColumnWidth(c, ui::Twips(RejillaFiltros::ColWidth(c)));
}

void FrmTA_Interfaces::MsflexGridEdt(int KeyAscii) {
  const RejillaFiltros::Apertura a = rejilla_.AbrirEditor(KeyAscii, CamposArchivo(aDetalle, false));
  QWidget* editor = EditorFiltroWidget(a.editor);
  if (!editor) return;
  // The cell edited is brought into view first: the wheel may have scrolled it away, and the
  // editor would open outside the grid, over the step's other controls.
  const QModelIndex indice = MSFlexGrid1->model()->index(rejilla_.Row(), rejilla_.Col());
  MSFlexGrid1->scrollTo(indice);
  const QRect celda = MSFlexGrid1->visualRect(indice);
  const QPoint esquina = MSFlexGrid1->viewport()->mapTo(editor->parentWidget(), celda.topLeft());
  if (auto* texto = qobject_cast<QLineEdit*>(editor)) {
    texto->setText(a.texto);
    texto->setCursorPosition(a.cursor);
    texto->setGeometry(QRect(esquina, celda.size()));
  } else if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setGeometry(esquina.x(), esquina.y(), celda.width(), combo->sizeHint().height());
    combo->clear();
    combo->addItems(a.items);
    // Refilling the list keeps the text the editor was opened with; the arrows go on from the
    // item it names.
    combo->setCurrentIndex(combo->findText(a.texto, Qt::MatchFixedString));
    combo->setEditText(a.texto);
    combo->lineEdit()->setCursorPosition(a.cursor);
  }
  tarnelo::EstablecerDataField(editor, QString::number(rejilla_.EditorDataField()));
  CerrarEditoresFiltro();
  editor->show();
  editor->raise();
  editor->setFocus(Qt::OtherFocusReason);
}

void FrmTA_Interfaces::EditKeyCode(QWidget* Edt, int KeyCode, int) {
  if (!rejilla_.EditKeyCode(KeyCode, tarnelo::TextoControl(Edt))) return;
  MostrarRejilla();
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  CerrarEditoresFiltro();
}

// ---- Grid events ----

void FrmTA_Interfaces::MSFlexGrid1_KeyDown(int& KeyCode, int) {
  if (rejilla_.TeclaRejilla(KeyCode)) MostrarRejilla();
}

void FrmTA_Interfaces::MSFlexGrid1_KeyPress(int& KeyAscii) {
  MsflexGridEdt(KeyAscii);
}

void FrmTA_Interfaces::MSFlexGrid1_DblClick() {
  MsflexGridEdt(ui::vbKeySpace);
}

void FrmTA_Interfaces::MSFlexGrid1_GotFocus() {
  if (!rejilla_.EditorVisible()) return;
  rejilla_.Confirmar(tarnelo::TextoControl(EditorFiltroWidget(rejilla_.EditorAbierto())));
  MostrarRejilla();
  CerrarEditoresFiltro();
}

// The current cell moved away from (Fila, Columna): an editor still open over it commits there.
void FrmTA_Interfaces::MSFlexGrid1_LeaveCell(int Fila, int Columna) {
  if (!rejilla_.EditorVisible()) return;
  const int fila = rejilla_.Row();
  const int columna = rejilla_.Col();
  rejilla_.SetRow(Fila);
  rejilla_.SetCol(Columna);
  rejilla_.Confirmar(tarnelo::TextoControl(EditorFiltroWidget(rejilla_.EditorAbierto())));
  rejilla_.SetRow(fila);
  rejilla_.SetCol(columna);
  MostrarRejilla();
  CerrarEditoresFiltro();
}

// ---- Editor events ----

void FrmTA_Interfaces::TxtEdit_KeyDown(int& KeyCode, int Shift) {
  EditKeyCode(TxtEdit, KeyCode, Shift);
}

void FrmTA_Interfaces::TxtEdit_KeyPress(int& KeyAscii) {
  const QString separador = tarnelo::gControles().SeparadorDecimal();
  KeyAscii = rejilla_.CaracterValor(KeyAscii, TxtEdit->text(),
                                    separador.isEmpty() ? QChar(u'.') : separador.front());
}

void FrmTA_Interfaces::CmbFlt_KeyDown(QComboBox* Combo, int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  const bool abierto = rejilla_.EditorVisible();
  AvisoValidacion(rejilla_.TeclaCombo(KeyCode, Combo->currentText(), bValidando));
  bErrorValidacion = abierto && rejilla_.EditorVisible();
  if (!abierto || bErrorValidacion) return;
  MostrarRejilla();
  MSFlexGrid1->setFocus(Qt::OtherFocusReason);
  CerrarEditoresFiltro();
}

void FrmTA_Interfaces::CmbFlt_KeyPress(QComboBox*, int& KeyAscii) {
  KeyAscii = RejillaFiltros::CaracterCombo(KeyAscii);
}

// ---- Binding ----

void FrmTA_Interfaces::ConectarFiltros() {
  // Tab leaves the grid for the next control, as on the grid the suite designed.
  MSFlexGrid1->setTabKeyNavigation(false);
  MSFlexGrid1->installEventFilter(new EventosControl(this, [this](QEvent* e) {
    if (e->type() == QEvent::FocusIn) {
      if (redibujando_ == 0 && FocoInterno(e)) Guardia([&] { MSFlexGrid1_GotFocus(); });
      return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int codigo = ui::CodigoTecla(*k);
    Guardia([&] { MSFlexGrid1_KeyDown(codigo, ui::MascaraShift(k->modifiers())); });
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
    int caracter = ui::CaracterTecla(*k);
    if (caracter == 0) return false;
    Guardia([&] { MSFlexGrid1_KeyPress(caracter); });
    return true;
  }));
  MSFlexGrid1->viewport()->installEventFilter(new EventosControl(this, [this](QEvent* e) {
    if (e->type() != QEvent::MouseButtonDblClick) return false;
    Guardia([&] { MSFlexGrid1_DblClick(); });
    return true;
  }));
  connect(MSFlexGrid1, &QTableWidget::currentCellChanged, this,
          [this](int fila, int columna, int filaAnterior, int columnaAnterior) {
            if (redibujando_ > 0) return;
            // The heading is no cell of a condition.
            if (fila < RejillaFiltros::kFixedRows && fila >= 0) {
              fila = RejillaFiltros::kFixedRows;
              const Redibujando redibujo(redibujando_);
              MSFlexGrid1->setCurrentCell(fila, columna);
            }
            // The operator selected the cell (a click, an arrow): the model follows first, so
            // that a commit into the cell left redraws the grid on the one selected.
            rejilla_.SetRow(fila);
            rejilla_.SetCol(columna);
            if (filaAnterior < 0 || columnaAnterior < 0) return;
            Guardia([&] { MSFlexGrid1_LeaveCell(filaAnterior, columnaAnterior); });
          });
  TxtEdit->installEventFilter(new EventosControl(this, [this](QEvent* e) {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    int codigo = ui::CodigoTecla(*k);
    Guardia([&] { TxtEdit_KeyDown(codigo, ui::MascaraShift(k->modifiers())); });
    if (TxtEdit->isHidden()) return true;
    const int tecleado = ui::CaracterTecla(*k);
    if (tecleado < ' ') return false;
    int caracter = tecleado;
    Guardia([&] { TxtEdit_KeyPress(caracter); });
    if (caracter == tecleado) return false;
    // The separator of the user's locale goes in place of the one typed, or nothing does.
    if (caracter != 0) TxtEdit->insert(QString(QChar(caracter)));
    return true;
  }));
  for (QComboBox* combo : {CmbFltCampos, CmbFltOperadores, CmbFltOperadoresLogicos}) {
    combo->installEventFilter(new EventosControl(this, [this, combo](QEvent* e) {
      if (e->type() != QEvent::KeyPress) return false;
      auto* k = static_cast<QKeyEvent*>(e);
      int codigo = ui::CodigoTecla(*k);
      Guardia([&] { CmbFlt_KeyDown(combo, codigo, ui::MascaraShift(k->modifiers())); });
      if (codigo == ui::vbKeyReturn) return true;
      int caracter = ui::CaracterTecla(*k);
      if (caracter == 0) return false;
      Guardia([&] { CmbFlt_KeyPress(combo, caracter); });
      return caracter == 0;
    }));
  }
}

}  // namespace asistente
