/*
 * Tests the runtime's text functions: trimming, comparison and search without regard to case,
 * Replace, case changes, slicing, Chr and Asc through a code page, Val, rounding conversions, Like
 * and IsNumeric. Positions are 1-based and 0 means not found, as the expected values show. A bad
 * argument is checked by the error number that errorDe reports for the call. Val ignores the
 * regional settings while IsNumeric follows them. Tests that change vb::Regional() save a copy and
 * write it back at the end, since every test shares it.
 */
#include "platform/vb/Texto.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/vb/Regional.h"
#include "tests/platform/vb/Apoyo.h"

namespace {

using vb::Comparar;

using apoyo::errorDe;

// Only the space character is removed. Tabs, newlines and the no-break space U+00A0 stay, and a
// string of spaces becomes empty.
TEST(Texto, TrimQuitaSoloBlancos) {
  struct Caso {
    QString entrada, trim, ltrim, rtrim;
  };
  const Caso casos[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\ta\t", "\ta\t", "\ta\t", "\ta\t"},
      {" \tx\n ", "\tx\n", "\tx\n ", " \tx\n"},
      {"   ", "", "", ""},
      {"", "", "", ""},
      {QString::fromUtf8("\u00a0x "), QString::fromUtf8("\u00a0x"), QString::fromUtf8("\u00a0x "),
       QString::fromUtf8("\u00a0x")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada.toStdString());
    EXPECT_EQ(vb::Trim(c.entrada), c.trim);
    EXPECT_EQ(vb::LTrim(c.entrada), c.ltrim);
    EXPECT_EQ(vb::RTrim(c.entrada), c.rtrim);
  }
}

// Text comparison folds case beyond ASCII (é/É, ñ/Ñ) but keeps an accented letter distinct from
// the plain one. In binary mode code units are compared: "Numérico" against "NUMÉRICO" first
// differs at u (0x75) against U (0x55), so StrComp returns 1.
TEST(Texto, LasComparacionesDeTextoIgnoranMayusculasMasAllaDeAscii) {
  EXPECT_TRUE(vb::Iguales(QStringLiteral("Numérico"), QStringLiteral("NUMÉRICO")));
  EXPECT_TRUE(vb::Iguales(QStringLiteral("año"), QStringLiteral("AÑO")));
  EXPECT_FALSE(vb::Iguales(QStringLiteral("Numerico"), QStringLiteral("Numérico")))
      << "accents are letters, not case";
  EXPECT_EQ(vb::StrComp(QStringLiteral("Numérico"), QStringLiteral("NUMÉRICO"), Comparar::Binario),
            1);
  EXPECT_EQ(vb::StrComp(QStringLiteral("abc"), QStringLiteral("ABD")), -1);
  EXPECT_EQ(vb::StrComp(QStringLiteral("b"), QStringLiteral("A")), 1);

  // Worked example: in "Tipo Numérico" the blank is position 5, so the match starts at 6. In
  // binary mode the uppercase search is not found and gives 0.
  EXPECT_EQ(vb::InStr(QStringLiteral("Tipo Numérico"), QStringLiteral("NUMÉRICO")), 6);
  EXPECT_EQ(
      vb::InStr(QStringLiteral("Tipo Numérico"), QStringLiteral("NUMÉRICO"), Comparar::Binario), 0);
  // Start 7 lies beyond the six characters and gives 0. Start 2 skips the first "abc" and finds
  // the second at 4.
  EXPECT_EQ(vb::InStr(7, QStringLiteral("abcabc"), QStringLiteral("ABC")), 0);
  EXPECT_EQ(vb::InStr(2, QStringLiteral("abcabc"), QStringLiteral("ABC")), 4);
  // Folding must keep positions: "ß" stays one character, so what follows it is found in place.
  EXPECT_EQ(vb::InStr(QStringLiteral("Straße X"), QStringLiteral("x")), 8);
  // An empty search in an empty text gives 0, but in "abc" from start 3 it gives 3. A start of 0
  // raises error 5.
  EXPECT_EQ(vb::InStr(QStringLiteral(""), QStringLiteral("")), 0);
  EXPECT_EQ(vb::InStr(3, QStringLiteral("abc"), QStringLiteral("")), 3);
  EXPECT_EQ(errorDe([] { vb::InStr(0, QStringLiteral("a"), QStringLiteral("a")); }), 5);
}

// Matches are taken left to right without overlap, so "aa" in "aaa" is replaced once, leaving
// "ba". An empty search string returns the text unchanged. In text mode "café" also matches
// "CAFÉ".
TEST(Texto, ReplaceCambiaCadaAparicionSinTocarElResto) {
  struct Caso {
    QString texto, buscado, nuevo;
    Comparar c;
    QString esperado;
  };
  const Caso casos[] = {
      {"SELECT * FROM @Admin_T, @ADMIN_U", "@admin_", "", Comparar::Texto, "SELECT * FROM T, U"},
      {"aAaA", "a", "x", Comparar::Binario, "xAxA"},
      {"Café CAFÉ", "café", "té", Comparar::Texto, "té té"},
      {"aaa", "aa", "b", Comparar::Texto, "ba"},
      {"abc", "", "x", Comparar::Texto, "abc"},
      {"a b", " ", "%", Comparar::Texto, "a%b"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto.toStdString());
    EXPECT_EQ(vb::Replace(c.texto, c.buscado, c.nuevo, c.c), c.esperado);
  }
}

TEST(Texto, UCaseYLCaseConservanElLargo) {
  // "ß" stays as it is, because its uppercase form "SS" would make the string one character
  // longer.
  EXPECT_EQ(vb::UCase(QStringLiteral("ñandú straße")), QStringLiteral("ÑANDÚ STRAßE"));
  EXPECT_EQ(vb::LCase(QStringLiteral("ÑANDÚ Ó")), QStringLiteral("ñandú ó"));
  EXPECT_EQ(vb::UCase(QStringLiteral("pc-01|juan")), QStringLiteral("PC-01|JUAN"));
}

// Mid's start is 1-based: Mid("abcdef", 2, 3) is "bcd". A start past the end gives "". A start of
// 0 or a negative count raises error 5.
TEST(Texto, PartesDeUnTexto) {
  EXPECT_EQ(vb::Left(QStringLiteral("abcdef"), 2), "ab");
  EXPECT_EQ(vb::Left(QStringLiteral("ab"), 5), "ab");
  EXPECT_EQ(vb::Right(QStringLiteral("abcdef"), 2), "ef");
  EXPECT_EQ(vb::Mid(QStringLiteral("abcdef"), 2, 3), "bcd");
  EXPECT_EQ(vb::Mid(QStringLiteral("abcdef"), 4), "def");
  EXPECT_EQ(vb::Mid(QStringLiteral("abc"), 9), "");
  EXPECT_EQ(vb::Space(3), "   ");
  EXPECT_EQ(errorDe([] { vb::Mid(QStringLiteral("abc"), 0, 1); }), 5);
  EXPECT_EQ(errorDe([] { vb::Left(QStringLiteral("abc"), -1); }), 5);
  EXPECT_EQ(errorDe([] { vb::Space(-1); }), 5);
}

// Chr and Asc map single bytes through a code page: 128 is "€", 241 "ñ" and 211 "Ó". The loop
// shows that every byte 0 to 255 survives Chr then Asc. A character outside the page, including
// one outside the BMP that takes two UTF-16 units, reads as 63. Codes outside 0 to 255 and an
// empty string raise 5.
TEST(Texto, ChrYAscPasanPorLaPaginaDeCodigos) {
  EXPECT_EQ(vb::Chr(128), QStringLiteral("€"));
  EXPECT_EQ(vb::Chr(241), QStringLiteral("ñ"));
  EXPECT_EQ(vb::Chr(13) + vb::Chr(10), QStringLiteral("\r\n"));
  EXPECT_EQ(vb::Chr(0).size(), 1);
  EXPECT_EQ(vb::Asc(QStringLiteral("€uro")), 128);
  EXPECT_EQ(vb::Asc(QStringLiteral("Ó")), 211);
  EXPECT_EQ(vb::Asc(QStringLiteral("A")), 65);
  EXPECT_EQ(vb::Asc(QStringLiteral("中")), 63) << "a character the code page lacks reads as ?";
  EXPECT_EQ(vb::Asc(QString::fromUtf8("\U0001F600")), 63);
  for (int c = 0; c < 256; ++c) EXPECT_EQ(vb::Asc(vb::Chr(c)), c) << c;
  EXPECT_EQ(errorDe([] { vb::Chr(256); }), 5);
  EXPECT_EQ(errorDe([] { vb::Chr(-1); }), 5);
  EXPECT_EQ(errorDe([] { vb::Asc(QString()); }), 5);
}

// Val reads from the start, skipping blanks, tabs and newlines even between digits ("1\t2\n3" is
// 123). It stops at the first character that cannot continue a number, and always takes "." as the
// decimal point. D works like E, and a bare exponent letter is dropped. &H and &O read hex and
// octal up to the first invalid digit ("&O18" is 1). &HFFFF and &HFFFFFFFF read as -1, while
// &H10000 stays 65536. 1e-400 gives 0, but 1e400 or hex beyond 32 bits raises 6.
TEST(Texto, ValLeeElNumeroDelPrincipio) {
  struct Caso {
    const char* texto;
    double valor;
  };
  const Caso casos[] = {
      {"  12.5abc", 12.5},
      {" 1 2 3", 123},
      {"1\t2\n3", 123},
      {"12,5", 12},
      {"-3.25", -3.25},
      {"- 3", -3},
      {"+7", 7},
      {".5", 0.5},
      {"1.2.3", 1.2},
      {"1e3", 1000},
      {"1D2", 100},
      {"2.5E-1x", 0.25},
      {"1E", 1},
      {"1e+", 1},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"&H1F", 31},
      {"&hff zz", 255},
      {"&HFFFF", -1},
      {"&H10000", 65536},
      {"&HFFFFFFFF", -1},
      {"&O17", 15},
      {"&O18", 1},
      {"&X1", 0},
      {"1e-400", 0},
      {"007", 7},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_DOUBLE_EQ(vb::Val(QString::fromUtf8(c.texto)), c.valor);
  }
  EXPECT_EQ(errorDe([] { vb::Val(QStringLiteral("1e400")); }), 6);
  EXPECT_EQ(errorDe([] { vb::Val(QStringLiteral("&H100000000")); }), 6);
}

