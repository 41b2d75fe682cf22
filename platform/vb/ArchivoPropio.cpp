/*
 * Opens, reads and appends files kept for the running user, refusing whatever is not a regular
 * file owned by the effective user. AbrirArchivoPropio is the one gate: it opens without blocking,
 * checks the opened descriptor with fstat and then clears O_NONBLOCK. LeerArchivoPropio and
 * AnexarArchivoPropio call it, then loop over read or write, retrying on EINTR and closing the
 * descriptor on every path. Failures come back as -1, nullopt or false, with the reason in the
 * optional `motivo` text.
 */
#include "platform/vb/ArchivoPropio.h"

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

QString errorDelSistema() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

}  // namespace

int AbrirArchivoPropio(const QString& ruta, Apertura modo, QString* motivo) {
  const QByteArray nombre = QFile::encodeName(ruta);
  // Appending adds O_CREAT with mode 0600, narrowed further by the umask, and O_NOFOLLOW, so a
  // link at the name fails with ELOOP. Reading follows links; the ownership check after the open
  // decides whether the target is kept.
  const int flags =
      O_NONBLOCK | O_CLOEXEC |
      (modo == Apertura::Leer ? O_RDONLY : O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW);
  const int fd = ::open(nombre.constData(), flags, 0600);
  if (fd < 0) {
    // A FIFO opened for writing with nobody reading it answers ENXIO instead of waiting.
    decir(motivo, errno == ENXIO || errno == ELOOP
                      ? QStringLiteral("no es un archivo normal del usuario")
                      : errorDelSistema());
    return -1;
  }
  struct stat info {};
  // The checks run on the open descriptor, so the file judged is the one that will be read or
  // written.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) {
    ::close(fd);
    decir(motivo, QStringLiteral("no es un archivo normal del usuario"));
    return -1;
  }
  const int estado = ::fcntl(fd, F_GETFL);
  // Blocking mode comes back so that later reads and writes wait as usual.
  if (estado >= 0) ::fcntl(fd, F_SETFL, estado & ~O_NONBLOCK);
  return fd;
}

std::optional<QByteArray> LeerArchivoPropio(const QString& ruta, QString* motivo) {
  const int fd = AbrirArchivoPropio(ruta, Apertura::Leer, motivo);
  if (fd < 0) return std::nullopt;
  QByteArray contenido;
  char bloque[65536];
  for (;;) {
    const ssize_t n = ::read(fd, bloque, sizeof bloque);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      decir(motivo, errorDelSistema());
      ::close(fd);
      return std::nullopt;
    }
    contenido.append(bloque, n);
  }
  ::close(fd);
  return contenido;
}

bool AnexarArchivoPropio(const QString& ruta, const QByteArray& bytes, QString* motivo) {
  const int fd = AbrirArchivoPropio(ruta, Apertura::Anexar, motivo);
  if (fd < 0) return false;
  // Counts bytes written so that a partial write resumes from there. A failure breaks out short,
  // so the result is false. Empty `bytes` skips the loop and returns true, though the file is
  // still opened and, when missing, created.
  qsizetype escrito = 0;
  while (escrito < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.constData() + escrito, bytes.size() - escrito);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      decir(motivo, errorDelSistema());
      break;
    }
    escrito += n;
  }
  ::close(fd);
  return escrito == bytes.size();
}

}  // namespace vb
