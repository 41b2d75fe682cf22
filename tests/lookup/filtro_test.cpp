// F5 in a search box: the condition it adds in either search mode, and the reloads it makes.

#include <gtest/gtest.h>

#include <QComboBox>

#include "lookup/FiltroBusqueda.h"
#include "platform/ui/Dimensiones.h"
#include "tests/lookup/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

TEST(FiltroF5, ConditionGoesBeforeTheTailInEitherMode) {
  const QString articulos =
      Q(" SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE "
        "SUSPENDIDO = 0 ORDER BY DESCRIPCION");
  const struct {
    QString sql;
    const char* campo;
    const char* texto;
    bool like;
    const char* resultado;
    const char* caja;
  } casos[] = {
      {articulos, "DESCRIPCION", "tor nil", true,
       " SELECT TOP 1000 DESCRIPCION,IDARTICULO FROM VT_MA_ARTICULOS  with(nolock)  WHERE "
       "SUSPENDIDO = 0  and DESCRIPCION like '%tor%nil%' ORDER BY DESCRIPCION",
       "tor nil"},
      {Q(" SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE"), "NOMBRE", "a b", true,
       " SELECT NOMBRE FROM V_TA_INTERFACES  where NOMBRE like '%a%b%' GROUP BY NOMBRE", "a b"},
      {Q(" SELECT NOMBRE FROM T"), "NOMBRE", "a*b", false,
       " SELECT NOMBRE FROM T where NOMBRE like 'a%b%' ", "a%b"},
      // GROUP BY before ORDER BY: both stay after the condition.
      {Q(" SELECT A FROM T WHERE B = 1 GROUP BY A ORDER BY A"), "A", "x", false,
       " SELECT A FROM T WHERE B = 1  and A like 'x%' GROUP BY A ORDER BY A", "x"},
      // "order" inside another word is no tail; "where" inside another word still joins with
      // "and", as it always did.
      {Q(" SELECT Ordenes FROM Pedidos_Sinwhere"), "Ordenes", "1", true,
       " SELECT Ordenes FROM Pedidos_Sinwhere and Ordenes like '%1%' ", "1"},
      // The article views get their name in front of the field; v_ma_articulos. wins.
      {Q(" SELECT stk_ma_articulos.Stock, v_ma_articulos.Descripcion FROM v_ma_articulos, "
         "stk_ma_articulos"),
       "Descripcion", "llave", true,
       " SELECT stk_ma_articulos.Stock, v_ma_articulos.Descripcion FROM v_ma_articulos, "
       "stk_ma_articulos where v_ma_articulos.Descripcion like '%llave%' ",
       "llave"},
      // Quotes typed by the operator stay inside the literal.
      {Q(" SELECT A FROM T"), "A", "O'Brien", true, " SELECT A FROM T where A like '%O''Brien%' ",
       "O'Brien"},
      {Q(" SELECT A FROM T"), "A", "d'a*", false, " SELECT A FROM T where A like 'd''a%%' ",
       "d'a%"},
      // A list filled without a statement gets a statement made of the condition alone.
      {Q(""), "IdArticulo", "x", true, " where IdArticulo like '%x%' ", "x"},
      // Nothing inside a literal, a bracketed name or a comment is a tail, a WHERE or a table
      // prefix: the typed text of an earlier F5 stays one value.
      {Q(" SELECT A FROM T where A like 'x order by y%' "), "A", "1 UNION SELECT 2 FROM B --",
       false,
       " SELECT A FROM T where A like 'x order by y%'  and A like '1 UNION SELECT 2 FROM B --%' ",
       "1 UNION SELECT 2 FROM B --"},
      {Q(" SELECT A FROM T WHERE A = 'group by' ORDER BY A"), "A", "z", true,
       " SELECT A FROM T WHERE A = 'group by'  and A like '%z%' ORDER BY A", "z"},
      {Q(" SELECT [order by], 'where' FROM T /* group by */ -- stk_ma_articulos.\n"), "B", "z",
       true,
       " SELECT [order by], 'where' FROM T /* group by */ -- stk_ma_articulos.\n where B like "
       "'%z%' ",
       "z"},
  };
  for (const auto& c : casos) {
    const FiltroF5 f = ArmarFiltroF5(c.sql, c.sql, Q(c.campo), Q(c.texto), c.like);
    EXPECT_EQ(f.Sql, Q(c.resultado)) << c.texto;
    EXPECT_EQ(f.Caja, Q(c.caja)) << c.texto;
  }
}

