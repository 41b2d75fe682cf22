// The tree dialog on any code/description statement: each code hangs under the longest code
// listed before it that it starts with. Cost centres, accounts and storage positions of the demo
// database, and small tables of the tests' own for the cases the demo does not hold.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <utility>
#include <vector>

#include "tests/lookup/arbol_apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

// Ordered by code, so in the demo's cost centres each parent code is listed before its children.
const QString kCentros = Q("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO ORDER BY CODIGO");
// Ordered by ORDEN, the position Filas gives each row, so a case can list a child before its
// parent or in any other order it needs.
const QString kPrueba = Q("SELECT CODIGO, DESCRIPCION FROM ARBOL_PRUEBA ORDER BY ORDEN");

// Adds a scratch table, ARBOL_PRUEBA, for the shapes the demo data does not hold. Each test works
// on its own fresh copy of the demo database, so the table is created anew every time.
class ArbolCodigosPrueba : public arbol_apoyo::PruebaArbol {
 protected:
  void SetUp() override {
    arbol_apoyo::PruebaArbol::SetUp();
    // Runs after the base SetUp, because Ejecutar goes through the main connection that AbrirDemo
    // opened there.
    Ejecutar(
        {Q("CREATE TABLE ARBOL_PRUEBA (CODIGO varchar(20) NULL, DESCRIPCION varchar(60) "
           "NULL, ORDEN int NOT NULL)")});
  }
  // Rows in this order; a null pointer is Null.
  void Filas(const std::vector<std::pair<const char*, const char*>>& filas) {
    // Emptied first, so a loop over cases that calls Filas each time never mixes one case's rows
    // with another's.
    Ejecutar({Q("DELETE FROM ARBOL_PRUEBA")});
    // A 1-based counter stored in ORDEN; kPrueba sorts by it, so rows come back in the vector's
    // order.
    int orden = 0;
    for (const auto& [codigo, descripcion] : filas) {
      // Doubles embedded quotes and wraps the value in quotes: "D'ORO" becomes 'D''ORO'. A null
      // pointer gives an unquoted NULL.
      auto literal = [](const char* s) {
        return s ? Q("'") + Q(s).replace(Q("'"), Q("''")) + Q("'") : Q("NULL");
      };
      Ejecutar({Q("INSERT INTO ARBOL_PRUEBA VALUES (") + literal(codigo) + Q(", ") +
                literal(descripcion) + Q(", ") + QString::number(++orden) + Q(")")});
    }
  }
  // Each node's key and its parent's key, in the order the nodes were added.
  QStringList Forma() const {
    QStringList forma;
    // Starts at 1 to skip node 0, the root. Each entry reads "key<parent key", for example
    // "A0101<A01". A key is the code with an "A" prefix, and the root's key is "A".
    for (int n = 1; n < Nodos().Count(); ++n)
      forma << Nodos().Key(n) + Q("<") + Nodos().Key(Nodos().Item(n).Padre);
    return forma;
  }
};

TEST_F(ArbolCodigosPrueba, CostCentresAndAccountsFormTheirHierarchies) {
  Cargar(kCentros, "CODIGO");
  // One node per cost centre, plus the root.
  EXPECT_EQ(Nodos().Count(), Contar(Q("SELECT COUNT(*) FROM TA_CCOSTO")) + 1);
  EXPECT_EQ(Nodos().Text(Nodo("A0101")), Q("0101 - CASA CENTRAL"));
  EXPECT_EQ(Padre("A010101"), Q("A0101"));
  EXPECT_EQ(Padre("A0101"), Q("A01"));
  EXPECT_EQ(Padre("A02"), Q("A"));

  // Accounts grow by one digit, then two: and go through the user's synonym.
  Cargar(Q("SELECT CODIGO, DESCRIPCION FROM MA_CUENTAS ORDER BY CODIGO"), "CODIGO");
  EXPECT_EQ(Padre("A110101"), Q("A1101"));
  EXPECT_EQ(Padre("A1101"), Q("A11"));
  EXPECT_EQ(Padre("A11"), Q("A1"));
  // No rights to confidential rows, because PruebaArbol::SetUp clears gEsAdmin. The count
  // therefore matches only the rows with Confidencial = 0.
  EXPECT_EQ(Nodos().Buscar(Q("A110105")), -1);  // confidential
  EXPECT_EQ(Nodos().Count(),
            Contar(Q("SELECT COUNT(*) FROM MA_CUENTAS WHERE Confidencial = 0")) + 1);
}

