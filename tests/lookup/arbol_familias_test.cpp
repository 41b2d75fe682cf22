// The tree dialog on the demo database's product families (a coded hierarchy four levels deep):
// the tree and its keys, who sees which families, the node search, checking branches, choosing,
// and the answers that reach the lookup service's caller, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QWindow>
#include <string>

#include "tests/lookup/arbol_apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

// Tests the family tree dialog through the PruebaArbol fixture, whose helpers (Cargar, Nodos,
// Nodo, Padre, Arbol, Claves, Marcadas, MarcarConClick, Contar) load a statement into the tree and
// read nodes back by key. The first tests call the tree's handlers directly (CmbSearch_Change,
// SeleccionarNodo, CmdAceptar_Click) and read Valores and ValorDevuelto. ArbolPorServicio instead
// installs the real dialog factory, runs gCons3().ConsultaSearch, and handles the modal dialog
// through a GuionPrueba script queued before the call. A node's key is its family code with "A" in
// front, and the root's key is "A" alone, so a parent's key is its child's key minus the last two
// characters. gDB_Dll().gEsAdmin is set before Cargar because loading decides which families
// appear.
class ArbolFamilias : public arbol_apoyo::PruebaArbol {
 protected:
  // Counts rows straight from the view, so node counts are checked against the data rather than
  // against fixed numbers.
  long Familias() { return Contar(Q("SELECT COUNT(*) FROM V_TA_FAMILIAS")); }
};

TEST_F(ArbolFamilias, EveryFamilyHangsUnderItsParentWhateverTheCallerSelected) {
  // Administrator, so reserved families are loaded too and the node count can match the whole
  // view.
  gDB_Dll().gEsAdmin = true;
  // The caller's condition and letter case do not matter: the family tree lists every family.
  Cargar(Q("select IdFamilia, Descripcion from v_ta_Familias where IdFamilia like '02%'"));

  // One node per family plus the root shows that the caller's LIKE '02%' condition did not narrow
  // the tree.
  ASSERT_EQ(Nodos().Count(), Familias() + 1);
  EXPECT_EQ(Nodos().Key(0), Q("A"));
  EXPECT_EQ(Nodos().Text(0), Q("Consulta..."));
  EXPECT_EQ(Nodos().Text(Nodo("A01010101")), Q("01010101 - TORNILLOS AUTOPERFORANTES"));
  // Each level adds two digits to the code: A01010101 hangs under A010101, which hangs under
  // A0101, then A01, then the root A.
  EXPECT_EQ(Padre("A01010101"), Q("A010101"));
  EXPECT_EQ(Padre("A010101"), Q("A0101"));
  EXPECT_EQ(Padre("A0101"), Q("A01"));
  EXPECT_EQ(Padre("A01"), Q("A"));
  // Families added to the demo after their siblings still find their parents.
  EXPECT_EQ(Padre("A01010401"), Q("A010104"));
  // Starts at 1 because the root has no parent; every other key must be its parent's key plus
  // exactly two characters, e.g. A0102 under A01.
  for (int n = 1; n < Nodos().Count(); ++n) {
    const QString clave = Nodos().Key(n);
    const QString padre = Nodos().Key(Nodos().Item(n).Padre);
    EXPECT_TRUE(clave.startsWith(padre) && padre.size() == clave.size() - 2) << clave.toStdString();
  }
  // The statement left behind is the family statement as the database received it.
  EXPECT_EQ(Arbol().Sql, SentenciaFamilias().remove(Q("@Admin_")));
}

TEST_F(ArbolFamilias, UsersWithoutConfidentialityRightsSeeNoReservedFamily) {
  struct Caso {
    bool admin;
    bool veReservadas;
  };
  // Each case pairs the admin flag with whether the reserved branch A90 must be present.
  for (const Caso c : {Caso{true, true}, Caso{false, false}}) {
    SCOPED_TRACE(c.admin ? "administrator" : "user");
    gDB_Dll().gEsAdmin = c.admin;
    Cargar(Q("V_TA_FAMILIAS"));
    // Buscar gives a negative index for a key that is not in the tree.
    EXPECT_EQ(Nodos().Buscar(Q("A90")) >= 0, c.veReservadas);
    EXPECT_EQ(Nodos().Buscar(Q("A90010101")) >= 0, c.veReservadas);
    // One is subtracted for the root; a user without the flag loses exactly the rows with
    // Reservada = 1.
    EXPECT_EQ(Nodos().Count() - 1, c.admin
                                       ? Familias()
                                       : Familias() - Contar(Q("SELECT COUNT(*) FROM V_TA_FAMILIAS "
                                                               "WHERE Reservada = 1")));
    // The blanks on both sides make the check match SS_V_TA_FAMILIAS only as a whole word in the
    // statement.
    EXPECT_EQ(Arbol().Sql.contains(Q(" SS_V_TA_FAMILIAS ")), !c.admin);
    // Ordinary branches keep their parent links whichever view was read.
    EXPECT_EQ(Padre("A01010101"), Q("A010101"));
  }
}