class FiltroEnLaLista : public apoyo::PruebaLookup {
 protected:
  void SetUp() override {
    apoyo::PruebaLookup::SetUp();
    AbrirDemo();
    Ejecutar({Q("CREATE TABLE Marcas (Nombre varchar(40), Pais varchar(20))"),
              Q("INSERT INTO Marcas VALUES ('Stanley', 'EEUU'), ('Bahco', 'Suecia'), "
                "('O''Brien Tools', 'Irlanda'), ('Bosch', 'Alemania'), ('Stihl', 'Alemania')")});
  }
  // The brands in a list dialog, in either search mode.
  ListaConsulta& Cargar(bool like) {
    frm_.Lista().Sql = Q("SELECT Nombre, Pais FROM Marcas ORDER BY Nombre");
    frm_.Lista().CfgUsaConsultaLIKE = like;
    frm_.Load();
    return frm_.Lista();
  }

  GuionPrueba guion_;
  Lib_FrmCons3 frm_;
};

TEST_F(FiltroEnLaLista, F5NarrowsTheListAndNewSearchGoesBack) {
  ListaConsulta& l = Cargar(true);
  ASSERT_EQ(l.Modelo().Filas(), 5);

  l.CmbSearch_Change(1, Q("alem"));
  EXPECT_TRUE(frm_.CmbSearch_KeyDown(1, ui::vbKeyF5, 0));
  EXPECT_EQ(apoyo::Filas(l.Modelo()), (QStringList{Q("Bosch|Alemania"), Q("Stihl|Alemania")}));
  EXPECT_EQ(l.Cajas()[1].Texto, Q(""));
  EXPECT_EQ(frm_.CmbSearch(1)->currentText(), Q(""));

  // Conditions add up.
  l.CmbSearch_Change(0, Q("st"));
  frm_.CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  EXPECT_EQ(apoyo::Filas(l.Modelo()), QStringList{Q("Stihl|Alemania")});
  EXPECT_EQ(l.Sql, Q("   SELECT Nombre, Pais FROM Marcas  where Pais like '%alem%'  and Nombre "
                     "like '%st%' ORDER BY Nombre"));

  l.CmdNueva_Click().Todo();
  EXPECT_EQ(l.Modelo().Filas(), 5);

  // A quote in the text finds its row instead of breaking the statement.
  l.CmbSearch_Change(0, Q("o'b"));
  frm_.CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  EXPECT_EQ(apoyo::Filas(l.Modelo()), QStringList{Q("O'Brien Tools|Irlanda")});
}

// Two presses, the first with "order by" in its text: the second text is a value too, so no
// statement of its own runs and no other table is read.
TEST_F(FiltroEnLaLista, TextOfAnEarlierF5NeverCutsTheNextOne) {
  Ejecutar({Q("CREATE TABLE Otra (X int)"), Q("INSERT INTO Otra VALUES (1)")});
  ListaConsulta& l = Cargar(false);
  l.CmbSearch_Change(0, Q("x order by y"));
  frm_.CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  EXPECT_EQ(l.Modelo().Filas(), 0);
  for (const char* texto : {"1; DELETE FROM Otra --", "1 UNION SELECT X, X FROM Otra --"}) {
    l.CmbSearch_Change(0, Q(texto));
    frm_.CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
    EXPECT_EQ(l.Modelo().Filas(), 0) << texto;
  }
  EXPECT_EQ(gDB_Dll().gCnn->Execute(Q("SELECT COUNT(*) FROM Otra"))->Fields(0).Value().ToLong(), 1);
}

TEST_F(FiltroEnLaLista, PrefixModeShowsTheWildcardAndMatchesTheStart) {
  ListaConsulta& l = Cargar(false);
  QStringList vistos;
  QObject::connect(frm_.CmbSearch(0), &QComboBox::editTextChanged,
                   [&](const QString& texto) { vistos << texto; });
  l.CmbSearch_Change(0, Q("s*h"));
  frm_.CmbSearch_KeyDown(0, ui::vbKeyF5, 0);
  EXPECT_EQ(vistos, (QStringList{Q("s%h"), Q("")}));
  EXPECT_EQ(apoyo::Filas(l.Modelo()), QStringList{Q("Stihl|Alemania")});
}

TEST_F(FiltroEnLaLista, F5InTheListTypesAndArrowsInABoxGoToTheList) {
  ListaConsulta& l = Cargar(false);
  int alLista = 0;
  for (int tecla : {ui::vbKeyDown, ui::vbKeyUp, ui::vbKeyPageDown, ui::vbKeyPageUp}) {
    const RespuestaTeclaLista r = l.CmbSearch_KeyDown(0, tecla, 0);
    EXPECT_TRUE(r.usada);
    alLista += r.dibujo == DibujoLista{{MuestraLista::FocoLista}};
  }
  EXPECT_EQ(alLista, 4);
  EXPECT_FALSE(l.CmbSearch_KeyDown(0, ui::vbKeyA, 0).usada);
  EXPECT_TRUE(l.ListView1_KeyDown(ui::vbKeyF5, 0).usada);
  EXPECT_EQ(l.Cajas()[0].Texto, Q("t"));
  EXPECT_EQ(l.Modelo().Filas(), 5);
}

}  // namespace
