#include "platform/vb/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vb {

char16_t* DecodificarUtf8(const unsigned char* p, const unsigned char* fin, char16_t* destino) {
  if (fin - p >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) return nullptr;
  const unsigned char* const inicio = p;
  const auto continua = [](unsigned char c) { return (c & 0xC0) == 0x80; };
  while (p != fin) {
#if defined(__SSE2__)
    // ASCII sixteen bytes at a time. All sixteen are widened and written; from the first that is
    // not ASCII on, the units are written again below. There is room: a text never has more units
    // than bytes.
    const __m128i cero = _mm_setzero_si128();
    while (fin - p >= 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destino), _mm_unpacklo_epi8(bytes, cero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(destino + 8), _mm_unpackhi_epi8(bytes, cero));
      const auto altos = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      const int ascii = altos == 0 ? 16 : std::countr_zero(altos);
      p += ascii;
      destino += ascii;
      if (ascii < 16) break;
    }
    // A short rest: windows of the text that end where it does (or start where the rest does),
    // when all their bytes are ASCII. Bytes of a window read before came out one unit each, in
    // place, and are written again with the same units.
    if (const std::ptrdiff_t rest = fin - p; rest > 0 && rest < 16) {
      if (fin - inicio >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(fin - 16));
        if (_mm_movemask_epi8(bytes) == 0) {
          char16_t* d = destino + rest - 16;
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_unpacklo_epi8(bytes, cero));
          _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 8), _mm_unpackhi_epi8(bytes, cero));
          return destino + rest;
        }
      } else if (fin - inicio >= 8) {
        // Two windows of eight bytes: one from here (or ending where the text does), one to the
        // end.
        const std::ptrdiff_t primera = std::min<std::ptrdiff_t>(rest, 8);
        std::uint64_t a, b;
        std::memcpy(&a, p + primera - 8, 8);
        std::memcpy(&b, fin - 8, 8);
        if (((a | b) & 0x8080808080808080ULL) == 0) {
          const auto escribir = [&](std::uint64_t ocho, char16_t* d) {
            _mm_storeu_si128(
                reinterpret_cast<__m128i*>(d),
                _mm_unpacklo_epi8(_mm_set_epi64x(0, static_cast<long long>(ocho)), cero));
          };
          escribir(a, destino + primera - 8);
          escribir(b, destino + rest - 8);
          return destino + rest;
        }
      } else if (fin - inicio >= 4) {
        // The same with four bytes.
        const std::ptrdiff_t primera = std::min<std::ptrdiff_t>(rest, 4);
        std::uint32_t a, b;
        std::memcpy(&a, p + primera - 4, 4);
        std::memcpy(&b, fin - 4, 4);
        if (((a | b) & 0x80808080u) == 0) {
          const auto escribir = [&](std::uint32_t cuatro, char16_t* d) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d),
                             _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(cuatro)), cero));
          };
          escribir(a, destino + primera - 4);
          escribir(b, destino + rest - 4);
          return destino + rest;
        }
      }
    }
#endif
    while (p != fin && *p < 0x80) *destino++ = *p++;
    if (p == fin) break;
    const unsigned c = *p;
    if (c < 0xC2) {
      return nullptr;
    } else if (c < 0xE0) {
      if (fin - p < 2 || !continua(p[1])) return nullptr;
      *destino++ = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
      p += 2;
    } else if (c < 0xF0) {
      if (fin - p < 3 || !continua(p[1]) || !continua(p[2])) return nullptr;
      const unsigned u = ((c & 0x0F) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
      if (u < 0x800 || (u >= 0xD800 && u <= 0xDFFF)) return nullptr;
      *destino++ = static_cast<char16_t>(u);
      p += 3;
    } else if (c < 0xF5) {
      if (fin - p < 4 || !continua(p[1]) || !continua(p[2]) || !continua(p[3])) return nullptr;
      const unsigned u =
          ((c & 0x07) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) | (p[3] & 0x3Fu);
      if (u < 0x10000 || u > 0x10FFFF) return nullptr;
      *destino++ = static_cast<char16_t>(0xD800 + ((u - 0x10000) >> 10));
      *destino++ = static_cast<char16_t>(0xDC00 + ((u - 0x10000) & 0x3FF));
      p += 4;
    } else {
      return nullptr;
    }
  }
  return destino;
}

}  // namespace vb
