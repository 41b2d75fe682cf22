// The lookup service as its callers use it: the wizard's pick of a stored interface name, worked
// with the keyboard and the mouse on the offscreen dialog; check mode; the reset after every
// lookup; the hand-over to the tree dialog.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWindow>
#include <string>

#include "tests/lookup/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;
using namespace lookup;

const QString kSqlAsistente = Q("SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE");

class Servicio : public apoyo::PruebaLookup {
 protected:
  void SetUp() override {
    apoyo::PruebaLookup::SetUp();
    AbrirDemo();
    // A database from before the unique key on the name, holding one name twice.
    Ejecutar({Q("DROP INDEX UQ_V_TA_INTERFACES_NOMBRE")});
    for (const char* nombre : {"VENTAS DIARIAS", "Afip IVA Ventas", "STOCK", "VENTAS MENSUALES",
                               "STOCK", "2024 CIERRE"}) {
      Ejecutar({Q("INSERT INTO V_TA_INTERFACES (NOMBRE) VALUES ('") + Q(nombre) + Q("')")});
    }
  }

  // The wizard's call: its statement, nothing else, the name column returned.
  void BuscarNombre(const std::function<void(Lib_FrmCons3&)>& operar) {
    GuionPrueba guion;
    guion->EsperarModal(Q("Consulta..."), [&](QDialog& d) {
      operar(static_cast<Lib_FrmCons3&>(d));
      return 0;
    });
    gCons3().CampoDevuelto = Q("nombre");
    ColeccionPtr ninguna;
    QString campo, where;
    gCons3().ConsultaSearch(kSqlAsistente, ninguna, Q(""), campo, where, Q(""), false, Q(""));
    EXPECT_EQ(campo, Q(""));
    EXPECT_EQ(where, Q(""));
  }

  static void EsperarReinicio() {
    EXPECT_EQ(gCons3().CampoDevuelto, Q(""));
    EXPECT_FALSE(gCons3().Checks);
  }
};

TEST_F(Servicio, WizardTypesANameAndAcceptsWithEnter) {
  BuscarNombre([](Lib_FrmCons3& frm) {
    EXPECT_EQ(apoyo::Filas(frm.Lista().Modelo()),
              (QStringList{Q("2024 CIERRE"), Q("Afip IVA Ventas"), Q("STOCK"), Q("VENTAS DIARIAS"),
                           Q("VENTAS MENSUALES")}));
    EXPECT_EQ(frm.Lista().Modelo().Columnas().size(), 1u);
    EXPECT_EQ(frm.ListView1()->model()->headerData(0, Qt::Horizontal), QVariant(Q("NOMBRE")));
    ASSERT_EQ(frm.CantidadCajas(), 1);
    EXPECT_TRUE(frm.CmbSearch(0)->isVisible());

    QTest::keyClicks(frm.CmbSearch(0), Q("ven"));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 3);
    QTest::keyClicks(frm.CmbSearch(0), Q("tas m"));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 4);
    // No name starts so: the selection stays where it was.
    QTest::keyClicks(frm.CmbSearch(0), Q("x"));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 4);
    QTest::keyClick(frm.CmbSearch(0), Qt::Key_Down);
    EXPECT_EQ(frm.focusWidget(), frm.ListView1());
    QTest::keyClick(frm.ListView1(), Qt::Key_Return);
    EXPECT_FALSE(frm.isVisible());
  });
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("VENTAS MENSUALES")));
  EsperarReinicio();
}

