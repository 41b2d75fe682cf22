#include "platform/tarnelo/Sistema.h"

#include <pwd.h>
#include <unistd.h>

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

bool Sistema::AbrirDocumento(const QString& ruta) const {
  return shell::AbrirDocumento(ruta);
}

}  // namespace tarnelo
