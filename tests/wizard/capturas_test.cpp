// Pictures of every step for looking at the layout by eye: set CAPTURAS_WIZARD to a folder and
// run under a display (xvfb-run with QT_QPA_PLATFORM=xcb). Skipped otherwise.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "tests/wizard/Apoyo.h"

namespace {

class Capturas : public apoyo::PruebaWizard {};

TEST_F(Capturas, CadaPaso) {
  const QString carpeta = qEnvironmentVariable("CAPTURAS_WIZARD");
  if (carpeta.isEmpty()) GTEST_SKIP() << "CAPTURAS_WIZARD not set";
  QDir().mkpath(carpeta);
  asistente::FrmTA_Interfaces& w = Cargar();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const auto foto = [&](const QString& nombre) {
    QTest::qWait(100);
    EXPECT_TRUE(w.grab().save(carpeta + u'/' + nombre + QStringLiteral(".png")));
  };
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
  w.OptExporta[0]->click();
  w.SSTab1->setCurrentIndex(5);
  foto(QStringLiteral("paso5_exporta"));
}

}  // namespace
