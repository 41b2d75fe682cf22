// The ADOX catalog, read from the connection's schema rowsets, so that it works on every engine.

#include "platform/ado/Esquemas.h"
#include "platform/ado/Internos.h"

namespace ado::adox {
namespace {

long Entero(const Variant& v, long siNulo) {
  return v.IsNull() || v.IsEmpty() ? siNulo : static_cast<long>(v.ToLongLong());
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
  // An engine that answers a table at once reads the file once for it: a list of the fields of
  // many tables asks for them one table at a time. It is one schema call of the connection.
  Connection::Impl& cn = conexion_->impl();
  if (cn.motor && cn.motor->LeeTablaCatalogo()) {
    TablaCatalogo leida = cn.Llamar(Operacion::Esquema,
                                    [&] { return cn.motor->LeerTablaCatalogo(nombre.trimmed()); });
    if (!leida.hallada) ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCatalogo);
    Table tabla;
    tabla.Name = std::move(leida.nombre);
    tabla.Type = std::move(leida.tipo);
    tabla.columnas_.items_.reserve(leida.columnas.size());
    for (Columna& c : leida.columnas)
      tabla.columnas_.items_.push_back(Column{std::move(c.nombre), c.tipo, c.tamano});
    return tabla;
  }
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
    col.Type = TipoAdoDeEsquema(static_cast<int>(Entero(tipo.Value(), adEmpty)),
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
