// The list dialog's own behaviour on the demo database: columns and their widths, searching,
// check marks from default values, the list's sort, stock colours, quantities, accepting, the
// shortage record and the maintenance program.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFileDevice>
#include <QThread>

#include "platform/ui/Dimensiones.h"
#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"
#include "tests/lookup/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

// Tests the list dialog Lib_FrmCons3, whose ListaConsulta is loaded from a SQL statement (set Sql,
// then Load) and read through its ModeloConsulta model: columns, rows, cell texts, checks and row
// styles. The fixture opens the demo database and fixes the measurements with apoyo::MedidasFijas
// so that widths in twips are predictable. It also restores vb::Regional() in TearDown, because
// some tests change the separators. Many tests create their own tables with Ejecutar and build a
// fresh Lib_FrmCons3 for each case, so that properties such as ValoresDefault, CheckBoxes or
// MuestraStock are set before Load reads them. Message boxes, input boxes and modal dialogs are
// handled by GuionPrueba scripts queued before the call that shows them.
class Lista : public apoyo::PruebaLookup {
 protected:
  void SetUp() override {
    apoyo::PruebaLookup::SetUp();
    AbrirDemo();
    // Applied before any load, so column widths come out in the twip figures the tests expect.
    apoyo::MedidasFijas(frm_.Lista());
  }
  void TearDown() override {
    // Puts back the separators taken when the fixture was built.
    vb::Regional() = regional_;
    apoyo::PruebaLookup::TearDown();
  }
  // Whatever the test set on the list beforehand is read by this Load.
  ListaConsulta& Cargar(const QString& sql) {
    frm_.Lista().Sql = sql;
    frm_.Load();
    return frm_.Lista();
  }
  std::vector<double> Anchos() const {
    std::vector<double> a;
    // const_cast because Lista() is reached through the form, which is const in this method.
    for (const auto& c : const_cast<Lib_FrmCons3&>(frm_).Lista().Modelo().Columnas())
      a.push_back(c.Ancho);
    return a;
  }

  Lib_FrmCons3 frm_;
  // Copied when the fixture is constructed, before any test changes the settings.
  vb::ConfiguracionRegional regional_ = vb::Regional();
};

TEST_F(Lista, ColumnWidthsFollowTheFieldsAndBoxesTheirNames) {
  Ejecutar(
      {Q("CREATE TABLE Anchos (Texto varchar(100), Importe money, Tasa decimal(5,2), "
         "Numero int, Corto varchar(8))")});
  struct Caso {
    const char* valoresDefault;
    std::vector<double> anchos;
  };
  // An "X" is 100 twips here: 60 letters at most, 12 for money and decimals, the size otherwise;
  // "@10" widens every column by ten letters.
  const Caso casos[] = {{"", {6000, 1200, 1200, 400, 800}},
                        {"@10", {7000, 2200, 2200, 1400, 1800}}};
  for (const Caso& c : casos) {
    // A new form for each case, so ValoresDefault is in place before Load reads it.
    Lib_FrmCons3 frm;
    apoyo::MedidasFijas(frm.Lista());
    frm.Lista().ValoresDefault = Q(c.valoresDefault);
    frm.Lista().Sql = Q("SELECT Texto, Importe, Tasa, Numero, Corto FROM Anchos");
    frm.Load();
    std::vector<double> anchos;
    QStringList campos;
    for (const auto& col : frm.Lista().Modelo().Columnas()) anchos.push_back(col.Ancho);
    for (const auto& caja : frm.Lista().Cajas()) campos << caja.Campo;
    EXPECT_EQ(anchos, c.anchos) << c.valoresDefault;
    EXPECT_EQ(campos, (QStringList{Q("Texto"), Q("Importe"), Q("Tasa"), Q("Numero"), Q("Corto")}));
    EXPECT_EQ(frm.CantidadCajas(), 5);
    // Each box under its column, 50 twips narrower.
    EXPECT_EQ(frm.Lista().Cajas()[3].Izquierda, c.anchos[0] + c.anchos[1] + c.anchos[2]);
    // E.g. 400 - 50 = 350 without "@10".
    EXPECT_EQ(frm.Lista().Cajas()[3].Ancho, c.anchos[3] - 50);
  }
}

