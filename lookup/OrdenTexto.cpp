#include "lookup/OrdenTexto.h"

#include <QChar>
#include <QString>
#include <algorithm>
#include <vector>

namespace lookup {
namespace {

constexpr char16_t kEnie = u'\u00F1';

// The weight of one UTF-16 unit: its base letter, folded; "ñ" takes the place after "n" and
// every later letter moves one up.
std::uint16_t Peso(char16_t c) {
  QChar letra = QChar(c).toCaseFolded();
  if (letra.unicode() == kEnie) return u'n' + 1;
  for (int i = 0; i < 4 && letra.decompositionTag() == QChar::Canonical; ++i) {
    const QString partes = letra.decomposition();
    if (partes.isEmpty()) break;
    letra = partes.front().toCaseFolded();
  }
  const std::uint32_t base = letra.unicode();
  return static_cast<std::uint16_t>(std::min<std::uint32_t>(base + (base > u'n' ? 1 : 0), 0xFFFF));
}

}  // namespace

const std::uint16_t* PesosOrden() {
  static const std::vector<std::uint16_t> tabla = [] {
    std::vector<std::uint16_t> t(0x10000);
    for (std::uint32_t c = 0; c < 0x10000; ++c) t[c] = Peso(static_cast<char16_t>(c));
    return t;
  }();
  return tabla.data();
}

}  // namespace lookup