TEST_F(ArbolFamilias, TypingSelectsTheFirstNodeWhoseCodeOrDescriptionStartsSo) {
  Cargar(Q("V_TA_FAMILIAS"));
  struct Caso {
    const char* texto;
    const char* clave;
  };
  // Digits match the code, letters match the description in any case ("láMPARAS"), and the empty
  // text selects the root.
  const Caso casos[] = {
      {"0102", "A0102"},
      {"010201", "A010201"},
      {"herramientas", "A0102"},  // before HERRAMIENTAS ELÉCTRICAS and DE JARDÍN
      {"TORNILLOS P", "A01010102"},
      {"láMPARAS", "A020201"},
      {"", "A"},
      {"Consul", "A"},  // the root's text is read as a description
      {"cons", "A"},    // also before CONSTRUCCIÓN
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    // Types into the first search box; the selection is compared by index with the node found for
    // the expected key.
    Arbol().CmbSearch_Change(0, Q(c.texto));
    EXPECT_EQ(Arbol().NodoSeleccionado(), Nodo(c.clave));
  }
  // No match: the selection stays.
  Arbol().CmbSearch_Change(0, Q("0102"));
  // "xyz" matches nothing, so the node that "0102" selected must stay selected.
  Arbol().CmbSearch_Change(0, Q("xyz"));
  EXPECT_EQ(Arbol().NodoSeleccionado(), Nodo("A0102"));
}

TEST_F(ArbolFamilias, F5AndNewSearchGiveBackTheWholeFamilyTree) {
  Cargar(Q("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS ORDER BY IdFamilia"));
  // The keys before any search, compared after F5 and again after a new search.
  const QStringList antes = Claves();
  Arbol().CmbSearch_Change(0, Q("torn"));
  // F5 is handled (true), empties the search text and reloads the same keys instead of narrowing
  // the tree to "torn".
  EXPECT_TRUE(Ventana().CmbSearch_KeyDown(0, ui::vbKeyF5, 0));
  EXPECT_EQ(Arbol().TextoBusqueda(), Q(""));
  EXPECT_EQ(Claves(), antes);
  Arbol().CmdNueva_Click();
  EXPECT_EQ(Claves(), antes);
}

TEST_F(ArbolFamilias, CheckingANodeChecksItsWholeBranchOnly) {
  // The third argument turns check boxes on; the second names the field returned.
  Cargar(Q("V_TA_FAMILIAS"), "IDFAMILIA", true);
  MarcarConClick("A0102", true);
  const QStringList rama = Marcadas();
  EXPECT_TRUE(rama.contains(Q("A0102")));
  EXPECT_TRUE(rama.contains(Q("A010201")));
  EXPECT_TRUE(rama.contains(Q("A01020303")));
  for (const QString& clave : rama)
    EXPECT_TRUE(clave.startsWith(Q("A0102"))) << clave.toStdString();
  // The branch size equals the number of codes that start with 0102, so nothing outside was
  // checked and nothing inside was missed.
  EXPECT_EQ(rama.size(),
            Contar(Q("SELECT COUNT(*) FROM V_TA_FAMILIAS WHERE IdFamilia LIKE '0102%'")));

  // Unchecking a node inside the branch clears only what lies below it.
  MarcarConClick("A010201", false);
  // After A010201 is unchecked none of its keys remain checked, while its sibling A010202 keeps
  // its check.
  for (const QString& clave : Marcadas())
    EXPECT_FALSE(clave.startsWith(Q("A010201"))) << clave.toStdString();
  EXPECT_TRUE(Marcadas().contains(Q("A010202")));
}

TEST_F(ArbolFamilias, AcceptingChecksReturnsTheCheckedCodesInTreeOrder) {
  Cargar(Q("V_TA_FAMILIAS"), "IDFAMILIA", true);
  MarcarConClick("A010103", true);
  // A second, separate branch, so the result must keep both in tree order.
  MarcarConClick("A0104", true);
  Arbol().CmdAceptar_Click();
  ASSERT_TRUE(Arbol().Valores);
  // Codes come back without the "A" prefix, each parent before its children, and 010103's branch
  // before 0104's.
  EXPECT_EQ(*Arbol().Valores,
            (QStringList{Q("010103"), Q("01010301"), Q("01010302"), Q("0104"), Q("010401"),
                         Q("01040101"), Q("01040102"), Q("010402"), Q("01040201")}));
}

