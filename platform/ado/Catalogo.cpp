// The ADOX catalog, read from the connection's schema rowsets, so that it works on every engine.

#include "platform/ado/Internos.h"

namespace ado::adox {
namespace {

long Entero(const Variant& v, long siNulo) {
  return v.IsNull() || v.IsEmpty() ? siNulo : static_cast<long>(v.ToLongLong());
}

// The field type from OLE DB's type number and the column's flags.
int TipoAdo(int oleDb, long banderas, long largo) {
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
      return precision > 0 ? precision : 18;
    default:
      return 0;
  }
}

}  // namespace

const Column& Columns::Item(int i) const {
  if (i < 0 || i >= Count()) ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCatalogo);
  return items_[static_cast<std::size_t>(i)];
}

const Column& Columns::Item(const QString& nombre) const {
  for (const Column& c : items_)
    if (Igual(c.Name, nombre.trimmed())) return c;
  ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCatalogo);
}

void Catalog::SetActiveConnection(const ConnectionPtr& c) {
  conexion_ = c;
  propia_ = false;
}

void Catalog::SetActiveConnection(const QString& cadena) {
  if (propia_ && conexion_ && conexion_->State() == adStateOpen &&
      conexion_->ConnectionString() == cadena)
    return;
  ConnectionPtr c = Connection::Crear();
  c->Open(cadena);
  conexion_ = std::move(c);
  propia_ = true;
}

Table Catalog::Tables(const QString& nombre) {
  if (!conexion_ || conexion_->State() != adStateOpen)
    ErrorAdo(vb::err::AdoConexionNoValida, kCatalogo);
  RecordsetPtr t =
      conexion_->OpenSchema(adSchemaTables, {Variant(), Variant(), Variant(nombre.trimmed())});
  if (t->EOF()) ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCatalogo);
  Table tabla;
  tabla.Name = t->Fields("TABLE_NAME").Value().ToString();
  tabla.Type = t->Fields("TABLE_TYPE").Value().ToString();
  RecordsetPtr c = conexion_->OpenSchema(adSchemaColumns,
                                         {Variant(), Variant(), Variant(tabla.Name), Variant()});
  if (c->EOF()) return tabla;
  // The fields found once by name, not again for every column.
  Field& columna = c->Fields("COLUMN_NAME");
  Field& maximo = c->Fields("CHARACTER_MAXIMUM_LENGTH");
  Field& tipo = c->Fields("DATA_TYPE");
  Field& banderas = c->Fields("COLUMN_FLAGS");
  Field& precision = c->Fields("NUMERIC_PRECISION");
  for (; !c->EOF(); c->MoveNext()) {
    Column col;
    col.Name = columna.Value().ToString();
    const long largo = Entero(maximo.Value(), 0);
    col.Type = TipoAdo(static_cast<int>(Entero(tipo.Value(), adEmpty)),
                       Entero(banderas.Value(), -1), largo);
    col.DefinedSize = largo > 0 ? largo : TamanoFijo(col.Type, Entero(precision.Value(), 0));
    tabla.columnas_.items_.push_back(col);
  }
  return tabla;
}

std::vector<QString> Catalog::NombresTablas() {
  if (!conexion_ || conexion_->State() != adStateOpen)
    ErrorAdo(vb::err::AdoConexionNoValida, kCatalogo);
  std::vector<QString> nombres;
  for (RecordsetPtr t = conexion_->OpenSchema(adSchemaTables); !t->EOF(); t->MoveNext())
    nombres.push_back(t->Fields("TABLE_NAME").Value().ToString());
  return nombres;
}

}  // namespace ado::adox
