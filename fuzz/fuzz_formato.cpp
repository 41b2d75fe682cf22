// Format, Val, CDbl, CCur and the other conversions on any text and any pattern: they end, keep
// to their memory and raise nothing but the runtime's error. CStr of a number read back with CDbl
// (or CCur) gives the same text again.
// Fields: a value, a pattern.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fuzz/Apoyo.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Texto.h"
#include "platform/vb/Variant.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const auto campos = fuzz::Campos(datos, largo, 2);
  const QString texto = fuzz::Texto(campos[0]);
  const QString patron = fuzz::Texto(campos[1]);
  const vb::Variant valor(texto);

  fuzz::Correr([&] { (void)vb::Format(valor, patron); });
  double val = 0;
  fuzz::Correr([&] { val = vb::Val(texto); });
  fuzz::Correr([&] { (void)vb::Format(val, patron); });
  fuzz::Correr([&] { (void)vb::IsNumeric(texto); });
  fuzz::Correr([&] { (void)vb::CInt(val); });
  fuzz::Correr([&] { (void)vb::CLng(val); });
  fuzz::Correr([&] { (void)valor.ToLong(); });
  fuzz::Correr([&] { (void)valor.ToLongLong(); });
  fuzz::Correr([&] { (void)valor.ToBool(); });
  fuzz::Correr([&] { (void)valor.ToDate(); });

  double d = 0;
  // Fifteen digits round the largest doubles up past the largest double: CDbl of their CStr
  // overflows, as the runtime's does.
  if (fuzz::Correr([&] { d = valor.ToDouble(); }) && std::abs(d) < 1e308) {
    QString cstr;
    fuzz::Exigir(fuzz::Correr([&] { cstr = vb::Variant(d).ToString(); }), "CStr de un Double");
    QString otra;
    fuzz::Exigir(fuzz::Correr([&] { otra = vb::Variant(vb::Variant(cstr).ToDouble()).ToString(); }),
                 "CDbl lee lo que CStr escribe", cstr);
    fuzz::Exigir(otra == cstr, "CStr(CDbl(CStr(x))) es CStr(x)",
                 QStringLiteral("«%1» y «%2»").arg(cstr, otra));
  }
  vb::Moneda m;
  if (fuzz::Correr([&] { m = valor.ToMoneda(); })) {
    QString cstr;
    fuzz::Exigir(fuzz::Correr([&] { cstr = vb::Variant(m).ToString(); }), "CStr de un Currency");
    vb::Moneda otra;
    fuzz::Exigir(fuzz::Correr([&] { otra = vb::Variant(cstr).ToMoneda(); }),
                 "CCur lee lo que CStr escribe", cstr);
    fuzz::Exigir(otra == m, "CCur(CStr(x)) es x", cstr);
  }
  return 0;
}
