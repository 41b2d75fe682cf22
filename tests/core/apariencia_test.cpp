// The look of a window: the style the user chose per database in the suite's INI file, and the
// program's icon.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"

namespace {

using apoyo::Q;

class Apariencia : public apoyo::PruebaCore {
 protected:
  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    // The style files as the program ships them, each marked with its own name.
    QDir(Carpeta()).mkpath(Q("styles/iTunes"));
    for (const char* nombre : {"Vista.qss", "WinXP.Luna.qss", "WinXP.Royale.qss", "Office2007.qss",
                               "iTunes/Normalitunes.qss"})
      Escribir(Ruta("styles/") + Q(nombre), QByteArray("/* ") + nombre + " */");
    gDB_Dll().gDBName = Q("Tarnelo");
  }
  QString Seccion() const {
    return tarnelo::gSistema().NombreUsuario().toUpper() + Q("_TARNELOStyles");
  }
  void Ini(const QString& texto) { Escribir(Ruta("KR420MX.ini"), texto.toUtf8()); }
};

TEST_F(Apariencia, TheSkinNumberOfTheIniChoosesTheStyleSheet) {
  struct Caso {
    const char* valor;  // nullptr: no key
    int skin;
    const char* hoja;
  };
  const Caso casos[] = {
      {nullptr, 4, "/* iTunes/Normalitunes.qss */"},
      {"1", 1, "/* Vista.qss */"},
      {"2", 2, "/* WinXP.Luna.qss */"},
      {" 3.4 ", 3, "/* WinXP.Royale.qss */"},
      {"4.5", 4, "/* iTunes/Normalitunes.qss */"},  // halves to even
      {"7", 7, "/* Office2007.qss */"},
      {"0", 0, "/* Office2007.qss */"},
      {"azul", 0, "/* Office2007.qss */"},
  };
  for (const Caso& c : casos) {
    Ini(c.valor ? Q("[") + Seccion() + Q("]\nStyles=") + Q(c.valor) + Q("\n") : Q(""));
    QWidget ventana;
    ModGlobal::AplicarSkin(ventana);
    EXPECT_EQ(ModGlobal::gSkin, c.skin) << (c.valor ? c.valor : "none");
    EXPECT_EQ(ventana.styleSheet(), Q(c.hoja)) << (c.valor ? c.valor : "none");
  }
}

TEST_F(Apariencia, TheSectionDependsOnTheDatabase) {
  Ini(Q("[") + Seccion() + Q("]\nStyles=1\n[") + tarnelo::gSistema().NombreUsuario().toUpper() +
      Q("_OTRAStyles]\nStyles=2\n"));
  QWidget ventana;
  ModGlobal::AplicarSkin(ventana);
  EXPECT_EQ(ventana.styleSheet(), Q("/* Vista.qss */"));
  gDB_Dll().gDBName = Q("otra");
  ModGlobal::AplicarSkin(ventana);
  EXPECT_EQ(ventana.styleSheet(), Q("/* WinXP.Luna.qss */"));
}

TEST_F(Apariencia, AMissingStyleFileLeavesTheWindowAsItWas) {
  QFile::remove(Ruta("styles/iTunes/Normalitunes.qss"));
  QWidget ventana;
  ventana.setStyleSheet(Q("QWidget { color: red; }"));
  ModGlobal::AplicarSkin(ventana);
  EXPECT_EQ(ventana.styleSheet(), Q("QWidget { color: red; }"));
}

TEST_F(Apariencia, TheProgramsIconReplacesTheWindowsOwn) {
  QWidget ventana;
  QPixmap otro(16, 16);
  otro.fill(Qt::red);
  ventana.setWindowIcon(QIcon(otro));
  ModGlobal::AsignarIconoFormulario(ventana);
  ASSERT_FALSE(ventana.windowIcon().isNull());
  EXPECT_EQ(ventana.windowIcon().pixmap(64, 64).toImage(),
            QIcon(Q(":/ICONQUORVAN.png")).pixmap(64, 64).toImage());
}

// A window of the type that carries the toolbars.
class FrmMDI : public QWidget {
  Q_OBJECT
};

TEST_F(Apariencia, AnMdiWindowGetsTheToolbarStyleOnTheToolbarsItHas) {
  ModGlobal::gFlatToolbars = 2;
  FrmMDI mdi;
  QObject pradvel(&mdi), util(&mdi);
  pradvel.setObjectName(Q("Pradvel1"));
  util.setObjectName(Q("Util0011"));
  ModGlobal::AsignarIconoFormulario(mdi);
  EXPECT_EQ(pradvel.property("StyleBar").toDouble(), 2.0);
  EXPECT_EQ(util.property("StyleBar").toDouble(), 2.0);

  QWidget otra;
  QObject barra(&otra);
  barra.setObjectName(Q("Pradvel1"));
  ModGlobal::AsignarIconoFormulario(otra);
  EXPECT_FALSE(barra.property("StyleBar").isValid());
}

}  // namespace

#include "apariencia_test.moc"
