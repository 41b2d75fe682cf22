/*
 * Checks that vb::Variant converts values the way the runtime does. It covers the type each
 * constructor tags, rendering to text, and the numeric, currency, boolean and date conversions,
 * with their rounding and regional separators. It also checks the error numbers thrown when a
 * conversion cannot be made. Most tests walk a table of cases under SCOPED_TRACE, so a failure
 * names the case that broke. The tests expect 94 from a Null, 13 from text that does not parse and
 * 6 from a value out of range.
 */
#include "platform/vb/Variant.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "platform/vb/Regional.h"
#include "tests/platform/vb/Apoyo.h"

namespace {

using apoyo::errorDe;
using vb::Moneda;
using vb::Variant;
using vb::VarType;

// Builds a date and time from its parts; the time defaults to midnight, which the date renderings
// below treat as "no time".
QDateTime fecha(int a, int m, int d, int h = 0, int n = 0, int s = 0) {
  return QDateTime(QDate(a, m, d), QTime(h, n, s));
}

// vb::Regional() hands out settings shared by the whole process, so a test that changes separators
// would leak into later tests unless they are put back here.
class VariantRegional : public ::testing::Test {
 protected:
  void TearDown() override { vb::Regional() = antes_; }

 private:
  // Copied when the fixture is constructed, before the test body changes anything, so TearDown
  // restores the settings as they stood before the test.
  vb::ConfiguracionRegional antes_ = vb::Regional();
};

TEST(Variant, TipoDeCadaValor) {
  EXPECT_EQ(Variant().Tipo(), VarType::Empty);
  EXPECT_EQ(Variant::Null().Tipo(), VarType::Null);
  EXPECT_EQ(Variant("x").Tipo(), VarType::String);
  EXPECT_EQ(Variant(std::int32_t{1}).Tipo(), VarType::Long);
  EXPECT_EQ(Variant(std::int64_t{1}).Tipo(), VarType::LongLong);
  EXPECT_EQ(Variant(1.0).Tipo(), VarType::Double);
  EXPECT_EQ(Variant(Moneda{1}).Tipo(), VarType::Currency);
  EXPECT_EQ(Variant(fecha(2003, 1, 1)).Tipo(), VarType::Date);
  EXPECT_EQ(Variant(true).Tipo(), VarType::Boolean);
  // Currency counts as a number, but text holding digits does not.
  EXPECT_TRUE(Variant(Moneda{1}).EsNumero());
  EXPECT_FALSE(Variant("1").EsNumero());
}

TEST(Variant, CStrComoElRuntime) {
  struct Caso {
    Variant valor;
    const char* texto;
  };
  // Currency is stored scaled by 10000: Moneda{15000} renders "1.5" and Moneda{1} renders
  // "0.0001". Doubles keep at most 15 significant digits (1/3 gives 0.333333333333333, 0.1+0.2
  // gives "0.3"). They switch to exponent form from 1e15 up and below 0.0001, while the 15-digit
  // 123456789012345 stays plain.
  const Caso casos[] = {
      {Variant(), ""},
      {Variant("tal cual "), "tal cual "},
      {Variant(std::int32_t{-42}), "-42"},
      {Variant(std::int64_t{9007199254740993}), "9007199254740993"},
      {Variant(1.5), "1.5"},
      {Variant(0.1), "0.1"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(1.0 / 3), "0.333333333333333"},
      {Variant(-2.5), "-2.5"},
      {Variant(-0.0), "0"},
      {Variant(1e20), "1E+20"},
      {Variant(1e15), "1E+15"},
      {Variant(123456789012345.0), "123456789012345"},
      {Variant(0.0001), "0.0001"},
      {Variant(0.00001), "1E-05"},
      {Variant(1.5e-7), "1.5E-07"},
      {Variant(Moneda{15000}), "1.5"},
      {Variant(Moneda{-5000}), "-0.5"},
      {Variant(Moneda{20000}), "2"},
      {Variant(Moneda{1}), "0.0001"},
      {Variant(Moneda{0}), "0"},
      {Variant(Moneda{-1}), "-0.0001"},
      {Variant(Moneda{1012300}), "101.23"},
      {Variant(Moneda{std::numeric_limits<std::int64_t>::max()}), "922337203685477.5807"},
      {Variant(Moneda{std::numeric_limits<std::int64_t>::min()}), "-922337203685477.5808"},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(fecha(2003, 12, 25, 9, 5, 7)), "25/12/2003 09:05:07"},
      {Variant(fecha(2003, 12, 25)), "25/12/2003"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(c.valor.ToString(), QString::fromUtf8(c.texto));
  }
}

// Both rendering and parsing follow the regional separators: "1.234,5" reads the dot as thousands
// and gives 1234.5. "0,00005" rounds half to even to zero currency.
TEST_F(VariantRegional, LosNumerosSeEscribenYLeenConElSeparadorDeLaEstacion) {
  vb::Regional().separadorDecimal = u',';
  vb::Regional().separadorMiles = u'.';
  EXPECT_EQ(Variant(12.5).ToString(), QStringLiteral("12,5"));
  EXPECT_EQ(Variant(Moneda{125000}).ToString(), QStringLiteral("12,5"));
  EXPECT_EQ(Variant(Moneda{-10}).ToString(), QStringLiteral("-0,001"));
  EXPECT_DOUBLE_EQ(Variant("12,5").ToDouble(), 12.5);
  EXPECT_DOUBLE_EQ(Variant("1.234,5").ToDouble(), 1234.5);
  EXPECT_EQ(Variant("0,00005").ToMoneda(), Moneda{0});
}

// Dates count days from 1899-12-30, with the time as the fraction: 2003-12-25 at noon is 37980.5.
// For 1899-12-29 at 06:00 the result is -1.25, so the fraction adds time forward even when the day
// count is negative.
TEST(Variant, ConversionesNumericas) {
  EXPECT_DOUBLE_EQ(Variant().ToDouble(), 0);
  EXPECT_DOUBLE_EQ(Variant(" 1,234.5 ").ToDouble(), 1234.5);
  EXPECT_DOUBLE_EQ(Variant("-1e3").ToDouble(), -1000);
  EXPECT_DOUBLE_EQ(Variant("&HFF").ToDouble(), 255);
  EXPECT_DOUBLE_EQ(Variant(true).ToDouble(), -1);
  EXPECT_DOUBLE_EQ(Variant(Moneda{12345}).ToDouble(), 1.2345);
  EXPECT_DOUBLE_EQ(Variant(fecha(2003, 12, 25, 12)).ToDouble(), 37980.5);
  EXPECT_DOUBLE_EQ(Variant(fecha(1899, 12, 29, 6)).ToDouble(), -1.25);

  struct Caso {
    Variant valor;
    std::int32_t largo;
  };
  // Integer conversion rounds halves to even: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
  // Moneda{25001} is 2.5001, just past the half, so it gives 3. True converts to -1.
  const Caso casos[] = {
      {Variant(2.5), 2},
      {Variant(3.5), 4},
      {Variant(-2.5), -2},
      {Variant("3.5"), 4},
      {Variant("  7 "), 7},
      {Variant(Moneda{25000}), 2},
      {Variant(Moneda{35000}), 4},
      {Variant(Moneda{-25000}), -2},
      {Variant(Moneda{25001}), 3},
      {Variant(true), -1},
      {Variant(), 0},
      {Variant(std::int64_t{-5}), -5},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.largo);
    EXPECT_EQ(c.valor.ToLong(), c.largo);
    EXPECT_EQ(c.valor.ToLongLong(), c.largo);
  }
  EXPECT_EQ(Variant(1e18).ToLongLong(), 1000000000000000000);
}

