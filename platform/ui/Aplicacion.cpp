/*
 * Wraps every Qt event delivery in a guard that turns an escaping exception into a message to the
 * operator. Building the application object also binds the command line and installs Qt's Spanish
 * texts.
 */
#include "platform/ui/Aplicacion.h"

#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ui/Operador.h"
#include "platform/vb/LineaComando.h"
#include "platform/vb/Pasos.h"

namespace ui {

void InformarErrorInesperado(const vb::Error& error) {
  // The error is first recorded in the runtime's error object. The standard text for its number
  // takes precedence over the error's own description, which is used only when that text is empty.
  vb::Err().Establecer(error);
  QString texto = vb::MensajeEstandar(error.Number());
  if (texto.isEmpty()) texto = error.Description();
  MsgBox(texto, vbOKOnly, TituloAplicacion());
}

bool EntregarResguardado(const std::function<bool()>& entregar) {
  try {
    return entregar();
  } catch (const vb::Interrupcion&) {
    // Caught ahead of the other handlers so that the program's end keeps unwinding instead of
    // being reported.
    throw;
  } catch (const vb::Error& e) {
    InformarErrorInesperado(e);
  } catch (const std::exception& e) {
    InformarErrorInesperado(vb::ErrorDeExcepcion(e));
  } catch (...) {
    InformarErrorInesperado(vb::ErrorDeExcepcionDesconocida());
  }
  return false;
}

bool InstalarTraduccionQt(const QString& carpeta) {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  const QString donde =
      carpeta.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : carpeta;
  auto* traduccion = new QTranslator(app);
  if (!traduccion->load(QStringLiteral("qtbase_es"), donde) ||
      !QCoreApplication::installTranslator(traduccion)) {
    delete traduccion;
    return false;
  }
  return true;
}

Aplicacion::Aplicacion(int& argc, char** argv) : QApplication(argc, argv) {
  vb::RegistrarArgumentos(argc, argv);
  InstalarTraduccionQt();
}

bool Aplicacion::notify(QObject* receptor, QEvent* evento) {
  return EntregarResguardado([&] { return QApplication::notify(receptor, evento); });
}

}  // namespace ui
