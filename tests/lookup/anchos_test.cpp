// The column-widths file: read and matched per table, rewritten whole through a temporary file
// of its own, and used by the list dialog when it loads and unloads.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>

#include "lookup/AnchosConsulta.h"
#include "platform/ui/Dimensiones.h"
#include "platform/vb/Programa.h"
#include "tests/lookup/Apoyo.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"
#include "tests/support/Testigo.h"

namespace {

using apoyo::Q;
using namespace lookup;

class Anchos : public apoyo::PruebaLookup {};

TEST_F(Anchos, RecordsApplyToTheirTableInFileOrderUntilOneCannotBeRead) {
  const QByteArray archivo =
      "\"V_TA_VENDEDORES\",\"1|2|3|4|5|\"\r\n"
      "\"vt_clientes\",\"1440|2250|\"\r\n";
  const struct {
    QByteArray contenido;
    const char* tabla;
    std::vector<double> anchos;
    const char* tablaFinal;
  } casos[] = {
      // Letter case does not matter; an owner prefix does.
      {archivo, "VT_CLIENTES", {1440, 2250}, "VT_CLIENTES"},
      {archivo, "dbo.VT_CLIENTES", {10, 20}, "dbo.VT_CLIENTES"},
      // More widths than columns: the first ones. Fewer: those there are, and reading stops.
      {"\"T\",\"1|2|3|4|5|\"\r\n", "T", {1, 2}, "T"},
      {"\"T\",\"7|\"\r\n\"T\",\"8|9|\"\r\n", "T", {7, 20}, "T"},
      // A width that no money amount holds ends the reading as quietly as a missing one: the
      // widths read before it stay, its own record's included, and no later record applies.
      {"\"T\",\"1|2|\"\r\n\"T\",\"3|1000000000000000|\"\r\n\"T\",\"5|6|\"\r\n", "T", {3, 2}, "T"},
      {"\"T\",\"-1000000000000000|2|\"\r\n", "T", {10, 20}, "T"},
      // The last record of a table wins.
      {"\"T\",\"1|2|\"\r\n\"U\",\"5|5|\"\r\n\"T\",\"3|4|\"\r\n", "T", {3, 4}, "T"},
      // A line that is no record hides nothing after it.
      {"\"T\",\"1|2|\"\r\nno es un registro\r\n\"T\",\"3|4|\"\r\n", "T", {3, 4}, "T"},
      // Widths are money texts: either decimal mark, blanks around.
      {"\"T\",\" 1440,5 |900.25|\"\r\n", "T", {1440.5, 900.25}, "T"},
      // A stock list uses the article view's widths, and is known by that name from then on.
      {"\"VT_MA_ARTICULOS\",\"30|40|\"\r\n", "STK_MA_ARTICULOS", {30, 40}, "VT_MA_ARTICULOS"},
  };
  for (const auto& c : casos) {
    Escribir(Ruta("CONSULTASLEN.ZRK"), c.contenido);
    QString tabla = Q(c.tabla);
    std::vector<double> anchos{10, 20};
    LeerAnchos(RutaAnchos(), tabla, anchos);
    EXPECT_EQ(anchos, c.anchos) << c.contenido.constData();
    EXPECT_EQ(tabla, Q(c.tablaFinal));
  }
}

TEST_F(Anchos, WithoutTheFileNothingChanges) {
  QString tabla = Q("Stk_ma_articulos");
  std::vector<double> anchos{10, 20};
  LeerAnchos(RutaAnchos(), tabla, anchos);
  EXPECT_EQ(anchos, (std::vector<double>{10, 20}));
  EXPECT_EQ(tabla, Q("Stk_ma_articulos"));
}

TEST_F(Anchos, SavingKeepsOtherTablesAndPutsTheTableLast) {
  Escribir(Ruta("CONSULTASLEN.ZRK"),
           "\"V_TA_VENDEDORES\",\"1000|2000|\"\r\n\"VT_CLIENTES\",\"1|2|3|\"\r\n"
           "\"DEP\xD3SITOS\",\"5|\"\r\n");
  Escribir(Ruta("CONSULTASLEN.AUX"), "de otro puesto");
  GrabarAnchos(RutaAnchos(), Q("vt_clientes"), {1440, 2250, 900});
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")),
            QByteArray("\"V_TA_VENDEDORES\",\"1000|2000|\"\r\n\"DEP\xD3SITOS\",\"5|\"\r\n"
                       "\"vt_clientes\",\"1440|2250|900|\"\r\n"));
  // The suite's fixed companion name is not used: another workstation's file is left alone, and
  // no temporary file stays behind.
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.AUX")), QByteArray("de otro puesto"));
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files).size(), 3);

  QFile::remove(Ruta("CONSULTASLEN.ZRK"));
  GrabarAnchos(RutaAnchos(), Q("T"), {1440.5});
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")), QByteArray("\"T\",\"1440.5|\"\r\n"));
}

