// The program: the interface-definition wizard. Its window's load handler starts the whole
// application (tagged command line, connections, settings) before the window is shown.
#include "db/frmAcceso.h"
#include "lookup/VistaPlanilla.h"
#include "platform/ui/Aplicacion.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "wizard/FrmTA_Interfaces.h"

int main(int argc, char** argv) {
  // Any exception that escapes an event handler is reported and the program goes on; Qt's own
  // buttons and dialogs speak Spanish where Qt's translation is installed.
  ui::Aplicacion app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Asistente de Interfaces"));
  RegistrarDialogoAcceso();
  lookup::RegistrarVisorPlanilla();
  auto* ventana = new asistente::FrmTA_Interfaces;
  bool cargada = false;
  asistente::FrmTA_Interfaces::Guardia([&] {
    ventana->Form_Load();
    cargada = true;
  });
  if (!cargada) return 1;
  ventana->show();
  return QApplication::exec();
}
