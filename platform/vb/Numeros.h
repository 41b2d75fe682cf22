#pragma once
// Number reading and rounding shared by the text functions, the conversions and Format. Internal
// to the runtime: callers use Val, CInt, CLng, Variant and Format.

#include <QString>
#include <cstdint>
#include <optional>
#include <string>

namespace vb::detalle {

// A number as plain ASCII decimal text: optional "-", digits, optional "." and digits, optional
// "E" exponent ("-12.5E+3"). Independent of the C library's locale.
using NumeroAscii = std::string;

// Text read as CDbl and IsNumeric read it: blanks around it, a sign, digits with the workstation's
// thousands separator, its decimal separator, an exponent with "E" or "D", or "&H"/"&O".
std::optional<NumeroAscii> LeerNumeroRegional(const QString& texto);

// The value of a digit in base 8, 10 or 16; -1 when it is none.
int ValorDigito(QChar c, int base);

// The value of "&H..." or "&O..." digits (without the prefix), as the runtime types them: up to
// 16 bits is an Integer and up to 32 bits a Long, so &HFFFF is -1. Raises 6 beyond 32 bits.
std::int64_t ValorHexOct(const QString& digitos, int base);

// The double of a NumeroAscii; raises 6 when it does not fit, 0 when it is too small.
double ADouble(const NumeroAscii& numero);

// Half to even, the rounding of every conversion to an integer type.
double RedondearBanquero(double v);

// Money from decimal text: value * 10000, half to even at the fourth decimal; raises 6 on overflow.
std::int64_t EscalarMoneda(const NumeroAscii& numero);

// The shortest text that reads back as the same double ("0.1", "1e+20").
NumeroAscii TextoMasCorto(double v);

}  // namespace vb::detalle
