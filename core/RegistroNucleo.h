#pragma once
// The core's copy of the error log QVERR.LOG. It lies in TEMP, a folder other users write too,
// and the suite's programs and operators share it: it is appended wherever its permissions allow,
// whoever owns it, and created with the mode the umask gives; it is opened without blocking and
// without following a symbolic link, and kept only when it is a regular file (a link, FIFO or
// device planted there could otherwise point the program at another file or hold it for ever).

#include <QString>

#include "platform/vb/Error.h"

namespace ModGlobal {

class RegistroAbierto {
 public:
  explicit RegistroAbierto(const QString& ruta);
  ~RegistroAbierto();
  RegistroAbierto(const RegistroAbierto&) = delete;
  RegistroAbierto& operator=(const RegistroAbierto&) = delete;

  bool Abierto() const { return fd_ >= 0; }
  // Appends the line and CR LF in Windows-1252; false when it was not written whole.
  bool Anexar(const QString& linea);

 private:
  int fd_ = -1;
};

// The log line of an error: the same line as the error report writes, with no answer. For
// failures that go on without asking the operator.
void AnotarEnRegistro(const vb::Error& error, const QString& rutina);

}  // namespace ModGlobal