TEST_F(Anchos, AFileOfMillionsOfLinesIsReadAndRewrittenWithoutAStringPerLine) {
  // Blank lines by the million cost a string each: 15 MB of them took some 400 MB at every list
  // that opened.
  const QByteArray relleno = QByteArray("\n").repeated(7 << 20);
  Escribir(Ruta("CONSULTASLEN.ZRK"),
           relleno + "\"T\",\"1|2|\"\r\n" + relleno + "\"U\",\"3|4|\"\r\n");
  sin_bloqueo::TopeMemoria tope(rlim_t{128} << 20);
  QString tabla = Q("U");
  std::vector<double> anchos{10, 20};
  LeerAnchos(RutaAnchos(), tabla, anchos);
  EXPECT_EQ(anchos, (std::vector<double>{3, 4}));
  GrabarAnchos(RutaAnchos(), Q("T"), {5, 6});
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")),
            QByteArray("\"U\",\"3|4|\"\r\n\"T\",\"5|6|\"\r\n"));
}

TEST_F(Anchos, UnNombreQueElArchivoNoGuardaSeRechazaSoloParaEsaTabla) {
  // Written, each of these left a line that stopped every later reading, or a "?" in place of a
  // letter, never found again and taken for another table's.
  const QByteArray archivo = "\"V_TA_VENDEDORES\",\"1000|2000|\"\r\n";
  for (const QString& nombre : {Q("VT_\"RARA\""), Q("VT_Ωmega"), Q("VT_A\r\nB")}) {
    SCOPED_TRACE(nombre.toStdString());
    Escribir(Ruta("CONSULTASLEN.ZRK"), archivo);
    GrabarAnchos(RutaAnchos(), nombre, {1, 2});
    EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")), archivo);
    GrabarAnchos(RutaAnchos(), Q("VT_CLIENTES"), {1440, 2250});
    QString tabla = Q("VT_CLIENTES");
    std::vector<double> anchos{10, 20};
    LeerAnchos(RutaAnchos(), tabla, anchos);
    EXPECT_EQ(anchos, (std::vector<double>{1440, 2250}));
  }
  // A name in Windows-1252 beyond ASCII is kept and found.
  GrabarAnchos(RutaAnchos(), Q("VT_€ÑÓ"), {7, 8});
  QString tabla = Q("vt_€ñó");
  std::vector<double> anchos{10, 20};
  LeerAnchos(RutaAnchos(), tabla, anchos);
  EXPECT_EQ(anchos, (std::vector<double>{7, 8}));
}

// Saving one table's widths over a file some other program or an older save left: every table
// that read before still reads the same, and the saved one reads back. Each file here lost
// tables: a name the reader took bare was written back quoted and unreadable, or one bad line
// stopped the reading of all those after it.
TEST_F(Anchos, GrabarUnaTablaNoPierdeLasOtras) {
  using namespace std::string_literals;
  const struct {
    std::string contenido;
    QString tabla;  // a table of the file, read before and after the save
  } casos[] = {
      {"\t\"x\",\"1|2|\"\r\n\"T\",\"5|6|\"\r\n"s, Q("\t\"x\"")},
      {"\f\"x\",\"1|2|\"\r\n\"T\",\"5|6|\"\r\n"s, Q("\f\"x\"")},
      {"\v\"x\",\"1|2|\"\r\n\"T\",\"5|6|\"\r\n"s, Q("\v\"x\"")},
      {"\"sin cierre,\"1|2|\"\r\n\"T\",\"5|6|\"\r\n"s, Q("T")},
      {"\"T\",\"5|6|\"\r\n\"A\0B\",\"1|\0\"\r\n"s, Q("T")},
      {"\"A\0\",\"1|\"\0\r\n\"T\",\"5|6|\"\r\n"s, Q("T")},
  };
  for (const auto& c : casos) {
    const QByteArray contenido = QByteArray::fromStdString(c.contenido);
    SCOPED_TRACE(contenido.toPercentEncoding(" ,|\"").toStdString());
    Escribir(Ruta("CONSULTASLEN.ZRK"), contenido);
    const auto leer = [](const QString& nombre) {
      QString tabla = nombre;
      std::vector<double> anchos{10, 20};
      LeerAnchos(RutaAnchos(), tabla, anchos);
      return anchos;
    };
    const std::vector<double> antes = leer(c.tabla);
    EXPECT_NE(antes, (std::vector<double>{10, 20}));
    GrabarAnchos(RutaAnchos(), Q("VT_CLIENTES"), {1440, 2250});
    EXPECT_EQ(leer(c.tabla), antes);
    EXPECT_EQ(leer(Q("VT_CLIENTES")), (std::vector<double>{1440, 2250}));
  }
}

