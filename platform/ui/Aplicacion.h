#pragma once
// The program's application object. No exception leaves a Qt event handler: the runtime's error
// and any other exception a handler lets out are reported to the operator (the standard message
// of the error's number, an OK button, the application's title) and the program goes on.

#include <QApplication>
#include <functional>

#include "platform/vb/Error.h"

namespace ui {

// The report of an error no handler dealt with.
void InformarErrorInesperado(const vb::Error& error);

// Runs `entregar` (the delivery of one event) under the guard: an exception it lets out is
// reported and the event counts as not handled. An Interrupcion (program end) passes through.
bool EntregarResguardado(const std::function<bool()>& entregar);

// Qt's own texts (its standard buttons and dialogs, the text boxes' context menus) in the suite's
// Spanish: Qt's translation "qtbase_es.qm" from `carpeta`, by default the folder where Qt keeps
// its translations. Without the file Qt's texts stay as they are and the program works the same.
// Whether it was loaded.
bool InstalarTraduccionQt(const QString& carpeta = {});

// The program's application object, with Qt's texts in Spanish where the translation is installed.
// It binds main's own argument memory as the program's command line (vb::LineaComando), so that
// a secret read from it can be blanked where the process list shows it.
class Aplicacion : public QApplication {
 public:
  Aplicacion(int& argc, char** argv);
  bool notify(QObject* receptor, QEvent* evento) override;
};

}  // namespace ui