TEST_F(Lista, ArticleListsNamePriceColumnsAfterTheirPriceLists) {
  ListaConsulta& l =
      Cargar(Q("SELECT IdArticulo, precio3 FROM V_MA_ARTICULOS WHERE IdArticulo < '0' ORDER BY 1"));
  // On an article view, precio3 is headed by the name of its price list in the demo data.
  EXPECT_EQ(l.Modelo().Columnas()[1].Texto, Q("Mayorista"));
  // IndiceColumna trims and ignores case, and it counts from 1 (Columnas()[1] gives 2); the field
  // name itself is not a header, so it gives 0.
  EXPECT_EQ(l.IndiceColumna(Q(" MAYORISTA ")), 2);
  EXPECT_EQ(l.IndiceColumna(Q("precio3")), 0);

  Lib_FrmCons3 otra;
  // Not an article view: the alias precio3 keeps its own name.
  otra.Lista().Sql = Q("SELECT Descripcion AS precio3 FROM V_TA_DEPOSITO");
  otra.Load();
  EXPECT_EQ(otra.Lista().Modelo().Columnas()[0].Texto, Q("precio3"));
}

TEST_F(Lista, ReloadingKeepsTheBoxesAlreadyMade) {
  ListaConsulta& l =
      Cargar(Q("SELECT IdDeposito, Descripcion, UnidadNegocio, Domicilio FROM "
               "V_TA_DEPOSITO ORDER BY 1"));
  // Three more loads must neither multiply the boxes nor the rows.
  for (int i = 0; i < 3; ++i) l.Form_Load().Todo();
  EXPECT_EQ(frm_.CantidadCajas(), 4);
  EXPECT_EQ(l.Modelo().Filas(), 4);
  // One blank more in front of the statement per load.
  EXPECT_TRUE(l.Sql.startsWith(Q("    SELECT")));
  // SqlOriginal keeps the statement with a single leading blank, however many loads ran.
  EXPECT_EQ(l.SqlOriginal(), Q(" SELECT IdDeposito, Descripcion, UnidadNegocio, Domicilio FROM "
                               "V_TA_DEPOSITO ORDER BY 1"));
}

TEST_F(Lista, TheListedTableIsTheWordAfterTheFirstFrom) {
  Ejecutar({Q("CREATE TABLE Marcas (Nombre varchar(40))")});
  const struct {
    const char* sql;
    const char* tabla;
  } casos[] = {
      {"SELECT CODIGO FROM VT_CLIENTES WHERE 1 = 0", "VT_CLIENTES"},
      {"select Nombre from dbo.Marcas order by 1", "dbo.Marcas"},
      // A statement that ends with the table's name names it all the same.
      {"SELECT Nombre FROM Marcas", "Marcas"},
  };
  for (const auto& c : casos) {
    Lib_FrmCons3 frm;
    frm.Lista().Sql = Q(c.sql);
    frm.Load();
    EXPECT_EQ(frm.Lista().Tabla(), Q(c.tabla)) << c.sql;
  }
}

