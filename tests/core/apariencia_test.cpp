// The look of a window: the style the user chose per database in the suite's INI file, and the
// program's icon.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"
#include "tests/support/AvisosDiagnostico.h"
#include "tests/support/SinBloqueo.h"

namespace {

using apoyo::Q;

// Each test gets five style sheets whose whole content is their own path inside a comment, so
// comparing the window's styleSheet after AplicarSkin shows which file was chosen.
class Apariencia : public apoyo::PruebaCore {
 protected:
  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    // The style files as the program ships them, each marked with its own name.
    QDir(Carpeta()).mkpath(Q("styles/iTunes"));
    for (const char* nombre : {"Vista.qss", "WinXP.Luna.qss", "WinXP.Royale.qss", "Office2007.qss",
                               "iTunes/Normalitunes.qss"})
      Escribir(Ruta("styles/") + Q(nombre), QByteArray("/* ") + nombre + " */");
    // The INI section is built from this database name upper-cased: "Tarnelo" gives
    // "<USER>_TARNELOStyles", which Seccion reproduces.
    gDB_Dll().gDBName = Q("Tarnelo");
  }
  QString Seccion() const {
    return tarnelo::gSistema().NombreUsuario().toUpper() + Q("_TARNELOStyles");
  }
  // The whole INI file is rewritten on each call, so each case in a loop sees only its own text.
  void Ini(const QString& texto) { Escribir(Ruta("KR420MX.ini"), texto.toUtf8()); }
};

TEST_F(Apariencia, TheSkinNumberOfTheIniChoosesTheStyleSheet) {
  struct Caso {
    const char* valor;  // nullptr: no key
    int skin;
    const char* hoja;
  };
  // Traced from the table: the number is trimmed and rounded (" 3.4 " to 3, "4.5" to 4); a missing
  // key gives 4; 7, 0 and non-numeric text ("azul" reads as 0) all load the Office2007 sheet.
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
    // The nullptr case writes an empty file, so the key is absent rather than blank.
    Ini(c.valor ? Q("[") + Seccion() + Q("]\nStyles=") + Q(c.valor) + Q("\n") : Q(""));
    // A fresh window per case keeps the previous case's sheet from showing through.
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
  // Only the database name changes, yet the next call reads the "<USER>_OTRAStyles" section, so
  // the section is derived again on every call.
  gDB_Dll().gDBName = Q("otra");
  ModGlobal::AplicarSkin(ventana);
  EXPECT_EQ(ventana.styleSheet(), Q("/* WinXP.Luna.qss */"));
}

TEST_F(Apariencia, AMissingStyleFileLeavesTheWindowAsItWas) {
  // With no INI written, the default skin 4 would load this file; removing it must leave the red
  // sheet in place.
  QFile::remove(Ruta("styles/iTunes/Normalitunes.qss"));
  QWidget ventana;
  ventana.setStyleSheet(Q("QWidget { color: red; }"));
  ModGlobal::AplicarSkin(ventana);
  EXPECT_EQ(ventana.styleSheet(), Q("QWidget { color: red; }"));
}

// The style sheets lie in the shared program folder: a FIFO in a sheet's place held the start for
// ever, and a link to /dev/zero filled the memory.
TEST_F(Apariencia, AStyleSheetThatIsNoRegularFileLeavesTheWindowAsItWasAtOnce) {
  // The default sheet's path: with no INI the default skin reads it, and each case replaces it
  // with a symbolic link.
  const QString hoja = Ruta("styles/iTunes/Normalitunes.qss");
  const QString fifo = Ruta("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  struct Caso {
    const char* destino;
    const char* motivo;
  };
  const Caso casos[] = {
      {"fifo", "es una tubería (FIFO), no un archivo normal"},
      {"/dev/zero", "es un dispositivo, no un archivo normal"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.destino);
    ASSERT_TRUE(QFile::remove(hoja));
    // Relative targets resolve inside the test folder; absolute ones such as /dev/zero are used as
    // they stand.
    ASSERT_TRUE(QFile::link(c.destino[0] == '/' ? Q(c.destino) : Ruta(c.destino), hoja));
    AvisosDiagnostico avisos;
    QWidget ventana;
    ventana.setStyleSheet(Q("QWidget { color: red; }"));
    {
      // The guard lives only for this block, so it covers the AplicarSkin call and not the checks
      // after it.
      sin_bloqueo::TopeMemoria tope;
      EXPECT_TRUE(
          sin_bloqueo::TerminaAtiempoEnEsteHilo(fifo, [&] { ModGlobal::AplicarSkin(ventana); }));
    }
    EXPECT_EQ(ventana.styleSheet(), Q("QWidget { color: red; }"));
    // Exactly one warning must name both the file and the reason in the program's own words.
    EXPECT_EQ(avisos.Con({Q("Normalitunes.qss"), Q(c.motivo)}).size(), 1)
        << avisos.Lineas().join(u'\n').toStdString();
  }
}

TEST_F(Apariencia, TheProgramsIconReplacesTheWindowsOwn) {
  QWidget ventana;
  QPixmap otro(16, 16);
  otro.fill(Qt::red);
  ventana.setWindowIcon(QIcon(otro));
  // The window already has a red icon; the call must replace it with the program's resource icon,
  // compared as images at 64 by 64.
  ModGlobal::AsignarIconoFormulario(ventana);
  ASSERT_FALSE(ventana.windowIcon().isNull());
  EXPECT_EQ(ventana.windowIcon().pixmap(64, 64).toImage(),
            QIcon(Q(":/ICONQUORVAN.png")).pixmap(64, 64).toImage());
}

// A window of the type that carries the toolbars.
class FrmMDI : public QWidget {
  Q_OBJECT
};

// The window's type decides: under FrmMDI, children named Pradvel1 and Util0011 get gFlatToolbars
// as "StyleBar", while the same child under a plain QWidget gets no property at all.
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
