// The fast UTF-8 path against Qt's decoder: every length where its ASCII runs and windows change
// shape, with a character of each width at every position.

#include "platform/vb/Utf8.h"

#include <gtest/gtest.h>

#include <QString>
#include <optional>
#include <vector>

#include "tests/platform/vb/Apoyo.h"

namespace {

// The decoded text, or nullopt when the fast path hands the bytes to Qt's decoder.
std::optional<QString> Decodificar(const QByteArray& bytes) {
  // Guard units on both sides: nothing may be written outside the room of one unit per byte.
  constexpr char16_t kGuarda = 0xFFFF;
  std::vector<char16_t> destino(static_cast<std::size_t>(bytes.size()) + 32, kGuarda);
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
  char16_t* const inicio = destino.data() + 16;
  const char16_t* fin = vb::DecodificarUtf8(p, p + bytes.size(), inicio);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(destino[i], kGuarda) << "written before";
  for (std::size_t i = 16 + static_cast<std::size_t>(bytes.size()); i < destino.size(); ++i)
    EXPECT_EQ(destino[i], kGuarda) << "written past the room";
  if (!fin) return std::nullopt;
  return QString(reinterpret_cast<const QChar*>(inicio), fin - inicio);
}

TEST(Utf8, CadaLargoConUnCaracterMultibyteEnCadaPosicion) {
  const QString anchos[] = {QStringLiteral("é"), QStringLiteral("€"), QString::fromUcs4(U"😀", 1)};
  for (int largo = 1; largo <= 40; ++largo) {
    QString ascii;
    for (int i = 0; i < largo; ++i) ascii += QChar(u'a' + i % 26);
    {
      SCOPED_TRACE(largo);
      EXPECT_EQ(Decodificar(ascii.toUtf8()), ascii);
    }
    for (const QString& ancho : anchos) {
      for (int pos = 0; pos < largo; ++pos) {
        // The character in place of the ASCII letter at `pos`.
        const QString texto = ascii.left(pos) + ancho + ascii.mid(pos + 1);
        SCOPED_TRACE(testing::Message() << "largo " << largo << ", ancho " << ancho.toUtf8().size()
                                        << ", posición " << pos);
        EXPECT_EQ(Decodificar(texto.toUtf8()), texto);
      }
    }
  }
}

TEST(Utf8, LoQueElCaminoRapidoNoLeeQuedaParaQt) {
  const QByteArray casos[] = {
      QByteArray("\xEF\xBB\xBF"
                 "abc"),                   // byte-order mark
      QByteArray("abcdefghijklmnop\xC3"),  // cut short
      QByteArray("ab\xC0\xAF"
                 "cd"),              // overlong
      QByteArray("ab\xED\xA0\x80"),  // a surrogate
      QByteArray("\xF4\x90\x80\x80"
                 "abcdefgh"),  // beyond U+10FFFF
      QByteArray("abc\x80"
                 "defghijklmnopqrstu"),  // a lone continuation byte
  };
  for (const QByteArray& b : casos) EXPECT_EQ(Decodificar(b), std::nullopt) << b.toHex().data();
}

}  // namespace
