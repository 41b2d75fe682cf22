#pragma once
// The names an operator may pick in the line editors' in-place lists: the field names of the file
// structure, and the columns of the tables chosen for update written as "TABLE.column". Plain
// functions over the line array and the database: the window copies the items into its combo.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/ado/Ado.h"
#include "wizard/Modelo.h"

class DB_Dll;
namespace ui {
class Operador;
}

namespace asistente {

// The first item of a field list, standing for no field: twelve blanks.
inline const QString kItemSinCampo = QString(12, QLatin1Char(' '));

// InsertarCampos_Archivo: the blank item when `conBlanco`, then the trimmed name of every
// structure line that has one, element 0 included, in line order; a repeated name is listed each
// time.
QStringList CamposArchivo(const ArregloLineas<TDetalleCampo>& aDetalle, bool conBlanco);

// The catalogue tables chosen in the tables list: aTablas(i).Tabla for every selected index i,
// in list order. `seleccion` holds one flag per list row.
QStringList TablasSeleccionadas(const std::vector<TTablaSistema>& aTablas,
                                const std::vector<bool>& seleccion);

// InsertarCampos_Base: the blank item, then "TABLE.column" for every column of every table, in
// the order given and the database's column order. VT_PROVEEDORES and VT_CLIENTES are read from
// the connection's column schema rowset (catalog = the database's name); the other tables from
// the catalog `catBase`. A table the database lacks, or a connection that fails, is reported to
// the operator `op` and ends the list there: the blank item and the columns read before stay.
QStringList CamposBase(const QStringList& tablas, ado::adox::Catalog& catBase, DB_Dll& db,
                       ui::Operador& op);

// The database-field list kept for the tables it was read for: entering a database-field box
// again with the same tables chosen reads nothing; another choice of tables reads them again. A
// list whose reading failed is not kept, so the next entry reads (and reports) again.
class ListaCamposBase {
 public:
  QStringList Items(const QStringList& tablas, ado::adox::Catalog& catBase, DB_Dll& db,
                    ui::Operador& op);
  void Olvidar() { tablas_.reset(); }

 private:
  std::optional<QStringList> tablas_;
  QStringList items_;
};

// Cargar_CamposTablas: "TABLE - column" for every column of every non-blank table name, in order,
// then one empty element; element 0 of the result is the first column (the array's element 0).
// Failures are reported as in CamposBase and end the list there, still closed by its empty element.
QStringList Cargar_CamposTablas(const QStringList& aTablasActualiza, ado::adox::Catalog& catBase,
                                ui::Operador& op);

}  // namespace asistente