// The dialog as the operator meets it, keys from the window system: it opens with the focus in
// search box 0, so typing searches at once; Down and Up go into the list; Enter in the box
// accepts the list's current row, the first one while the box is empty. Catches a dialog opening
// on a button, where typing did nothing, Enter accepted nothing and Down walked the buttons.
TEST_F(Servicio, TheDialogOpensInTheSearchBoxAndTheKeyboardReachesTheList) {
  const struct Caso {
    const char* teclas;  // letters typed; ">" Down, "<" Up, "|" Enter
    const char* elegido;
  } casos[] = {
      {"|", "2024 CIERRE"}, {"ven|", "VENTAS DIARIAS"}, {">>|", "Afip IVA Ventas"},
      {"stock<|", "STOCK"}, {"ven<<|", "STOCK"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.teclas);
    BuscarNombre([&](Lib_FrmCons3& frm) {
      QApplication::setActiveWindow(&frm);
      ASSERT_TRUE(QTest::qWaitForWindowActive(&frm));
      EXPECT_EQ(QApplication::focusWidget(), frm.CmbSearch(0));
      QWindow* ventana = frm.windowHandle();
      QString escrito;
      for (const char t : std::string(c.teclas)) {
        if (t == '>' || t == '<') {
          QTest::keyClick(ventana, t == '>' ? Qt::Key_Down : Qt::Key_Up);
          EXPECT_EQ(QApplication::focusWidget(), frm.ListView1());
        } else if (t == '|') {
          QTest::keyClick(ventana, Qt::Key_Return);
        } else {
          QTest::keyClick(ventana, t);
          escrito += QLatin1Char(t);
          EXPECT_EQ(frm.CmbSearch(0)->currentText(), escrito);
        }
      }
      EXPECT_FALSE(frm.isVisible());
    });
    EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q(c.elegido)));
  }
}

TEST_F(Servicio, KeysTypedInTheListGoToTheSearchBox) {
  BuscarNombre([](Lib_FrmCons3& frm) {
    frm.ListView1()->setFocus();
    QTest::keyClick(frm.ListView1(), Qt::Key_S);
    EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q("S"));
    EXPECT_EQ(frm.focusWidget(), frm.CmbSearch(0));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 2);
    // A digit of the numeric keypad is that digit.
    frm.ListView1()->setFocus();
    QTest::keyClick(frm.ListView1(), Qt::Key_Backspace);
    EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q(""));
    frm.ListView1()->setFocus();
    QTest::keyClick(frm.ListView1(), Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q("2"));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 0);
    frm.ListView1()->setFocus();
    QTest::keyClick(frm.ListView1(), Qt::Key_Return);
  });
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("2024 CIERRE")));
}

TEST_F(Servicio, DoubleClickReturnsTheRowClicked) {
  BuscarNombre([](Lib_FrmCons3& frm) {
    QTableView* lista = frm.ListView1();
    const QRect celda = lista->visualRect(lista->model()->index(1, 0));
    ASSERT_TRUE(celda.isValid());
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, celda.center());
  });
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("Afip IVA Ventas")));
  EsperarReinicio();
}

TEST_F(Servicio, EscapeOrClosingReturnsNothing) {
  const std::function<void(Lib_FrmCons3&)> maneras[] = {
      [](Lib_FrmCons3& frm) { QTest::keyClick(frm.ListView1(), Qt::Key_Escape); },
      [](Lib_FrmCons3& frm) { QTest::keyClick(frm.CmbSearch(0), Qt::Key_Escape); },
      [](Lib_FrmCons3& frm) { frm.close(); },
      [](Lib_FrmCons3& frm) { QTest::mouseClick(frm.CmdCancelar(), Qt::LeftButton); },
  };
  for (const auto& manera : maneras) {
    gCons3().ValorDevuelto = Q("de antes");
    gCons3().Valores = std::make_shared<Coleccion>();
    BuscarNombre([&](Lib_FrmCons3& frm) {
      QTest::keyClicks(frm.CmbSearch(0), Q("stock"));
      manera(frm);
      EXPECT_FALSE(frm.isVisible());
    });
    EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("")));
    EXPECT_FALSE(gCons3().Valores);
    EsperarReinicio();
  }
}