TEST_F(Lista, TypeAheadMatchesTheStartOfTrimmedCellsIgnoringCase) {
  Ejecutar({Q("CREATE TABLE Herramientas (Nombre varchar(40), Tipo varchar(20))"),
            Q("INSERT INTO Herramientas VALUES ('Martillo', ' Golpe '), ('  llave inglesa ', "
              "'Ajuste'), ('Llave tubo', 'Ajuste'), ('Ñandú', 'Otro')")});
  ListaConsulta& l = Cargar(Q("SELECT Nombre, Tipo FROM Herramientas ORDER BY Nombre"));
  // Busqueda counts rows from 1 and gives 0 for no match; sorted by Nombre, the row with leading
  // blanks comes first, so "LLAVE" finds row 1.
  EXPECT_EQ(l.Busqueda(0, Q("LLAVE")), 1);
  EXPECT_EQ(l.Busqueda(0, Q("  llave t ")), 2);
  EXPECT_EQ(l.Busqueda(-1, Q("ñan")), 4);
  EXPECT_EQ(l.Busqueda(0, Q("inglesa")), 0);  // letters from the middle do not count
  // An empty text matches the first row.
  EXPECT_EQ(l.Busqueda(0, Q("")), 1);
  EXPECT_EQ(l.Busqueda(1, Q("golpe")), 3);  // a sub-item keeps its blanks, searched trimmed
  // A column past the last one finds nothing.
  EXPECT_EQ(l.Busqueda(7, Q("x")), 0);

  // FilaSeleccionada counts from 0: "ot" finds Otro in row 4 of Busqueda's count, which is
  // selection 3.
  l.CmbSearch_Change(1, Q("ot"));
  EXPECT_EQ(l.FilaSeleccionada(), 3);
  l.CmbSearch_Change(1, Q("zz"));
  // No match leaves the selection where it was; an empty text goes back to the first row.
  EXPECT_EQ(l.FilaSeleccionada(), 3);
  l.CmbSearch_Change(1, Q(""));
  EXPECT_EQ(l.FilaSeleccionada(), 0);
}

TEST_F(Lista, CellsShowEachValueAsTheSuiteReadsFields) {
  // Odd bytes in a text (a byte-order mark, a cut sequence) read as Qt reads them anywhere else.
  Ejecutar({Q("CREATE TABLE Valores (Texto varchar(20), Importe money, Numero int, Grande bigint, "
              "Real float, Dia datetime, Nota varchar(20))"),
            Q("INSERT INTO Valores VALUES ('  Ñandú x ', 1234.5678, -42, 9007199254740993, 0.1, "
              "'2003-12-25 10:30:00', ' con blancos '), ('x', -0.5, 0, -1, 2.5, NULL, NULL), "
              "(NULL, 12, NULL, NULL, NULL, NULL, 'Ærø'), (' ', -0.0001, NULL, NULL, NULL, NULL, "
              "CAST(X'EFBBBF41C3' AS TEXT))")});
  // Every cell text, row by row, as the model shows it.
  const auto filas = [&] {
    std::vector<QStringList> t;
    const ModeloConsulta& m = frm_.Lista().Modelo();
    for (int f = 0; f < m.Filas(); ++f) {
      t.emplace_back();
      for (int c = 0; c < m.CeldasPorFila(); ++c) t.back() << m.Texto(f, c);
    }
    return t;
  };
  // Built from the same bytes that were inserted, so the expectation is whatever Qt makes of them.
  const QString raro = QString::fromUtf8("\xEF\xBB\xBF\x41\xC3");
  Cargar(Q("SELECT * FROM Valores"));
  // The first column is trimmed (a blank-only cell shows empty) while Nota keeps its blanks; NULL
  // shows empty; the bigint keeps every digit; dates read day/month/year.
  EXPECT_EQ(filas(), (std::vector<QStringList>{
                         {Q("Ñandú x"), Q("1234.5678"), Q("-42"), Q("9007199254740993"), Q("0.1"),
                          Q("25/12/2003 10:30:00"), Q(" con blancos ")},
                         {Q("x"), Q("-0.5"), Q("0"), Q("-1"), Q("2.5"), Q(""), Q("")},
                         {Q(""), Q("12"), Q(""), Q(""), Q(""), Q(""), Q("Ærø")},
                         {Q(""), Q("-0.0001"), Q(""), Q(""), Q(""), Q(""), raro},
                     }));
  // Numbers take the workstation's decimal separator.
  vb::Regional().separadorDecimal = u',';
  // Reloads so that the cells are formatted again with the comma.
  frm_.Lista().Form_Load().Todo();
  EXPECT_EQ(filas()[0][1], Q("1234,5678"));
  EXPECT_EQ(filas()[0][4], Q("0,1"));
}