TEST_F(Anchos, AFailedSaveRaisesAndLeavesTheFolderAsItWas) {
  const QStringList antes = QDir(Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  try {
    GrabarAnchos(Ruta("no/existe/CONSULTASLEN.ZRK"), Q("T"), {1});
    ADD_FAILURE() << "no error";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), vb::err::ErrorAccesoRuta);
  }
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), antes);
}

// The widths file lies in the shared program folder: a link planted under its name made a save
// replace the file it points to, and a FIFO there was refused without saying what it is.
TEST_F(Anchos, GrabarNuncaEscribeAtravesDeUnEnlaceNiEsperaAUnaFifo) {
  const QString victima = Ruta("victima.txt");
  Escribir(victima, "\"T\",\"5|6|\"\r\n");
  ASSERT_TRUE(QFile::link(victima, RutaAnchos()));
  GrabarAnchos(RutaAnchos(), Q("VT_CLIENTES"), {1440, 2250});
  EXPECT_EQ(Contenido(victima), QByteArray("\"T\",\"5|6|\"\r\n"));
  EXPECT_FALSE(QFileInfo(RutaAnchos()).isSymLink());
  // What the link led to is read through, and kept in the new file.
  EXPECT_EQ(Contenido(RutaAnchos()),
            QByteArray("\"T\",\"5|6|\"\r\n\"VT_CLIENTES\",\"1440|2250|\"\r\n"));

  ASSERT_TRUE(QFile::remove(RutaAnchos()));
  ASSERT_TRUE(sin_bloqueo::CrearFifo(RutaAnchos()));
  QString descripcion;
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(RutaAnchos(), [&] {
    try {
      GrabarAnchos(RutaAnchos(), Q("VT_CLIENTES"), {1440, 2250});
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), vb::err::ErrorAccesoRuta);
      descripcion = e.Description();
    }
  }));
  EXPECT_EQ(descripcion, Q("No se pueden grabar los anchos de columna en ") + RutaAnchos() +
                             Q(": es una tubería (FIFO), no un archivo normal"));
  EXPECT_FALSE(QFileInfo(RutaAnchos()).isFile());
}

TEST_F(Anchos, TheDialogAppliesSavedWidthsAndSavesOnlyWhenAsked) {
  AbrirDemo();
  Escribir(Ruta("CONSULTASLEN.ZRK"), "\"v_ta_deposito\",\"1500|0|\"\r\n");
  {
    GuionPrueba guion;
    Lib_FrmCons3 frm;
    ListaConsulta& l = frm.Lista();
    apoyo::MedidasFijas(l);
    l.Sql = Q("SELECT IdDeposito, Descripcion, Domicilio FROM V_TA_DEPOSITO ORDER BY 1");
    frm.Load();
    std::vector<double> anchos;
    for (const auto& c : l.Modelo().Columnas()) anchos.push_back(c.Ancho);
    // The third column keeps its computed width; boxes follow their columns.
    EXPECT_EQ(anchos, (std::vector<double>{1500, 0, 6000}));
    EXPECT_EQ(l.Cajas()[2].Izquierda, 1500);
    EXPECT_EQ(l.Cajas()[0].Ancho, 1450);
    frm.Unload();  // GrabarCfg is off: the file stays as it was
  }
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")), QByteArray("\"v_ta_deposito\",\"1500|0|\"\r\n"));

  GuionPrueba guion;
  Lib_FrmCons3 frm;
  apoyo::MedidasFijas(frm.Lista());
  frm.Lista().Sql = Q("SELECT IdDeposito, Descripcion, Domicilio FROM V_TA_DEPOSITO ORDER BY 1");
  frm.Load();
  frm.Lista().Modelo().EstablecerAnchoColumna(1, 2250);
  frm.Lista().GrabarCfg = true;
  frm.Unload();
  EXPECT_EQ(Contenido(Ruta("CONSULTASLEN.ZRK")),
            QByteArray("\"V_TA_DEPOSITO\",\"1500|2250|6000|\"\r\n"));
  EXPECT_EQ(frm.Lista().Modelo().Filas(), 0);
}

