#include "platform/tarnelo/Sistema.h"

#include <pwd.h>
#include <unistd.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QStandardPaths>
#include <QSysInfo>

#include "platform/shell/Shell.h"

namespace tarnelo {

QString Sistema::NombreMaquina() const {
  return QSysInfo::machineHostName();
}

QString Sistema::NombreUsuario() const {
  for (const char* variable : {"USER", "LOGNAME"}) {
    const QString valor = qEnvironmentVariable(variable);
    if (!valor.isEmpty()) return valor;
  }
  if (const passwd* cuenta = getpwuid(geteuid()); cuenta && cuenta->pw_name) {
    return QString::fromLocal8Bit(cuenta->pw_name);
  }
  return {};
}

QString Sistema::CarpetaSistema() const {
  // The user's own cache folder, never a machine-wide one such as /var/tmp, where another user
  // could plant a file in the program's way.
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (carpeta.isEmpty()) carpeta = QDir::homePath();
  QDir().mkpath(carpeta);
  return carpeta;
}

namespace {
constexpr int kAnchoListaCombo = 0x0160;  // the Windows message that widens a drop-down list
}

int Sistema::MensajeLista() const {
  return kAnchoListaCombo;
}

void Sistema::EnviarMensaje(QWidget* control, int mensaje, int wParam, int) const {
  auto* combo = qobject_cast<QComboBox*>(control);
  if (combo && mensaje == kAnchoListaCombo) combo->view()->setMinimumWidth(wParam);
}

bool Sistema::AbrirDocumento(const QString& ruta) const {
  return shell::AbrirDocumento(ruta);
}

}  // namespace tarnelo