TEST_F(Lista, DefaultValuesCheckTheRowsWhoseValueTheyHold) {
  Ejecutar({Q("CREATE TABLE Codigos (Codigo varchar(5), Texto varchar(10))"),
            Q("INSERT INTO Codigos VALUES ('1', 'uno'), ('0', 'cero'), ('10', 'diez'), "
              "('5', 'cinco'), (NULL, 'nulo'), ('', 'vacio')")});
  const struct {
    const char* campo;
    const char* valores;
    std::vector<bool> marcas;
  } casos[] = {
      // A substring test: "10,11" holds 1, 0 and 10, and an empty value.
      {"codigo", "10,11", {true, true, true, false, false, true}},
      {"Codigo", "", {false, false, false, false, false, false}},
      {"NoHay", "10,11", {false, false, false, false, false, false}},
  };
  for (const auto& c : casos) {
    Lib_FrmCons3 frm;
    ListaConsulta& l = frm.Lista();
    l.CheckBoxes = true;
    l.CampoDevuelto = Q(c.campo);
    l.ValoresDefault = Q(c.valores);
    l.Sql = Q("SELECT Codigo, Texto FROM Codigos");
    frm.Load();
    std::vector<bool> marcas;
    for (int f = 0; f < l.Modelo().Filas(); ++f) marcas.push_back(l.Modelo().Marcada(f));
    // The NULL code is never checked, while the empty code is; the field name is matched in any
    // case, and an unknown field checks nothing.
    EXPECT_EQ(marcas, c.marcas) << c.campo << " " << c.valores;
  }
}

TEST_F(Lista, HeaderClicksSortTheWholeListAndFlipTheDirection) {
  Ejecutar({Q("CREATE TABLE Palabras (Palabra varchar(20), Orden int)"),
            Q("INSERT INTO Palabras VALUES ('Zeta', 1), ('álamo', 2), ('nube', 3), ('Ñandú', 4), "
              "('alba', 5)")});
  // The rows start in the order of Orden.
  ListaConsulta& l = Cargar(Q("SELECT Palabra, Orden FROM Palabras ORDER BY Orden"));
  const auto columna = [&](int c) {
    QStringList t;
    for (int f = 0; f < l.Modelo().Filas(); ++f) t << l.Modelo().Texto(f, c);
    return t;
  };
  EXPECT_EQ(columna(0), (QStringList{Q("Zeta"), Q("álamo"), Q("nube"), Q("Ñandú"), Q("alba")}));
  l.SeleccionarFila(3);  // Ñandú stays selected wherever it goes
  // Headers count from 1 here; the first click on Palabra sorts descending, and the selected row
  // follows Ñandú to its new place.
  l.ListView1_ColumnClick(1);
  EXPECT_EQ(columna(0), (QStringList{Q("Zeta"), Q("Ñandú"), Q("nube"), Q("alba"), Q("álamo")}));
  EXPECT_EQ(l.Modelo().Texto(l.FilaSeleccionada(), 0), Q("Ñandú"));
  l.ListView1_ColumnClick(1);
  EXPECT_EQ(columna(0), (QStringList{Q("álamo"), Q("alba"), Q("nube"), Q("Ñandú"), Q("Zeta")}));
  // Another column flips the direction too; numbers sort as text.
  l.ListView1_ColumnClick(2);
  EXPECT_EQ(columna(1), (QStringList{Q("5"), Q("4"), Q("3"), Q("2"), Q("1")}));
  // The sort holds through a reload.
  l.Form_Load().Todo();
  EXPECT_EQ(columna(1), (QStringList{Q("5"), Q("4"), Q("3"), Q("2"), Q("1")}));
}

