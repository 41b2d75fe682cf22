#pragma once
// Files the program reads or appends in folders other users may write (the error logs in TEMP or
// the program folder, BASES.TXT): opened without blocking, so that a FIFO or a device in their
// place cannot hold the program, and kept only when they are regular files of the user.

#include <QByteArray>
#include <QString>
#include <optional>

namespace vb {

enum class Apertura {
  Leer,    // read; a symbolic link is followed to a file of the user
  Anexar,  // append, creating the file readable by its owner only; a symbolic link is refused
};

// An open descriptor in blocking mode again, or -1 with `motivo` saying why (for the report).
int AbrirArchivoPropio(const QString& ruta, Apertura modo, QString* motivo = nullptr);

// The whole content of a regular file of the user; nullopt with `motivo` otherwise.
std::optional<QByteArray> LeerArchivoPropio(const QString& ruta, QString* motivo = nullptr);

// Appends `bytes` whole to the file, as AbrirArchivoPropio opens it; false with `motivo`.
bool AnexarArchivoPropio(const QString& ruta, const QByteArray& bytes, QString* motivo = nullptr);

}  // namespace vb
