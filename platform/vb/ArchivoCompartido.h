#pragma once
// Files the program reads or appends in folders that the suite's programs and operators share
// (the error logs in TEMP or the program folder, BASES.TXT, the INI file): the file's permissions
// decide who reads or appends it, whoever owns it. They are opened without blocking, so that a
// FIFO or a device in their place cannot hold the program; only a regular file is kept, and it is
// read only up to a size that no file of the suite comes near. A refusal says, in words about the
// file, what is wrong with it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace vb {

enum class Apertura {
  Leer,    // read; a symbolic link is followed
  Anexar,  // append, creating a missing file with the mode the umask gives; a symbolic link is
           // refused, so that nothing is written where a link planted in the folder points
};

// The largest file that is read whole: a file that never ends (a device behind a link) or a huge
// one is refused before it fills the memory.
inline constexpr qint64 kTopeLectura = 16 * 1024 * 1024;

// An open descriptor in blocking mode again, or -1 with `motivo` saying what is wrong with the
// file: a phrase that follows its name ("es una tubería (FIFO), no un archivo normal").
int AbrirArchivoCompartido(const QString& ruta, Apertura modo, QString* motivo = nullptr);

// The whole content of a regular file of at most kTopeLectura bytes; nullopt with `motivo`
// otherwise.
std::optional<QByteArray> LeerArchivoCompartido(const QString& ruta, QString* motivo = nullptr);

// Appends `bytes` whole to the file, as AbrirArchivoCompartido opens it; false with `motivo`.
bool AnexarArchivoCompartido(const QString& ruta, const QByteArray& bytes,
                             QString* motivo = nullptr);

}  // namespace vb
