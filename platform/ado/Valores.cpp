/*
 * Values go into fixed 4096-slot blocks of kind bytes and payloads, filled through Poner, with the
 * pointers clase_ and dato_ kept on the last block. Text payloads are not the bytes but a position
 * in the separate text blocks that GuardarTexto fills. Dates and reals are packed into the 64-bit
 * payload and unpacked by LeerFecha and Real. Copying rebuilds every block and then must call
 * Apuntar, while moving can keep the raw pointers because the arrays themselves stay where they
 * are.
 */
#include "platform/ado/Valores.h"

#include <cstring>

namespace ado {
namespace {
// Milliseconds in a day (24 × 60 × 60 × 1000), the unit a date payload is counted in.
constexpr std::int64_t kMsDia = 86400000;
}

ValoresCompactos::ValoresCompactos(const ValoresCompactos& o)
    : n_(o.n_), usadoTexto_(o.usadoTexto_) {
  for (std::size_t b = 0; b < o.clases_.size(); ++b) {
    clases_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBloque));
    datos_.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kBloque));
    // Only the last block is partly filled: with n_ = 5000 there are two blocks, and the second
    // holds ((4999 & 4095) + 1) = 904 values. The loop does not run when n_ is 0, so n_ - 1 never
    // wraps here.
    const std::size_t usados = b + 1 < o.clases_.size() ? kBloque : ((n_ - 1) & kMascara) + 1;
    std::memcpy(clases_.back().get(), o.clases_[b].get(), usados);
    std::memcpy(datos_.back().get(), o.datos_[b].get(), usados * sizeof(std::uint64_t));
  }
  for (std::size_t b = 0; b < o.textos_.size(); ++b) {
    const BloqueTexto& t = o.textos_[b];
    textos_.push_back({std::make_unique_for_overwrite<char[]>(t.capacidad), t.capacidad});
    // Only the last text block has a fill level of its own, kept in usadoTexto_; every earlier
    // block is copied whole.
    const std::size_t usados = b + 1 < o.textos_.size() ? t.capacidad : usadoTexto_;
    std::memcpy(textos_.back().datos.get(), t.datos.get(), usados);
  }
  // The copied pointers would still aim at the source's blocks, so they are reset to this object's
  // last blocks.
  Apuntar();
}

ValoresCompactos::ValoresCompactos(ValoresCompactos&& o) noexcept
    : clases_(std::move(o.clases_)),
      datos_(std::move(o.datos_)),
      textos_(std::move(o.textos_)),
      n_(o.n_),
      usadoTexto_(o.usadoTexto_),
      clase_(o.clase_),
      dato_(o.dato_) {
  // The moved-from object is left empty and usable, with no pointers into the blocks it gave away.
  o.clear();
}

ValoresCompactos& ValoresCompactos::operator=(const ValoresCompactos& o) {
  // Copy first, then move in: if the copy throws, *this is left as it was.
  if (this != &o) *this = ValoresCompactos(o);
  return *this;
}

ValoresCompactos& ValoresCompactos::operator=(ValoresCompactos&& o) noexcept {
  if (this == &o) return *this;
  clases_ = std::move(o.clases_);
  datos_ = std::move(o.datos_);
  textos_ = std::move(o.textos_);
  n_ = o.n_;
  usadoTexto_ = o.usadoTexto_;
  clase_ = o.clase_;
  dato_ = o.dato_;
  o.clear();
  return *this;
}

void ValoresCompactos::clear() {
  clases_.clear();
  datos_.clear();
  textos_.clear();
  n_ = 0;
  usadoTexto_ = 0;
  clase_ = nullptr;
  dato_ = nullptr;
}

void ValoresCompactos::Apuntar() {
  clase_ = clases_.empty() ? nullptr : clases_.back().get();
  dato_ = datos_.empty() ? nullptr : datos_.back().get();
}

void ValoresCompactos::NuevoBloque() {
  clases_.push_back(std::make_unique_for_overwrite<std::uint8_t[]>(kBloque));
  datos_.push_back(std::make_unique_for_overwrite<std::uint64_t[]>(kBloque));
  // Called by Poner each time n_ reaches a multiple of 4096, so clase_ and dato_ always point at
  // the block where slot n_ & kMascara lives.
  Apuntar();
}