// Text is parsed exactly, so "1.23455" has a 5 after an odd fourth digit and rounds up to 12346,
// while "1.23445" stays at 12344. Negative half values such as "-0.00005" round to 0.
TEST(Variant, MonedaRedondeaAlParEnElCuartoDecimal) {
  struct Caso {
    Variant valor;
    std::int64_t escalado;
  };
  const Caso casos[] = {
      {Variant(2.00005), 20000},
      {Variant(2.00015), 20002},
      {Variant(-2.00015), -20002},
      {Variant(1.23456), 12346},
      {Variant("1.23455"), 12346},
      {Variant("1.23445"), 12344},
      {Variant("-0.00005"), 0},
      {Variant(0.1), 1000},
      {Variant(std::int32_t{-3}), -30000},
      {Variant(std::int64_t{7}), 70000},
      {Variant(true), -10000},
      {Variant("922337203685477.5807"), std::numeric_limits<std::int64_t>::max()},
      {Variant("-922337203685477.5808"), std::numeric_limits<std::int64_t>::min()},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escalado);
    EXPECT_EQ(c.valor.ToMoneda(), Moneda{c.escalado});
  }
  EXPECT_EQ(Moneda::DesdeDouble(0.00015), Moneda{2});
}

TEST(Variant, BooleanosDesdeTextoYNumeros) {
  struct Caso {
    Variant valor;
    bool b;
  };
  // Text matches True/False and VERDADERO/Falso regardless of case and surrounding blanks; any
  // nonzero number is true.
  const Caso casos[] = {
      {Variant("True"), true},
      {Variant(" false "), false},
      {Variant("VERDADERO"), true},
      {Variant("Falso"), false},
      {Variant("0"), false},
      {Variant("-1"), true},
      {Variant(0.0), false},
      {Variant(0.5), true},
      {Variant(Moneda{1}), true},
      {Variant(), false},
      {Variant(std::int32_t{2}), true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.valor.ToString().toStdString());
    EXPECT_EQ(c.valor.ToBool(), c.b);
  }
}

