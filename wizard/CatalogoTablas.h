#pragma once
// The fixed catalogue of the suite's tables that an interface may update: 33 rows always, six
// more for an export. The database is not asked which tables exist.

#include <vector>

#include "wizard/Modelo.h"

namespace asistente {

inline constexpr int kTablasImportacion = 33;
inline constexpr int kTablasExportacion = 39;

// The catalogue for an import or an export, in the order the list shows it.
std::vector<TTablaSistema> CatalogoTablas(bool exporta);

}  // namespace asistente
