#include "db/RegistroErrores.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>

#include "platform/ui/Operador.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/Texto.h"

namespace db {

QString PalabraRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbRetry:
      return QStringLiteral("Reintentar");
    case ui::vbIgnore:
      return QStringLiteral("Ignorar");
    case ui::vbAbort:
      return QStringLiteral("Abortar");
    case ui::vbCancel:
      return QStringLiteral("Cancelar");
    case ui::vbYes:
      return QStringLiteral("Sí");
    case ui::vbNo:
      return QStringLiteral("No");
    default:
      return {};
  }
}

QString LineaRegistroErrores(const QDateTime& momento, const QString& rutina,
                             const QString& mensaje, int respuesta) {
  // Fixed forms whatever the regional settings: the suite's other programs read these lines.
  return momento.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
         momento.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") +
         vb::Trim(rutina) + QStringLiteral(" Mensaje ") + vb::Trim(mensaje) +
         QStringLiteral(" Respondió : ") + PalabraRespuesta(respuesta);
}

bool AnexarRegistroErrores(const QString& ruta, const QString& linea) {
  const QByteArray bytes = vb::A1252(linea) + QByteArrayLiteral("\r\n");
  const QByteArray nombre = QFile::encodeName(ruta);
  // O_NOFOLLOW: another user cannot point the shared log at a file of ours.
  const int fd =
      ::open(nombre.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  qsizetype escrito = 0;
  while (escrito < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + escrito, bytes.size() - escrito);
    if (n <= 0) break;
    escrito += n;
  }
  ::close(fd);
  return escrito == bytes.size();
}

}  // namespace db
