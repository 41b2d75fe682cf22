/*
 * Exercises tarnelo::Utilidades through a file-scope instance. It covers reading money and whole
 * numbers in either decimal convention, the reversible Codificar and Decodificar pair, small
 * string helpers, and DialogoError, whose message box GuionPrueba answers with scripted buttons.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Texto.h"
#include "tests/support/GuionPrueba.h"

namespace {

tarnelo::Utilidades util;

TEST(TextoAMoneda, ReadsBothSeparatorsSignsAndBlanks) {
  struct Caso {
    const char* texto;
    std::int64_t escalado;  // value * 10000
  };
  // When two different separators appear, the last one is the decimal point. A separator seen
  // twice groups thousands, and seen once it is decimal. Unreadable text, such as an inner blank
  // or a doubled sign, gives 0 rather than an error.
  const std::vector<Caso> casos = {
      {"1.234,56", 12345600},
      {"1,234.56", 12345600},
      {" -12,5 ", -125000},
      {"+3", 30000},
      {"12-", -120000},
      {"- 7", -70000},
      {"1234.5", 12345000},
      {"1234,5", 12345000},
      {".5", 5000},
      {"5.", 50000},
      {"1.234.567", 12345670000},  // a separator seen twice groups thousands
      {"1,234", 12340},            // seen once it is the decimal point
      {"0,00005", 0},              // beyond four decimals: half to even
      {"0,00015", 2},
      {"0,000051", 1},
      {"-0,00025", -2},
      {"922337203685477,5807", 9223372036854775807},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"12abc", 0},
      {"1 234", 0},
      {"--1", 0},
      {"-1-", 0},
      {",", 0},
      {"1,2.3,4", 0},  // the decimal point twice
      {"$12", 0},
  };
  // Rounding at the fifth decimal: 0,00015 is 1.5 ten-thousandths and goes to the even 2, and
  // 0,00005 is 0.5 and goes to 0.
  for (const Caso& c : casos) {
    EXPECT_EQ(util.TextoAMoneda(c.texto).escalado, c.escalado) << '"' << c.texto << '"';
  }
}

TEST(TextoAMoneda, BeyondTheRangeOfMoneyRaisesOverflow) {
  // One unit past the money range, in whole or in decimals, raises Desbordamiento instead of
  // giving 0 as unreadable text does.
  for (const char* texto : {"922337203685478", "-99999999999999999999", "922337203685477,5808"}) {
    try {
      util.TextoAMoneda(texto);
      ADD_FAILURE() << texto << " did not raise";
    } catch (const vb::Error& e) {
      EXPECT_EQ(e.Number(), vb::err::Desbordamiento) << texto;
    }
  }
}

TEST(TextoAEntero, RoundsHalfToEvenWithinALong) {
  // 1.234,56 is 1234.56 and rounds to 1235. Both ends of the 32-bit range are accepted, and one
  // past the top throws.
  const std::vector<std::pair<const char*, std::int32_t>> casos = {
      {"2,5", 2},
      {"3,5", 4},
      {"-2,5", -2},
      {"-3,5", -4},
      {"2,51", 3},
      {"1.234,56", 1235},
      {"1433", 1433},
      {"", 0},
      {"texto", 0},
      {"-0,4", 0},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const auto& [texto, esperado] : casos)
    EXPECT_EQ(util.TextoAEntero(texto), esperado) << texto;
  EXPECT_THROW(util.TextoAEntero("2147483648"), vb::Error);
}

TEST(Codificar, RoundTripsAwkwardTextIntoFileSafeCharacters) {
  QString todo1252;
  for (int c = 0; c < 256; ++c) todo1252 += vb::Chr(c);
  const std::vector<QString> textos = {
      "",
      "tormilo",
      "LfuoOec",
      "a,b,c",
      "comilla\"doble'simple",
      "línea\r\nnueva\rsola\n",
      "  blancos  ",
      "ñ€",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
      QString(5000, QChar(u'x')) + "fin",
      todo1252,
      QStringLiteral("\U0001F600 fuera del plano básico"),
  };
  // Every encoding, the empty one included, is a tilde followed only by upper-case hexadecimal
  // digits.
  static const QRegularExpression soloHex("^~[0-9A-F]*$");
  for (const QString& t : textos) {
    const QString codificado = util.Codificar(t);
    EXPECT_TRUE(soloHex.match(codificado).hasMatch()) << codificado.left(80).toStdString();
    EXPECT_EQ(util.Decodificar(codificado), t) << t.left(40).toStdString();
  }
  EXPECT_FALSE(util.Codificar("tormilo").contains("tormilo"));
  // Repeated characters do not show as repeated pairs.
  EXPECT_FALSE(util.Codificar("aaaa").contains(util.Codificar("a").repeated(2)));
}

TEST(Codificar, DecodingTextItDidNotProduceGivesTheTextBack) {
  // Plain text that happens to be hexadecimal is a login written by hand, not an encoded one.
  for (const QString& basura :
       {QString("ABC"), QString("zz"), QString("12 4"), QString("FF"), QString("ABCD"),
        QString("7788"), QString("usuario"), QString("ÑÑ"), QString("~ABC"), QString("~abcd"),
        QString("~FF"), util.Codificar("x").mid(1)}) {
    // Each of these comes back unchanged, including hexadecimal-looking text with or without a
    // tilde and a real encoding stripped of its tilde.
    EXPECT_EQ(util.Decodificar(basura), basura) << basura.toStdString();
  }
}

TEST(Utilidades, TextHelpers) {
  EXPECT_EQ(util.RutaConBarra("/opt/suite"), "/opt/suite/");
  EXPECT_EQ(util.RutaConBarra("/opt/suite/"), "/opt/suite/");
  // A trailing backslash is replaced by a slash rather than followed by one; empty text stays
  // empty.
  EXPECT_EQ(util.RutaConBarra("/opt/suite\\"), "/opt/suite/");
  EXPECT_EQ(util.RutaConBarra(""), "");

  const QString conNulos = QString("A") + QChar(0) + "B" + QChar(0xFF) + "C ";
  // Takes one or more strings of characters to remove and removes each wherever it occurs.
  EXPECT_EQ(util.QuitarCaracteres(conNulos, QString(QChar(0)), QString(QChar(0xFF))), "ABC ");
  EXPECT_EQ(util.QuitarCaracteres(conNulos, QString(QChar(0))), "AB\u00FFC ");
  EXPECT_EQ(util.QuitarCaracteres("@server=x;=", "=", "|", ";"), "@serverx");
  EXPECT_EQ(util.QuitarCaracteres("Ÿÿ", "ÿ"), "Ÿ");  // characters, not letters of any case

  EXPECT_EQ(util.Reemplazar("|VENTAS|CLIENTES|", "|", ","), ",VENTAS,CLIENTES,");
  EXPECT_EQ(util.Reemplazar("1234,5", ",", "."), "1234.5");
  // Reemplazar ignores case, so both X and x become T.
  EXPECT_EQ(util.Reemplazar("Select X from x", "x", "T"), "Select T from T");

  EXPECT_EQ(util.ContarPalabras("LEN"), 1);
  EXPECT_EQ(util.ContarPalabras("  LEN  "), 1);
  // Tabs, CR and LF separate words just as blanks do.
  EXPECT_EQ(util.ContarPalabras("SELECT a\tFROM\r\nb"), 4);
  EXPECT_EQ(util.ContarPalabras(""), 0);
  EXPECT_EQ(util.ContarPalabras("   "), 0);

  // Each line break or tab becomes one space, with CR LF counting as one, and the ends are
  // trimmed. The length limit cuts the result; 0 gives empty text and -1 means no limit.
  EXPECT_EQ(util.LimpiarTexto(" Error 1\r\nError 2\tcampo\n", 250), "Error 1 Error 2 campo");
  EXPECT_EQ(util.LimpiarTexto("abcdef", 3), "abc");
  EXPECT_EQ(util.LimpiarTexto("abc", 0), "");
  EXPECT_EQ(util.LimpiarTexto("abc", -1), "abc");

  EXPECT_EQ(util.ValorCampo(vb::Variant::Null()), "");
  EXPECT_EQ(util.ValorCampo(vb::Variant()), "");
  // Null and Empty give empty text; other values become text without trimming.
  EXPECT_EQ(util.ValorCampo(vb::Variant(" texto ")), " texto ");
  EXPECT_EQ(util.ValorCampo(vb::Variant(std::int32_t{12})), "12");

  EXPECT_EQ(util.TextoMostrar(vb::Variant::Null(), 5), "");
  // The optional length cuts the shown text; without it the whole text is kept.
  EXPECT_EQ(util.TextoMostrar(vb::Variant("Definición"), 5), "Defin");
  EXPECT_EQ(util.TextoMostrar(vb::Variant("Definición")), "Definición");
}

TEST(DialogoError, ShowsRoutineNumberAndDescriptionAndReturnsTheAnswer) {
  ui::EstablecerTituloAplicacion("Asistente");
  GuionPrueba guion;
  // The message joins the number, the routine, the description and an Origen line. With no routine
  // or source those parts are left out, as the second expectation shows.
  guion
      ->EsperarMsgBox(
          "Se produjo el error 3704 en la rutina AbrirRecordset.\n"
          "Operación no permitida si el objeto está cerrado.\nOrigen: ADODB.Recordset",
          ui::vbAbortRetryIgnore + ui::vbCritical, "Asistente", ui::vbRetry)
      .EsperarMsgBox("Se produjo el error 5.\nArgumento no válido.", ui::vbOKOnly + ui::vbCritical,
                     "Asistente", ui::vbOK);

  vb::ErrObject err;
  err.Number = 3704;
  err.Description = "Operación no permitida si el objeto está cerrado.";
  err.Source = "ADODB.Recordset";
  EXPECT_EQ(
      tarnelo::gUtil().DialogoError(err, ui::vbAbortRetryIgnore + ui::vbCritical, "AbrirRecordset"),
      ui::vbRetry);
  const vb::Error e(5, "Argumento no válido.", "");
  EXPECT_EQ(tarnelo::gUtil().DialogoError(e, ui::vbOKOnly + ui::vbCritical), ui::vbOK);

  // No error: nothing to show.
  err.Clear();
  // A cleared error has number 0; no box is shown and 0 is returned.
  EXPECT_EQ(tarnelo::gUtil().DialogoError(err), 0);
  ui::EstablecerTituloAplicacion({});
}

TEST(DialogoError, WithoutButtonsItOffersAbortRetryIgnore) {
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene("error 11 en la rutina EditKeyCode", 18, ui::TituloAplicacion(),
                                  ui::vbIgnore);
  EXPECT_EQ(
      tarnelo::gUtil().DialogoError(vb::Error(11, "División por cero", "x"), 18, "EditKeyCode"),
      ui::vbIgnore);
  vb::ErrObject err;
  err.Number = 11;
  // With no description the message still ends in a line break. Called with the error alone, the
  // box comes with style 18, as in the explicit call above.
  guion->EsperarMsgBox("Se produjo el error 11.\n", 18, ui::TituloAplicacion(), ui::vbAbort);
  EXPECT_EQ(tarnelo::gUtil().DialogoError(err), ui::vbAbort);
}

}  // namespace
