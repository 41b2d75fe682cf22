#pragma once
// The filter grid of the wizard without its widgets: the one holder of the cells (row 0 the
// heading, one condition a row), the current cell, the one in-place editor that may be open over
// it, and what each key of the grid and of its editors does. The window mirrors this state in its
// grid and editor widgets after every call and never reads it back: a cell the operator selects and
// the editor's text are handed in, so no event loop has to run for a commit.

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

#include "wizard/Modelo.h"

namespace asistente {

struct ResultadoValidacion;

// The in-place editor of each grid column.
enum class EditorFiltro { Ninguno, Campos, Operadores, Valor, OperadoresLogicos };

// Column 0 Campos, 1 Operadores, 2 Valor, 3 OperadoresLogicos; any other Ninguno.
EditorFiltro EditorDeColumna(int columna);

// The fixed lists of the two operator combos.
const QStringList& OperadoresFiltro();         // "=", "<>", ">", "<", ">=", "<="
const QStringList& OperadoresLogicosFiltro();  // "(Y)", "(O)", "(Fin Condición)", ...

class RejillaFiltros {
 public:
  static constexpr int kCols = 4;
  static constexpr int kFixedRows = 1;

  RejillaFiltros() { InicializaGrid(); }

  // Heading plus one empty condition row; widths 2500, 1000, 2500, 1500 twips.
  void InicializaGrid();

  int Rows() const { return static_cast<int>(celdas_.size()); }
  int Row() const { return row_; }
  int Col() const { return col_; }
  // Moving to a cell outside the grid is refused (the grid's own error 30009 "invalid row or
  // column value"): the current cell stays.
  void SetRow(int fila);
  void SetCol(int columna);
  QString TextMatrix(int fila, int columna) const;
  void SetTextMatrix(int fila, int columna, const QString& texto);
  QString Text() const { return TextMatrix(row_, col_); }
  static int ColWidth(int columna);

  // A row at `indice` (-1: at the end); its cells from `texto` split at tabs.
  void AddItem(const QString& texto, int indice = -1);
  // Removes row `indice`; the last condition row cannot go (false, the grid's error 30015).
  bool RemoveItem(int indice);

  // The condition rows 1..Rows-1 as stored.
  std::vector<FilaFiltro> Filas() const;
  // The condition rows of a stored definition, trimmed, in place of the grid's. None: the grid
  // keeps the rows it has.
  void PonerFilas(const std::vector<FilaFiltro>& filas);

  // The editor open over the current cell, if any.
  EditorFiltro EditorAbierto() const { return editor_; }
  bool EditorVisible() const { return editor_ != EditorFiltro::Ninguno; }
  int EditorDataField() const { return editorColumna_; }

  // What the window puts into the editor widget when it opens.
  struct Apertura {
    EditorFiltro editor = EditorFiltro::Ninguno;
    QString texto;
    int cursor = 0;     // caret position in `texto`
    QStringList items;  // the combo's list (empty for the text box)
  };
  // MsflexGridEdt for the current column: a code 0..32 opens with the cell's text, caret at its
  // end; a printable character opens with that character, caret after it. `camposArchivo` is the
  // field list of the file structure (without a blank item).
  Apertura AbrirEditor(int keyAscii, const QStringList& camposArchivo);

  // The grid's LeaveCell and GotFocus: an open editor's text goes into the current cell and the
  // editor closes. The only place where an editor's text reaches the grid.
  void Confirmar(const QString& textoEditor);
  // Closes the editor without committing (Escape).
  void Cancelar() { editor_ = EditorFiltro::Ninguno; }

  // The grid's KeyDown: in column 0 only, Insert adds an empty row at the current row and Delete
  // removes it (the last condition row: the grid is reset). True when the rows changed.
  bool TeclaRejilla(int keyCode);

  // EditKeyCode: the editor's key, with the editor's text as it stands. Enter commits, then
  // moves right, to the next row, or appends a row after the last column unless the row ends the
  // conditions with "(Fin Condición)"; Escape cancels; Up and Down (text box only) commit and move
  // a row. Answers whether the focus goes back to the grid.
  bool EditKeyCode(int keyCode, const QString& textoEditor);

  // KeyDown of a filter combo: Enter validates the combo's text and, when accepted, runs
  // EditKeyCode; the answer carries the refusal for the caller to show. Every other key (Up and
  // Down move through the list, Escape) keeps its own meaning in the combo and does nothing here.
  ResultadoValidacion TeclaCombo(int keyCode, const QString& textoCombo, bool bValidando);
  // KeyPress of a filter combo: no character is typed into it. Control codes (Enter, Escape) go on.
  static int CaracterCombo(int keyAscii);
  // KeyPress of the value editor: in columns above 0, "," and "." become `separador`, refused
  // (0) when the trimmed text already holds it. Other characters pass.
  int CaracterValor(int keyAscii, const QString& textoEditor, QChar separador) const;

 private:
  std::vector<QStringList> celdas_;
  int row_ = 1;
  int col_ = 0;
  EditorFiltro editor_ = EditorFiltro::Ninguno;
  int editorColumna_ = -1;
};

}  // namespace asistente
