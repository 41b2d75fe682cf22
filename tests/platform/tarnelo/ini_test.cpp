#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Programa.h"
#include "tests/support/AvisosDiagnostico.h"
#include "tests/support/SinBloqueo.h"

namespace {

class LeerIni : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta.isValid());
    vb::EstablecerCarpetaPrograma(carpeta.path());
    // Written by a Windows editor: Windows-1252, CR LF, upper-case name.
    Escribir("KR420MX.INI",
             "; configuración de la suite\r\n"
             "[PC01|JUANBaseDeDatos]\r\n"
             "Servidor=srv01\r\n"
             "  DbName  =   Ventas Centro   \r\n"
             "Usuario=\r\n"
             ";Servidor=comentado\r\n"
             "UserPassWord=\"  con blancos  \"\r\n"
             "\r\n"
             "[ Estilos ]\r\n"
             "Styles=4\r\n"
             "Empresa=Compa\xF1\xED"
             "a Ca\xF1"
             "ada\r\n"
             "Servidor=de otra seccion\r\n"
             "Styles=segundo\r\n");
  }
  void TearDown() override { vb::EstablecerCarpetaPrograma({}); }

  void Escribir(const QString& nombre, const QByteArray& bytes) {
    QFile f(carpeta.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }

  QTemporaryDir carpeta;
};

TEST_F(LeerIni, FindsKeysIgnoringCaseOfFileSectionAndKey) {
  struct Caso {
    const char* archivo;
    const char* seccion;
    const char* clave;
    QString esperado;
  };
  const std::vector<Caso> casos = {
      {"kr420mx.ini", "PC01|JUANBaseDeDatos", "Servidor", "srv01"},
      {"KR420MX.INI", "pc01|juanbasededatos", "SERVIDOR", "srv01"},
      {"Kr420Mx.Ini", "PC01|JUANBaseDeDatos", "dbname", "Ventas Centro"},
      // A key present with no value is "", not the default.
      {"kr420mx.ini", "PC01|JUANBaseDeDatos", "Usuario", ""},
      {"kr420mx.ini", "PC01|JUANBaseDeDatos", "UserPassWord", "  con blancos  "},
      {"kr420mx.ini", "estilos", "Styles", "4"},
      {"kr420mx.ini", "Estilos", "Empresa", "Compañía Cañada"},
      // Keys belong to their own section only.
      {"kr420mx.ini", "Estilos", "Servidor", "de otra seccion"},
      {"kr420mx.ini", "Estilos", "DbName", "DEF"},
      // Missing section, missing key, missing file, a commented-out key.
      {"kr420mx.ini", "PC02|ANA", "Servidor", "DEF"},
      {"kr420mx.ini", "PC01|JUANBaseDeDatos", "FlatToolbars", "DEF"},
      {"otro.ini", "PC01|JUANBaseDeDatos", "Servidor", "DEF"},
      {"kr420mx.ini", "PC01|JUANBaseDeDatos", ";Servidor", "DEF"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(tarnelo::gIni().LeerIni(c.archivo, c.seccion, c.clave, "DEF"), c.esperado)
        << c.archivo << " [" << c.seccion << "] " << c.clave;
  }
}

TEST_F(LeerIni, AnExactlyNamedFileWinsOverOthersDifferingInCase) {
  Escribir("kr420mx.ini", "[Estilos]\nStyles=exacto\n");
  EXPECT_EQ(tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "Styles", ""), "exacto");
  EXPECT_EQ(tarnelo::gIni().LeerIni("KR420MX.INI", "Estilos", "Styles", ""), "4");
}

TEST_F(LeerIni, AFileNotInTheProgramFolderIsNotFound) {
  // The current folder, for one, is not looked at.
  QTemporaryDir otra;
  vb::EstablecerCarpetaPrograma(otra.path());
  EXPECT_EQ(tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "Styles", "1"), "1");
}

TEST_F(LeerIni, AFolderWrittenWithBackslashesIsUnderstood) {
  ASSERT_TRUE(QDir(carpeta.path()).mkdir("Config"));
  Escribir("Config/Suite.ini", "[A]\nB=c\n");
  EXPECT_EQ(tarnelo::gIni().LeerIni("config\\suite.INI", "a", "b", ""), "");  // folder case counts
  EXPECT_EQ(tarnelo::gIni().LeerIni("Config\\suite.INI", "a", "b", ""), "c");
  EXPECT_EQ(tarnelo::gIni().LeerIni(carpeta.filePath("Config/SUITE.ini"), "a", "b", ""), "c");
}

