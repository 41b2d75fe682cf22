/*
 * Implements Variant's conversions, each a std::visit over the held value with one lambda for
 * every kind, plus the mapping between dates and doubles and the reading of dates. Numbers in text
 * are read with detalle::LeerNumeroRegional and dates with LeerFecha; text that does not read
 * raises err::TiposNoCoinciden, and every To conversion raises err::UsoNoValidoDeNull on Null.
 * Money is a scaled integer (value × 10000) written digit by digit. Dates are a day count from
 * 30/12/1899 with the time as a fraction of a day; the date expressions are cached per thread and
 * rebuilt when the date separator changes.
 */
#include "platform/vb/Variant.h"

#include <QRegularExpression>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "platform/vb/Error.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Numeros.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Texto.h"

namespace vb {
namespace {

// Day zero of the date serial numbers.
const QDate kFechaCero(1899, 12, 30);
constexpr double kMsPorDia = 86400000.0;

// Merges the lambdas into one overload set for std::visit.
template <class... F>
struct Visitante : F... {
  using F::operator()...;
};
template <class... F>
Visitante(F...) -> Visitante<F...>;

[[noreturn]] void noEsNumero() {
  Raise(err::TiposNoCoinciden);
}
[[noreturn]] void usoDeNull() {
  Raise(err::UsoNoValidoDeNull);
}

QString ponerSeparadorDecimal(std::string ascii) {
  QString s = QString::fromLatin1(ascii.data(), static_cast<qsizetype>(ascii.size()));
  // The ASCII text holds at most one ".", the decimal point, so only that is changed.
  s.replace(u'.', Regional().separadorDecimal);
  return s;
}

// CStr of a Double: 15 significant digits, as the runtime shows a Double ("0.1" for 0.1 + 0.2 -
// 0.2, "1E+20"), never "-0".
QString textoDeDouble(double v) {
  // The test is also true for -0, so "-0" never appears.
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  // Fifteen significant digits in general form: 1e20 comes out "1e+20", then "1E+20". If to_chars
  // failed, the text would be empty.
  const auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
  std::string s(buf, ec == std::errc() ? fin : buf);
  for (char& c : s) {
    if (c == 'e') c = 'E';
  }
  return ponerSeparadorDecimal(s);
}

QString textoDeMoneda(Moneda m) {
  char16_t texto[kLargoTextoMoneda];
  // EscribirTextoMoneda answers the end of what it wrote, which gives the length.
  return QString(reinterpret_cast<const QChar*>(texto), EscribirTextoMoneda(m, texto) - texto);
}

double dobleDeTexto(const QString& s) {
  const auto n = detalle::LeerNumeroRegional(s);
  if (!n) noEsNumero();
  return detalle::ADouble(*n);
}

// Half to even of a money value to whole units.
std::int64_t enterosDeMoneda(Moneda m) {
  // Division truncates toward zero and the remainder keeps the value's sign. 25000 gives 2 (even,
  // stays), 35000 gives 4, -35000 gives -4.
  std::int64_t q = m.escalado / 10000;
  const std::int64_t r = m.escalado % 10000;
  const std::int64_t absR = r < 0 ? -r : r;
  if (absR > 5000 || (absR == 5000 && q % 2 != 0)) q += r < 0 ? -1 : 1;
  return q;
}

std::int64_t enteroDeDouble(double v, double minimo, double maximo) {
  const double r = detalle::RedondearBanquero(v);
  // The negated test also rejects NaN.
  if (!(r >= minimo && r <= maximo)) Raise(err::Desbordamiento);
  return static_cast<std::int64_t>(r);
}

int anioDeDosCifras(int a) {
  // Two-digit years 00 to 29 are 2000s and 30 to 99 are 1900s.
  return a < 30 ? 2000 + a : 1900 + a;
}

}  // namespace

char16_t* EscribirTextoMoneda(Moneda m, char16_t* destino) {
  const bool negativo = m.escalado < 0;
  // Negating in unsigned arithmetic also handles the most negative value, which has no positive
  // int64.
  const std::uint64_t abs = negativo ? 0 - static_cast<std::uint64_t>(m.escalado)
                                     : static_cast<std::uint64_t>(m.escalado);
  std::uint64_t enteros = abs / 10000;
  std::uint64_t decimales = abs % 10000;
  int cifrasDecimales = 0;
  if (decimales != 0) {
    cifrasDecimales = 4;
    // Trailing zeros of the fraction are dropped: 12.25 is 122500, decimales 2500 becomes 25 with
    // two digits, "12.25".
    for (; decimales % 10 == 0; decimales /= 10) --cifrasDecimales;
  }
  int cifrasEnteras = 1;
  // Zero still has one digit.
  for (std::uint64_t x = enteros; x >= 10; x /= 10) ++cifrasEnteras;
  // Written from the end, each digit where it goes.
  char16_t* const fin = destino + (negativo ? 1 : 0) + cifrasEnteras +
                        (cifrasDecimales > 0 ? cifrasDecimales + 1 : 0);
  char16_t* p = fin;
  if (cifrasDecimales > 0) {
    for (int i = 0; i < cifrasDecimales; ++i, decimales /= 10)
      *--p = static_cast<char16_t>(u'0' + decimales % 10);
    *--p = Regional().separadorDecimal.unicode();
  }
  do {
    *--p = static_cast<char16_t>(u'0' + enteros % 10);
    enteros /= 10;
  } while (enteros != 0);
  if (negativo) *--p = u'-';
  return fin;
}

Moneda Moneda::DesdeDouble(double v) {
  // Infinity and NaN raise overflow before any text is made.
  if (!std::isfinite(v)) Raise(err::Desbordamiento);
  // From the shortest text of the double, so that 2.00005 is a tie as written and not the binary
  // neighbour just below or above it.
  return Moneda{detalle::EscalarMoneda(detalle::TextoMasCorto(v))};
}

VarType Variant::Tipo() const {
  return std::visit(Visitante{
                        [](std::monostate) { return VarType::Empty; },
                        [](NullTag) { return VarType::Null; },
                        [](const QString&) { return VarType::String; },
                        [](std::int32_t) { return VarType::Long; },
                        [](std::int64_t) { return VarType::LongLong; },
                        [](double) { return VarType::Double; },
                        [](Moneda) { return VarType::Currency; },
                        [](const QDateTime&) { return VarType::Date; },
                        [](bool) { return VarType::Boolean; },
                    },
                    v_);
}

bool Variant::EsNumero() const {
  const VarType t = Tipo();
  return t == VarType::Long || t == VarType::LongLong || t == VarType::Double ||
         t == VarType::Currency;
}

QString Variant::ToString() const {
  return std::visit(
      Visitante{
          [](std::monostate) { return QString(); },
          [](NullTag) -> QString { usoDeNull(); },
          [](const QString& s) { return s; },
          [](std::int32_t n) { return QString::number(n); },
          [](std::int64_t n) { return QString::number(n); },
          [](double d) { return textoDeDouble(d); },
          [](Moneda m) { return textoDeMoneda(m); },
          [](const QDateTime& f) { return Format(f, QStringLiteral("General Date")); },
          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
      },
      v_);
}

double Variant::ToDouble() const {
  return std::visit(Visitante{
                        [](std::monostate) { return 0.0; },
                        [](NullTag) -> double { usoDeNull(); },
                        [](const QString& s) { return dobleDeTexto(s); },
                        [](std::int32_t n) { return static_cast<double>(n); },
                        [](std::int64_t n) { return static_cast<double>(n); },
                        [](double d) { return d; },
                        [](Moneda m) { return m.ADouble(); },
                        [](const QDateTime& f) { return FechaADouble(f); },
                        [](bool b) { return b ? -1.0 : 0.0; },
                    },
                    v_);
}

std::int64_t Variant::ToLongLong() const {
  constexpr double kMin = -9223372036854775808.0;
  // The largest double below 2^63: 2^63 itself does not fit.
  constexpr double kMax = 9223372036854774784.0;
  // Money rounds half to even on its scaled integer without passing through a double; Long and
  // LongLong pass unchanged; text, doubles and dates are rounded and checked against the LongLong
  // range.
  return std::visit(
      Visitante{
          [](std::monostate) -> std::int64_t { return 0; },
          [](NullTag) -> std::int64_t { usoDeNull(); },
          [&](const QString& s) { return enteroDeDouble(dobleDeTexto(s), kMin, kMax); },
          [](std::int32_t n) -> std::int64_t { return n; },
          [](std::int64_t n) { return n; },
          [&](double d) { return enteroDeDouble(d, kMin, kMax); },
          [](Moneda m) { return enterosDeMoneda(m); },
          [&](const QDateTime& f) { return enteroDeDouble(FechaADouble(f), kMin, kMax); },
          [](bool b) -> std::int64_t { return b ? -1 : 0; },
      },
      v_);
}

std::int32_t Variant::ToLong() const {
  // Doubles and text go straight through CLng so rounding and overflow match it; other kinds go
  // through ToLongLong and a range check, so money of 2147483647.5 rounds to 2147483648 and
  // overflows.
  if (const double* d = std::get_if<double>(&v_)) return CLng(*d);
  if (const QString* s = std::get_if<QString>(&v_)) return CLng(dobleDeTexto(*s));
  const std::int64_t n = ToLongLong();
  if (n < INT32_MIN || n > INT32_MAX) Raise(err::Desbordamiento);
  return static_cast<std::int32_t>(n);
}

bool Variant::ToBool() const {
  if (const QString* s = std::get_if<QString>(&v_)) {
    const QString t = Trim(*s);
    // Trimmed text accepts the English and Spanish words with case ignored; any other text must
    // read as a number, nonzero being true, or it raises TiposNoCoinciden.
    if (Iguales(t, QStringLiteral("True")) || Iguales(t, QStringLiteral("Verdadero"))) return true;
    if (Iguales(t, QStringLiteral("False")) || Iguales(t, QStringLiteral("Falso"))) return false;
    return dobleDeTexto(t) != 0;
  }
  if (const bool* b = std::get_if<bool>(&v_)) return *b;
  // Money is tested on its scaled integer.
  if (const Moneda* m = std::get_if<Moneda>(&v_)) return m->escalado != 0;
  return ToDouble() != 0;
}

Moneda Variant::ToMoneda() const {
  return std::visit(
      Visitante{
          [](std::monostate) { return Moneda{}; },
          [](NullTag) -> Moneda { usoDeNull(); },
          [](const QString& s) {
            // Text is scaled straight from its decimal digits, so no binary rounding enters.
            const auto n = detalle::LeerNumeroRegional(s);
            if (!n) noEsNumero();
            return Moneda{detalle::EscalarMoneda(*n)};
          },
          [](std::int32_t n) { return Moneda{std::int64_t{n} * 10000}; },
          [](std::int64_t n) { return Moneda{detalle::EscalarMoneda(std::to_string(n))}; },
          [](double d) { return Moneda::DesdeDouble(d); },
          [](Moneda m) { return m; },
          [](const QDateTime& f) { return Moneda::DesdeDouble(FechaADouble(f)); },
          [](bool b) { return Moneda{b ? -10000 : 0}; },
      },
      v_);
}

QDateTime Variant::ToDate() const {
  // Null is checked before anything else.
  if (IsNull()) usoDeNull();
  if (const QDateTime* f = std::get_if<QDateTime>(&v_)) return *f;
  if (const QString* s = std::get_if<QString>(&v_)) {
    const auto f = LeerFecha(*s);
    // Text that is not a date raises TiposNoCoinciden.
    if (!f) noEsNumero();
    return *f;
  }
  // Other kinds go through their day count: Empty is 0.0, that is 30/12/1899 00:00.
  return DoubleAFecha(ToDouble());
}

double FechaADouble(const QDateTime& fecha) {
  // An invalid date raises TiposNoCoinciden.
  if (!fecha.isValid()) Raise(err::TiposNoCoinciden);
  const double dias = static_cast<double>(kFechaCero.daysTo(fecha.date()));
  const double fraccion = fecha.time().msecsSinceStartOfDay() / kMsPorDia;
  // Before the day zero the fraction still counts forward from midnight: -1.25 is 29/12/1899 06:00.
  return dias >= 0 ? dias + fraccion : dias - fraccion;
}

QDateTime DoubleAFecha(double dias) {
  // 01/01/100 and 31/12/9999, the runtime's range of dates.
  if (!(dias >= -657434.0 && dias < 2958466.0)) Raise(err::Desbordamiento);
  // Truncation toward zero and the absolute fraction mirror FechaADouble: -1.25 gives day -1 and 6
  // hours, 29/12/1899 06:00.
  double entero = std::trunc(dias);
  double ms = std::round(std::fabs(dias - entero) * kMsPorDia);
  // A fraction that rounds to a whole day carries into the following day; for a negative count
  // adding 1 moves toward zero, which is also the following day.
  if (ms >= kMsPorDia) {
    ms = 0;
    entero += 1;
  }
  return QDateTime(kFechaCero.addDays(static_cast<qint64>(entero)),
                   QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}

namespace {

// The separator the expressions were built with, so a change in Regional can be seen.
struct PatronesFecha {
  QChar separador;
  QRegularExpression fecha;
  QRegularExpression hora;
};

// Compiled once for each date separator: callers test many texts in a row (the Oracle rewriting
// tests every quoted literal of every statement), and compiling took nearly all of the time.
const PatronesFecha& Patrones() {
  // Per thread and rebuilt only when the regional date separator differs from the cached one.
  thread_local std::optional<PatronesFecha> p;
  const QChar separador = Regional().separadorFecha;
  if (!p || p->separador != separador) {
    // Escaped so that a separator such as "." is literal inside the character class.
    const QString sep = QRegularExpression::escape(QString(separador));
    const QString hora =
        QStringLiteral(R"((\d{1,2}):(\d{1,2})(?::(\d{1,2}))?(?:\s*([AaPp])\.?[Mm]\.?)?)");
    // The date pattern accepts "/", "-", "." or the regional separator, the same one twice, then
    // an optional time after blanks or "T"; the time's groups are 5 to 8 there and 1 to 4 alone.
    p = PatronesFecha{
        separador,
        QRegularExpression(
            QStringLiteral(R"(^(\d{1,4})([/\-.%1])(\d{1,2})\2(\d{1,4})(?:(?:\s+|T)%2)?$)")
                .arg(sep, hora)),
        QRegularExpression(QStringLiteral("^%1$").arg(hora)),
    };
  }
  return *p;
}

}  // namespace

std::optional<QDateTime> LeerFecha(const QString& texto) {
  const PatronesFecha& patrones = Patrones();
  const QRegularExpression& reFecha = patrones.fecha;
  const QRegularExpression& reHora = patrones.hora;

  const QString t = texto.trimmed();
  // A time with no date falls on day zero.
  QDate fecha = kFechaCero;
  QRegularExpressionMatch m = reFecha.match(t);
  int primeraHora = 5;
  if (m.hasMatch()) {
    const QString a = m.captured(1), c = m.captured(4);
    const int b = m.captured(3).toInt();
    if (a.size() > 2) {  // year first
      // Year first must end in a day of at most two digits: "2024-03-15" reads, "2024-03-2015"
      // does not.
      if (a.size() < 3 || c.size() > 2) return std::nullopt;
      fecha = QDate(a.toInt(), b, c.toInt());
    } else {  // day first, as the workstation reads dates
      // Day first with the month in the middle: "15/03/24" is 15 March 2024, "5/3/95" is 5 March
      // 1995.
      const int anio = c.size() <= 2 ? anioDeDosCifras(c.toInt()) : c.toInt();
      fecha = QDate(anio, b, a.toInt());
    }
    // Impossible dates like 31/02 are refused, and so are years below 100: "1/1/0099" reads as
    // year 99 and is refused.
    if (!fecha.isValid() || fecha.year() < 100) return std::nullopt;
  } else {
    m = reHora.match(t);
    if (!m.hasMatch()) return std::nullopt;
    primeraHora = 1;
  }
  QTime hora0(0, 0);
  // The time is optional after a date.
  if (m.hasCaptured(primeraHora)) {
    int h = m.captured(primeraHora).toInt();
    const QString ampm = m.captured(primeraHora + 3).toUpper();
    if (!ampm.isEmpty()) {
      if (h < 1 || h > 12) return std::nullopt;
      // With AM or PM the hour must be 1 to 12: 12 AM is 0, 12 PM is 12, 1 PM is 13.
      h = (h % 12) + (ampm == u"P" ? 12 : 0);
    }
    // Missing seconds are captured as "" and read as 0.
    hora0 = QTime(h, m.captured(primeraHora + 1).toInt(), m.captured(primeraHora + 2).toInt());
    // Values such as 25:00 or minute 60 give an invalid time and are refused.
    if (!hora0.isValid()) return std::nullopt;
  }
  return QDateTime(fecha, hora0);
}

bool IsDate(const Variant& v) {
  if (v.Tipo() == VarType::Date) return true;
  // Only text is read; a number is not a date here.
  return v.Tipo() == VarType::String && LeerFecha(v.ToString()).has_value();
}

}  // namespace vb
