#pragma once
// What the schema rowsets of every engine share: OLE DB's column sets for tables and columns,
// and how a column's ADO type is told there (a base type number plus COLUMN_FLAGS).

#include "platform/ado/Motor.h"

namespace ado {

// An empty result with the columns of the schema rowset `esquema` (adSchemaTables or
// adSchemaColumns).
Resultado ResultadoEsquema(long esquema);

// OLE DB's type numbers know no "var" or "long" kinds: those are in COLUMN_FLAGS.
int TipoOleDb(int tipo);
long BanderasColumna(int tipo, bool nulos);

// Back from the rowset to ADO: the field type from OLE DB's type number, COLUMN_FLAGS (negative
// when unknown) and CHARACTER_MAXIMUM_LENGTH; the size of a type of fixed size (`precision` for
// decimals), 0 for the others.
int TipoAdoDeEsquema(int oleDb, long banderas, long largo);
long TamanoFijo(int tipo, long precision);

}  // namespace ado
