#pragma once
// Files the program opens in folders that the suite's programs and operators share (the program
// folder and TEMP: the error logs, BASES.TXT, the INI file, the query-mask and column-widths
// files, the reports, the style sheets): the file's permissions decide who reads or writes it,
// whoever owns it. They are opened without blocking, so that a FIFO or a device in their place
// cannot hold the program; only a regular file is kept, and it is read only up to a size that no
// file of the suite comes near. A symbolic link is followed for reading and never written
// through. An existing file is never opened asking to create it: systems that protect sticky
// folders every user may write (fs.protected_regular) refuse that for another user's file, even
// when its permissions allow. A refusal says, in words about the file, what is wrong with it.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

namespace vb {

enum class Apertura {
  Leer,       // read; a symbolic link is followed
  Anexar,     // append, creating a missing file with the mode the umask gives
  Modificar,  // read and write in place; a missing file is not created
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

// Writes `bytes` whole at the descriptor's position, again where a signal interrupts the write;
// false with `motivo`.
bool EscribirTodo(int fd, const QByteArray& bytes, QString* motivo = nullptr);

// Appends `bytes` whole to the file, as AbrirArchivoCompartido opens it; false with `motivo`.
bool AnexarArchivoCompartido(const QString& ruta, const QByteArray& bytes,
                             QString* motivo = nullptr);

// Makes `bytes` the file's whole content; false with `motivo`. An existing regular file is
// rewritten in place, so that its permissions decide and its owner and mode stay. Where there is
// none, or a symbolic link stands in its place, a new file written whole beside it takes the
// name: a reader never sees half of it, and a link is replaced, its target left untouched.
// Whatever else stands there (a FIFO, a device, a folder) is refused without waiting.
bool EscribirArchivoCompartido(const QString& ruta, const QByteArray& bytes,
                               QString* motivo = nullptr);

// Raises error 75 (path or file access error) with a description that names the file and says
// what is wrong with it (`motivo` as the functions above give it).
[[noreturn]] void RechazarArchivo(const QString& ruta, const QString& motivo,
                                  const QString& origen = {});

// What opens a file for the functions above: the system's open(2) (name, flags, mode) unless a
// test puts another in its place to see the flags asked or to stage a race. Answers the one it
// replaces; an empty function puts the system's back.
using AbrirSistema = std::function<int(const char* nombre, int banderas, unsigned modo)>;
AbrirSistema EstablecerAbrirSistema(AbrirSistema abrir);

}  // namespace vb
