#include <gtest/gtest.h>

#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/edicion_apoyo.h"
#include "wizard/RejillaFiltros.h"
#include "wizard/ValidacionCampos.h"

using namespace asistente;
using edicion::Q;

namespace {

QStringList Columna(const RejillaFiltros& g, int c) {
  QStringList l;
  for (int f = 1; f < g.Rows(); ++f) l << g.TextMatrix(f, c);
  return l;
}

// A grid of `n` condition rows whose field cells read "F1".."Fn".
RejillaFiltros Rejilla(int n) {
  RejillaFiltros g;
  g.SetTextMatrix(1, 0, Q("F1"));
  for (int f = 2; f <= n; ++f) g.AddItem(Q("F%1").arg(f));
  return g;
}

}  // namespace

TEST(RejillaFiltros, InicializaDejaCabeceraYUnaFilaVacia) {
  RejillaFiltros g = Rejilla(3);
  g.SetRow(3);
  g.SetTextMatrix(0, 0, Q("x"));
  g.InicializaGrid();
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(g.Row(), 1);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(g.TextMatrix(1, c), "");
  EXPECT_EQ(
      (QStringList{g.TextMatrix(0, 0), g.TextMatrix(0, 1), g.TextMatrix(0, 2), g.TextMatrix(0, 3)}),
      (QStringList{"Campo", "Operador", "Valor", "Operador Logico"}));
  EXPECT_EQ((std::vector<int>{RejillaFiltros::ColWidth(0), RejillaFiltros::ColWidth(1),
                              RejillaFiltros::ColWidth(2), RejillaFiltros::ColWidth(3)}),
            (std::vector<int>{2500, 1000, 2500, 1500}));
}

TEST(RejillaFiltros, EditorYListaPorColumna) {
  RejillaFiltros g;
  const QStringList campos{"FECHA", "IMPORTE"};
  struct Caso {
    int col;
    EditorFiltro editor;
    QStringList items;
  };
  const Caso casos[] = {
      {0, EditorFiltro::Campos, campos},
      {1, EditorFiltro::Operadores, {"=", "<>", ">", "<", ">=", "<="}},
      {2, EditorFiltro::Valor, {}},
      {3,
       EditorFiltro::OperadoresLogicos,
       {"(Y)", "(O)", "(Fin Condición)", "(Fin Condición Y)", "(Fin Condición O)"}},
  };
  for (const Caso& c : casos) {
    g.SetCol(c.col);
    g.SetTextMatrix(1, c.col, Q("abc"));
    const RejillaFiltros::Apertura a = g.AbrirEditor(32, campos);
    EXPECT_EQ(a.editor, c.editor);
    EXPECT_EQ(a.items, c.items);
    EXPECT_EQ(a.texto, "abc");  // space or double click: the cell's text, caret at its end
    EXPECT_EQ(a.cursor, 3);
    EXPECT_EQ(g.EditorDataField(), c.col);
    const RejillaFiltros::Apertura b = g.AbrirEditor('x', campos);
    EXPECT_EQ(b.texto, "x");  // a typed character starts the editor with it
    EXPECT_EQ(b.cursor, 1);
    g.Cancelar();
  }
}

// Enter commits and moves right, then down; after the last column of the last row a row is
// appended unless the row holds the end marker (any case).
TEST(RejillaFiltros, EnterYMarcaDeFin) {
  struct Caso {
    int filas;
    int fila;
    int col;
    QString texto;  // what the editor holds
    int filasTras;
    int filaTras;
    int colTras;
  };
  const Caso casos[] = {
      {1, 1, 0, Q("F"), 1, 1, 1},
      {1, 1, 2, Q("5"), 1, 1, 3},
      {2, 1, 3, Q("(Y)"), 2, 2, 0},  // not the last row: no row added
      {1, 1, 3, Q("(Fin Condición)"), 1, 1, 3},
      {1, 1, 3, Q("(fin condición)"), 1, 1, 3},
      {1, 1, 3, Q("(Fin Condición Y)"), 2, 2, 0},
      {1, 1, 3, Q("(Fin Condición O)"), 2, 2, 0},
      {1, 1, 3, Q("(O)"), 2, 2, 0},
      {1, 1, 3, Q(""), 2, 2, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString() + " col " + std::to_string(c.col));
    RejillaFiltros g = Rejilla(c.filas);
    g.SetRow(c.fila);
    g.SetCol(c.col);
    g.AbrirEditor(32, {});
    EXPECT_TRUE(g.EditKeyCode(ui::vbKeyReturn, c.texto));
    EXPECT_FALSE(g.EditorVisible());
    EXPECT_EQ(g.TextMatrix(c.fila, c.col), c.texto);
    EXPECT_EQ(g.Rows() - 1, c.filasTras);
    EXPECT_EQ(g.Row(), c.filaTras);
    EXPECT_EQ(g.Col(), c.colTras);
  }
}