TEST_F(Lista, StockColoursComeFromTheReorderPointAndTheSettings) {
  Ejecutar({Q("CREATE TABLE Existencias (Descripcion varchar(20), PUNTOPEDIDO decimal(18,2), "
              "Stock decimal(18,2))"),
            Q("INSERT INTO Existencias VALUES ('a', 0, 5), ('b', 10, 10), ('c', 10, 3), "
              "('d', 5, 9), ('e', 0, 0), ('f', -1, 5)")});
  // The service hands the dialog the colours of the settings (the demo's green, blue, red and
  // grey). A statement that says "articulos" anywhere is an article list.
  std::vector<std::optional<QColor>> colores;
  // The dialog opens modally inside ConsultaSearch, so the script records each row's colour there.
  GuionPrueba guion;
  guion->EsperarModal(Q("Consulta..."), [&](QDialog& d) {
    const ModeloConsulta& m = static_cast<Lib_FrmCons3&>(d).Lista().Modelo();
    for (int f = 0; f < m.Filas(); ++f) colores.push_back(m.EstiloFila(f).Color);
    return 0;
  });
  ColeccionPtr ninguna;
  QString campo, where;
  gCons3().ConsultaSearch(Q("SELECT Descripcion AS Articulos, PUNTOPEDIDO, Stock FROM "
                            "Existencias ORDER BY Descripcion"),
                          ninguna, {}, campo, where, {}, false, {});
  const QColor verde = ui::ColorWindows(32768), azul = ui::ColorWindows(16711680),
               rojo = ui::ColorWindows(255), gris = ui::ColorWindows(8421504);
  // Rows a to f: stock 5 over point 0 is green, stock equal to point is grey, 3 under 10 is red, 9
  // over 5 is blue, zero stock and a negative point are grey.
  EXPECT_EQ(colores, (std::vector<std::optional<QColor>>{verde, gris, rojo, azul, gris, gris}));
}

TEST_F(Lista, StockColoursNeedTheSwitchAndBothFields) {
  Ejecutar({Q("CREATE TABLE Existencias (Descripcion varchar(20), PUNTOPEDIDO decimal(18,2), "
              "Stock decimal(18,2))"),
            Q("INSERT INTO Existencias VALUES ('a', 0, 5)")});
  const struct {
    const char* muestra;
    const char* sql;
    bool coloreada;
  } casos[] = {
      {"si", "SELECT Descripcion AS articulos, PUNTOPEDIDO, Stock FROM Existencias", true},
      {"NO", "SELECT Descripcion AS articulos, PUNTOPEDIDO, Stock FROM Existencias", false},
      {"SI", "SELECT Descripcion AS articulos, Stock FROM Existencias", false},
      {"SI", "SELECT Descripcion, PUNTOPEDIDO, Stock FROM Existencias", false},
  };
  // A new form per case, because MuestraStock, StkNivel1 and Sql are read by Load.
  for (const auto& c : casos) {
    Lib_FrmCons3 frm;
    ListaConsulta& l = frm.Lista();
    l.MuestraStock = Q(c.muestra);
    l.StkNivel1 = Q("255");
    l.Sql = Q(c.sql);
    frm.Load();
    ASSERT_EQ(l.Modelo().Filas(), 1);
    EXPECT_EQ(l.Modelo().EstiloFila(0).Color.has_value(), c.coloreada) << c.muestra << c.sql;
    // Bold goes with the colour: both or neither.
    EXPECT_EQ(l.Modelo().EstiloFila(0).Negrita, c.coloreada);
  }
}

TEST_F(Lista, AStockThatIsNoNumberIsReportedAndIgnoreLoadsTheRestUncoloured) {
  Ejecutar({Q("CREATE TABLE Existencias (Descripcion varchar(20), PUNTOPEDIDO decimal(18,2), "
              "Stock decimal(18,2))"),
            Q("INSERT INTO Existencias VALUES ('a', 0, NULL), ('b', 0, 5)")});
  GuionPrueba guion;
  // A NULL stock raises the error box containing "(13)"; Ignore lets the load go on.
  guion->EsperarMsgBoxQueContiene(
      Q("Ha ocurrido el Siguiente Error (13)"), ui::vbAbortRetryIgnore + ui::vbCritical,
      vb::NombrePrograma() + Q(" - FORM_LOAD Aviso al operador!!! - 2 "), ui::vbIgnore);
  frm_.Lista().MuestraStock = Q("SI");
  frm_.Lista().StkNivel1 = Q("255");
  ListaConsulta& l =
      Cargar(Q("SELECT Descripcion AS articulos, PUNTOPEDIDO, Stock FROM Existencias "
               "ORDER BY 1"));
  ASSERT_EQ(l.Modelo().Filas(), 2);
  // The row with no stock is left uncoloured; the next row is still coloured.
  EXPECT_FALSE(l.Modelo().EstiloFila(0).Color);
  EXPECT_TRUE(l.Modelo().EstiloFila(1).Color);
}

