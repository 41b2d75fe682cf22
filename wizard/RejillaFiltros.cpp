/*
 * Keeps the filter grid's cells as four-column string rows, with row 0 as the heading, together
 * with the current cell and the in-place editor that is open. AbrirEditor records the editor for
 * the current column. Confirmar writes the editor's text only while that editor still matches the
 * current column, and EditKeyCode and TeclaCombo commit through Confirmar before moving the cell.
 * AddItem and RemoveItem keep at least one condition row, and TeclaRejilla resets the grid when
 * that last row would be deleted.
 */
#include "wizard/RejillaFiltros.h"

#include <algorithm>

#include "platform/ui/Dimensiones.h"
#include "platform/vb/Texto.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {
namespace {

QString L(const char* s) {
  return QString::fromUtf8(s);
}

QStringList FilaVacia() {
  return QStringList(RejillaFiltros::kCols, QString());
}

}  // namespace

EditorFiltro EditorDeColumna(int columna) {
  switch (columna) {
    case 0:
      return EditorFiltro::Campos;
    case 1:
      return EditorFiltro::Operadores;
    case 2:
      return EditorFiltro::Valor;
    case 3:
      return EditorFiltro::OperadoresLogicos;
    default:
      return EditorFiltro::Ninguno;
  }
}

const QStringList& OperadoresFiltro() {
  static const QStringList l{L("="), L("<>"), L(">"), L("<"), L(">="), L("<=")};
  return l;
}

const QStringList& OperadoresLogicosFiltro() {
  static const QStringList l{L("(Y)"), L("(O)"), kFinCondicion, L("(Fin Condición Y)"),
                             L("(Fin Condición O)")};
  return l;
}

void RejillaFiltros::InicializaGrid() {
  // Two rows, the heading and one empty condition; the current row moves to that condition, while
  // col_ is left as it was.
  celdas_.assign(2, FilaVacia());
  celdas_[0] = QStringList{L("Campo"), L("Operador"), L("Valor"), L("Operador Logico")};
  row_ = 1;
}

int RejillaFiltros::ColWidth(int columna) {
  static const int anchos[kCols] = {2500, 1000, 2500, 1500};
  return columna >= 0 && columna < kCols ? anchos[columna] : 0;
}

void RejillaFiltros::SetRow(int fila) {
  if (fila >= 0 && fila < Rows()) row_ = fila;
}

void RejillaFiltros::SetCol(int columna) {
  if (columna >= 0 && columna < kCols) col_ = columna;
}

QString RejillaFiltros::TextMatrix(int fila, int columna) const {
  // Out-of-range coordinates read as an empty string instead of failing.
  if (fila < 0 || fila >= Rows() || columna < 0 || columna >= kCols) return {};
  return celdas_[static_cast<std::size_t>(fila)][columna];
}

void RejillaFiltros::SetTextMatrix(int fila, int columna, const QString& texto) {
  if (fila < 0 || fila >= Rows() || columna < 0 || columna >= kCols) return;
  celdas_[static_cast<std::size_t>(fila)][columna] = texto;
}

void RejillaFiltros::AddItem(const QString& texto, int indice) {
  QStringList fila = FilaVacia();
  const QStringList partes = texto.split(u'\t');
  // Parts beyond the fourth are dropped and missing ones stay empty, e.g. "A\t=" gives {"A", "=",
  // "", ""}.
  for (int c = 0; c < kCols && c < partes.size(); ++c) fila[c] = partes[c];
  // An index inside the heading or past the end appends, so -1 and Rows() both land at the end.
  if (indice < kFixedRows || indice > Rows()) indice = Rows();
  celdas_.insert(celdas_.begin() + indice, fila);
}

bool RejillaFiltros::RemoveItem(int indice) {
  // An index outside the condition rows is ignored but still answered as a success.
  if (indice < kFixedRows || indice >= Rows()) return true;
  // With one condition row left the removal is refused, and the caller decides whether to reset.
  if (Rows() - kFixedRows <= 1) return false;
  celdas_.erase(celdas_.begin() + indice);
  // Clamps the current row when the last row went, e.g. rows 0..3 with row_ 3: removing row 3
  // leaves row_ at 2.
  row_ = std::min(row_, Rows() - 1);
  return true;
}

std::vector<FilaFiltro> RejillaFiltros::Filas() const {
  std::vector<FilaFiltro> filas;
  for (int f = kFixedRows; f < Rows(); ++f) {
    const QStringList& c = celdas_[static_cast<std::size_t>(f)];
    filas.push_back(FilaFiltro{c[0], c[1], c[2], c[3]});
  }
  return filas;
}