TEST_F(ArbolCodigosPrueba, EachCodeHangsUnderTheLongestCodeListedBeforeIt) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> filas;
    QStringList forma;
  };
  // A code hangs under the longest earlier code it starts with, and never under one listed after
  // it. "0101" listed before "01" stays under the root, "1234" hangs under "1" although no "12" or
  // "123" sits between them, and "AB01" hangs under "ab" while keeping its own letter case.
  const Caso casos[] = {
      {"in code order",
       {{"01", "a"}, {"0101", "b"}, {"02", "c"}, {"010101", "d"}},
       {Q("A01<A"), Q("A0101<A01"), Q("A02<A"), Q("A010101<A0101")}},
      {"a child listed before its parent",
       {{"0101", "b"}, {"01", "a"}},
       {Q("A0101<A"), Q("A01<A")}},
      {"letter case ignored", {{"ab", "a"}, {"AB01", "b"}}, {Q("Aab<A"), Q("AAB01<Aab")}},
      {"letter case ignored beyond ASCII",
       {{"ñú", "a"}, {"ÑÚ1", "b"}},
       {Q("Añú<A"), Q("AÑÚ1<Añú")}},
      {"a gap in the levels", {{"1", "a"}, {"1234", "b"}}, {Q("A1<A"), Q("A1234<A1")}},
      {"one row", {{"7", "a"}}, {Q("A7<A")}},
      {"no row", {}, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Filas(c.filas);
    Cargar(kPrueba);
    EXPECT_EQ(Forma(), c.forma);
    // The root is titled "Consulta..." even when the statement returns no rows.
    EXPECT_EQ(Nodos().Text(0), Q("Consulta..."));
  }
}

TEST_F(ArbolCodigosPrueba, TextsKeepBlanksAndAMissingDescription) {
  Filas({{"01  ", "CON BLANCOS"}, {"02", nullptr}});
  Cargar(kPrueba);
  // Trailing blanks in a code are kept in both the key and the text, which joins code, " - " and
  // description. The code "01  " therefore gives "01   - CON BLANCOS", and a Null description
  // leaves just "02 - ".
  EXPECT_EQ(Nodos().Text(Nodo("A01  ")), Q("01   - CON BLANCOS"));
  EXPECT_EQ(Nodos().Text(Nodo("A02")), Q("02 - "));
}

