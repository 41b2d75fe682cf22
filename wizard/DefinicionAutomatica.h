#pragma once
// The automatic definition: one file field and one assignment for each column of the chosen
// tables, typed from the column's ADO data type. Plain logic over a column source, so that tests
// and the window give it the catalog they want.

#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ado/Ado.h"
#include "wizard/Modelo.h"

class DB_Dll;
namespace tarnelo {
class Utilidades;
}

namespace asistente {

struct TipoAutomatico {
  QString Tipo_Dato;
  QString Longitud;  // as the 4-character member will hold it
  QString Formato;
};

// The wizard's type, length and format of a column.
TipoAutomatico TipoDeColumna(int tipoAdo, long definedSize);

// "Se creará automaticamente ... seleccionadas:" CR LF and the shown texts of the selected rows,
// the last selected first, each followed by ",".
QString PreguntaDefinicionAutomatica(const QStringList& descripcionesSeleccionadas);

// The columns of a table, in the catalog's order; raises vb::Error as the catalog does.
using FuenteColumnas = std::function<ado::adox::Columns(const QString& tabla)>;

// The columns through an ADOX catalog on the connection string `db` holds at each call (a
// connection of its own).
FuenteColumnas ColumnasDelCatalogo(DB_Dll& db);

// Appends one structure line and one assignment line for each column (but "ID") of each table,
// in order, to arrays the caller has emptied. An error of the source is put to the operator
// through `util.DialogoError`: 4 tries that table again, 5 goes on with the next one, any other
// answer stops. True when every table was read.
bool CrearDefinicionAutomatica(const QStringList& tablas, const FuenteColumnas& columnas,
                               const tarnelo::Utilidades& util,
                               ArregloLineas<TDetalleCampo>& aDetalle,
                               ArregloLineas<TAsignacionCampo>& aAsignaciones);

}  // namespace asistente