TEST(Texto, ValNoDependeDelSeparadorDeLaEstacion) {
  // Saved first and written back at the end, because the separators changed here are read by every
  // later test.
  vb::ConfiguracionRegional antes = vb::Regional();
  vb::Regional().separadorDecimal = u',';
  vb::Regional().separadorMiles = u'.';
  EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("12.5")), 12.5);
  EXPECT_DOUBLE_EQ(vb::Val(QStringLiteral("12,5")), 12);
  vb::Regional() = antes;
}

TEST(Texto, CIntYCLngRedondeanAlParYDesbordanConSeis) {
  struct Caso {
    double v;
    int cint;
  };
  const Caso casos[] = {{2.5, 2},  {3.5, 4},       {-2.5, -2},         {-3.5, -4},
                        {0.5, 0},  {1.5, 2},       {2.4999, 2},        {2.5001, 3},
                        {-0.4, 0}, {32767, 32767}, {-32768.5, -32768}, {32766.5, 32766}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.v);
    EXPECT_EQ(vb::CInt(c.v), c.cint);
    EXPECT_EQ(vb::CLng(c.v), c.cint);
  }
  EXPECT_EQ(vb::CLng(40000), 40000);
  EXPECT_EQ(vb::CLng(2147483647.4), 2147483647);
  for (double v : {40000.0, 32767.5, -32769.0, double{NAN}, double{INFINITY}}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(errorDe([v] { vb::CInt(v); }), 6);
  }
  for (double v : {2147483647.5, -2147483649.0, 1e300, double{NAN}}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(errorDe([v] { vb::CLng(v); }), 6);
  }
}

