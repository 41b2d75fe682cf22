#pragma once
// The order in which the list sorts its texts, as an operator of the suite reads them: letters
// without regard to case or accents, "ñ" as its own letter after "n", digits before letters.
// Every UTF-16 unit has one weight, worked out once for all of them; texts then compare as their
// weights, unit by unit, a shorter text before a longer one that starts with it.

#include <cstdint>

namespace lookup {

// The weights of the 65,536 UTF-16 units, indexed by unit.
const std::uint16_t* PesosOrden();

}  // namespace lookup