TEST_F(Lista, QuantityKeysEditTheQuantityColumnAndItsCheck) {
  Ejecutar({Q("CREATE TABLE Pedido (Descripcion varchar(20), Cantidad varchar(10))"),
            Q("INSERT INTO Pedido VALUES ('a', '2.0'), ('b', '0.5'), ('c', '')")});
  // Set before Cargar, because Load reads them; the alias [**Cantidad**] marks the quantity
  // column.
  frm_.Lista().UsaCantidades = true;
  frm_.Lista().CheckBoxes = true;
  ListaConsulta& l =
      Cargar(Q("SELECT Descripcion, Cantidad AS [**Cantidad**] FROM Pedido ORDER BY 1"));
  ModeloConsulta& m = l.Modelo();
  GuionPrueba guion;

  l.SeleccionarFila(0);
  // Insert adds one and checks the row: "2.0" becomes "3.0".
  EXPECT_TRUE(l.ListView1_KeyDown(ui::vbKeyInsert, 0).usada);
  EXPECT_EQ(m.Texto(0, 1), Q("3.0"));
  EXPECT_TRUE(m.Marcada(0));

  l.SeleccionarFila(1);
  m.Marcar(1, true);
  // Delete puts the quantity to 0.00 and removes the check.
  l.ListView1_KeyDown(ui::vbKeyDelete, 0);
  EXPECT_EQ(m.Texto(1, 1), Q("0.00"));
  EXPECT_FALSE(m.Marcada(1));

  l.SeleccionarFila(2);
  // Shift+Insert asks for the quantity; the answer "7" is written as "7.00" and checks the row.
  guion->EsperarInputBox(Q("Ingrese la Cantidad del Articulo..."), Q("Carga de Datos"), Q("7"));
  l.ListView1_KeyDown(ui::vbKeyInsert, ui::vbShiftMask);
  EXPECT_EQ(m.Texto(2, 1), Q("7.00"));
  EXPECT_TRUE(m.Marcada(2));
  // Cancelled: the quantity is 0 and the row is still checked.
  m.Marcar(2, false);
  guion->EsperarInputBox(Q("Ingrese la Cantidad del Articulo..."), Q("Carga de Datos"), Q(""));
  l.ListView1_KeyDown(ui::vbKeyInsert, ui::vbShiftMask);
  EXPECT_EQ(m.Texto(2, 1), Q("0.00"));
  EXPECT_TRUE(m.Marcada(2));

  // With Ctrl held, Insert is no quantity key (and types nothing).
  EXPECT_FALSE(l.ListView1_KeyDown(ui::vbKeyInsert, ui::vbCtrlMask).usada);

  // A comma workstation shows a comma and reads a cell up to its point.
  vb::Regional().separadorDecimal = u',';
  vb::Regional().separadorMiles = u'.';
  // "2,5" yields "3,0" after Insert, so the part after the comma is dropped before adding one.
  m.EstablecerTexto(0, 1, Q("2,5"));
  l.SeleccionarFila(0);
  l.ListView1_KeyDown(ui::vbKeyInsert, 0);
  EXPECT_EQ(m.Texto(0, 1), Q("3,0"));
}

