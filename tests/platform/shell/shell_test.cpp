/*
 * Tests the shell helpers. IniciarPrograma starts a program with its arguments unchanged and gives
 * a pid, or 0 when the program cannot start. AbrirDocumento hands a path to QDesktopServices as a
 * file URL. CrearAccesoDirecto writes or updates a .desktop launcher, tested under AccesoDirecto,
 * which points HOME and XDG_CONFIG_HOME into a temporary folder. LeerExec reads the Exec line back
 * into arguments.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include "platform/shell/Shell.h"

namespace {

// IniciarPrograma does not wait for the program, so this polls every 20 ms, for up to 10 seconds,
// for the file it should create.
bool EsperarArchivo(const QString& ruta) {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 10000) {
    if (QFileInfo::exists(ruta)) return true;
    QThread::msleep(20);
  }
  return false;
}

TEST(IniciarPrograma, PassesEachArgumentAsItIsWithoutAShell) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // Through a shell, the blank would split the name and the ";" would start a second command.
  const QString raro = dir.filePath("con blanco; touch inyectado");
  const long pid = shell::IniciarPrograma("/usr/bin/touch", {raro});
  EXPECT_GT(pid, 0);
  ASSERT_TRUE(EsperarArchivo(raro));
  // Only one file may exist; a file named inyectado would show the text went through a shell.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"con blanco; touch inyectado"});
}

TEST(IniciarPrograma, AProgramThatCannotStartGivesZero) {
  QTemporaryDir dir;
  // A missing path gives 0, and so does a file QFile created without execute permission.
  EXPECT_EQ(shell::IniciarPrograma(dir.filePath("no_existe"), {}), 0);
  QFile noEjecutable(dir.filePath("texto.sh"));
  ASSERT_TRUE(noEjecutable.open(QIODevice::WriteOnly));
  noEjecutable.write("#!/bin/sh\n");
  noEjecutable.close();
  EXPECT_EQ(shell::IniciarPrograma(noEjecutable.fileName(), {}), 0);
}

// setUrlHandler calls the receiver's slot by name, so abrir must be a slot; this is why the moc
// output is included at the end.
class Receptor : public QObject {
  Q_OBJECT
 public slots:
  void abrir(const QUrl& url) { abiertos << url; }

 public:
  QList<QUrl> abiertos;
};

TEST(AbrirDocumento, HandsTheFileToTheDesktopAsALocalUrl) {
  Receptor r;
  QDesktopServices::setUrlHandler("file", &r, "abrir");
  // The '#' and the accented letter must survive; a '#' read as URL text would start a fragment.
  EXPECT_TRUE(shell::AbrirDocumento("/tmp/Definición de VENTAS #1.htm"));
  // The handler is removed before the assertions, so a failing ASSERT cannot leave it installed.
  QDesktopServices::unsetUrlHandler("file");
  ASSERT_EQ(r.abiertos.size(), 1);
  EXPECT_EQ(r.abiertos[0].toLocalFile(), "/tmp/Definición de VENTAS #1.htm");
}

// Reads an Exec value back by the Desktop Entry rules: string escapes first, then the quoting.
QStringList LeerExec(const QString& valor) {
  // First pass: a backslash before n, t or r gives that control character, and before anything
  // else gives the character itself, so the written "comilla\\"doble" becomes "comilla\"doble".
  QString s;
  for (qsizetype i = 0; i < valor.size(); ++i) {
    if (valor[i] == '\\' && i + 1 < valor.size()) {
      const QChar c = valor[++i];
      s += c == 'n' ? QChar('\n') : c == 't' ? QChar('\t') : c == 'r' ? QChar('\r') : c;
    } else {
      s += valor[i];
    }
  }
  // Second pass: blanks outside quotes split arguments, and inside quotes a backslash takes the
  // next character literally, so "comilla\"doble" ends as comilla"doble.
  QStringList args;
  QString actual;
  // hay marks an argument that has begun, even an empty one: for "" a, the opening quote sets hay,
  // so the blank pushes "" before "a".
  bool hay = false, citado = false;
  for (qsizetype i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if (citado) {
      if (c == '\\' && i + 1 < s.size()) {
        actual += s[++i];
      } else if (c == '"') {
        citado = false;
      } else {
        actual += c;
      }
    } else if (c == '"') {
      citado = hay = true;
    } else if (c == ' ') {
      if (hay) args << actual;
      actual.clear();
      hay = false;
    } else if (c == '%' && i + 1 < s.size() && s[i + 1] == '%') {
      actual += c;
      ++i;
      hay = true;
    } else {
      actual += c;
      hay = true;
    }
  }
  if (hay) args << actual;
  return args;
}

class AccesoDirecto : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(casa.isValid());
    homeAnterior = qgetenv("HOME");
    configAnterior = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", casa.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", casa.filePath("config").toUtf8());
  }
  void TearDown() override {
    qputenv("HOME", homeAnterior);
    // qgetenv gives a null array for an unset variable, so an unset XDG_CONFIG_HOME is unset again
    // rather than set to empty.
    configAnterior.isNull() ? qunsetenv("XDG_CONFIG_HOME")
                            : qputenv("XDG_CONFIG_HOME", configAnterior);
  }
  QString Leer(const QString& ruta) {
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromUtf8(f.readAll());
  }
  QString ValorDe(const QString& contenido, const QString& clave) {
    for (const QString& l : contenido.split('\n')) {
      // The first matching line wins, so an Exec under a later [Desktop Action] section is not
      // read.
      if (l.startsWith(clave + "=")) return l.mid(clave.size() + 1);
    }
    return {};
  }
  QTemporaryDir casa;
  QByteArray homeAnterior, configAnterior;
};

TEST_F(AccesoDirecto, WritesAnExecutableLauncherWhoseCommandReadsBackExactly) {
  ASSERT_TRUE(QDir(casa.path()).mkdir("Desktop"));
  const QString programa = casa.filePath("mi programa/asistente");
  const QStringList args = {"simple",       "con blanco", "comilla\"doble", "dólar$HOME",
                            "barra\\inv",   "100%u",      "punto;coma",     "",
                            "línea\nnueva", "'simple'"};
  QString error;
  ASSERT_TRUE(shell::CrearAccesoDirecto("Vevez Adazir", programa, args, "/opt/icono.png", &error))
      << error.toStdString();
  const QString ruta = casa.filePath("Desktop/Vevez Adazir.desktop");
  const QString contenido = Leer(ruta);
  EXPECT_TRUE(contenido.startsWith("[Desktop Entry]\n"));
  EXPECT_EQ(ValorDe(contenido, "Type"), "Application");
  EXPECT_EQ(ValorDe(contenido, "Name"), "Vevez Adazir");
  EXPECT_EQ(ValorDe(contenido, "Icon"), "/opt/icono.png");
  // The program path comes first, then each argument exactly, including the empty one and the
  // newline.
  EXPECT_EQ(LeerExec(ValorDe(contenido, "Exec")), QStringList{programa} + args);
  EXPECT_TRUE(QFileInfo(ruta).isExecutable());
}

TEST_F(AccesoDirecto, AnExistingShortcutKeepsItsOtherEntries) {
  ASSERT_TRUE(QDir(casa.path()).mkdir("Desktop"));
  QFile viejo(casa.filePath("Desktop/Vevez Adazir.desktop"));
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write(
      "[Desktop Entry]\nType=Application\nName=Mi nombre\nExec=/viejo\nIcon=/viejo.png\n"
      "Comment=Puesto por el usuario\n\n[Desktop Action Otra]\nExec=/otra\n");
  viejo.close();
  ASSERT_TRUE(shell::CrearAccesoDirecto("Vevez Adazir", "/nuevo/asistente", {}, "/nuevo.png"));
  // Only Exec and Icon are replaced, in place; the user's Name, the Comment and the other section
  // stay as they were.
  EXPECT_EQ(Leer(viejo.fileName()),
            "[Desktop Entry]\nType=Application\nName=Mi nombre\nExec=/nuevo/asistente\n"
            "Icon=/nuevo.png\nComment=Puesto por el usuario\n\n[Desktop Action Otra]\n"
            "Exec=/otra\n");
}

TEST_F(AccesoDirecto, TheDesktopFolderNamedByTheUserDirsFileIsUsed) {
  ASSERT_TRUE(QDir(casa.path()).mkpath("config"));
  ASSERT_TRUE(QDir(casa.path()).mkdir("Escritorio"));
  QFile dirs(casa.filePath("config/user-dirs.dirs"));
  ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
  // $HOME in the value is expanded to the redirected home, so the launcher lands in Escritorio.
  dirs.write("XDG_DESKTOP_DIR=\"$HOME/Escritorio\"\n");
  dirs.close();
  ASSERT_TRUE(shell::CrearAccesoDirecto("Vevez Adazir", "/bin/asistente", {}, {}));
  EXPECT_TRUE(QFileInfo::exists(casa.filePath("Escritorio/Vevez Adazir.desktop")));
}

TEST_F(AccesoDirecto, WithoutADesktopFolderItSaysSoAndWritesNothing) {
  QString error;
  EXPECT_FALSE(shell::CrearAccesoDirecto("Vevez Adazir", "/bin/asistente", {}, {}, &error));
  EXPECT_TRUE(error.contains("no existe la carpeta del escritorio")) << error.toStdString();
  EXPECT_TRUE(QDir(casa.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(AccesoDirecto, ANameWithASlashStaysInsideTheDesktopFolder) {
  ASSERT_TRUE(QDir(casa.path()).mkdir("Desktop"));
  ASSERT_TRUE(shell::CrearAccesoDirecto("../fuera", "/bin/asistente", {}, {}));
  // The slash becomes a dash, so the name cannot climb out of the desktop folder.
  EXPECT_TRUE(QFileInfo::exists(casa.filePath("Desktop/..-fuera.desktop")));
  EXPECT_FALSE(QFileInfo::exists(casa.filePath("fuera.desktop")));
}

}  // namespace

#include "shell_test.moc"