// A hand-edited width beyond the range of money stopped the load with error 6: the operator was
// asked to abort, retry or ignore, and no saved width applied.
TEST_F(Anchos, TheDialogLoadsPastAWidthItCannotReadKeepingTheWidthsBeforeIt) {
  AbrirDemo();
  const QString sql = Q("SELECT IdDeposito, Descripcion, Domicilio FROM V_TA_DEPOSITO ORDER BY 1");
  const auto anchosDe = [](const ListaConsulta& l) {
    std::vector<double> anchos;
    for (const auto& c : l.Modelo().Columnas()) anchos.push_back(c.Ancho);
    return anchos;
  };
  std::vector<double> calculados;
  {
    GuionPrueba guion;
    Lib_FrmCons3 frm;
    apoyo::MedidasFijas(frm.Lista());
    frm.Lista().Sql = sql;
    frm.Load();
    calculados = anchosDe(frm.Lista());
  }
  Escribir(Ruta("CONSULTASLEN.ZRK"), "\"v_ta_deposito\",\"1500|1000000000000000|900|\"\r\n");
  GuionPrueba guion;  // no message is expected
  Lib_FrmCons3 frm;
  ListaConsulta& l = frm.Lista();
  apoyo::MedidasFijas(l);
  l.Sql = sql;
  frm.Load();
  EXPECT_EQ(anchosDe(l), (std::vector<double>{1500, calculados[1], calculados[2]}));
  // The load went on to the sizes: every box lies under its column, 50 twips narrower.
  ASSERT_GE(l.Cajas().size(), 3u);
  EXPECT_EQ(l.Cajas()[0].Ancho, 1450);
  EXPECT_EQ(l.Cajas()[1].Izquierda, 1500);
  EXPECT_EQ(l.Cajas()[1].Ancho, calculados[1] - 50);
  EXPECT_EQ(l.Cajas()[2].Izquierda, 1500 + calculados[1]);
  EXPECT_EQ(l.Cajas()[2].Ancho, calculados[2] - 50);
}

TEST_F(Anchos, AFailedSaveOnUnloadIsShownToTheOperator) {
  AbrirDemo();
  ASSERT_TRUE(QDir(Carpeta()).mkdir(Q("CONSULTASLEN.ZRK")));
  GuionPrueba guion;
  Lib_FrmCons3 frm;
  frm.Lista().Sql = Q("SELECT IdDeposito FROM V_TA_DEPOSITO ORDER BY 1");
  frm.Load();
  frm.Lista().GrabarCfg = true;
  frm.Lista().UsarUDBC = true;
  guion->EsperarMsgBoxQueContiene(Q("CONSULTASLEN.ZRK"), ui::vbOKOnly + ui::vbCritical,
                                  Q("Aviso al Operador"), ui::vbOK);
  frm.Unload();
  EXPECT_FALSE(frm.Lista().UsarUDBC);
  EXPECT_TRUE(QFileInfo(Ruta("CONSULTASLEN.ZRK")).isDir());
}

// A saved width beyond 2^31 twips makes the load's last step, the sizes, report an overflow. The
// initial filter is in its box by then, so the report comes over the box as it will stay, on the
// first load and on both reloads: after F5 emptied the box, and after the operator typed over it
// before "&Nueva Busqueda". Drawing the filter at the end of the load put it there only once the
// report was closed.
TEST_F(Anchos, AnOverflowingWidthIsReportedOverTheInitialFilter) {
  AbrirDemo();
  Escribir(Ruta("CONSULTASLEN.ZRK"), "\"v_ta_deposito\",\"3000000000|\"\r\n");
  GuionPrueba guion;
  Lib_FrmCons3 frm;
  apoyo::MedidasFijas(frm.Lista());
  frm.Lista().Sql = Q("SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO ORDER BY 1");
  frm.Lista().FiltroInicial = Q("0003");
  const auto desborde = [&] {
    guion->EsperarMsgBoxQueContiene(
        Q("Ha ocurrido el Siguiente Error (6)"), ui::vbAbortRetryIgnore + ui::vbCritical,
        vb::NombrePrograma() + Q(" - FORM_LOAD Aviso al operador!!! - 2 "), ui::vbIgnore);
  };
  Testigo testigo([&] { return frm.CmbSearch(0)->currentText(); });

  desborde();
  frm.Load();
  desborde();
  EXPECT_TRUE(frm.CmbSearch_KeyDown(0, ui::vbKeyF5, 0));
  frm.CmbSearch(0)->setEditText(Q("0001"));
  desborde();
  frm.CmdNueva()->click();

  EXPECT_EQ(testigo.Vistos(), (QStringList{Q("0003"), Q("0003"), Q("0003")}));
  EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q("0003"));
  EXPECT_EQ(frm.Lista().FilaSeleccionada(), 2);
}

}  // namespace