// The value editor: Up and Down commit and move within the condition rows; Escape leaves the
// cell's previous text.
TEST(RejillaFiltros, TeclasDelEditorDeValor) {
  struct Caso {
    int tecla;
    int fila;
    QString celda;  // cell (fila, 2) afterwards
    int filaTras;
  };
  const Caso casos[] = {
      {ui::vbKeyUp, 1, Q("nuevo"), 1},     {ui::vbKeyUp, 3, Q("nuevo"), 2},
      {ui::vbKeyDown, 3, Q("nuevo"), 3},   {ui::vbKeyDown, 1, Q("nuevo"), 2},
      {ui::vbKeyEscape, 2, Q("viejo"), 2}, {'A', 2, Q("viejo"), 2},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecla);
    RejillaFiltros g = Rejilla(3);
    g.SetRow(c.fila);
    g.SetCol(2);
    g.SetTextMatrix(c.fila, 2, Q("viejo"));
    g.AbrirEditor(32, {});
    g.EditKeyCode(c.tecla, Q("nuevo"));
    EXPECT_EQ(g.TextMatrix(c.fila, 2), c.celda);
    EXPECT_EQ(g.Row(), c.filaTras);
    EXPECT_EQ(g.Col(), 2);
  }
  // Up and Down are not the combos' to pass on: the combo keeps them.
  RejillaFiltros g = Rejilla(3);
  g.SetRow(2);
  g.SetCol(1);
  g.AbrirEditor(32, {});
  EXPECT_FALSE(g.EditKeyCode(ui::vbKeyDown, Q("=")));
  EXPECT_TRUE(g.EditorVisible());
  EXPECT_EQ(g.Row(), 2);
}

// Leaving the cell or the grid getting the focus commits an open editor, once.
TEST(RejillaFiltros, ConfirmarSoloConElEditorAbierto) {
  RejillaFiltros g;
  g.SetCol(2);
  g.Confirmar(Q("nada"));  // closed: nothing reaches the cell
  EXPECT_EQ(g.Text(), "");
  g.AbrirEditor('7', {});
  g.Confirmar(Q("75"));
  EXPECT_EQ(g.Text(), "75");
  EXPECT_FALSE(g.EditorVisible());
}

// Insert and Delete act in column 0 only; deleting the last condition row resets the grid.
TEST(RejillaFiltros, InsertarYSuprimirEnLaColumnaCampo) {
  struct Caso {
    int col;
    int tecla;
    int fila;
    QStringList campos;
    int filaTras;
  };
  const Caso casos[] = {
      {0, ui::vbKeyInsert, 2, {"F1", "", "F2", "F3"}, 2},
      {0, ui::vbKeyDelete, 2, {"F1", "F3"}, 2},
      {0, ui::vbKeyDelete, 3, {"F1", "F2"}, 2},
      {1, ui::vbKeyInsert, 2, {"F1", "F2", "F3"}, 2},
      {3, ui::vbKeyDelete, 2, {"F1", "F2", "F3"}, 2},
  };
  for (const Caso& c : casos) {
    RejillaFiltros g = Rejilla(3);
    g.SetRow(c.fila);
    g.SetCol(c.col);
    EXPECT_EQ(g.TeclaRejilla(c.tecla), c.col == 0);
    EXPECT_EQ(Columna(g, 0), c.campos);
    EXPECT_EQ(g.Row(), c.filaTras);
  }
  RejillaFiltros g = Rejilla(1);
  g.SetTextMatrix(1, 2, Q("5"));
  EXPECT_TRUE(g.TeclaRejilla(ui::vbKeyDelete));
  EXPECT_EQ(g.Rows(), 2);
  EXPECT_EQ(Columna(g, 0), QStringList{""});
  EXPECT_EQ(g.TextMatrix(0, 3), "Operador Logico");
}

