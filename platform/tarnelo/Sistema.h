#pragma once
// The maker's system object (gSistema): who and where the program runs.

#include <QString>

class QWidget;

namespace tarnelo {

class Sistema {
 public:
  // The workstation's host name.
  QString NombreMaquina() const;
  // The signed-in user: USER, else LOGNAME, else the account of the process.
  QString NombreUsuario() const;
  // A folder of the user's own that is always there (created when missing): the last place for
  // files when the user's temporary folder is not known.
  QString CarpetaSistema() const;
  // The message that sets the width in pixels of a combo box's drop-down list (its first
  // argument), for EnviarMensaje.
  int MensajeLista() const;
  // Sends a window message to a control; only MensajeLista() is understood (on a combo box).
  void EnviarMensaje(QWidget* control, int mensaje, int wParam, int lParam) const;
  // Opens the file with the desktop's default program for its type.
  bool AbrirDocumento(const QString& ruta) const;
};

}  // namespace tarnelo
