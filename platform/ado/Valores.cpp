#include "platform/ado/Valores.h"

#include <cstring>

namespace ado {
namespace {
constexpr std::int64_t kMsDia = 86400000;
}

void ValoresCompactos::clear() {
  clases_.clear();
  datos_.clear();
  textos_.clear();
  n_ = 0;
}

void ValoresCompactos::NuevoBloque() {
  // The first block grows as needed (most results are small); the next ones are taken whole.
  const std::size_t reserva = clases_.empty() ? 64 : kBloque;
  clases_.emplace_back().reserve(reserva);
  datos_.emplace_back().reserve(reserva);
}

void ValoresCompactos::AgregarReal(double v) {
  std::uint64_t d;
  std::memcpy(&d, &v, sizeof d);
  Poner(kReal, d);
}

double ValoresCompactos::Real(std::size_t i) const {
  const std::uint64_t d = Dato(i);
  double v;
  std::memcpy(&v, &d, sizeof v);
  return v;
}

void ValoresCompactos::AgregarFecha(const QDate& dia, int msDelDia) {
  Poner(kFecha, static_cast<std::uint64_t>(dia.toJulianDay() * kMsDia + msDelDia));
}

std::uint64_t ValoresCompactos::GuardarTexto(const char* utf8, std::size_t bytes) {
  const std::size_t necesario = bytes + sizeof(std::uint32_t);
  if (textos_.empty()) textos_.emplace_back().reserve(std::max<std::size_t>(1024, necesario));
  if (textos_.back().capacity() - textos_.back().size() < necesario) {
    std::vector<char>& ultimo = textos_.back();
    if (textos_.size() == 1 && ultimo.capacity() < kBloqueTexto)
      ultimo.reserve(std::max(ultimo.capacity() * 2, ultimo.size() + necesario));
    else
      textos_.emplace_back().reserve(std::max(kBloqueTexto, necesario));
  }
  std::vector<char>& bloque = textos_.back();
  const std::size_t desplazamiento = bloque.size();
  const auto largo = static_cast<std::uint32_t>(bytes);
  const char* p = reinterpret_cast<const char*>(&largo);
  bloque.insert(bloque.end(), p, p + sizeof largo);
  bloque.insert(bloque.end(), utf8, utf8 + bytes);
  return (static_cast<std::uint64_t>(textos_.size() - 1) << 32) | desplazamiento;
}

void ValoresCompactos::AgregarTexto(const char* utf8, std::size_t bytes) {
  // Poner before GuardarTexto would leave a half-made value if the text block failed to grow.
  const std::uint64_t dato = GuardarTexto(utf8, bytes);
  Poner(kTexto, dato);
}

std::pair<const char*, std::size_t> ValoresCompactos::Texto(std::size_t i) const {
  const std::uint64_t d = Dato(i);
  const std::vector<char>& bloque = textos_[d >> 32];
  const char* p = bloque.data() + (d & 0xFFFFFFFFu);
  std::uint32_t largo;
  std::memcpy(&largo, p, sizeof largo);
  return {p + sizeof largo, largo};
}

vb::Variant ValoresCompactos::LeerFecha(std::uint64_t dato) const {
  const auto total = static_cast<std::int64_t>(dato);
  const QDate dia = QDate::fromJulianDay(total / kMsDia);
  return vb::Variant(QDateTime(dia, QTime::fromMSecsSinceStartOfDay(int(total % kMsDia))));
}

vb::Variant ValoresCompactos::Leer(std::size_t i) const {
  switch (ClaseDe(i)) {
    case kVacio:
      return {};
    case kNulo:
      return vb::Variant::Null();
    case kEntero32:
      return vb::Variant(static_cast<std::int32_t>(Entero(i)));
    case kEntero64:
      return vb::Variant(Entero(i));
    case kReal:
      return vb::Variant(Real(i));
    case kMoneda:
      return vb::Variant(vb::Moneda{Entero(i)});
    case kFecha:
      return LeerFecha(Dato(i));
    case kLogico:
      return vb::Variant(Dato(i) != 0);
    case kTexto: {
      const auto [p, n] = Texto(i);
      return vb::Variant(QString::fromUtf8(p, static_cast<qsizetype>(n)));
    }
  }
  return {};
}

void ValoresCompactos::Agregar(const vb::Variant& v) {
  switch (v.Tipo()) {
    case vb::VarType::Empty:
      Poner(kVacio, 0);
      return;
    case vb::VarType::Null:
      AgregarNulo();
      return;
    case vb::VarType::Long:
      AgregarEntero32(v.ToLong());
      return;
    case vb::VarType::LongLong:
      AgregarEntero64(v.ToLongLong());
      return;
    case vb::VarType::Double:
      AgregarReal(v.ToDouble());
      return;
    case vb::VarType::Currency:
      AgregarMoneda(v.ToMoneda().escalado);
      return;
    case vb::VarType::Date: {
      const QDateTime f = v.ToDate();
      AgregarFecha(f.date(), f.time().msecsSinceStartOfDay());
      return;
    }
    case vb::VarType::Boolean:
      AgregarLogico(v.ToBool());
      return;
    case vb::VarType::String: {
      const QByteArray b = v.ToString().toUtf8();
      AgregarTexto(b.constData(), static_cast<std::size_t>(b.size()));
      return;
    }
  }
  AgregarNulo();
}

void ValoresCompactos::Establecer(std::size_t i, const vb::Variant& v) {
  // Written at the end, then moved into place: the other values keep their positions.
  ValoresCompactos uno;
  uno.Agregar(v);
  std::uint64_t dato = uno.Dato(0);
  if (uno.ClaseDe(0) == kTexto) {
    const auto [p, n] = uno.Texto(0);
    dato = GuardarTexto(p, n);
  }
  clases_[i >> kBits][i & kMascara] = uno.ClaseDe(0);
  datos_[i >> kBits][i & kMascara] = dato;
}

std::size_t ValoresCompactos::BytesReservados() const {
  std::size_t total = 0;
  for (const auto& b : clases_) total += b.capacity();
  for (const auto& b : datos_) total += b.capacity() * sizeof(std::uint64_t);
  for (const auto& b : textos_) total += b.capacity();
  return total;
}

}  // namespace ado
