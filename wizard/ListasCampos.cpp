/*
 * Builds the item lists for the wizard's in-place field combos: file-structure field names, the
 * selected catalogue tables, and database columns read either from the ADOX catalog or, for two
 * tables, from the connection's column schema rowset. Database reads go through LeerCamposBase,
 * which reports any vb::Error to the operator and returns whatever it gathered before the error.
 * ListaCamposBase keeps that result only when every table was read, keyed by the exact table list.
 * Cargar_CamposTablas reads the catalog alone and always closes its list with an empty element.
 */
#include "wizard/ListasCampos.h"

#include "db/DB_Dll.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace asistente {
namespace {

QString L(const char* s) {
  return QString::fromUtf8(s);
}

// Tables whose columns come from the schema rowset rather than the catalog.
bool DelEsquema(const QString& tabla) {
  return vb::Iguales(tabla, L("VT_PROVEEDORES")) || vb::Iguales(tabla, L("VT_CLIENTES"));
}

// The failure as the operator reads it: the error's own text and the table it happened on, under
// the application's title.
void Informar(ui::Operador& op, const vb::Error& e, const QString& tabla) {
  // An error with no description falls back to the standard message for its number, so the box
  // never shows the table name alone.
  const QString texto =
      e.Description().isEmpty() ? vb::MensajeEstandar(e.Number()) : e.Description();
  op.MsgBox(texto + L("\r\n") + vb::Trim(tabla), ui::vbOKOnly + ui::vbExclamation,
            ui::TituloAplicacion());
}

}  // namespace

QStringList CamposArchivo(const ArregloLineas<TDetalleCampo>& aDetalle, bool conBlanco) {
  QStringList items;
  if (conBlanco) items << kItemSinCampo;
  for (const TDetalleCampo& d : aDetalle)
    if (!d.Nombre_Campo.EnBlanco()) items << d.Nombre_Campo.Recortado();
  return items;
}

QStringList TablasSeleccionadas(const std::vector<TTablaSistema>& aTablas,
                                const std::vector<bool>& seleccion) {
  QStringList tablas;
  // Only indices present in both vectors count: a shorter selection leaves the trailing tables
  // unselected, and extra flags are ignored.
  const std::size_t n = std::min(aTablas.size(), seleccion.size());
  for (std::size_t i = 0; i < n; ++i)
    if (seleccion[i]) tablas << aTablas[i].Tabla;
  return tablas;
}

namespace {

// CamposBase, saying whether every table was read.
QStringList LeerCamposBase(const QStringList& tablas, ado::adox::Catalog& catBase, DB_Dll& db,
                           ui::Operador& op, bool* completa) {
  *completa = false;
  QStringList items{kItemSinCampo};
  // Declared outside the try so that the catch can name the table being read when the error was
  // raised.
  QString t;
  try {
    for (const QString& elegida : tablas) {
      t = elegida;
      const QString prefijo = vb::Trim(t) + L(".");
      if (!DelEsquema(t)) {
        const ado::adox::Table tabla = catBase.Tables(t);
        const ado::adox::Columns& columnas = tabla.Columns();
        for (int c = 0; c < columnas.Count(); ++c)
          items << prefijo + vb::Trim(columnas.Item(c).Name);
        continue;
      }
      // With no connection the schema path raises, and the catch reports it like any other read
      // failure.
      if (!db.gCnn) vb::Raise(vb::err::AdoConexionNoValida);
      ado::RecordsetPtr rs = db.gCnn->OpenSchema(
          ado::adSchemaColumns,
          {vb::Variant(db.gDBName), vb::Variant(), vb::Variant(t), vb::Variant()});
      // An empty rowset adds no columns, and the table is passed over without any report.
      if (rs->BOF()) continue;
      // The field reference is taken once; its value is read afresh after each MoveNext.
      ado::Field& nombre = rs->Fields("COLUMN_NAME");
      for (; !rs->EOF(); rs->MoveNext()) items << prefijo + vb::Trim(nombre.Value().ToString());
    }
    *completa = true;
  } catch (const vb::Error& e) {
    Informar(op, e, t);
  }
  // After a failure this still holds the blank item and every column appended before the throw.
  return items;
}

}  // namespace

QStringList CamposBase(const QStringList& tablas, ado::adox::Catalog& catBase, DB_Dll& db,
                       ui::Operador& op) {
  bool completa = false;
  return LeerCamposBase(tablas, catBase, db, op, &completa);
}

QStringList ListaCamposBase::Items(const QStringList& tablas, ado::adox::Catalog& catBase,
                                   DB_Dll& db, ui::Operador& op) {
  // Reuse only applies when the previous read completed for an identical list: the same tables in
  // the same order.
  if (tablas_ && *tablas_ == tablas) return items_;
  // The key is cleared before reading, so an incomplete read leaves no key; items_ still returns
  // the partial list, but the next call reads again.
  tablas_.reset();
  bool completa = false;
  items_ = LeerCamposBase(tablas, catBase, db, op, &completa);
  if (completa) tablas_ = tablas;
  return items_;
}

QStringList Cargar_CamposTablas(const QStringList& aTablasActualiza, ado::adox::Catalog& catBase,
                                ui::Operador& op) {
  QStringList items;
  QString tabla;
  try {
    for (const QString& t : aTablasActualiza) {
      tabla = vb::Trim(t);
      // Names are trimmed first, so a name made only of blanks is skipped.
      if (tabla.isEmpty()) continue;
      const ado::adox::Table def = catBase.Tables(tabla);
      for (int c = 0; c < def.Columns().Count(); ++c)
        items << tabla + L(" - ") + def.Columns().Item(c).Name;
    }
  } catch (const vb::Error& e) {
    Informar(op, e, tabla);
  }
  // Appended even after a failure, so the list always ends with its empty element.
  items << QString();
  return items;
}

}  // namespace asistente
