/*
 * Checks the conversion between text and the 1252 code page, and the line files built on it. A
 * character the page lacks is written as '?', every byte survives a round trip, lines are written
 * with CRLF in create or append mode, and lines are read whatever their line ending. It also
 * checks the error numbers raised when writing fails and that LeerLineas gives no result for an
 * unreadable path.
 */
#include "platform/vb/Archivo1252.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "tests/platform/vb/Apoyo.h"

namespace {

using apoyo::errorDe;

// Returns an empty array when the file cannot be opened, so a missing file compares equal to an
// empty one.
QByteArray leerBytes(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes raw, so the reading tests control every line ending exactly.
void escribirBytes(const QString& ruta, const QByteArray& bytes) {
  QFile f(ruta);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}

TEST(Codigo1252, LosCaracteresDelSistemaTienenSuByte) {
  EXPECT_EQ(vb::A1252(QStringLiteral("ñáÓ€é")), QByteArray("\xF1\xE1\xD3\x80\xE9"));
  EXPECT_EQ(vb::A1252(QStringLiteral("“x” – …")), QByteArray("\x93x\x94 \x96 \x85"));
  EXPECT_EQ(vb::De1252(QByteArray("\xF1\xE1\xD3\x80")), QStringLiteral("ñáÓ€"));
}

// One unrepresentable character becomes one '?' byte, and the bytes around it are kept.
TEST(Codigo1252, LoQueFaltaEnLaPaginaSeEscribeComoInterrogacion) {
  EXPECT_EQ(vb::A1252(QStringLiteral("a中b")), QByteArray("a?b"));
  // The emoji takes two UTF-16 units but still becomes a single '?'.
  EXPECT_EQ(vb::A1252(QString::fromUtf8("x\U0001F600y")), QByteArray("x?y"))
      << "a character beyond the basic plane is one character";
  // U+0080 is a control character that Latin-1 has at 0x80; in this code page 0x80 is the euro.
  EXPECT_EQ(vb::A1252(QString(QChar(0x80))), QByteArray("?"));
}

// All 256 bytes decode to 256 characters and encode back to the same bytes, so no byte is lost or
// merged.
TEST(Codigo1252, CadaByteVaYVuelveIgual) {
  QByteArray todos;
  for (int b = 0; b < 256; ++b) todos.append(static_cast<char>(b));
  const QString texto = vb::De1252(todos);
  EXPECT_EQ(texto.size(), 256);
  EXPECT_EQ(vb::A1252(texto), todos);
}

class ArchivoLineas : public ::testing::Test {
 protected:
  QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

 private:
  QTemporaryDir dir_;
};

TEST_F(ArchivoLineas, IdaYVueltaDeLosCaracteresDelSistema) {
  const QString r = ruta(QStringLiteral("BASES.TXT"));
  const QStringList lineas = {QStringLiteral("Año ñandú"), QStringLiteral("ÓRDEN á"),
                              QStringLiteral("€ 12"), QString(), QStringLiteral("中 x")};
  vb::EscribirLineas(r, lineas, vb::Modo::Crear);
  // Every line ends in CRLF, including the last one. The empty line becomes a bare CRLF, and the
  // character the page lacks is stored as '?'.
  EXPECT_EQ(leerBytes(r), QByteArray("A\xF1o \xF1"
                                     "and\xFA\r\n\xD3RDEN \xE1\r\n\x80 12\r\n\r\n? x\r\n"));
  const auto leidas = vb::LeerLineas(r);
  ASSERT_TRUE(leidas);
  // The '?' comes back as '?', so the lost character cannot be recovered by reading.
  EXPECT_EQ(*leidas, (QStringList{QStringLiteral("Año ñandú"), QStringLiteral("ÓRDEN á"),
                                  QStringLiteral("€ 12"), QString(), QStringLiteral("? x")}));
}

// Anexar creates a missing file and then appends to it, while Crear truncates the file first.
TEST_F(ArchivoLineas, CrearReemplazaYAnexarAgregaOCrea) {
  const QString r = ruta(QStringLiteral("QVERR.LOG"));
  vb::EscribirLineas(r, {QStringLiteral("uno")}, vb::Modo::Anexar);
  vb::EscribirLineas(r, {QStringLiteral("dos"), QStringLiteral("tres")}, vb::Modo::Anexar);
  EXPECT_EQ(leerBytes(r), QByteArray("uno\r\ndos\r\ntres\r\n"));
  vb::EscribirLineas(r, {QStringLiteral("cuatro")}, vb::Modo::Crear);
  EXPECT_EQ(leerBytes(r), QByteArray("cuatro\r\n"));
  // Crear with no lines leaves an empty file of zero bytes.
  vb::EscribirLineas(r, {}, vb::Modo::Crear);
  EXPECT_EQ(leerBytes(r), QByteArray());
}

// CRLF, LF and a lone CR all end a line. A missing final line ending still gives the last line,
// and a final line ending adds no empty line. Tabs and trailing spaces are kept.
TEST_F(ArchivoLineas, LeerAceptaCualquierFinDeLinea) {
  struct Caso {
    QByteArray bytes;
    QStringList lineas;
  };
  const Caso casos[] = {
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\rb\r\n", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n", {""}},
      {"", {}},
      {"x\ty \r\n", {"x\ty "}},
  };
  // The same file is rewritten for every case, so each case reads only its own bytes.
  const QString r = ruta(QStringLiteral("x.txt"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.bytes.toStdString());
    escribirBytes(r, c.bytes);
    const auto leidas = vb::LeerLineas(r);
    ASSERT_TRUE(leidas);
    EXPECT_EQ(*leidas, c.lineas);
  }
}

// An unreadable path gives an empty optional rather than an empty list. This covers a missing
// file, the directory itself, and an empty path.
TEST_F(ArchivoLineas, LoQueNoSePuedeLeerNoDaLineas) {
  EXPECT_FALSE(vb::LeerLineas(ruta(QStringLiteral("no_existe.txt"))));
  EXPECT_FALSE(vb::LeerLineas(ruta(QString())));
  EXPECT_FALSE(vb::LeerLineas(QString()));
}

// errorDe returns the vb::Error number raised, or 0 when none is raised.
TEST_F(ArchivoLineas, FallosAlEscribir) {
  const QStringList una = {QStringLiteral("x")};
  // Appending to a file in a folder that does not exist raises error 76.
  EXPECT_EQ(errorDe([&] {
              vb::EscribirLineas(ruta(QStringLiteral("falta/QVERR.LOG")), una, vb::Modo::Anexar);
            }),
            76);
  // A path that is the directory itself raises error 75.
  EXPECT_EQ(errorDe([&] { vb::EscribirLineas(ruta(QString()), una, vb::Modo::Crear); }), 75)
      << "the folder itself is no file";
  EXPECT_EQ(errorDe([&] { vb::EscribirLineas(QString(), una, vb::Modo::Crear); }), 75);
  // vb::Err() keeps the number of the last error raised after it has been caught.
  EXPECT_EQ(vb::Err().Number, 75);
}

}  // namespace