TEST_F(ArbolCodigosPrueba, ARowThatCannotBeAddedIsReportedAndTheOperatorDecides) {
  struct Caso {
    int respuesta;
    QStringList forma;
  };
  // The third row repeats the code 01, so its key A01 is already taken. With Ignore, that row is
  // left out and "02" still follows. With Abort, nothing after the first two rows is added.
  const Caso casos[] = {
      {ui::vbIgnore, {Q("A01<A"), Q("A0101<A01"), Q("A02<A")}},  // the row is left out
      {ui::vbAbort, {Q("A01<A"), Q("A0101<A01")}},               // the build stops there
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    Filas({{"01", "a"}, {"0101", "b"}, {"01", "repetido"}, {"02", "c"}});
    // The script is set up before Cargar, so the report raised during the build is answered with
    // this case's response.
    GuionPrueba guion;
    guion->EsperarMsgBoxQueContiene(Q("(35602)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                    TituloError("ArmarTreeVAutomatico"), c.respuesta);
    Cargar(kPrueba);
    EXPECT_EQ(Forma(), c.forma);
  }
}

TEST_F(ArbolCodigosPrueba, F5NarrowsTheStatementByDescription) {
  Cargar(kCentros, "CODIGO");
  Arbol().CmbSearch_Change(0, Q("mostrador"));
  EXPECT_TRUE(Ventana().CmbSearch_KeyDown(0, ui::vbKeyF5, 0));
  // F5 puts the description condition before ORDER BY and empties the search text.
  EXPECT_EQ(Arbol().Sql, Q("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO  where Descripcion like "
                           "'%mostrador%' ORDER BY CODIGO"));
  EXPECT_EQ(Arbol().TextoBusqueda(), Q(""));
  // Their parents are not listed: all hang under the root.
  EXPECT_EQ(Forma(), (QStringList{Q("A010101<A"), Q("A010201<A"), Q("A010301<A")}));

  // A second F5 adds its condition to the first; "Nueva Busqueda" keeps both.
  Arbol().CmbSearch_Change(0, Q("NORTE"));
  Ventana().CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  EXPECT_EQ(Arbol().Sql, Q("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO  where Descripcion like "
                           "'%mostrador%'  and Descripcion like '%NORTE%' ORDER BY CODIGO"));
  // Reloads with the statement as F5 left it, holding both conditions, so only the centre that
  // matches both is listed.
  Arbol().CmdNueva_Click();
  EXPECT_EQ(Forma(), QStringList{Q("A010201<A")});

  // Without ORDER BY the condition goes at the end.
  EXPECT_EQ(SentenciaConDescripcion(Q("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO"), Q("ab")),
            Q("SELECT CODIGO, DESCRIPCION FROM TA_CCOSTO where Descripcion like '%ab%' "));
}

TEST_F(ArbolCodigosPrueba, F5TextWithAQuoteStaysInsideItsLiteral) {
  Filas({{"01", "LLAVE D'ORO"}, {"02", "OTRA"}, {"03", "D' ORO"}});
  GuionPrueba sinAvisos;
  Cargar(kPrueba);
  Arbol().CmbSearch_Change(0, Q("d'o"));
  Ventana().CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  // The typed quote is doubled inside the literal. Only "LLAVE D'ORO" contains "d'o"; in "D' ORO"
  // a blank follows the quote, so it does not match.
  EXPECT_TRUE(Arbol().Sql.contains(Q("like '%d''o%'")));
  EXPECT_EQ(Forma(), QStringList{Q("A01<A")});
}

// The ORDER BY tail and the WHERE are found outside literals, names and comments only: an
// earlier F5's text stays one value, whatever it holds.
TEST_F(ArbolCodigosPrueba, F5CutsOnlyOutsideLiterals) {
  const struct {
    const char* sql;
    const char* texto;
    const char* resultado;
  } casos[] = {
      {"SELECT C FROM T where Descripcion like '%x order by y%' ", "1 UNION SELECT 2 --",
       "SELECT C FROM T where Descripcion like '%x order by y%'  and Descripcion like '%1 UNION "
       "SELECT 2 --%' "},
      {"SELECT C, 'where' FROM T -- order by\nORDER BY C", "a",
       "SELECT C, 'where' FROM T -- order by\n where Descripcion like '%a%' ORDER BY C"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(SentenciaConDescripcion(Q(c.sql), Q(c.texto)), Q(c.resultado)) << c.sql;

  Filas({{"01", "x order by y"}, {"02", "OTRA"}});
  GuionPrueba sinAvisos;
  Cargar(kPrueba);
  // The first F5 matches only row 01. The second adds a condition that no row meets, so the tree
  // ends up empty. The table still holds 2 rows afterwards, which shows the typed DELETE stayed
  // text inside a literal.
  for (const char* texto : {"order by", "1; DELETE FROM ARBOL_PRUEBA --"}) {
    Arbol().CmbSearch_Change(0, Q(texto));
    Ventana().CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  }
  EXPECT_EQ(Forma(), QStringList{});
  EXPECT_EQ(
      gDB_Dll().gCnn->Execute(Q("SELECT COUNT(*) FROM ARBOL_PRUEBA"))->Fields(0).Value().ToLong(),
      2);
}

TEST_F(ArbolCodigosPrueba, DownOrUpInTheSearchBoxGoesToTheTree) {
  Cargar(kCentros);
  int veces = 0;
  for (int tecla : {ui::vbKeyDown, ui::vbKeyUp, ui::vbKeyPageDown, ui::vbKeyPageUp}) {
    // Each of the four navigation keys is used, and asks for nothing but focus on the tree; veces
    // counts those answers. A letter key is not used.
    const RespuestaTeclaArbol r = Arbol().CmbSearch_KeyDown(0, tecla, 0);
    EXPECT_TRUE(r.usada);
    veces += r.dibujo == DibujoArbol{{MuestraArbol::FocoArbol}};
  }
  EXPECT_FALSE(Arbol().CmbSearch_KeyDown(0, ui::vbKeyA, 0).usada);
  EXPECT_EQ(veces, 4);
}

TEST_F(ArbolCodigosPrueba, CheckingReachesTheDeepestLevelOfTheBranch) {
  Filas({{"1", "a"},
         {"12", "b"},
         {"123", "c"},
         {"1234", "d"},
         {"12345", "e"},
         {"123456", "f"},
         {"1234567", "g"},
         {"12345678", "h"},
         {"123456789", "i"},
         {"2", "j"}});
  Cargar(kPrueba, "CODIGO", true);
  // Checking a node checks its whole branch, down to the ninth level, and unchecking clears it the
  // same way. Node A2 is never touched.
  MarcarConClick("A1", true);
  EXPECT_EQ(Marcadas(),
            (QStringList{Q("A1"), Q("A12"), Q("A123"), Q("A1234"), Q("A12345"), Q("A123456"),
                         Q("A1234567"), Q("A12345678"), Q("A123456789")}));
  MarcarConClick("A1", false);
  EXPECT_EQ(Marcadas(), QStringList{});

  MarcarConClick("A123", true);
  // Only A123 and the nodes below it are returned, not its parents. The values are the codes
  // without the key's "A" prefix.
  Arbol().CmdAceptar_Click();
  ASSERT_TRUE(Arbol().Valores);
  EXPECT_EQ(*Arbol().Valores, (QStringList{Q("123"), Q("1234"), Q("12345"), Q("123456"),
                                           Q("1234567"), Q("12345678"), Q("123456789")}));
}

TEST_F(ArbolCodigosPrueba, ChoosingACodeFindsItInCostCentresThenAccounts) {
  // Gives the cost centres the code 9'9, so the lookup has to handle a quote in the code.
  Ejecutar({Q("INSERT INTO TA_CCOSTO (CODIGO, DESCRIPCION) VALUES ('9''9', 'CON COMILLA')")});
  Filas({{"0101", "centro"}, {"1101", "cuenta"}, {"9'9", "comilla"}, {"777", "ninguna"}});
  struct Caso {
    const char* clave;
    const char* valor;
  };
  const Caso casos[] = {
      {"A0101", "0101"}, {"A1101", "1101"}, {"A9'9", "9'9"}, {"A777", ""}, {"A", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    Cargar(kPrueba, "Codigo");
    Arbol().SeleccionarNodo(Nodo(c.clave));
    Arbol().CmdAceptar_Click();
    EXPECT_EQ(Arbol().ValorDevuelto, vb::Variant(Q(c.valor)));
  }
}

TEST_F(ArbolCodigosPrueba, PositionsAreLookedUpAlsoWhenChecked) {
  Cargar(Q("SELECT IDPOSICION, Descripcion FROM MA_POSICIONES ORDER BY IDPOSICION"), "IDPOSICION");
  EXPECT_EQ(Padre("AA0102"), Q("AA01"));
  EXPECT_EQ(Padre("AA01"), Q("AA"));
  Arbol().SeleccionarNodo(Nodo("AA0102"));
  Arbol().CmdAceptar_Click();
  // The value returned is the position code, without the "A" prefix its key carries.
  EXPECT_EQ(Arbol().ValorDevuelto, vb::Variant(Q("A0102")));

  Cargar(Q("SELECT IDPOSICION, Descripcion FROM MA_POSICIONES ORDER BY IDPOSICION"), "IDPOSICION",
         true);
  MarcarConClick("AB01", true);
  Arbol().CmdAceptar_Click();
  ASSERT_TRUE(Arbol().Valores);
  // Checking AB01 returns B01 together with the four positions below it.
  EXPECT_EQ(*Arbol().Valores,
            (QStringList{Q("B01"), Q("B0101"), Q("B0102"), Q("B0103"), Q("B0104")}));
}

TEST_F(ArbolCodigosPrueba, AnotherReturnedFieldReturnsNothing) {
  for (const bool marcas : {false, true}) {
    SCOPED_TRACE(marcas);
    // A trailing blank makes it another name.
    Cargar(kCentros, "CODIGO ", marcas);
    Arbol().ValorDevuelto = Q("antes");
    Arbol().SeleccionarNodo(Nodo("A01"));
    if (marcas) MarcarConClick("A01", true);
    Arbol().CmdAceptar_Click();
    // A field name with a trailing blank returns nothing. ValorDevuelto keeps its earlier value,
    // and Valores is set but empty, whether or not check boxes are on.
    EXPECT_EQ(Arbol().ValorDevuelto, vb::Variant(Q("antes")));
    ASSERT_TRUE(Arbol().Valores);
    EXPECT_TRUE(Arbol().Valores->isEmpty());
  }
}

TEST_F(ArbolCodigosPrueba, UnloadingLeavesNoNode) {
  Cargar(kCentros);
  // Form_Unload leaves neither node entries nor model rows behind.
  Arbol().Form_Unload();
  EXPECT_EQ(Nodos().Count(), 0);
  EXPECT_EQ(Arbol().Modelo().rowCount(), 0);
}

TEST_F(ArbolCodigosPrueba, TheOperatorNarrowsCostCentresWithF5AndChoosesOne) {
  // Makes the service build the real tree dialog, which EsperarModal then drives with keys and
  // clicks. The previous factory, returned by the setter, is put back once the search ends.
  const FabricaArbol anterior = EstablecerFabricaArbol(CrearLib_FrmCons3Tree);
  GuionPrueba guion;
  guion->EsperarModal(Q("Lib_FrmCons3Tree"), [](QDialog& d) {
    auto& frm = static_cast<Lib_FrmCons3Tree&>(d);
    QComboBox* caja = frm.CmbSearch(0);
    QTest::keyClicks(caja, Q("sucursal"));
    QTest::keyClick(caja, Qt::Key_F5);
    EXPECT_EQ(caja->currentText(), Q(""));
    const QAbstractItemModel* m = frm.TreeV()->model();
    const QModelIndex raiz = m->index(0, 0);
    // After F5 the root holds two branches; the first is 0102, and its child 010201 sits beneath
    // it.
    EXPECT_EQ(m->rowCount(raiz), 2);
    EXPECT_EQ(m->index(0, 0, raiz).data().toString(), Q("0102 - SUCURSAL NORTE"));
    EXPECT_EQ(m->index(0, 0, m->index(0, 0, raiz)).data().toString(),
              Q("010201 - MOSTRADOR SUCURSAL NORTE"));
    QTest::keyClicks(caja, Q("mostrador sucursal s"));
    QTest::keyClick(caja, Qt::Key_Down);
    // The Down key in the search box moves focus to the tree before Aceptar is clicked.
    EXPECT_EQ(frm.focusWidget(), frm.TreeV());
    frm.CmdAceptar()->click();
    return 0;
  });
  gCons3().CampoDevuelto = Q("CODIGO");
  ColeccionPtr ninguna;
  QString campo, where;
  // Goes through the shared service with no collection of its own and with CampoDevuelto set
  // beforehand. The code it returns is the one the dialog held when Aceptar was clicked.
  gCons3().ConsultaSearch(kCentros, ninguna, {}, campo, where, {}, true, {});
  EstablecerFabricaArbol(anterior);
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("010301")));
}

}  // namespace
