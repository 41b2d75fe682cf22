/*
 * Builds the empty schema rowsets for tables and columns, with OLE DB's column names and types,
 * and maps column types between ADO and the rowset in both directions. TipoOleDb and
 * BanderasColumna split an ADO type into the base type number and the COLUMN_FLAGS written to the
 * rowset. TipoAdoDeEsquema puts the two back together when the rowset is read, and TamanoFijo
 * gives the byte size of a fixed-size type. The column descriptions are built once, in
 * function-local statics, and each result gets a copy of them.
 */
#include "platform/ado/Esquemas.h"

#include <utility>

namespace ado {

Resultado ResultadoEsquema(long esquema) {
  // Each pair is a column's name and ADO type, in the order the columns appear in the result.
  static const std::pair<const char*, int> tablas[] = {
      {"TABLE_CATALOG", adVarWChar},   {"TABLE_SCHEMA", adVarWChar},
      {"TABLE_NAME", adVarWChar},      {"TABLE_TYPE", adVarWChar},
      {"TABLE_GUID", adGUID},          {"DESCRIPTION", adVarWChar},
      {"TABLE_PROPID", adInteger},     {"DATE_CREATED", adDBTimeStamp},
      {"DATE_MODIFIED", adDBTimeStamp}};
  static const std::pair<const char*, int> columnas[] = {{"TABLE_CATALOG", adVarWChar},
                                                         {"TABLE_SCHEMA", adVarWChar},
                                                         {"TABLE_NAME", adVarWChar},
                                                         {"COLUMN_NAME", adVarWChar},
                                                         {"COLUMN_GUID", adGUID},
                                                         {"COLUMN_PROPID", adInteger},
                                                         {"ORDINAL_POSITION", adInteger},
                                                         {"COLUMN_HASDEFAULT", adBoolean},
                                                         {"COLUMN_DEFAULT", adVarWChar},
                                                         {"COLUMN_FLAGS", adInteger},
                                                         {"IS_NULLABLE", adBoolean},
                                                         {"DATA_TYPE", adSmallInt},
                                                         {"TYPE_GUID", adGUID},
                                                         {"CHARACTER_MAXIMUM_LENGTH", adInteger},
                                                         {"CHARACTER_OCTET_LENGTH", adInteger},
                                                         {"NUMERIC_PRECISION", adSmallInt},
                                                         {"NUMERIC_SCALE", adSmallInt},
                                                         {"DATETIME_PRECISION", adInteger}};
  const auto describir = [](const auto& lista) {
    std::vector<Columna> r;
    for (const auto& [nombre, tipo] : lista) {
      Columna c;
      c.nombre = QLatin1String(nombre);
      c.tipo = tipo;
      // Variable text gets 128 and GUIDs and timestamps get 16. Every other type gets 4, so
      // DATA_TYPE (adSmallInt) and IS_NULLABLE (adBoolean) are described as 4 wide.
      c.tamano = tipo == adVarWChar ? 128 : (tipo == adGUID || tipo == adDBTimeStamp ? 16 : 4);
      r.push_back(c);
    }
    return r;
  };
  // Described once: the catalog asks for a rowset per table.
  static const std::vector<Columna> deTablas = describir(tablas);
  static const std::vector<Columna> deColumnas = describir(columnas);
  Resultado res;
  res.tieneFilas = true;
  // Any schema number other than these two gives a result marked as having rows but with no
  // columns.
  if (esquema == adSchemaTables) res.columnas = deTablas;
  if (esquema == adSchemaColumns) res.columnas = deColumnas;
  return res;
}

// The var and long kinds fold into their fixed base type: adVarWChar and adLongVarWChar both give
// adWChar. The difference is carried by BanderasColumna's flags instead.
int TipoOleDb(int tipo) {
  switch (tipo) {
    case adVarChar:
    case adLongVarChar:
      return adChar;
    case adVarWChar:
    case adLongVarWChar:
      return adWChar;
    case adVarBinary:
    case adLongVarBinary:
      return adBinary;
    default:
      return tipo;
  }
}

long BanderasColumna(int tipo, bool nulos) {
  // These are the COLUMN_FLAGS bits this layer writes; TipoAdoDeEsquema reads 0x10 and 0x80 back.
  constexpr long kEscribeDesconocido = 0x8, kLongitudFija = 0x10, kAdmiteNulo = 0x20,
                 kPuedeSerNulo = 0x40, kLargo = 0x80;
  // Every column carries 0x8.
  long b = kEscribeDesconocido;
  if (nulos) b |= kAdmiteNulo | kPuedeSerNulo;
  if (tipo == adLongVarChar || tipo == adLongVarWChar || tipo == adLongVarBinary) b |= kLargo;
  // Only a type that is neither var nor long is marked fixed. A nullable adChar gives
  // 0x8|0x20|0x40|0x10 = 0x78, a nullable adVarChar gives 0x68, and a non-nullable adLongVarChar
  // gives 0x88.
  if (tipo != adVarChar && tipo != adVarWChar && tipo != adVarBinary && !(b & kLargo))
    b |= kLongitudFija;
  return b;
}

}  // namespace ado

namespace ado {

int TipoAdoDeEsquema(int oleDb, long banderas, long largo) {
  // When the flags are unknown (negative), a maximum length of at least 1073741823 means the long
  // kind, and such a column is never fixed. So adWChar with flags -1 and length 50 comes back as
  // adVarWChar.
  const bool esLargo = banderas >= 0 ? (banderas & 0x80) != 0 : largo >= 1073741823;
  const bool fijo = banderas >= 0 && (banderas & 0x10) != 0;
  switch (oleDb) {
    case adChar:
      return esLargo ? adLongVarChar : (fijo ? adChar : adVarChar);
    case adWChar:
      return esLargo ? adLongVarWChar : (fijo ? adWChar : adVarWChar);
    case adBinary:
      return esLargo ? adLongVarBinary : (fijo ? adBinary : adVarBinary);
    default:
      return oleDb;
  }
}

long TamanoFijo(int tipo, long precision) {
  switch (tipo) {
    case adTinyInt:
    case adUnsignedTinyInt:
      return 1;
    case adSmallInt:
    case adBoolean:
      return 2;
    case adInteger:
    case adSingle:
      return 4;
    case adBigInt:
    case adDouble:
    case adCurrency:
    case adDate:
      return 8;
    case adDBTimeStamp:
    case adGUID:
      return 16;
    case adDecimal:
    case adNumeric:
      // A decimal's size is its precision, or 18 when the precision is not positive.
      return precision > 0 ? precision : 18;
    // Variable-size types give 0.
    default:
      return 0;
  }
}

}  // namespace ado