TEST_F(Servicio, AcceptingWithNoRowSelectedLeavesTheValueEmpty) {
  Ejecutar({Q("DELETE FROM V_TA_INTERFACES")});
  gCons3().ValorDevuelto = Q("de antes");
  BuscarNombre([](Lib_FrmCons3& frm) { QTest::mouseClick(frm.CmdAceptar(), Qt::LeftButton); });
  EXPECT_TRUE(gCons3().ValorDevuelto.IsEmpty());
}

TEST_F(Servicio, CheckModeStartsUncheckedAndReturnsTheCheckedValues) {
  GuionPrueba guion;
  guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
    auto& frm = static_cast<Lib_FrmCons3&>(d);
    const ModeloConsulta& m = frm.Lista().Modelo();
    EXPECT_EQ(m.Filas(), 4);
    // ValoresDefault names two depots, but the operator starts from an empty choice.
    for (int f = 0; f < m.Filas(); ++f) EXPECT_FALSE(m.Marcada(f)) << f;
    // Space checks the row in the list itself; "&Marcar" inverts every check.
    frm.Lista().SeleccionarFila(1);
    QTest::keyClick(frm.ListView1(), Qt::Key_Space);
    EXPECT_TRUE(m.Marcada(1));
    EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q(""));
    QTest::mouseClick(frm.CmdTodos(), Qt::LeftButton);
    QTest::mouseClick(frm.CmdAceptar(), Qt::LeftButton);
    return 0;
  });
  gCons3().Checks = true;
  gCons3().CampoDevuelto = Q("IdDeposito");
  auto pedidas = std::make_shared<Coleccion>(QStringList{Q("Descripcion")});
  const ColeccionPtr compartida = pedidas;
  QString campo, where;
  gCons3().ConsultaSearch(
      Q("SELECT IdDeposito, Descripcion FROM V_TA_DEPOSITO ORDER BY IdDeposito"), pedidas, {},
      campo, where, {}, false, Q("0001,0003"));
  ASSERT_TRUE(gCons3().Valores);
  EXPECT_EQ(*gCons3().Valores, (QStringList{Q("0001"), Q("0003"), Q("0009")}));
  ASSERT_TRUE(gCons3().Cantidades);
  EXPECT_TRUE(gCons3().Cantidades->isEmpty());
  // The caller's collection is emptied for every holder, and the caller's variable let go.
  EXPECT_FALSE(pedidas);
  EXPECT_TRUE(compartida->isEmpty());
  EsperarReinicio();
}

TEST_F(Servicio, SingleChoiceReturnsTheRequestedColumnsInValores) {
  GuionPrueba guion;
  guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
    auto& frm = static_cast<Lib_FrmCons3&>(d);
    frm.Lista().SeleccionarFila(2);
    QTest::keyClick(frm.ListView1(), Qt::Key_Return);
    return 0;
  });
  auto pedidas = std::make_shared<Coleccion>(QStringList{Q(" descripcion "), Q("UnidadNegocio")});
  QString campo, where;
  gCons3().ConsultaSearch(
      Q("SELECT IdDeposito, Descripcion, UnidadNegocio FROM V_TA_DEPOSITO ORDER BY IdDeposito"),
      pedidas, {}, campo, where, {}, false, {});
  ASSERT_TRUE(gCons3().Valores);
  EXPECT_EQ(*gCons3().Valores, (QStringList{Q("DEPÓSITO SUCURSAL SUR"), Q("   3")}));
  // No column asked for by name: the last value taken.
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("   3")));
}

TEST_F(Servicio, TheInitialSearchTextSelectsItsRow) {
  GuionPrueba guion;
  guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
    auto& frm = static_cast<Lib_FrmCons3&>(d);
    EXPECT_EQ(frm.CmbSearch(0)->currentText(), Q("vent"));
    EXPECT_EQ(frm.Lista().FilaSeleccionada(), 3);
    return 0;
  });
  ColeccionPtr ninguna;
  QString campo, where;
  gCons3().ConsultaSearch(kSqlAsistente, ninguna, Q("vent"), campo, where, {}, false, {});
}

