#pragma once
// The order in which the list sorts its texts, as an operator of the suite reads them: letters
// without regard to case or accents, "ñ" as its own letter after "n", digits before letters.
// Each text becomes a key of weights once; keys then compare as plain numbers, so sorting
// 100,000 rows costs no collation work per comparison.

#include <QStringView>
#include <cstdint>
#include <vector>

namespace lookup {

// Appends the weights of `texto` to `clave`.
void AgregarClaveOrden(QStringView texto, std::vector<std::uint16_t>& clave);

}  // namespace lookup
