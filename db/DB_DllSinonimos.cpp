// Confidentiality synonyms: a non-administrator reads seven tables and views through SS_ synonyms.

#include <array>

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/ado/Lexico.h"

namespace {

struct Sinonimo {
  const char* tabla;
  const char* sinonimo;
};

// In the order they are applied.
constexpr std::array<Sinonimo, 7> kSinonimos = {{
    {"MA_CUENTAS", "SS_MA_CUENTAS"},
    {"V_TA_DEPOSITO", "SS_V_TA_DEPOSITO"},
    {"MV_ASIENTOS", "SS_MV_ASIENTOS"},
    {"V_TA_FAMILIAS", "SS_V_TA_FAMILIAS"},
    {"V_TA_CAJAS", "SS_V_TA_CAJAS"},
    {"AC_CUENTASDIARIO", "SS_AC_CUENTASDIARIO"},
    {"AC_CUENTASDIARIO_CCOSTO", "SS_AC_CUENTAS_DIARIO_CCOSTO"},
}};

// The characters around a table name that make it one: a name glued to anything else (the
// "@Admin_" marker included) is left alone.
constexpr std::array<std::pair<const char*, const char*>, 5> kEntornos = {{
    {" ", " "},
    {"(", " "},
    {" ", "."},
    {"(", "."},
    {",", "."},
}};

}  // namespace

// Names are read in the statement's code only: a value, a bracketed name or a comment is never
// rewritten, and what it holds decides nothing.
QString DB_Dll::SS_TSinonimos(const QString& SQL) const {
  using ado::lexico::ReemplazarFuera;
  if (gEsAdmin) return db::QuitarMarcadores(SQL);
  if (ado::lexico::ContieneFuera(SQL, u"MV_ASIENTOS") && !gConfidencialidad())
    return db::QuitarMarcadores(SQL);

  QString s = SQL;
  for (const Sinonimo& sn : kSinonimos) {
    const QString tabla = QString::fromUtf8(sn.tabla);
    const QString sinonimo = QString::fromUtf8(sn.sinonimo);
    for (const auto& [antes, despues] : kEntornos) {
      const QString a = QString::fromUtf8(antes), d = QString::fromUtf8(despues);
      s = ReemplazarFuera(s, a + tabla + d, a + sinonimo + d);
    }
    if (tabla == u"MA_CUENTAS") {
      s = ReemplazarFuera(s, u"{MA_CUENTAS.", u"{SS_MA_CUENTAS.");
      s = ReemplazarFuera(s, u"@Admin_MA_CUENTAS", u"MA_CUENTAS");
    }
  }
  return db::QuitarMarcadores(s);
}