// A tree dialog that records what it was given and answers as told.
class ArbolDePrueba : public DialogoArbol {
 public:
  static inline QString sql, campo;
  static inline bool marcas = false;
  void Mostrar() override {
    sql = Sql;
    campo = CampoDevuelto;
    marcas = CheckBoxes;
    ValorDevuelto = Q("0101");
    Valores = std::make_shared<Coleccion>(QStringList{Q("01")});
  }
};

TEST_F(Servicio, TreeLookupsGoToTheTreeDialog) {
  const FabricaArbol anterior =
      EstablecerFabricaArbol([] { return std::make_unique<ArbolDePrueba>(); });
  gCons3().Checks = true;
  gCons3().CampoDevuelto = Q("IDFAMILIA");
  ColeccionPtr ninguna;
  QString campo, where;
  gCons3().ConsultaSearch(Q("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"), ninguna, {}, campo,
                          where, {}, true, {});
  EstablecerFabricaArbol(anterior);
  EXPECT_EQ(ArbolDePrueba::sql, Q("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"));
  EXPECT_EQ(ArbolDePrueba::campo, Q("IDFAMILIA"));
  EXPECT_TRUE(ArbolDePrueba::marcas);
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("0101")));
  ASSERT_TRUE(gCons3().Valores);
  EXPECT_EQ(*gCons3().Valores, QStringList{Q("01")});
  EsperarReinicio();
}

// Catches a service left without its tree: with no stand-in bound, a tree lookup must show the
// tree dialog itself, not nothing.
TEST_F(Servicio, WithoutAStandInATreeLookupShowsTheTreeDialog) {
  const FabricaArbol anterior = EstablecerFabricaArbol({});
  {
    GuionPrueba guion;
    guion->EsperarModal(Q("Lib_FrmCons3Tree"), [](QDialog& d) {
      d.reject();
      return 0;
    });
    gCons3().CampoDevuelto = Q("IDFAMILIA");
    ColeccionPtr ninguna;
    QString campo, where;
    gCons3().ConsultaSearch(Q("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS"), ninguna, {},
                            campo, where, {}, true, {});
  }
  EstablecerFabricaArbol(anterior);
  EXPECT_EQ(gCons3().ValorDevuelto, vb::Variant(Q("")));
  EsperarReinicio();
}

TEST_F(Servicio, SettingsAreReadOnceWhenTheServiceIsFirstUsed) {
  Ajuste("Stk_Nivel2", Q(""));
  Ajuste("UsaConsultaLike", Q("si"));
  Ejecutar({Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'Stk_Nivel3'")});
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("consultas.zrk");
  ModGlobal::ConfiguracionConsultas().gUsarMascarasConsultas = true;
  const Lib_ClsCons3& s = gCons3();
  EXPECT_EQ(s.MuestraStock, Q("SI"));
  EXPECT_EQ(s.StkNivel1, vb::Variant(Q("32768")));
  EXPECT_EQ(s.StkNivel2, vb::Variant(0));       // an empty value is black
  EXPECT_EQ(s.StkNivel3, vb::Variant(Q(" ")));  // a missing key keeps the settings' blank
  EXPECT_EQ(s.gRutaMascaraConsultas, Ruta("consultas.zrk"));
  EXPECT_TRUE(s.gUsarMascarasConsultas);
  ASSERT_TRUE(s.Valores);
  EXPECT_FALSE(s.Cantidades);

  // The LIKE search reaches the dialog.
  GuionPrueba guion;
  guion->EsperarModal(Q("Consulta..."), [](QDialog& d) {
    EXPECT_TRUE(static_cast<Lib_FrmCons3&>(d).Lista().CfgUsaConsultaLIKE);
    return 0;
  });
  ColeccionPtr ninguna;
  QString campo, where;
  gCons3().ConsultaSearch(kSqlAsistente, ninguna, {}, campo, where, {}, false, {});
  EXPECT_EQ(gCons3().gConnString, gDB_Dll().gConnString);
}

}  // namespace