// The combos validate on Enter: an empty one is refused (the window warns) and neither commits
// nor moves.
TEST(RejillaFiltros, EnterEnUnComboValida) {
  RejillaFiltros g;
  g.AbrirEditor(32, {"FECHA"});
  GuionPrueba sinAvisos;
  const ResultadoValidacion r = g.TeclaCombo(ui::vbKeyReturn, Q(""), false);
  EXPECT_TRUE(r.bErrorValidacion);
  EXPECT_EQ(r.mensaje, Q("Debe Informar el Campo"));
  EXPECT_TRUE(g.EditorVisible());
  EXPECT_EQ(g.Col(), 0);
  EXPECT_FALSE(g.TeclaCombo(ui::vbKeyDown, Q("FECHA"), false).bErrorValidacion);  // its own key
  EXPECT_TRUE(g.EditorVisible());
  EXPECT_FALSE(g.TeclaCombo(ui::vbKeyReturn, Q("FECHA"), false).bErrorValidacion);
  EXPECT_FALSE(g.EditorVisible());
  EXPECT_EQ(g.TextMatrix(1, 0), "FECHA");
  EXPECT_EQ(g.Col(), 1);
}

TEST(RejillaFiltros, CaracteresDeCombosYDelValor) {
  // Nothing is typed into a combo, "&" (38) and "(" (40) included.
  for (int c : {'a', '&', '(', '=', '1', ' '}) EXPECT_EQ(RejillaFiltros::CaracterCombo(c), 0);
  EXPECT_EQ(RejillaFiltros::CaracterCombo(ui::vbKeyReturn), ui::vbKeyReturn);
  EXPECT_EQ(RejillaFiltros::CaracterCombo(ui::vbKeyEscape), ui::vbKeyEscape);

  struct Caso {
    QChar separador;
    QString texto;
    int tecla;
    int resultado;
  };
  const Caso casos[] = {
      {u',', Q("5"), ',', ','}, {u',', Q("5,"), ',', 0}, {u',', Q("5"), '.', ','},
      {u'.', Q("5"), ',', '.'}, {u'.', Q("5."), ',', 0}, {u'.', Q("5."), '.', 0},
      {u'.', Q("5"), '7', '7'},
  };
  RejillaFiltros g;
  g.SetCol(2);
  for (const Caso& c : casos)
    EXPECT_EQ(g.CaracterValor(c.tecla, c.texto, c.separador), c.resultado);
  g.SetCol(0);  // column 0 takes the characters as typed
  EXPECT_EQ(g.CaracterValor(',', Q("5,"), u','), ',');
}

TEST(RejillaFiltros, FilasComoSeGuardan) {
  RejillaFiltros g;
  g.AddItem(Q("IMPORTE\t>\t100\t(Fin Condición)"));
  const std::vector<FilaFiltro> f = g.Filas();
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(f[0], FilaFiltro{});
  EXPECT_EQ(f[1], (FilaFiltro{"IMPORTE", ">", "100", "(Fin Condición)"}));
}

// Stored rows take the place of the grid's, without the blanks of their columns; none leave the
// grid as it is. The current row stays on a row that is still there.
TEST(RejillaFiltros, FilasCargadas) {
  RejillaFiltros g = Rejilla(3);
  g.SetRow(3);
  g.PonerFilas({});
  EXPECT_EQ(Columna(g, 0), (QStringList{Q("F1"), Q("F2"), Q("F3")}));
  g.PonerFilas({{Q(" IMPORTE "), Q("> "), Q(" 1 0 "), Q("(Fin Condición)  ")}});
  ASSERT_EQ(g.Filas().size(), 1u);
  EXPECT_EQ(g.Filas().front(), (FilaFiltro{"IMPORTE", ">", "1 0", "(Fin Condición)"}));
  EXPECT_EQ(g.Row(), 1);
  EXPECT_EQ(g.TextMatrix(0, 3), Q("Operador Logico"));
}
