#pragma once
// A value as the suite's code passes it around: empty, Null, text, numbers, money, dates, flags.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <variant>

namespace vb {

// Type numbers as VarType reports them.
enum class VarType : int {
  Empty = 0,
  Null = 1,
  Long = 3,
  Double = 5,
  Currency = 6,
  Date = 7,
  String = 8,
  Boolean = 11,
  LongLong = 20,
};

// Money as a fixed-point number with four decimals (value * 10000), like the Currency type.
struct Moneda {
  std::int64_t escalado = 0;
  static Moneda DesdeDouble(double v);  // half to even at the fourth decimal; raises 6 when too big
  double ADouble() const { return static_cast<double>(escalado) / 10000.0; }
  friend bool operator==(Moneda a, Moneda b) { return a.escalado == b.escalado; }
};

class Variant {
 public:
  Variant() = default;  // Empty
  Variant(const QString& s) : v_(s) {}
  Variant(const char* s) : v_(QString::fromUtf8(s)) {}
  Variant(std::int32_t n) : v_(n) {}
  Variant(std::int64_t n) : v_(n) {}
  Variant(double d) : v_(d) {}
  Variant(bool b) : v_(b) {}
  Variant(Moneda m) : v_(m) {}
  Variant(const QDateTime& d) : v_(d) {}

  static Variant Null() {
    Variant v;
    v.v_ = NullTag{};
    return v;
  }

  VarType Tipo() const;
  bool IsEmpty() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsNull() const { return std::holds_alternative<NullTag>(v_); }
  bool EsNumero() const;  // Long, LongLong, Double, Currency

  // Conversions with the runtime's rules: Null raises 94, text that is no number raises 13,
  // an out-of-range number raises 6. Empty is "" or 0.
  // CStr: numbers with the workstation's decimal separator and at most 15 significant digits
  // ("0.1", "1E+20"), dates as the general date ("25/12/2003 10:30:00"), flags as "True"/"False".
  QString ToString() const;
  double ToDouble() const;      // CDbl
  std::int32_t ToLong() const;  // CLng, banker's rounding
  std::int64_t ToLongLong() const;
  bool ToBool() const;       // CBool: "True"/"False" ("Verdadero"/"Falso") or a number
  Moneda ToMoneda() const;   // CCur
  QDateTime ToDate() const;  // CDate

  // Exact comparison of type and value (for tests and containers).
  friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

 private:
  struct NullTag {
    friend bool operator==(NullTag, NullTag) { return true; }
  };
  std::variant<std::monostate, NullTag, QString, std::int32_t, std::int64_t, double, Moneda,
               QDateTime, bool>
      v_;
};

// CStr of a money value ("-1.5", "0.0001") written at `destino`, which has room for
// kLargoTextoMoneda units; answers where the text ends. For lists that write one a row into a
// block of their own.
constexpr int kLargoTextoMoneda = 21;
char16_t* EscribirTextoMoneda(Moneda m, char16_t* destino);

// Dates as the runtime counts them: days since 30/12/1899, the time as the fraction of a day.
double FechaADouble(const QDateTime& fecha);
QDateTime DoubleAFecha(double dias);  // raises 6 outside the years 100 to 9999

// A text the workstation reads as a date, day first ("25/12/2003", "25-12-03 10:30", also
// "2003-12-25 10:30:15"), or as a time of day ("10:30", "10:30:15 PM"); nullopt otherwise.
std::optional<QDateTime> LeerFecha(const QString& texto);
bool IsDate(const Variant& v);

}  // namespace vb