TEST_F(ArbolFamilias, ACheckedRootAddsEveryFamilyAndNoEmptyValue) {
  Cargar(Q("V_TA_FAMILIAS"), "IDFAMILIA", true);
  MarcarConClick("A", true);
  // Checking the root checks every node, the root included.
  EXPECT_EQ(Marcadas().size(), Nodos().Count());
  Arbol().CmdAceptar_Click();
  ASSERT_TRUE(Arbol().Valores);
  // One fewer than the nodes because the root adds no value, which is why no empty string appears.
  EXPECT_EQ(Arbol().Valores->size(), Nodos().Count() - 1);
  EXPECT_FALSE(Arbol().Valores->contains(Q("")));
  EXPECT_EQ(Arbol().Valores->front(), Q("01"));
}

TEST_F(ArbolFamilias, ChoosingANodeLooksItsCodeUpInTheRealFamiliesView) {
  // The code is looked up in the view itself: a reserved family shown to an administrator is
  // found even where the connection's user has no confidentiality rights.
  gDB_Dll().gEsAdmin = true;
  // A lower-case returned field name still finds the column.
  Cargar(Q("V_TA_FAMILIAS"), "idfamilia");
  bool oculto = false;
  // A010302 is an ordinary family; A90010101 is reserved and in the tree only because the load ran
  // as administrator.
  for (const char* clave : {"A010302", "A90010101"}) {
    Arbol().SeleccionarNodo(Nodo(clave));
    // The flag is off only while accepting, so the code must be found without confidentiality
    // rights; it is set back on for the next selection.
    gDB_Dll().gEsAdmin = false;
    // Each CambioArbol says what the dialog shows; for the Ocultar entry, aceptado says whether
    // the dialog closes.
    for (const CambioArbol& c : Arbol().CmdAceptar_Click())
      if (c.que == MuestraArbol::Ocultar) oculto = c.aceptado;
    gDB_Dll().gEsAdmin = true;
    EXPECT_TRUE(oculto);
    // clave + 1 skips the leading "A": "A010302" is returned as "010302".
    EXPECT_EQ(Arbol().ValorDevuelto, vb::Variant(Q(clave + 1)));
  }
}

TEST_F(ArbolFamilias, AcceptingWithNoNodeSelectedIsReportedAndTheOperatorDecides) {
  Cargar(Q("V_TA_FAMILIAS"), "IDFAMILIA");
  bool oculto = false;
  // Records whether any of the returned changes asked to hide the dialog.
  const auto aceptar = [&] {
    for (const CambioArbol& c : Arbol().CmdAceptar_Click())
      oculto = oculto || c.que == MuestraArbol::Ocultar;
  };
  {
    // With no node selected, accepting shows the error box containing "(91)"; answering Abort
    // keeps the dialog open.
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("(91)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                    TituloError("CmdAceptar_Click"), ui::vbAbort);
    aceptar();
  }
  EXPECT_FALSE(oculto);
  {
    // Going on looks up an empty code: nothing is found.
    GuionPrueba guion;
    // Answering Ignore goes on: the dialog hides and the value returned is empty.
    guion->EsperarMsgBoxQueContiene(Q("(91)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                    TituloError("CmdAceptar_Click"), ui::vbIgnore);
    aceptar();
  }
  EXPECT_TRUE(oculto);
  EXPECT_EQ(Arbol().ValorDevuelto, vb::Variant(Q("")));
}

// ---- Through the lookup service, on the offscreen window --------------------------------------

class ArbolPorServicio : public ArbolFamilias {
 protected:
  // Makes ConsultaSearch open the real tree dialog; the factory in place before is kept for
  // TearDown.
  void SetUp() override {
    ArbolFamilias::SetUp();
    anterior_ = EstablecerFabricaArbol(CrearLib_FrmCons3Tree);
  }
  void TearDown() override {
    // Restored before the base TearDown so later tests get the factory they had before.
    EstablecerFabricaArbol(anterior_);
    ArbolFamilias::TearDown();
  }

  // Queues the script for the modal dialog before calling ConsultaSearch, because the dialog runs
  // modally inside that call and operar acts on it there.
  void Buscar(bool marcas, const std::function<void(Lib_FrmCons3Tree&)>& operar) {
    GuionPrueba guion;
    guion->EsperarModal(Q("Lib_FrmCons3Tree"), [&](QDialog& d) {
      EXPECT_EQ(d.windowTitle(), Q("Consulta..."));
      operar(static_cast<Lib_FrmCons3Tree&>(d));
      return 0;
    });
    // Both settings are read by the call and cleared by it, as the two checks after it confirm.
    gCons3().Checks = marcas;
    gCons3().CampoDevuelto = Q("IDFAMILIA");
    ColeccionPtr ninguna;
    QString campo, where;
    gCons3().ConsultaSearch(Q("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"), ninguna, {},
                            campo, where, {}, true, {});
    EXPECT_FALSE(gCons3().Checks);
    EXPECT_EQ(gCons3().CampoDevuelto, Q(""));
  }

 private:
  FabricaArbol anterior_;
};

TEST_F(ArbolPorServicio, TheOperatorTypesACodeAndDoubleClicksTheNode) {
  // The root's expected children are the two-digit codes that are not reserved.
  const long primerNivel =
      Contar(Q("SELECT COUNT(*) FROM V_TA_FAMILIAS WHERE LEN(IdFamilia) = 2 AND Reservada = 0"));
  Buscar(false, [&](Lib_FrmCons3Tree& frm) {
    QTreeView* tree = frm.TreeV();
    // The root is expanded when the dialog opens.
    EXPECT_TRUE(tree->isExpanded(tree->model()->index(0, 0)));
    EXPECT_EQ(tree->model()->rowCount(tree->model()->index(0, 0)), primerNivel);
    // Typing a code moves the current index to the matching node.
    QTest::keyClicks(frm.CmbSearch(0), Q("020201"));
    const QModelIndex elegido = tree->currentIndex();
    EXPECT_EQ(elegido.data().toString(), Q("020201 - LÁMPARAS"));
    // Scrolls so the node's rectangle lies inside the viewport; otherwise the click point could
    // miss it.
    tree->scrollTo(elegido);
    // A double click is a click, then the double click.
    const QPoint donde = tree->visualRect(elegido).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, donde);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, donde);
    // The double click accepts the node and hides the dialog.
    EXPECT_FALSE(frm.isVisible());
  });
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("020201")));
}

