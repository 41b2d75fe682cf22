#pragma once
// The fast path of UTF-8 decoding for values read from the engines.

namespace vb {

// Decodes UTF-8 into `destino` (a unit per byte at most) and answers where it ended; nullptr for
// what QString::fromUtf8 treats on its own terms (a leading byte-order mark, a sequence that is
// invalid or cut short), which is left to Qt's decoder. Lists hold mostly ASCII with a few
// accented letters, which this loop reads several times faster than the general decoder.
char16_t* DecodificarUtf8(const unsigned char* p, const unsigned char* fin, char16_t* destino);

}  // namespace vb
