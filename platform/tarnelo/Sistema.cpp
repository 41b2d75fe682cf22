#include "platform/tarnelo/Sistema.h"

#include <pwd.h>
#include <unistd.h>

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
  return QStringLiteral("/var/tmp");
}

bool Sistema::AbrirDocumento(const QString& ruta) const {
  return shell::AbrirDocumento(ruta);
}

}  // namespace tarnelo