// Keys from the window system: the tree dialog opens in its search box, typing finds the node
// at once, and Down takes the focus into the tree, never to a button.
TEST_F(ArbolPorServicio, TheDialogOpensInTheSearchBoxAndDownGoesIntoTheTree) {
  Buscar(false, [&](Lib_FrmCons3Tree& frm) {
    // The keys go to the window rather than to a widget, so Qt's focus routing decides which
    // widget receives them; the window must therefore be active.
    QApplication::setActiveWindow(&frm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
    EXPECT_EQ(QApplication::focusWidget(), frm.CmbSearch(0));
    QWindow* ventana = frm.windowHandle();
    for (const char c : std::string("020201")) QTest::keyClick(ventana, c);
    EXPECT_EQ(frm.TreeV()->currentIndex().data().toString(), Q("020201 - LÁMPARAS"));
    // Down from the search box moves the focus into the tree.
    QTest::keyClick(ventana, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), frm.TreeV());
    frm.CmdAceptar()->click();
  });
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("020201")));
}

TEST_F(ArbolPorServicio, CheckedBranchesComeBackInValores) {
  Buscar(true, [](Lib_FrmCons3Tree& frm) {
    // Sets the check through the model, as a click on the view would.
    ArbolModelo& m = frm.Arbol().Modelo();
    const QModelIndex i = m.IndiceDe(frm.Arbol().Nodos().Buscar(Q("A020202")));
    EXPECT_EQ(i.data(Qt::CheckStateRole), QVariant(Qt::Unchecked));
    m.setData(i, Qt::Checked, Qt::CheckStateRole);
    frm.CmdAceptar()->click();
  });
  ASSERT_TRUE(gCons3().Valores);
  // The checked node and its children, as codes without the prefix.
  EXPECT_EQ(*gCons3().Valores,
            (QStringList{Q("020202"), Q("02020201"), Q("02020202"), Q("02020203")}));
}

TEST_F(ArbolPorServicio, CancelReturnsAnEmptyValueAndNoCollection) {
  for (const bool conEscape : {false, true}) {
    SCOPED_TRACE(conEscape ? "Escape" : "Cancelar");
    Buscar(true, [&](Lib_FrmCons3Tree& frm) {
      // Checks the root so that an accepted result would carry values; Cancel and Escape must both
      // drop them.
      frm.Arbol().Modelo().setData(frm.Arbol().Modelo().index(0, 0), Qt::Checked,
                                   Qt::CheckStateRole);
      if (conEscape)
        QTest::keyClick(frm.TreeV(), Qt::Key_Escape);
      else
        frm.CmdCancelar()->click();
      EXPECT_FALSE(frm.isVisible());
    });
    EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("")));
    // No collection at all, not an empty one.
    EXPECT_FALSE(gCons3().Valores);
  }
}

}  // namespace
