// The dialect step on any text: it ends, reads only its own text (AddressSanitizer) and raises
// nothing but the runtime's error.

#include <cstddef>
#include <cstdint>

#include "fuzz/Apoyo.h"
#include "platform/ado/Dialecto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const QString lote = fuzz::Texto(QByteArray(reinterpret_cast<const char*>(datos), largo));
  fuzz::Correr([&] { (void)ado::dialecto::Traducir(lote); });
  return 0;
}
