/*
 * Turns numeric text into values as the runtime reads it. LeerNumeroRegional rewrites what a user
 * typed in the workstation's regional form as plain ASCII, with '.' for the point and 'E' for the
 * exponent. ADouble and EscalarMoneda turn that text into a double or into a 64-bit count of
 * ten-thousandths. Where overflow or rounding must be judged digit by digit, descomponer splits
 * the text into digits and a power of ten. Values too large raise err::Desbordamiento.
 */
#include "platform/vb/Numeros.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "platform/vb/Error.h"
#include "platform/vb/Regional.h"

namespace vb::detalle {
namespace {

bool esDigito(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

// Letters a to f count 10 to 15 in either case, and any value not below base is refused: '8' in
// base 8 gives -1, 'F' in base 16 gives 15.
int ValorDigito(QChar c, int base) {
  int v = -1;
  if (esDigito(c))
    v = c.unicode() - u'0';
  else if (c >= u'a' && c <= u'f')
    v = c.unicode() - u'a' + 10;
  else if (c >= u'A' && c <= u'F')
    v = c.unicode() - u'A' + 10;
  return v < base ? v : -1;
}

namespace {

// Digits and decimal exponent of a NumeroAscii: the value is (negativo ? -1 : 1) * digitos *
// 10^exp.
struct Descompuesto {
  bool negativo = false;
  std::string digitos;  // no leading zeros; empty for zero
  long exp = 0;
};

// Leading zeros are dropped and trailing ones kept, and each digit after the point lowers exp by
// one. "-12.50E3" gives negativo, digitos "1250" and exp -2 + 3 = 1, that is -12500; "0.05" gives
// "5" with exp -2.
Descompuesto descomponer(const NumeroAscii& n) {
  Descompuesto d;
  std::size_t i = 0;
  if (i < n.size() && (n[i] == '-' || n[i] == '+')) d.negativo = n[i++] == '-';
  for (; i < n.size() && n[i] != 'E' && n[i] != 'e'; ++i) {
    if (n[i] == '.') continue;
    if (n[i] >= '0' && n[i] <= '9') {
      if (!(d.digitos.empty() && n[i] == '0')) d.digitos += n[i];
      if (n.find('.') != std::string::npos && i > n.find('.')) --d.exp;
    }
  }
  if (i < n.size()) {
    // The exponent as written may not fit a long ("1E99999999999999999999"); far beyond any
    // double or money value it is held at a bound that still says which side it lies on, and the
    // sums below cannot overflow.
    constexpr long kTopeExp = 1'000'000'000;
    const char* inicio = n.data() + i + 1;
    const char* const fin = n.data() + n.size();
    const bool negativo = inicio < fin && *inicio == '-';
    if (inicio < fin && (*inicio == '+' || *inicio == '-')) ++inicio;
    long e = 0;
    const auto [ptr, ec] = std::from_chars(inicio, fin, e);
    if (ec == std::errc::result_out_of_range || e > kTopeExp) e = kTopeExp;
    d.exp += negativo ? -e : e;
  }
  return d;
}

}  // namespace

// The digits must already be valid for base, as LeerNumeroRegional checks. Up to 0xFFFF the value
// is read as a 16-bit signed number, and beyond that as a 32-bit one. So "FFFF" gives -1, "10000"
// gives 65536 and "FFFFFFFF" gives -1.
std::int64_t ValorHexOct(const QString& digitos, int base) {
  std::uint64_t v = 0;
  for (QChar c : digitos) {
    v = v * static_cast<unsigned>(base) + static_cast<unsigned>(ValorDigito(c, base));
    if (v > 0xFFFFFFFFu) Raise(err::Desbordamiento);
  }
  if (v <= 0xFFFF) return static_cast<std::int16_t>(static_cast<std::uint16_t>(v));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// A thousands separator counts only after a digit and is dropped. With '.' for thousands and ','
// for decimals, " 1.234,5 " gives "1234.5", and "1D3" gives "1E3". A lone sign or any trailing
// text gives no value.
std::optional<NumeroAscii> LeerNumeroRegional(const QString& texto) {
  const ConfiguracionRegional& r = Regional();
  const QString s = texto.trimmed();
  qsizetype i = 0;
  NumeroAscii n;
  if (s.size() > 2 && s.at(0) == u'&') {
    const QChar p = s.at(1).toUpper();
    const int base = p == u'H' ? 16 : p == u'O' ? 8 : 0;
    if (base == 0) return std::nullopt;
    const QString digitos = s.mid(2);
    for (QChar c : digitos) {
      if (ValorDigito(c, base) < 0) return std::nullopt;
    }
    // The literal comes back as decimal text: "&HFF" gives "255" and "&HFFFF" gives "-1".
    return std::to_string(ValorHexOct(digitos, base));
  }
  if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+')) {
    if (s.at(i) == u'-') n += '-';
    ++i;
  }
  bool hayDigitos = false;
  for (; i < s.size(); ++i) {
    if (esDigito(s.at(i))) {
      n += static_cast<char>(s.at(i).unicode());
      hayDigitos = true;
    } else if (s.at(i) != r.separadorMiles || !hayDigitos) {
      break;
    }
  }
  if (i < s.size() && s.at(i) == r.separadorDecimal) {
    n += '.';
    for (++i; i < s.size() && esDigito(s.at(i)); ++i) {
      n += static_cast<char>(s.at(i).unicode());
      hayDigitos = true;
    }
  }
  if (!hayDigitos) return std::nullopt;
  if (i < s.size() && QStringLiteral("EeDd").contains(s.at(i))) {
    n += 'E';
    ++i;
    if (i < s.size() && (s.at(i) == u'-' || s.at(i) == u'+'))
      n += static_cast<char>(s.at(i++).unicode());
    const qsizetype inicioExp = i;
    for (; i < s.size() && esDigito(s.at(i)); ++i) n += static_cast<char>(s.at(i).unicode());
    if (i == inicioExp) return std::nullopt;
  }
  if (i != s.size()) return std::nullopt;
  return n;
}

// When from_chars reports out of range, the digit count plus the exponent tells which side the
// value lies on. "1E400" has 1 + 400 > 0 and raises; "1E-400" underflows to a zero that keeps its
// sign. Any other parse failure gives 0.
double ADouble(const NumeroAscii& numero) {
  double v = 0;
  const char* inicio = numero.data();
  const char* fin = numero.data() + numero.size();
  const auto [ptr, ec] = std::from_chars(inicio, fin, v);
  if (ec == std::errc::result_out_of_range) {
    const Descompuesto d = descomponer(numero);
    const long magnitud = static_cast<long>(d.digitos.size()) + d.exp;
    if (magnitud > 0) Raise(err::Desbordamiento);
    return d.negativo ? -0.0 : 0.0;
  }
  if (ec != std::errc()) return 0;
  return v;
}

// Exact halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. For -2.5 the floor is -3,
// which is odd, so the result is -2. Infinities and NaN pass through.
double RedondearBanquero(double v) {
  if (!std::isfinite(v)) return v;
  const double piso = std::floor(v);
  const double resto = v - piso;
  if (resto > 0.5) return piso + 1;
  if (resto < 0.5) return piso;
  return std::fmod(piso, 2.0) == 0 ? piso : piso + 1;
}

// Rounds at the fourth decimal, half to even. "1.23455" has exp -5 + 4 = -1, so entero is "12345"
// and resto "5" equals mitad; the odd last digit rounds up, giving 12346.
std::int64_t EscalarMoneda(const NumeroAscii& numero) {
  Descompuesto d = descomponer(numero);
  if (d.digitos.empty()) return 0;
  const long exp = d.exp + 4;  // the value * 10000 is digitos * 10^exp
  std::string entero;
  if (exp >= 0) {
    if (static_cast<long>(d.digitos.size()) + exp > 19) Raise(err::Desbordamiento);
    entero = d.digitos + std::string(static_cast<std::size_t>(exp), '0');
  } else {
    const std::size_t quitar = static_cast<std::size_t>(-exp);
    // Below half the last unit ("1E-99999999999"): the value rounds to zero, with no string of
    // that many zeros built to find it out.
    if (quitar > d.digitos.size()) return 0;
    std::string resto;
    // With nothing above the unit, entero stays empty and an exact half rounds to zero: "0.00005"
    // gives 0, while "0.00007" carries into an inserted '1' and gives 1.
    if (quitar >= d.digitos.size()) {
      resto = std::string(quitar - d.digitos.size(), '0') + d.digitos;
    } else {
      entero = d.digitos.substr(0, d.digitos.size() - quitar);
      resto = d.digitos.substr(d.digitos.size() - quitar);
    }
    const std::string mitad = "5" + std::string(resto.size() - 1, '0');
    const int cmp = resto.compare(mitad);
    const bool impar = !entero.empty() && (entero.back() - '0') % 2 == 1;
    bool subir = cmp > 0 || (cmp == 0 && impar);
    if (subir) {
      int i = static_cast<int>(entero.size()) - 1;
      while (i >= 0 && entero[static_cast<std::size_t>(i)] == '9')
        entero[static_cast<std::size_t>(i--)] = '0';
      if (i < 0)
        entero.insert(entero.begin(), '1');
      else
        ++entero[static_cast<std::size_t>(i)];
    }
    if (entero.empty()) return 0;
    if (entero.size() > 19) Raise(err::Desbordamiento);
  }
  // At most 19 digits here: they fit in 64 unsigned bits.
  std::uint64_t v = 0;
  for (char c : entero) v = v * 10 + static_cast<unsigned>(c - '0');
  // The negative side may reach one more than the int64 maximum. The negation is done in unsigned
  // arithmetic so that this magnitude becomes the int64 minimum.
  const std::uint64_t limite =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (d.negativo ? 1 : 0);
  if (v > limite) Raise(err::Desbordamiento);
  return d.negativo ? static_cast<std::int64_t>(0 - v) : static_cast<std::int64_t>(v);
}

// With no format given, std::to_chars writes the shortest text that reads back to the same double,
// so 0.1 gives "0.1".
NumeroAscii TextoMasCorto(double v) {
  char buf[64];
  const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? NumeroAscii(buf, ptr) : NumeroAscii("0");
}

}  // namespace vb::detalle