void ValoresCompactos::AgregarReal(double v) {
  std::uint64_t d;
  // The bit pattern of the double is kept as is; Real copies it back the same way.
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
  // For example, day 2 at 1000 ms is stored as 2 × 86400000 + 1000 = 172801000, and LeerFecha
  // recovers 2 by division and 1000 by remainder.
  Poner(kFecha, static_cast<std::uint64_t>(dia.toJulianDay() * kMsDia + msDelDia));
}

std::uint64_t ValoresCompactos::GuardarTexto(const char* utf8, std::size_t bytes) {
  const std::size_t necesario = bytes + sizeof(std::uint32_t);
  auto nuevo = [](std::size_t capacidad) {
    return BloqueTexto{std::make_unique_for_overwrite<char[]>(capacidad), capacidad};
  };
  if (textos_.empty()) {
    // A 10-byte text needs 14 bytes, so the first block gets 1024, the text goes at offset 0 and
    // usadoTexto_ becomes 14.
    textos_.push_back(nuevo(std::max<std::size_t>(1024, necesario)));
    usadoTexto_ = 0;
  } else if (textos_.back().capacidad - usadoTexto_ < necesario) {
    // The first block grows as needed (most results are small); the next ones are taken whole.
    BloqueTexto& ultimo = textos_.back();
    if (textos_.size() == 1 && ultimo.capacidad < kBloqueTexto) {
      // Growing keeps block index 0 and every offset, so positions already handed out stay valid.
      // With 1020 of 1024 used and 14 needed, the new capacity is max(2048, 1034) = 2048.
      BloqueTexto mayor = nuevo(std::max(ultimo.capacidad * 2, usadoTexto_ + necesario));
      std::memcpy(mayor.datos.get(), ultimo.datos.get(), usadoTexto_);
      ultimo = std::move(mayor);
    } else {
      textos_.push_back(nuevo(std::max(kBloqueTexto, necesario)));
      usadoTexto_ = 0;
    }
  }
  char* p = textos_.back().datos.get() + usadoTexto_;
  const auto largo = static_cast<std::uint32_t>(bytes);
  std::memcpy(p, &largo, sizeof largo);
  if (bytes > 0) std::memcpy(p + sizeof largo, utf8, bytes);
  const std::uint64_t posicion =
      (static_cast<std::uint64_t>(textos_.size() - 1) << 32) | usadoTexto_;
  usadoTexto_ += necesario;
  return posicion;
}

void ValoresCompactos::AgregarTexto(const char* utf8, std::size_t bytes) {
  // Poner before GuardarTexto would leave a half-made value if the text block failed to grow.
  const std::uint64_t dato = GuardarTexto(utf8, bytes);
  Poner(kTexto, dato);
}

std::pair<const char*, std::size_t> ValoresCompactos::Texto(std::size_t i) const {
  const std::uint64_t d = Dato(i);
  const char* p = textos_[d >> 32].datos.get() + (d & 0xFFFFFFFFu);
  std::uint32_t largo;
  // The length prefix can sit at any offset, so it is read with memcpy rather than through a
  // uint32 pointer.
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
  // Reached only for a kind byte outside the enumeration; it gives Empty.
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
  // A Variant of any type not handled above is stored as Null.
  AgregarNulo();
}

void ValoresCompactos::Establecer(std::size_t i, const vb::Variant& v) {
  // Written at the end, then moved into place: the other values keep their positions.
  ValoresCompactos uno;
  // Agregar's conversion is reused on a one-value temporary. For a text, the payload there is a
  // position in the temporary's own blocks, so the bytes are copied into this object's text store.
  uno.Agregar(v);
  std::uint64_t dato = uno.Dato(0);
  if (uno.ClaseDe(0) == kTexto) {
    const auto [p, n] = uno.Texto(0);
    dato = GuardarTexto(p, n);
  }
  // i must be below size(); it is not checked. The count n_ does not change, and the earlier
  // text's bytes are not reused.
  clases_[i >> kBits][i & kMascara] = uno.ClaseDe(0);
  datos_[i >> kBits][i & kMascara] = dato;
}

std::size_t ValoresCompactos::BytesReservados() const {
  std::size_t total = 0;
  // Each block of kinds and payloads holds 4096 × (1 + 8) = 36864 bytes, counted whether filled or
  // not.
  total += clases_.size() * kBloque * (1 + sizeof(std::uint64_t));
  for (const BloqueTexto& b : textos_) total += b.capacidad;
  return total;
}

}  // namespace ado