TEST_F(LeerIni, AFileThatNeverEndsIsNoRegularFileOrIsTooLargeGivesTheDefaultAtOnce) {
  // A link to /dev/zero held the start on the progress sign while the memory grew by gigabytes.
  ASSERT_TRUE(QFile::remove(carpeta.filePath("KR420MX.INI")));
  const QString ruta = carpeta.filePath("kr420mx.ini");
  const QString fifo = carpeta.filePath("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  const std::function<void()> casos[] = {
      [&] { ASSERT_TRUE(QFile::link("/dev/zero", ruta)); },
      [&] { ASSERT_TRUE(sin_bloqueo::CrearFifo(ruta)); },
      [&] { ASSERT_TRUE(QFile::link(fifo, ruta)); },
      // The key is there, but the file is beyond what is read whole.
      [&] {
        Escribir("kr420mx.ini", "[Estilos]\r\nStyles=4\r\n");
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(vb::kTopeLectura + 1));
      },
  };
  sin_bloqueo::TopeMemoria tope;
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(i);
    casos[i]();
    QString valor;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(
        ruta, [&] { valor = tarnelo::gIni().LeerIni("KR420mx.INI", "Estilos", "Styles", "1"); }));
    EXPECT_EQ(valor, "1");
    ASSERT_TRUE(QFile::remove(ruta));
  }
}

TEST_F(LeerIni, WhatIsNoRegularFileGivesTheDefaultAndSaysWhyOnStandardError) {
  // A FIFO or a folder under the name was passed over as no file at all: the defaults held and
  // nothing said why.
  ASSERT_TRUE(QFile::remove(carpeta.filePath("KR420MX.INI")));
  struct Caso {
    const char* nombre;  // what stands there, under a name that matches without regard to case
    bool fifo;
    QString motivo;
  };
  const Caso casos[] = {
      {"kr420mx.ini", true, "es una tubería (FIFO), no un archivo normal"},
      {"KR420MX.INI", true, "es una tubería (FIFO), no un archivo normal"},
      {"kr420mx.ini", false, "es una carpeta, no un archivo normal"},
      {"Kr420Mx.Ini", false, "es una carpeta, no un archivo normal"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.nombre) + " " + c.motivo.toStdString());
    const QString ruta = carpeta.filePath(c.nombre);
    ASSERT_TRUE(c.fifo ? sin_bloqueo::CrearFifo(ruta) : QDir().mkdir(ruta));
    AvisosDiagnostico avisos;
    QString valor;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(
        ruta, [&] { valor = tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "Styles", "1"); }));
    EXPECT_EQ(valor, "1");
    EXPECT_EQ(avisos.Con({ruta, c.motivo}).size(), 1) << avisos.Lineas().join('\n').toStdString();
    ASSERT_TRUE(c.fifo ? QFile::remove(ruta) : QDir().rmdir(ruta));
  }
}

TEST_F(LeerIni, KeysAreFoundAmongMillionsOfCommentsBlankLinesOrOtherKeysWithoutAStringPerLine) {
  // A 15 MB file of ";" lines took 470 MB at every read: a string for each of its lines.
  constexpr qsizetype kRelleno = 5 << 20;  // three times, under the 16 MB read whole
  const QByteArray rellenos[] = {
      QByteArray(";\n").repeated(kRelleno / 2),
      QByteArray("\r\n").repeated(kRelleno / 2),
      QByteArray(" a=1\n").repeated(kRelleno / 5),
  };
  for (const QByteArray& relleno : rellenos) {
    SCOPED_TRACE(relleno.left(4).toStdString());
    Escribir("KR420MX.INI", relleno + "[Estilos]\r\n;Styles=comentado\r\n\r\nStyles=4\r\n" +
                                relleno + "Empresa=Tarnelo\r\n[Otra]\r\n" + relleno);
    sin_bloqueo::TopeMemoria tope(rlim_t{128} << 20);
    EXPECT_EQ(tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "Styles", "DEF"), "4");
    EXPECT_EQ(tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "Empresa", "DEF"), "Tarnelo");
    EXPECT_EQ(tarnelo::gIni().LeerIni("kr420mx.ini", "Estilos", "FlatToolbars", "DEF"), "DEF");
  }
}

}  // namespace
