/*
 * Checks vb::Format against date patterns, number patterns and Variants of each type, with Spanish
 * day and month names in the expected output. The separators come from one shared configuration,
 * vb::Regional(), which some tests change. ConRegional copies it when the fixture is built and
 * writes the copy back in TearDown, so a changed separator does not reach later tests. Dates and
 * numbers use the same fixture under two names. Now is checked against the system clock without
 * the fixture.
 */
#include "platform/vb/Formato.h"

#include <gtest/gtest.h>

#include "platform/vb/Regional.h"
#include "tests/platform/vb/Apoyo.h"

namespace {

// Restores the workstation's settings a test changed.
class ConRegional : public ::testing::Test {
 protected:
  // TearDown runs even after a failed expectation or assertion, so the settings are restored
  // whether or not the test passed.
  void TearDown() override { vb::Regional() = antes_; }
  void usarComa() {
    vb::Regional().separadorDecimal = u',';
    vb::Regional().separadorMiles = u'.';
  }

 private:
  // Copied when the fixture object is constructed, before the test body runs, so it holds the
  // settings as they were before any change.
  vb::ConfiguracionRegional antes_ = vb::Regional();
};

using FormatoFechas = ConRegional;
using FormatoNumeros = ConRegional;

// The minute and second are single digits, so padded patterns (hh:mm:ss) and unpadded ones (h:n:s)
// give different output from it.
const QDateTime kNavidad(QDate(2003, 12, 25), QTime(9, 5, 7));  // a Thursday

TEST_F(FormatoFechas, PatronesDeFechaYHora) {
  struct Caso {
    QDateTime fecha;
    const char* patron;
    const char* esperado;
  };
  // 21:30 exercises the 12-hour forms (09:30 PM, 9:30 pm, 09:30 P), and 29 February exists only in
  // a leap year.
  const QDateTime noche(QDate(2024, 2, 29), QTime(21, 30, 0));
  // Worked example for "y q w": 25 December 2003 is day 359 of the year and falls in quarter 4,
  // and the Thursday reads as 5. At midnight "General Date" drops the time. On 30 December 1899,
  // the date whose serial number is zero, it drops the date instead.
  const Caso casos[] = {
      {kNavidad, "mm-dd-yyyy", "12-25-2003"},
      {kNavidad, "hh:mm:ss", "09:05:07"},
      {kNavidad, "dd/mm/yy hh:mm", "25/12/03 09:05"},
      {kNavidad, "dd/mm/yy", "25/12/03"},
      {kNavidad, "hh:mm", "09:05"},
      {kNavidad, "DD/MM/YYYY", "25/12/2003"},
      {kNavidad, "HH:MM:SS", "09:05:07"},
      {kNavidad, "yyyymmdd", "20031225"},
      {kNavidad, "d/m/yyyy h:n:s", "25/12/2003 9:5:7"},
      {kNavidad, "dd \"de\" mmmm", "25 de diciembre"},
      {kNavidad, "ddd dddd mmm", "jue jueves dic"},
      {kNavidad, "\\d\\d dd", "dd 25"},
      {kNavidad, "y q w", "359 4 5"},
      {kNavidad, "Short Date", "25/12/2003"},
      {kNavidad, "Long Date", "jueves, 25 de diciembre de 2003"},
      {kNavidad, "Medium Date", "25-dic-03"},
      {kNavidad, "General Date", "25/12/2003 09:05:07"},
      {kNavidad, "Long Time", "09:05:07"},
      {kNavidad, "Short Time", "09:05"},
      {kNavidad, "Medium Time", "09:05 AM"},
      {noche, "Medium Time", "09:30 PM"},
      {noche, "h:nn am/pm", "9:30 pm"},
      {noche, "hh:mm A/P", "09:30 P"},
      {noche, "dd/mm/yyyy hh:mm", "29/02/2024 21:30"},
      {QDateTime(QDate(2003, 12, 25), QTime(0, 0)), "General Date", "25/12/2003"},
      {QDateTime(QDate(1899, 12, 30), QTime(10, 0)), "General Date", "10:00:00"},
      {QDateTime(QDate(2003, 1, 5), QTime(0, 0, 0)), "hh:mm AM/PM", "12:00 AM"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.patron);
    EXPECT_EQ(vb::Format(c.fecha, QString::fromUtf8(c.patron)), QString::fromUtf8(c.esperado));
  }
}

// Inside a pattern, "/" stands for the workstation's date separator, so setting it to "-" changes
// the output. Escaped as \/ it stays a literal slash.
TEST_F(FormatoFechas, LaBarraEsElSeparadorDeFechaDeLaEstacion) {
  vb::Regional().separadorFecha = u'-';
  EXPECT_EQ(vb::Format(kNavidad, QStringLiteral("DD/MM/YYYY")), QStringLiteral("25-12-2003"));
  EXPECT_EQ(vb::Format(kNavidad, QStringLiteral("dd\\/mm")), QStringLiteral("25/12"));
}

// 2.5 gives 3 and -2.5 gives -3, so Format rounds halves away from zero, unlike CInt. 1.005 must
// give 1.01 even though the double nearest 1.005 lies slightly below it. A comma before the
// decimal point divides by a thousand: 12345 with "0," gives 12. -0.001 shown as 0.00 carries no
// sign. With "0;;" the empty negative section falls back to the first section, which keeps the
// minus sign.
TEST_F(FormatoNumeros, PatronesDeNumeros) {
  struct Caso {
    double valor;
    const char* patron;
    const char* esperado;
  };
  const Caso casos[] = {
      {7, "########0.00", "7.00"},
      {1234567.891, "########0.00", "1234567.89"},
      {12345678901.5, "########0.00", "12345678901.50"},
      {0, "########0.00", "0.00"},
      {3, "########0.0", "3.0"},
      {-0.5, "########0.0", "-0.5"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {5, "00", "05"},
      {7, "000", "007"},
      {1234, "00", "1234"},
      {1234, "00-00", "12-34"},
      {1234567.891, "#,##0.00", "1,234,567.89"},
      {0.5, "#,##0.00", "0.50"},
      {-1234.5, "#,##0.00", "-1,234.50"},
      {999.999, "#,##0.00", "1,000.00"},
      {1.005, "0.00", "1.01"},
      {0.125, "0.00", "0.13"},
      {-0.001, "0.00", "0.00"},
      {5, "#.##", "5."},
      {0.5, "#.##", ".5"},
      {0.5, "0.0#", "0.5"},
      {0.25, "0.0#", "0.25"},
      {12345, "0,", "12"},
      {1234.5, "Fixed", "1234.50"},
      {1234.5, "Standard", "1,234.50"},
      {0.256, "Percent", "25.60%"},
      {12345, "Scientific", "1.23E+04"},
      {0.000123, "Scientific", "1.23E-04"},
      {9.999, "0.00E+00", "1.00E+01"},
      {0, "0.00E+00", "0.00E+00"},
      {1234.5, "General Number", "1234.5"},
      {1234.5, "Currency", "$1,234.50"},
      {-1234.5, "Currency", "($1,234.50)"},
      {-3, "0.00;(0.00);\"cero\"", "(3.00)"},
      {0, "0.00;(0.00);\"cero\"", "cero"},
      {3, "0.00;(0.00);\"cero\"", "3.00"},
      {-3, "0;;", "-3"},
      {42, "\"N° \"0", "N° 42"},
      {2, "Yes/No", "Yes"},
      {0, "True/False", "False"},
      {1e20, "0", "100000000000000000000"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.patron) + " " + std::to_string(c.valor));
    EXPECT_EQ(vb::Format(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.esperado));
  }
}

// The pattern keeps "." and "," as its placeholders whatever the settings. Only the output uses
// the workstation's characters, and so does the empty pattern, which gives 12,5.
TEST_F(FormatoNumeros, LosSeparadoresSonLosDeLaEstacion) {
  usarComa();
  EXPECT_EQ(vb::Format(3.0, QStringLiteral("########0.0")), QStringLiteral("3,0"));
  EXPECT_EQ(vb::Format(1234.5, QStringLiteral("#,##0.00")), QStringLiteral("1.234,50"));
  EXPECT_EQ(vb::Format(12.5, QString()), QStringLiteral("12,5"));
}

// A string that reads as a number or a date is formatted as one, while "abc" comes back unchanged.
// Null and Empty give "". True is -1 as a number and "True" with no pattern. 37980.5 as a date is
// 25/12/2003 at noon, and the reverse case gives 37980.50. Moneda{12345} formats as 1.23, so its
// integer counts ten-thousandths: 1.2345 rounded to two places.
TEST_F(FormatoNumeros, FormatDeUnVariantSegunSuTipo) {
  struct Caso {
    vb::Variant valor;
    const char* patron;
    const char* esperado;
  };
  const Caso casos[] = {
      {vb::Variant("12.5"), "0.00", "12.50"},
      {vb::Variant("abc"), "0.00", "abc"},
      {vb::Variant("25/12/2003"), "yyyymmdd", "20031225"},
      {vb::Variant::Null(), "0.00", ""},
      {vb::Variant(), "", ""},
      {vb::Variant(true), "0", "-1"},
      {vb::Variant(true), "", "True"},
      {vb::Variant(37980.5), "dd/mm/yyyy hh:nn", "25/12/2003 12:00"},
      {vb::Variant(QDateTime(QDate(2003, 12, 25), QTime(12, 0))), "0.00", "37980.50"},
      {vb::Variant(vb::Moneda{12345}), "0.00", "1.23"},
      {vb::Variant(std::int32_t{-7}), "000", "-007"},
      {vb::Variant(std::int64_t{1234567}), "#,##0", "1,234,567"},
      {vb::Variant(0.1), "", "0.1"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.patron);
    EXPECT_EQ(vb::Format(c.valor, QString::fromUtf8(c.patron)), QString::fromUtf8(c.esperado));
  }
}

TEST(Formato, NowDaSegundosEnteros) {
  // The lower bound is one second before the call, truncated to a whole second because Now drops
  // milliseconds. The upper bound is the clock read after the call.
  const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
  const QDateTime ahora = vb::Now();
  EXPECT_EQ(ahora.time().msec(), 0);
  EXPECT_GE(ahora, antes.addMSecs(-antes.time().msec()));
  EXPECT_LE(ahora, QDateTime::currentDateTime());
}

}  // namespace
