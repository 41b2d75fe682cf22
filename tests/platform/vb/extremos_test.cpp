// Numbers at the edges of what the runtime holds: each comes out as a value or as the runtime's
// error, never as another exception, an allocation without bound or an overflow of the reading.

#include <gtest/gtest.h>

#include <functional>

#include "platform/vb/Formato.h"
#include "platform/vb/Texto.h"
#include "platform/vb/Variant.h"
#include "tests/platform/vb/Apoyo.h"

namespace {

using vb::Variant;

// Turns a UTF-8 literal into a QString, so that non-ASCII patterns and expected results compare as
// the characters written in the source.
QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// Each case wraps its call in a std::function, so the loop can run it inside the try and tell a
// returned string from a raised vb::Error. In an error case the expected string is empty and only
// the number is checked.
TEST(Extremos, ExponentesDesmedidosDanUnValorOElErrorDelRuntime) {
  struct Caso {
    const char* caso;
    std::function<QString()> f;
    const char* esperado;  // the result, or "" when the error below is raised
    long error;
  };
  // Each helper captures only its literal and builds the call lazily, so nothing is parsed or
  // converted until the loop calls f inside the try.
  const auto moneda = [](const char* t) {
    return [t] { return Variant(vb::Moneda{Variant(Q(t)).ToMoneda()}).ToString(); };
  };
  const auto doble = [](const char* t) {
    return [t] { return Variant(Variant(Q(t)).ToDouble()).ToString(); };
  };
  const auto val = [](const char* t) { return [t] { return Variant(vb::Val(Q(t))).ToString(); }; };
  const auto formato = [](double v, const char* p) {
    return [v, p] { return vb::Format(v, Q(p)); };
  };
  // The currency cases show rounding at four decimals with ties to even: 0.00005 is exactly half
  // of 0.0001 and gives 0, while 0.000051 is past the half and gives 0.0001.
  const Caso casos[] = {
      {"CCur de un exponente muy negativo", moneda("1E-99999999999"), "0", 0},
      {"CCur de uno con decimales", moneda("-1.5E-99999999999"), "0", 0},
      {"CCur por debajo de media unidad", moneda("0.0000051"), "0", 0},
      {"CCur en media unidad redondea al par", moneda("0.00005"), "0", 0},
      {"CCur apenas sobre media unidad", moneda("0.000051"), "0.0001", 0},
      {"CCur de un exponente muy positivo", moneda("1E+99999999999"), "", 6},
      {"CCur de un exponente que no cabe en 64 bits", moneda("1E99999999999999999999"), "", 6},
      {"CDbl de un exponente cerca de 2^63", doble("1E9223372036854775807"), "", 6},
      {"CDbl de uno negativo cerca de 2^63", doble("1.5E-9223372036854775808"), "0", 0},
      {"Val de un exponente cerca de 2^63", val("1E9223372036854775807"), "", 6},
      {"Val con decimales y exponente enorme", val("12.5E9223372036854775806"), "", 6},
      {"Val de uno negativo cerca de 2^63", val("1.5E-9223372036854775808"), "0", 0},
      {"Format con más ceros que cifras antes del exponente", formato(1, "0000000000000000E+0"),
       "1000000000000000E-15", 0},
      {"Format con veinte ceros", formato(12.5, "00000000000000000000.0E+00"),
       "12500000000000000000.0E-18", 0},
      {"Format con porcentajes más allá del mayor Double", formato(1e300, "0%%%%%"), "", 6},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    QString r;
    long numero = 0;
    try {
      r = c.f();
    } catch (const vb::Error& e) {
      numero = e.Number();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "excepción ajena al runtime: " << e.what();
      continue;
    }
    // numero stays 0 when nothing was raised, so a case expecting 0 also proves that no error
    // occurred. The result is compared only then, because r is still empty after a throw.
    EXPECT_EQ(numero, c.error);
    if (c.error == 0) {
      EXPECT_EQ(r, Q(c.esperado));
    }
  }
}

}  // namespace
