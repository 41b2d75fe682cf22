#include "platform/vb/ArchivoCompartido.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

#include "platform/vb/Error.h"

namespace vb {
namespace {

void decir(QString* motivo, const QString& texto) {
  if (motivo) *motivo = texto;
}

// The system's words for an error number.
QString ErrorDelSistema(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

AbrirSistema& abrirEnUso() {
  static AbrirSistema abrir;
  return abrir;
}

int abrir(const QByteArray& nombre, int banderas, unsigned modo = 0) {
  const AbrirSistema& propio = abrirEnUso();
  if (propio) return propio(nombre.constData(), banderas, modo);
  return ::open(nombre.constData(), banderas, static_cast<mode_t>(modo));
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

// What the failed open was for: reading follows a link, the others look at the name itself.
enum class Uso { Leer, Modificar, Escribir };

Uso UsoDe(Apertura modo) {
  switch (modo) {
    case Apertura::Leer:
      return Uso::Leer;
    case Apertura::Modificar:
      return Uso::Modificar;
    case Apertura::Anexar:
      break;
  }
  return Uso::Escribir;
}

// Why `open` (or the rename that gives a new file its name) refused the file, with the error it
// left.
QString MotivoDeApertura(const QByteArray& nombre, Uso uso, int error) {
  // What stands at the path says more than the error: a FIFO without a reader answers ENXIO, a
  // link opened for writing ELOOP, a folder EISDIR.
  struct stat info {};
  const bool existe = (uso == Uso::Leer ? ::stat(nombre.constData(), &info)
                                        : ::lstat(nombre.constData(), &info)) == 0;
  if (existe && !S_ISREG(info.st_mode)) return MotivoDelTipo(info.st_mode);
  switch (error) {
    case EACCES:
    case EPERM:
      if (uso == Uso::Leer)
        return QStringLiteral("no se puede leer: permiso denegado a este usuario");
      return existe || uso == Uso::Modificar
                 ? QStringLiteral("no se puede escribir: permiso denegado a este usuario")
                 : QStringLiteral(
                       "no se puede crear: su carpeta no permite escribir a este usuario");
    case ENOENT:
      return uso == Uso::Escribir ? QStringLiteral("no se puede crear: su carpeta no existe")
                                  : QStringLiteral("no existe");
    case EROFS:
      return QStringLiteral("no se puede escribir: está en un disco de solo lectura");
    default:
      return ErrorDelSistema(error);
  }
}

QString MotivoDelTamano() {
  return QStringLiteral("es demasiado grande: pasa de %1 MB").arg(kTopeLectura / (1024 * 1024));
}

// The descriptor kept when it is a regular file, in blocking mode again; -1 with `motivo` (and
// the descriptor closed) otherwise.
int SoloArchivoNormal(int fd, QString* motivo) {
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

// Opens the file for appending: an existing one as it stands, a missing one created exclusively.
int AbrirParaAnexar(const QByteArray& nombre) {
  const int banderas = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  // Another program may create or remove the file between two tries; a few rounds settle it.
  int fd = -1;
  for (int vuelta = 0; vuelta < 3; ++vuelta) {
    fd = abrir(nombre, banderas);
    if (fd >= 0 || errno != ENOENT) break;
    // A new file takes the mode the umask leaves of 0666, so that the next operator of the suite
    // can use it as this one's settings allow.
    fd = abrir(nombre, banderas | O_CREAT | O_EXCL, 0666);
    if (fd >= 0 || errno != EEXIST) break;
  }
  return fd;
}

// A new file written whole beside `nombre`, then given its name (replacing a link that stands
// there, not what it points to).
bool ReemplazarNombre(const QByteArray& nombre, const QByteArray& bytes, QString* motivo) {
  const qsizetype barra = nombre.lastIndexOf('/');
  const QByteArray carpeta = barra < 0 ? QByteArray() : nombre.left(barra + 1);
  QByteArray nuevo;
  int fd = -1;
  for (int vuelta = 0; vuelta < 8 && fd < 0; ++vuelta) {
    // A short name of its own, whatever the length of the file's.
    nuevo = carpeta + ".asistente-" +
            QByteArray::number(QRandomGenerator::global()->generate64(), 16) + ".tmp";
    fd = abrir(nuevo, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    decir(motivo, MotivoDeApertura(nombre, Uso::Escribir, errno));
    return false;
  }
  // Synced before it takes the name, so that a crash leaves the old name or the whole file.
  bool escrito = EscribirTodo(fd, bytes, motivo);
  if (escrito && ::fsync(fd) != 0) {
    decir(motivo, ErrorDelSistema(errno));
    escrito = false;
  }
  ::close(fd);
  if (escrito && ::rename(nuevo.constData(), nombre.constData()) != 0) {
    decir(motivo, MotivoDeApertura(nombre, Uso::Escribir, errno));
    escrito = false;
  }
  if (!escrito) ::unlink(nuevo.constData());
  return escrito;
}

}  // namespace

AbrirSistema EstablecerAbrirSistema(AbrirSistema abrir) {
  AbrirSistema anterior = std::move(abrirEnUso());
  abrirEnUso() = std::move(abrir);
  return anterior;
}

int AbrirArchivoCompartido(const QString& ruta, Apertura modo, QString* motivo) {
  const QByteArray nombre = QFile::encodeName(ruta);
  int fd = -1;
  switch (modo) {
    case Apertura::Leer:
      fd = abrir(nombre, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
      break;
    case Apertura::Modificar:
      fd = abrir(nombre, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      break;
    case Apertura::Anexar:
      fd = AbrirParaAnexar(nombre);
      break;
  }
  if (fd < 0) {
    decir(motivo, MotivoDeApertura(nombre, UsoDe(modo), errno));
    return -1;
  }
  return SoloArchivoNormal(fd, motivo);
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

bool EscribirTodo(int fd, const QByteArray& bytes, QString* motivo) {
  qsizetype escrito = 0;
  while (escrito < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + escrito, bytes.size() - escrito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      decir(motivo, ErrorDelSistema(n < 0 ? errno : EIO));
      return false;
    }
    escrito += n;
  }
  return true;
}

bool AnexarArchivoCompartido(const QString& ruta, const QByteArray& bytes, QString* motivo) {
  const int fd = AbrirArchivoCompartido(ruta, Apertura::Anexar, motivo);
  if (fd < 0) return false;
  const bool escrito = EscribirTodo(fd, bytes, motivo);
  ::close(fd);
  return escrito;
}

bool EscribirArchivoCompartido(const QString& ruta, const QByteArray& bytes, QString* motivo) {
  const QByteArray nombre = QFile::encodeName(ruta);
  int fd = abrir(nombre, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    struct stat info {};
    const bool enlace = ::lstat(nombre.constData(), &info) == 0 && S_ISLNK(info.st_mode);
    if (error == ENOENT || (error == ELOOP && enlace))
      return ReemplazarNombre(nombre, bytes, motivo);
    decir(motivo, MotivoDeApertura(nombre, Uso::Escribir, error));
    return false;
  }
  fd = SoloArchivoNormal(fd, motivo);
  if (fd < 0) return false;
  bool escrito = ::ftruncate(fd, 0) == 0;
  if (!escrito) decir(motivo, ErrorDelSistema(errno));
  escrito = escrito && EscribirTodo(fd, bytes, motivo);
  ::close(fd);
  return escrito;
}

void RechazarArchivo(const QString& ruta, const QString& motivo, const QString& origen) {
  Raise(err::ErrorAccesoRuta, origen,
        MensajeEstandar(err::ErrorAccesoRuta) + QStringLiteral(": ") + ruta + QStringLiteral(" ") +
            motivo);
}

}  // namespace vb