void RejillaFiltros::PonerFilas(const std::vector<FilaFiltro>& filas) {
  if (filas.empty()) return;
  // Drops every condition row but keeps the heading, then appends the stored rows trimmed.
  celdas_.resize(kFixedRows);
  for (const FilaFiltro& f : filas)
    celdas_.push_back(QStringList{vb::Trim(f.Campo), vb::Trim(f.Operador), vb::Trim(f.Valor),
                                  vb::Trim(f.Operador_Logico)});
  row_ = std::min(row_, Rows() - 1);
}

RejillaFiltros::Apertura RejillaFiltros::AbrirEditor(int keyAscii,
                                                     const QStringList& camposArchivo) {
  Apertura a;
  a.editor = EditorDeColumna(col_);
  // Space (32) counts as a control code here, so it opens on the cell's text instead of typing a
  // blank.
  if (keyAscii >= 0 && keyAscii <= 32) {
    a.texto = Text();
    a.cursor = static_cast<int>(a.texto.size());
  } else {
    a.texto = QString(QChar(keyAscii));
    a.cursor = 1;
  }
  switch (a.editor) {
    case EditorFiltro::Campos:
      a.items = camposArchivo;
      break;
    case EditorFiltro::Operadores:
      a.items = OperadoresFiltro();
      break;
    case EditorFiltro::OperadoresLogicos:
      a.items = OperadoresLogicosFiltro();
      break;
    case EditorFiltro::Valor:
    case EditorFiltro::Ninguno:
      break;
  }
  editor_ = a.editor;
  // The column the editor opened on, reported by EditorDataField.
  editorColumna_ = col_;
  return a;
}

void RejillaFiltros::Confirmar(const QString& textoEditor) {
  // An editor opened over another column than the current one is neither committed nor closed, so
  // its text never lands in a cell it was not opened for.
  if (editor_ == EditorFiltro::Ninguno || editor_ != EditorDeColumna(col_)) return;
  SetTextMatrix(row_, col_, textoEditor);
  editor_ = EditorFiltro::Ninguno;
}

bool RejillaFiltros::TeclaRejilla(int keyCode) {
  if (col_ != 0) return false;
  if (keyCode == ui::vbKeyInsert) {
    AddItem(QString(), row_);
    return true;
  }
  if (keyCode == ui::vbKeyDelete) {
    if (!RemoveItem(row_)) InicializaGrid();
    return true;
  }
  return false;
}

bool RejillaFiltros::EditKeyCode(int keyCode, const QString& textoEditor) {
  // Read before any commit, because Confirmar resets editor_ to Ninguno.
  const bool esTexto = editor_ == EditorFiltro::Valor;
  switch (keyCode) {
    case ui::vbKeyReturn:
      Confirmar(textoEditor);
      // Enter walks right through the row; from column 3 it moves to column 0 of the next row,
      // e.g. (1,3) goes to (2,0).
      if (col_ < kCols - 1) {
        ++col_;
      } else if (row_ < Rows() - 1) {
        ++row_;
        col_ = 0;
      } else if (!vb::Iguales(vb::Trim(Text()), kFinCondicion)) {
        AddItem(QString());
        ++row_;
        col_ = 0;
      }
      return true;
    case ui::vbKeyEscape:
      Cancelar();
      return true;
    case ui::vbKeyUp:
      if (!esTexto) return false;
      Confirmar(textoEditor);
      // Up never leaves the condition rows for the heading.
      if (row_ > kFixedRows) --row_;
      return true;
    case ui::vbKeyDown:
      if (!esTexto) return false;
      Confirmar(textoEditor);
      if (row_ < Rows() - 1) ++row_;
      return true;
    default:
      return false;
  }
}

ResultadoValidacion RejillaFiltros::TeclaCombo(int keyCode, const QString& textoCombo,
                                               bool bValidando) {
  // Only Enter in a combo editor is handled; the text box and a closed editor get a default
  // result.
  if (keyCode != ui::vbKeyReturn || editor_ == EditorFiltro::Ninguno ||
      editor_ == EditorFiltro::Valor)
    return {};
  ResultadoValidacion r = ValidacionCampos::ComboFiltro(textoCombo, bValidando);
  // A refused entry leaves the editor open and the cell unchanged.
  if (!r.bErrorValidacion) EditKeyCode(keyCode, textoCombo);
  return r;
}

int RejillaFiltros::CaracterCombo(int keyAscii) {
  return keyAscii == ui::vbKeyReturn || keyAscii == ui::vbKeyEscape ? keyAscii : 0;
}

int RejillaFiltros::CaracterValor(int keyAscii, const QString& textoEditor, QChar separador) const {
  if (col_ <= 0 || (keyAscii != u',' && keyAscii != u'.')) return keyAscii;
  if (vb::Trim(textoEditor).contains(separador)) return 0;
  // Comma and period both become the separator, e.g. with separador ',' a typed '.' gives ','; a
  // second one is refused whichever key types it.
  return separador.unicode();
}

}  // namespace asistente