TEST(Variant, FechasDesdeTextoYNumeros) {
  struct Caso {
    const char* texto;
    QDateTime fecha;
  };
  // Dates read day first. Two-digit years 29 and below fall in the 2000s and 30 and above in the
  // 1900s. A time given alone lands on 1899-12-30.
  const Caso casos[] = {
      {"25/12/2003", fecha(2003, 12, 25)},
      {"1/2/2003", fecha(2003, 2, 1)},
      {"25-12-03 10:30", fecha(2003, 12, 25, 10, 30)},
      {"01.02.29", fecha(2029, 2, 1)},
      {"01/02/30", fecha(1930, 2, 1)},
      {" 2003-12-25 10:30:15 ", fecha(2003, 12, 25, 10, 30, 15)},
      {"2003-12-25T10:30:15", fecha(2003, 12, 25, 10, 30, 15)},
      {"10:30", fecha(1899, 12, 30, 10, 30)},
      {"10:30:15 PM", fecha(1899, 12, 30, 22, 30, 15)},
      {"12:00 am", fecha(1899, 12, 30, 0, 0)},
      {"29/02/2024", fecha(2024, 2, 29)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_TRUE(vb::IsDate(Variant(c.texto)));
    EXPECT_EQ(Variant(c.texto).ToDate(), c.fecha);
  }
  // Each of these is rejected: 31 February; "12/25/2003", since 25 cannot be a month when the day
  // comes first; a date with no year; hour 25; 13 with PM; a bare year.
  for (const char* texto :
       {"31/02/2003", "12/25/2003", "25/12", "abc", "", "25/12/2003 25:00", "13:00 PM", "2003"}) {
    SCOPED_TRACE(texto);
    EXPECT_FALSE(vb::IsDate(Variant(texto)));
    EXPECT_EQ(errorDe([&] { Variant(texto).ToDate(); }), 13);
  }
  // IsDate refuses a plain double even though ToDate converts one.
  EXPECT_FALSE(vb::IsDate(Variant(37980.0)));
  EXPECT_TRUE(vb::IsDate(Variant(fecha(2003, 1, 1))));

  EXPECT_EQ(Variant(37980.5).ToDate(), fecha(2003, 12, 25, 12));
  EXPECT_EQ(Variant(-1.25).ToDate(), fecha(1899, 12, 29, 6));
  EXPECT_EQ(Variant().ToDate(), fecha(1899, 12, 30));
  // Round-trips the first and last years the conversion supports, down to the second.
  EXPECT_EQ(vb::DoubleAFecha(vb::FechaADouble(fecha(9999, 12, 31, 23, 59, 59))),
            fecha(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(vb::DoubleAFecha(vb::FechaADouble(fecha(100, 1, 1))), fecha(100, 1, 1));
}

TEST(Variant, ErroresDeConversion) {
  using Conversion = void (*)(const Variant&);
  // Plain function pointers are enough because none of these lambdas captures anything.
  const std::pair<const char*, Conversion> conversiones[] = {
      {"CStr", [](const Variant& v) { v.ToString(); }},
      {"CDbl", [](const Variant& v) { v.ToDouble(); }},
      {"CLng", [](const Variant& v) { v.ToLong(); }},
      {"CLngLng", [](const Variant& v) { v.ToLongLong(); }},
      {"CBool", [](const Variant& v) { v.ToBool(); }},
      {"CCur", [](const Variant& v) { v.ToMoneda(); }},
      {"CDate", [](const Variant& v) { v.ToDate(); }},
  };
  for (const auto& par : conversiones) {
    const std::string nombre = par.first;
    const Conversion convertir = par.second;
    SCOPED_TRACE(nombre);
    EXPECT_EQ(errorDe([&] { convertir(Variant::Null()); }), 94);
    // String conversion is left out for text, since text converts to itself without error.
    if (nombre != "CStr") {
      EXPECT_EQ(errorDe([&] { convertir(Variant("doce")); }), 13);
      EXPECT_EQ(errorDe([&] { convertir(Variant("12a")); }), 13);
    }
  }
  // Empty text is not read as zero by the numeric conversion.
  EXPECT_EQ(errorDe([] { Variant("").ToDouble(); }), 13);

  struct Desborde {
    const char* caso;
    std::function<void()> f;
  };
  // Each case sits just past a conversion's range. 2^63 as a double is one past the largest 64-bit
  // integer, and "922337203685477.5808" is one unit past the largest currency.
  const Desborde desbordes[] = {
      {"CLng 3e9", [] { Variant(3e9).ToLong(); }},
      {"CLng texto", [] { Variant("40000000000").ToLong(); }},
      {"CLng LongLong", [] { Variant(std::int64_t{1} << 40).ToLong(); }},
      {"CLng Moneda", [] { Variant(Moneda{std::int64_t{1} << 50}).ToLong(); }},
      {"CLngLng 1e19", [] { Variant(1e19).ToLongLong(); }},
      {"CLngLng 2^63", [] { Variant(9223372036854775808.0).ToLongLong(); }},
      {"CCur 1e16", [] { Variant(1e16).ToMoneda(); }},
      {"CCur texto", [] { Variant("922337203685477.5808").ToMoneda(); }},
      {"CCur infinito", [] { Moneda::DesdeDouble(std::numeric_limits<double>::infinity()); }},
      {"CDbl 1e400", [] { Variant("1e400").ToDouble(); }},
      {"CDate 1e7", [] { Variant(1e7).ToDate(); }},
      {"CDate -1e6", [] { Variant(-1e6).ToDate(); }},
  };
  for (const Desborde& d : desbordes) {
    SCOPED_TRACE(d.caso);
    EXPECT_EQ(errorDe(d.f), 6);
  }
}

}  // namespace
