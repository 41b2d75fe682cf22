#pragma once
// The values of a result, kept compact: one byte of kind and eight bytes of payload a value, text
// as UTF-8 in large blocks. A recordset of a hundred thousand rows then weighs about what its
// values weigh, instead of a 32-byte Variant and a separate allocation for every text. Storage
// grows in fixed blocks, never by copying, so reading a result never holds two copies of it.

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vb/Variant.h"

namespace ado {

class ValoresCompactos {
 public:
  enum Clase : std::uint8_t {
    kVacio,
    kNulo,
    kEntero32,
    kEntero64,
    kReal,
    kMoneda,
    kFecha,
    kLogico,
    kTexto,
  };

  ValoresCompactos() = default;
  ValoresCompactos(const ValoresCompactos& o);
  ValoresCompactos(ValoresCompactos&& o) noexcept;
  ValoresCompactos& operator=(const ValoresCompactos& o);
  ValoresCompactos& operator=(ValoresCompactos&& o) noexcept;

  std::size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  void clear();

  void AgregarNulo() { Poner(kNulo, 0); }
  void AgregarEntero32(std::int32_t v) { Poner(kEntero32, static_cast<std::uint64_t>(v)); }
  void AgregarEntero64(std::int64_t v) { Poner(kEntero64, static_cast<std::uint64_t>(v)); }
  void AgregarReal(double v);
  void AgregarMoneda(std::int64_t escalado) {
    Poner(kMoneda, static_cast<std::uint64_t>(escalado));
  }
  // A date without time zone: the day and the milliseconds since its start.
  void AgregarFecha(const QDate& dia, int msDelDia);
  void AgregarLogico(bool v) { Poner(kLogico, v ? 1 : 0); }
  void AgregarTexto(const char* utf8, std::size_t bytes);
  void Agregar(const vb::Variant& v);

  Clase ClaseDe(std::size_t i) const {
    return static_cast<Clase>(clases_[i >> kBits][i & kMascara]);
  }
  std::int64_t Entero(std::size_t i) const { return static_cast<std::int64_t>(Dato(i)); }
  double Real(std::size_t i) const;
  // The text of a kTexto value, as UTF-8.
  std::pair<const char*, std::size_t> Texto(std::size_t i) const;
  vb::Variant Leer(std::size_t i) const;
  // Replaces value i (an edited field after a successful update).
  void Establecer(std::size_t i, const vb::Variant& v);
  // Bytes held, for measuring.
  std::size_t BytesReservados() const;

 private:
  static constexpr int kBits = 12;
  static constexpr std::size_t kBloque = std::size_t{1} << kBits;
  static constexpr std::size_t kMascara = kBloque - 1;
  static constexpr std::size_t kBloqueTexto = std::size_t{1} << 18;

  std::uint64_t Dato(std::size_t i) const { return datos_[i >> kBits][i & kMascara]; }
  // Blocks are allocated without being cleared: only what was written is ever read.
  template <typename T>
  using Bloque = std::unique_ptr<T[]>;
  struct BloqueTexto {
    std::unique_ptr<char[]> datos;
    std::size_t capacidad = 0;
  };
  void Poner(Clase c, std::uint64_t dato) {
    const std::size_t o = n_ & kMascara;
    if (o == 0) NuevoBloque();
    clase_[o] = c;
    dato_[o] = dato;
    ++n_;
  }
  void NuevoBloque();
  void Apuntar();
  std::uint64_t GuardarTexto(const char* utf8, std::size_t bytes);
  vb::Variant LeerFecha(std::uint64_t dato) const;

  std::vector<Bloque<std::uint8_t>> clases_;
  std::vector<Bloque<std::uint64_t>> datos_;
  // Each text is its length (4 bytes) and its bytes; a value points at it by block and offset.
  std::vector<BloqueTexto> textos_;
  std::size_t n_ = 0;
  std::size_t usadoTexto_ = 0;  // bytes taken in the last text block
  // The last block of kinds and of payloads, where the next value goes.
  std::uint8_t* clase_ = nullptr;
  std::uint64_t* dato_ = nullptr;
};

}  // namespace ado
