// Pictures of every step for looking at the layout by eye: set CAPTURAS_WIZARD to a folder and
// run under a display (xvfb-run with QT_QPA_PLATFORM=xcb); CAPTURAS_ESTILO may name a style
// sheet of the program's Styles folder. Skipped otherwise.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "tests/wizard/Apoyo.h"

namespace {

// Adds a style-sheet loader to the wizard fixture; every test here loads the window through it.
class Capturas : public apoyo::PruebaWizard {
 protected:
  // The window started, with the style sheet named by CAPTURAS_ESTILO when set (the look the
  // program takes from its Styles folder).
  asistente::FrmTA_Interfaces& CargarConEstilo() {
    asistente::FrmTA_Interfaces& w = Cargar();
    // An unset variable gives an empty file name, which skips the open; a file that fails to open
    // leaves the window unstyled without failing the test.
    QFile hoja(qEnvironmentVariable("CAPTURAS_ESTILO"));
    if (!hoja.fileName().isEmpty() && hoja.open(QIODevice::ReadOnly | QIODevice::Text))
      w.setStyleSheet(QString::fromUtf8(hoja.readAll()));
    return w;
  }
};

// Window-only pictures of the seven steps, then of four variants: steps 0 and 1 after the first
// file-type option, step 3 with its help shown, and step 5 after the first export option.
TEST_F(Capturas, CadaPaso) {
  const QString carpeta = qEnvironmentVariable("CAPTURAS_WIZARD");
  if (carpeta.isEmpty()) GTEST_SKIP() << "CAPTURAS_WIZARD not set";
  // The result of mkpath is not checked; a folder that cannot be made shows up as failed saves
  // below.
  QDir().mkpath(carpeta);
  asistente::FrmTA_Interfaces& w = CargarConEstilo();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // The 100 ms wait lets pending layout and paint events run before the grab; grab() takes the
  // window alone, so nothing drawn outside it shows.
  const auto foto = [&](const QString& nombre) {
    QTest::qWait(100);
    EXPECT_TRUE(w.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png")));
  };
  // Indexes 0 to 6 name the pictures paso0 to paso6.
  for (int paso = 0; paso < 7; ++paso) {
    w.SSTab1->setCurrentIndex(paso);
    foto(QStringLiteral("paso%1").arg(paso));
  }
  w.SSTab1->setCurrentIndex(0);
  w.OptTipoDatos[0]->click();
  foto(QStringLiteral("paso0_delimitado"));
  w.SSTab1->setCurrentIndex(1);
  foto(QStringLiteral("paso1_delimitado"));
  w.SSTab1->setCurrentIndex(3);
  w.ImgHelp->click();
  foto(QStringLiteral("paso3_ayuda"));
  // The export option is clicked while step 3 shows, and its effect is photographed on step 5.
  w.OptExporta[0]->click();
  w.SSTab1->setCurrentIndex(5);
  foto(QStringLiteral("paso5_exporta"));
}

// The steps with an in-place list laid over its box and dropped down: the whole screen, so that
// the drop-down shows beside the window.
TEST_F(Capturas, ListasAbiertas) {
  const QString carpeta = qEnvironmentVariable("CAPTURAS_WIZARD");
  if (carpeta.isEmpty()) GTEST_SKIP() << "CAPTURAS_WIZARD not set";
  QDir().mkpath(carpeta);
  asistente::FrmTA_Interfaces& w = CargarConEstilo();
  asistente::Redim(w.aDetalle, 3);
  const char* nombres[] = {"FECHA", "IMPORTE", "CUIT_CLIENTE"};
  const char* tipos[] = {"Fecha", "Numérico", "Cuit"};
  for (int i = 0; i < 3; ++i) {
    w.aDetalle[static_cast<std::size_t>(i + 1)].Nombre_Campo = QString::fromUtf8(nombres[i]);
    w.aDetalle[static_cast<std::size_t>(i + 1)].Tipo_Dato = QString::fromUtf8(tipos[i]);
    w.aDetalle[static_cast<std::size_t>(i + 1)].Longitud = QStringLiteral("10");
  }
  // Redraws the structure boxes from aDetalle, so the lists have filled lines to lie over.
  w.Brw_DisplayLineas();
  w.LstTablas->item(4)->setSelected(true);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.activateWindow();  // no window manager gives it the focus
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // The drop-down is a window of its own, so the whole screen is grabbed; 200 ms gives the list
  // time to open, and it is closed again so the next step starts with no list open.
  const auto foto = [&](const QString& nombre, QComboBox* lista) {
    lista->showPopup();
    QTest::qWait(200);
    EXPECT_TRUE(w.screen()->grabWindow(0).save(carpeta + u'/' + nombre + QStringLiteral(".png")));
    lista->hidePopup();
  };
  w.SSTab1->setCurrentIndex(1);
  // The box is focused first so that its in-place list stands over it before it is dropped down.
  w.brwtxt[7]->setFocus();
  foto(QStringLiteral("lista_paso1_formato"), w.CmbFormato);
  w.SSTab1->setCurrentIndex(3);
  w.EquivTxt[2]->setFocus();
  foto(QStringLiteral("lista_paso3_campos"), w.CmbCampos);
  w.EquivTxt[3]->setFocus();
  foto(QStringLiteral("lista_paso3_operador"), w.CmbOperador);
  w.SSTab1->setCurrentIndex(4);
  w.BrwAsignaCta[1]->setFocus();
  foto(QStringLiteral("lista_paso4_camposbase"), w.CmbCamposTablas);
  w.SSTab1->setCurrentIndex(5);
  w.MSFlexGrid1->setFocus();
  w.MSFlexGrid1->setCurrentCell(1, 3);
  QTest::keyClick(w.MSFlexGrid1, Qt::Key_Return);
  foto(QStringLiteral("lista_paso5_logicos"), w.CmbFltOperadoresLogicos);
  // Escape closes the logical-operator list before the value cell is edited.
  QTest::keyClick(w.CmbFltOperadoresLogicos, Qt::Key_Escape);
  w.MSFlexGrid1->setFocus();
  w.MSFlexGrid1->setCurrentCell(1, 2);
  // A digit typed on the value column opens the value editor holding it; no list drops down, so a
  // window grab is enough.
  QTest::keyClick(w.MSFlexGrid1, Qt::Key_5);
  QTest::qWait(100);
  EXPECT_TRUE(w.grab().save(carpeta + QStringLiteral("/lista_paso5_valor.png")));
}

// Steps 1, 4 and 5 holding long "TABLE.column" names, as an automatic definition leaves them, and
// the list dialog of stored names as F3 shows it.
TEST_F(Capturas, NombresLargosYConsulta) {
  const QString carpeta = qEnvironmentVariable("CAPTURAS_WIZARD");
  if (carpeta.isEmpty()) GTEST_SKIP() << "CAPTURAS_WIZARD not set";
  QDir().mkpath(carpeta);
  asistente::FrmTA_Interfaces& w = CargarConEstilo();
  const QString nombres[] = {QStringLiteral("V_MA_ARTICULOS.IdArticulo"),
                             QStringLiteral("Stk_Ma_Articulos.FechaUltimoMovimiento"),
                             QStringLiteral("VT_AFIP_CITI_Compras.TipoComprobante")};
  asistente::Redim(w.aDetalle, 4);
  asistente::Redim(w.aAsignaciones, 4);
  for (int i = 0; i < 3; ++i) {
    const auto n = static_cast<std::size_t>(i + 1);
    w.aDetalle[n] = {nombres[i], QStringLiteral("Autonumerico"), QStringLiteral("20"), {}};
    // The third member takes the next name round the three: (i + 1) % 3 gives 1, 2, 0.
    w.aAsignaciones[n] = {nombres[i], nombres[i], nombres[(i + 1) % 3], QStringLiteral("<>"),
                          QStringLiteral("0")};
  }
  w.Brw_DisplayLineas();
  w.Asign_DisplayLineas();
  w.PonerFiltros(
      {{nombres[1], QStringLiteral(">="), QStringLiteral("01/01/2024"),
        QStringLiteral("(Fin Condición Y)")},
       {nombres[0], QStringLiteral("<>"), QStringLiteral("0"), QStringLiteral("(Fin Condición)")}});
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Only steps 1, 4 and 5 show the long names set above.
  for (int paso : {1, 4, 5}) {
    w.SSTab1->setCurrentIndex(paso);
    QTest::qWait(100);
    EXPECT_TRUE(w.grab().save(carpeta + QStringLiteral("/largos_paso%1.png").arg(paso)));
  }

  GuionPrueba guion;
  // The handler is set up before the search, which shows the dialog modally and only returns once
  // it is answered.
  guion->EsperarModal(QStringLiteral("Consulta..."), [&](QDialog& d) {
    // The dialog is made active and waited for so that the grab shows it focused.
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    QTest::qWait(100);
    EXPECT_TRUE(d.grab().save(carpeta + QStringLiteral("/consulta.png")));
    return 0;
  });
  lookup::gCons3().CampoDevuelto = QStringLiteral("nombre");
  lookup::ColeccionPtr ninguna;
  QString campo, where;
  lookup::gCons3().ConsultaSearch(
      QStringLiteral("SELECT NOMBRE FROM V_TA_INTERFACES GROUP BY NOMBRE"), ninguna, {}, campo,
      where, {}, false, {});
}

}  // namespace