TEST_F(Lista, AcceptInCheckModeTakesTheCheckedRowsInTheListsOrder) {
  // Check mode is turned on after the load.
  ListaConsulta& l = Cargar(Q("SELECT Descripcion, IdDeposito FROM V_TA_DEPOSITO ORDER BY 2"));
  l.CheckBoxes = true;
  l.CmdAceptar_Click();
  ASSERT_TRUE(l.Valores);
  // Accepting with nothing checked gives an empty collection, not a missing one.
  EXPECT_TRUE(l.Valores->isEmpty());

  l.Form_Load().Todo();
  l.Modelo().Marcar(0, true);
  l.Modelo().Marcar(2, true);
  // Rows 0 and 2 were checked in ascending depot order; after the descending sort they come back
  // in the order now shown.
  l.ListView1_ColumnClick(2);  // descending by depot
  l.CampoDevuelto.clear();
  l.CmdAceptar_Click();
  // An empty returned field is filled with the first column's name.
  EXPECT_EQ(l.CampoDevuelto, Q("Descripcion"));
  EXPECT_EQ(*l.Valores, (QStringList{Q("DEPÓSITO SUCURSAL SUR"), Q("DEPÓSITO CENTRAL")}));
}

TEST_F(Lista, MarcarInvertsEveryCheck) {
  ListaConsulta& l = Cargar(Q("SELECT IdDeposito FROM V_TA_DEPOSITO ORDER BY 1"));
  // Check boxes shown; only row 1 is checked before CmdTodos_Click.
  l.Modelo().MostrarMarcas(true);
  l.Modelo().Marcar(1, true);
  l.CmdTodos_Click();
  std::vector<bool> marcas;
  // Four depots in the demo, as the reload test counts.
  for (int f = 0; f < 4; ++f) marcas.push_back(l.Modelo().Marcada(f));
  EXPECT_EQ(marcas, (std::vector<bool>{true, false, true, true}));
}

TEST_F(Lista, F12RecordsTheSelectedArticleAsAShortage) {
  // The quotes are doubled inside the SQL literal.
  Ejecutar({Q("CREATE TABLE prueba_articulos (IdArticulo varchar(30), Descripcion varchar(40))"),
            Q("INSERT INTO prueba_articulos VALUES ('A''1-123456789012345678901234', "
              "' Llave O''Ring ')")});
  ListaConsulta& l = Cargar(Q("SELECT IdArticulo, Descripcion FROM prueba_articulos ORDER BY 1"));
  GuionPrueba guion;
  guion->EsperarMsgBox(
      Q("Desea informar el articulo A'1-123456789012345678901234 Llave O'Ring\r\ncomo un faltante "
        "de stock?"),
      ui::vbYesNo + ui::vbQuestion, Q("Atención!"), ui::vbYes);
  // F12 is handled (true) on an article list; the question shows the code and the trimmed
  // description.
  EXPECT_TRUE(l.Form_KeyDown(ui::vbKeyF12, 0));
  const ado::RecordsetPtr rs =
      gDB_Dll().gCnn->Execute(Q("SELECT IdArticulo, Descripcion, Usuario, FechaHora FROM "
                                "V_MV_FALTANTES WHERE Usuario = 'ana'"));
  // Reads only the rows written under the user name the test expects.
  ASSERT_FALSE(rs->EOF());
  EXPECT_EQ(rs->Fields(0).Value().ToString(), Q("A'1-123456789012345678901"));  // 25 characters
  EXPECT_EQ(rs->Fields(1).Value().ToString(), Q("Llave O'Ring"));
  EXPECT_EQ(rs->Fields(2).Value().ToString(), Q("ana"));
  EXPECT_FALSE(rs->Fields(3).Value().IsNull());

  // Answered No: nothing more is written; on other lists F12 is not the dialog's.
  guion->EsperarMsgBoxQueContiene(Q("como un faltante"), ui::vbYesNo + ui::vbQuestion,
                                  Q("Atención!"), ui::vbNo);
  // Answering No writes nothing, so the count below stays at 1.
  l.Form_KeyDown(ui::vbKeyF12, 0);
  Lib_FrmCons3 otra;
  otra.Lista().Sql = Q("SELECT IdDeposito FROM V_TA_DEPOSITO");
  otra.Load();
  // A list without article columns leaves F12 unhandled.
  EXPECT_FALSE(otra.Lista().Form_KeyDown(ui::vbKeyF12, 0));
  EXPECT_EQ(gDB_Dll()
                .gCnn->Execute(Q("SELECT COUNT(*) FROM V_MV_FALTANTES WHERE Usuario = 'ana'"))
                ->Fields(0)
                .Value()
                .ToLong(),
            1);
}