// "*" matches any run of characters, "?" one character and "#" one digit. "[a-c]" is a range and
// "[!a-c]" its complement. Inside brackets "*" and "-" are literal. Case is ignored, including
// ñ/Ñ, and an unclosed bracket raises 93.
TEST(Texto, LikeConComodinesYSinMayusculas) {
  struct Caso {
    const char* texto;
    const char* patron;
    bool coincide;
  };
  const Caso casos[] = {
      {"ARTICULOS", "*articulos*", true},
      {"select * from v_ma_articulos", "*ARTICULOS*", true},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"a1c", "a#c", true},
      {"abc", "a#c", false},
      {"b", "[a-c]", true},
      {"B", "[a-c]", true},
      {"d", "[a-c]", false},
      {"d", "[!a-c]", true},
      {"*", "[*]", true},
      {"x*y", "x[*]y", true},
      {"xay", "x[*]y", false},
      {"", "*", true},
      {"", "", true},
      {"a", "", false},
      {"aaab", "*a*b", true},
      {"ñandú", "Ñ*Ú", true},
      {"abc", "ab", false},
      {"a-b", "a[-]b", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.texto) + " Like " + c.patron);
    EXPECT_EQ(vb::Like(QString::fromUtf8(c.texto), QString::fromUtf8(c.patron)), c.coincide);
  }
  EXPECT_EQ(errorDe([] { vb::Like(QStringLiteral("a"), QStringLiteral("[a")); }), 93);
}

// Each text is checked twice: first with the saved settings, for which the punto column holds,
// then with "," as decimal and "." as thousands. With the second settings "1,234.5" fails, because
// the "." then comes after the decimal part.
TEST(Texto, IsNumericSigueLaConfiguracionRegional) {
  struct Caso {
    const char* texto;
    bool punto;  // with "." as decimal separator
    bool coma;   // with ","
  };
  const Caso casos[] = {
      // The thousands separator is accepted anywhere in the integer part, as the runtime does.
      {"12.5", true, true},  {"12,5", true, true},     {" 7 ", true, true},
      {"-1e3", true, true},  {"1,234.5", true, false}, {"1.234,5", false, true},
      {"&HFF", true, true},  {"", false, false},       {"abc", false, false},
      {"12a", false, false}, {"1e", false, false},     {".", false, false},
  };
  vb::ConfiguracionRegional antes = vb::Regional();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    // Reset at the start of each case, because the previous case left the comma settings in place.
    vb::Regional() = antes;
    EXPECT_EQ(vb::IsNumeric(QString::fromUtf8(c.texto)), c.punto);
    vb::Regional().separadorDecimal = u',';
    vb::Regional().separadorMiles = u'.';
    EXPECT_EQ(vb::IsNumeric(QString::fromUtf8(c.texto)), c.coma);
  }
  // Restores the settings after the loop, since the last case left the comma ones.
  vb::Regional() = antes;
}

}  // namespace
