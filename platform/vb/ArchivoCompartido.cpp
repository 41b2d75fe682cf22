#include "platform/vb/ArchivoCompartido.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace vb {
namespace {

void decir(QString* motivo, const QString& texto) {
  if (motivo) *motivo = texto;
}

// The system's words for an error number.
QString ErrorDelSistema(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// What is wrong with a file of this type; "" for a regular file.
QString MotivoDelTipo(mode_t modo) {
  if (S_ISREG(modo)) return {};
  if (S_ISLNK(modo))
    return QStringLiteral("es un enlace simbólico: no se escribe a través de un enlace");
  if (S_ISFIFO(modo)) return QStringLiteral("es una tubería (FIFO), no un archivo normal");
  if (S_ISCHR(modo) || S_ISBLK(modo))
    return QStringLiteral("es un dispositivo, no un archivo normal");
  if (S_ISDIR(modo)) return QStringLiteral("es una carpeta, no un archivo normal");
  if (S_ISSOCK(modo)) return QStringLiteral("es un socket, no un archivo normal");
  return QStringLiteral("no es un archivo normal");
}

// Why `open` refused the file, with the error it left.
QString MotivoDeApertura(const QByteArray& nombre, Apertura modo, int error) {
  // What stands at the path says more than the error: a FIFO without a reader answers ENXIO, a
  // link opened for appending ELOOP, a folder EISDIR.
  struct stat info {};
  const bool existe = (modo == Apertura::Anexar ? ::lstat(nombre.constData(), &info)
                                                : ::stat(nombre.constData(), &info)) == 0;
  if (existe && !S_ISREG(info.st_mode)) return MotivoDelTipo(info.st_mode);
  switch (error) {
    case EACCES:
    case EPERM:
      if (modo == Apertura::Leer)
        return QStringLiteral("no se puede leer: permiso denegado a este usuario");
      return existe ? QStringLiteral("no se puede escribir: permiso denegado a este usuario")
                    : QStringLiteral(
                          "no se puede crear: su carpeta no permite escribir a este usuario");
    case ENOENT:
      return modo == Apertura::Leer ? QStringLiteral("no existe")
                                    : QStringLiteral("no se puede crear: su carpeta no existe");
    case EROFS:
      return QStringLiteral("no se puede escribir: está en un disco de solo lectura");
    default:
      return ErrorDelSistema(error);
  }
}

QString MotivoDelTamano() {
  return QStringLiteral("es demasiado grande: pasa de %1 MB").arg(kTopeLectura / (1024 * 1024));
}

}  // namespace

int AbrirArchivoCompartido(const QString& ruta, Apertura modo, QString* motivo) {
  const QByteArray nombre = QFile::encodeName(ruta);
  const int flags =
      O_NONBLOCK | O_CLOEXEC |
      (modo == Apertura::Leer ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
  // A new file takes the mode the umask leaves of 0666, so that the next operator of the suite
  // can use it as this one's settings allow.
  const int fd = ::open(nombre.constData(), flags, 0666);
  if (fd < 0) {
    decir(motivo, MotivoDeApertura(nombre, modo, errno));
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    decir(motivo, ErrorDelSistema(errno));
    ::close(fd);
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    decir(motivo, MotivoDelTipo(info.st_mode));
    return -1;
  }
  const int estado = ::fcntl(fd, F_GETFL);
  if (estado >= 0) ::fcntl(fd, F_SETFL, estado & ~O_NONBLOCK);
  return fd;
}

std::optional<QByteArray> LeerArchivoCompartido(const QString& ruta, QString* motivo) {
  const int fd = AbrirArchivoCompartido(ruta, Apertura::Leer, motivo);
  if (fd < 0) return std::nullopt;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > kTopeLectura) {
    ::close(fd);
    decir(motivo, MotivoDelTamano());
    return std::nullopt;
  }
  QByteArray contenido;
  contenido.reserve(info.st_size);
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      decir(motivo, ErrorDelSistema(errno));
      ::close(fd);
      return std::nullopt;
    }
    // A file that grows while it is read is held to the same size.
    if (contenido.size() + n > kTopeLectura) {
      decir(motivo, MotivoDelTamano());
      ::close(fd);
      return std::nullopt;
    }
    contenido.append(bloque, n);
  }
  ::close(fd);
  return contenido;
}

bool AnexarArchivoCompartido(const QString& ruta, const QByteArray& bytes, QString* motivo) {
  const int fd = AbrirArchivoCompartido(ruta, Apertura::Anexar, motivo);
  if (fd < 0) return false;
  qsizetype escrito = 0;
  while (escrito < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + escrito, bytes.size() - escrito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      decir(motivo, ErrorDelSistema(errno));
      break;
    }
    escrito += n;
  }
  ::close(fd);
  return escrito == bytes.size();
}

}  // namespace vb
