// Entry points that the window calls and that the editing and storage work completes. Each does
// the least that keeps the road working: naming a definition, a clean filter grid, the
// commands whose work already exists.
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>

#include "db/DB_Dll.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

// Completed by the toolbar commands work: new, close and cancel, the name lookup and the sheet
// view; deleting, saving and the report come with storage.
void FrmTA_Interfaces::Pradvel1_ClickBoton(QString& Boton) {
  const QString b = Boton.toUpper();
  if (b == QStringLiteral("NUEVO")) {
    Inicializa();
    bNuevo = true;
    bBorrar = bModifica = false;
    DetalleOn(false);
  } else if (b == QStringLiteral("PLANILLA")) {
    tarnelo::gPlanilla().MostrarPlanilla(
        QStringLiteral("SELECT * FROM ") + sTablaInterfaces + QStringLiteral(" ORDER BY NOMBRE"),
        gDB_Dll().gConnString, QStringLiteral("INTERFACES"));
  } else if (b == QStringLiteral("CONSULTAR")) {
    ConsultarCampo();
  } else if (b == QStringLiteral("CERRAR")) {
    Form_Unload();
  } else if (b == QStringLiteral("CANCELAR")) {
    AbrirRecordset(sTablaInterfaces);
    Inicializa();
    txtFields[0]->setFocus();
  }
}

// Completed by the loading work: the stored definition is not read into the steps yet.
void FrmTA_Interfaces::ModificarInterface() {
  bModifica = true;
  Cargar_Interface();
}
void FrmTA_Interfaces::Cargar_Interface() {}

// Completed by the storage work. Until then nothing is written and the save reports failure, so
// that no caller resets the window as if the definition had been stored.
void FrmTA_Interfaces::GrabarInterface() {
  bErrorValidacion = true;
}

// Completed by the whole-definition validation work.
bool FrmTA_Interfaces::Datosvalidos() {
  return false;
}
bool FrmTA_Interfaces::SQLAvanzado_Valido() {
  return true;
}

// Completed by the report work.
void FrmTA_Interfaces::ReporteInterface(const QString&) {}

}  // namespace asistente
