// Schema inspection through the catalogue, and adding a missing column.

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace {

// The schema members report through the main instance's dialog.
vb::Informador InformarPrincipal(const char* rutina) {
  // Each error goes to the main instance's dialog under the given routine name, and the operator's
  // answer drives the step runner.
  return [rutina](const vb::Error& e) {
    return gDB_Dll().TratamientoErrores(e, std::nullopt, QString::fromUtf8(rutina));
  };
}

// Walks `rs` to the first row whose `campo`, trimmed, equals `nombre` trimmed.
bool BuscarFila(ado::Recordset& rs, const char* campo, const QString& nombre) {
  const QString buscado = vb::Trim(nombre);
  while (!rs.EOF()) {
    // On a match the recordset stays on that row; reaching EOF returns false.
    if (vb::Iguales(vb::Trim(rs.Fields(campo).Value().ToString()), buscado)) return true;
    rs.MoveNext();
  }
  return false;
}

}  // namespace

// Reads the table catalogue. An empty catalogue or any error leaves the result false.
bool DB_Dll::ExisteTablaDB(const QString& Tabla) {
  bool existe = false;
  ado::RecordsetPtr rs;
  vb::EjecutarInformando(InformarPrincipal("VerificaCampos"),
                         {
                             [&] { rs = Conexion().OpenSchema(ado::adSchemaTables); },
                             [&] {
                               // BOF right after opening means the catalogue has no rows.
                               if (rs->BOF()) vb::SalirProcedimiento();
                             },
                             [&] { existe = BuscarFila(*rs, "TABLE_NAME", Tabla); },
                         });
  return existe;
}

bool DB_Dll::ExisteCampoDB(const QString& Tabla, const QString& Campo) {
  // Under any provider whose name contains ORACLE the column is always reported as present, so
  // VerCampoDB never adds a column there.
  if (vb::InStr(gDB_Dll().gProveedor, QStringLiteral("ORACLE")) > 0) return true;
  bool existe = false;
  ado::RecordsetPtr rs;
  vb::EjecutarInformando(InformarPrincipal("VerificaCampos"),
                         {
                             [&] {
                               // The restrictions are, in order, catalog gDBName, any schema,
                               // table Tabla and any column, so only that table's columns are
                               // searched.
                               rs = Conexion().OpenSchema(ado::adSchemaColumns,
                                                          {vb::Variant(gDBName), vb::Variant(),
                                                           vb::Variant(Tabla), vb::Variant()});
                             },
                             [&] {
                               if (rs->BOF()) vb::SalirProcedimiento();
                             },
                             [&] { existe = BuscarFila(*rs, "COLUMN_NAME", Campo); },
                         });
  return existe;
}

// Builds the ALTER text and runs it through EjecutaConsultaSQL, whose result is not checked. Only
// a failure while building the text reaches the errAddField dialog.
void DB_Dll::AddField(const QString& Tabla, const QString& Campo, const QString& Tipo,
                      bool PermiteNulos, const std::optional<vb::Variant>& ValorDefault) {
  QString sql;
  vb::EjecutarInformando(InformarPrincipal("errAddField"),
                         {
                             [&] {
                               std::optional<QString> defecto;
                               if (ValorDefault) defecto = ValorDefault->ToString();
                               sql =
                                   db::SentenciaAddField(Tabla, Campo, Tipo, PermiteNulos, defecto);
                             },
                             [&] {
                               long afectados = 0;
                               EjecutaConsultaSQL(sql, afectados);
                             },
                         });
}

bool DB_Dll::VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar,
                        const QString& Tipo, bool PermiteNulos,
                        const std::optional<vb::Variant>& ValorDefault) {
  // The column catalogue is read only when the table exists. The column is added only when it is
  // missing and Agregar is set, and the result is true in every case.
  if (ExisteTablaDB(Tabla) && !ExisteCampoDB(Tabla, Campo) && Agregar)
    AddField(Tabla, Campo, Tipo, PermiteNulos, ValorDefault);
  return true;
}