TEST_F(Lista, NuevoStartsTheMaintenanceProgramOfTheListedTable) {
  // Stand-ins for the suite's programs: each writes its name and argument to a file.
  for (const char* programa : {"V_MA_CLIENTES", "V_TA_TABLAS"}) {
    // Each script writes its own name and its first argument to a file named after it with ".txt"
    // added.
    const QString ruta = Ruta(programa);
    Escribir(ruta,
             QByteArray("#!/bin/sh\nprintf '%s %s' \"$(basename \"$0\")\" \"$1\" > \"$0.txt\"\n"));
    // The owner needs execute permission, or the program cannot be started.
    QFile::setPermissions(ruta,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  const auto esperar = [&](const char* archivo) {
    // The program runs on its own, so the file is polled every 20 ms for up to 10 seconds; the 50
    // ms wait lets the write finish once the file exists.
    QDeadlineTimer plazo(10000);
    while (!QFile::exists(Ruta(archivo)) && !plazo.hasExpired()) QThread::msleep(20);
    QThread::msleep(50);
    return QString::fromUtf8(Contenido(Ruta(archivo)));
  };
  GuionPrueba guion;
  // A clients list starts V_MA_CLIENTES with "@ParametroAdicional=1;" in its argument.
  Cargar(Q("SELECT CODIGO, RAZON_SOCIAL FROM vt_clientes WHERE 1 = 0")).CmdNuevo_Click();
  const QString clientes = esperar("V_MA_CLIENTES.txt");
  EXPECT_TRUE(clientes.startsWith(Q("V_MA_CLIENTES "))) << clientes.toStdString();
  EXPECT_TRUE(clientes.contains(Q("@ParametroAdicional=1;"))) << clientes.toStdString();

  Lib_FrmCons3 otra;
  otra.Lista().Sql = Q("SELECT IdDeposito FROM V_TA_DEPOSITO WHERE 1 = 0");
  otra.Load();
  // Another table starts V_TA_TABLAS with the table's name as the parameter.
  otra.Lista().CmdNuevo_Click();
  const QString tablas = esperar("V_TA_TABLAS.txt");
  EXPECT_TRUE(tablas.contains(Q("@ParametroAdicional=V_TA_DEPOSITO;"))) << tablas.toStdString();
}

TEST_F(Lista, WindowSizesFollowTheColumnsAndTheScreen) {
  ListaConsulta& l = frm_.Lista();
  const struct {
    std::vector<double> anchos;
    double lista, ventana, maximo;
  } casos[] = {
      {{7000, 7700}, 15060, 14880, 9324},
      {{3990, 3990}, 8340, 8620, (8340 + 480) * 0.6},
      {{20000, 20000}, 40360, 14880, 32700},
      {{9990}, 10350, 10630, 6498},
  };
  for (const auto& c : casos) {
    // The columns are set by hand, with no load, so only the widths drive CalcularAncho.
    l.Modelo().LimpiarColumnas();
    for (double a : c.anchos) l.Modelo().AgregarColumna(Q("c"), a);
    l.CalcularAncho();
    // The list is the column sum plus 360: 7000 + 7700 + 360 = 15060.
    EXPECT_EQ(l.UltimasMedidas().AnchoLista, c.lista);
    // The window is the list plus 280 (8340 + 280 = 8620) up to 14880, which wide lists get.
    EXPECT_EQ(l.UltimasMedidas().AnchoVentana, c.ventana);
    // Rounded because the scroll limit is whole; e.g. (15060 + 480) * 0.6 = 9324.
    EXPECT_EQ(l.UltimasMedidas().MaximoHScroll, std::round(c.maximo));
  }
}

}  // namespace
