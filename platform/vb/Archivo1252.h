#pragma once
// The suite's text files: Windows-1252, lines ended by CR LF. A character the code page lacks is
// written as "?" (as the platform's ANSI conversion does); reading accepts LF alone too.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace vb {

QByteArray A1252(const QString& texto);
QString De1252(QByteArrayView bytes);

// Hands `linea` each line of `bytes` in turn, without its line end and undecoded, until it answers
// false: a reader that needs a few lines of a file decodes those and keeps nothing of the others.
// A line ends at CR LF, LF or a lone CR; a last line without an end is still a line.
void RecorrerLineas(QByteArrayView bytes, const std::function<bool(QByteArrayView)>& linea);

// Every line of the file, without line ends; nullopt, with `motivo` saying why, when it cannot be
// read. The file is read as LeerArchivoCompartido reads it: a regular file, without blocking, up to
// kTopeLectura bytes.
std::optional<QStringList> LeerLineas(const QString& ruta, QString* motivo = nullptr);

enum class Modo { Crear, Anexar };
// Writes each line followed by CR LF: Crear as EscribirArchivoCompartido writes a whole file,
// Anexar as AnexarArchivoCompartido appends (creating a missing file). Raises error 76 (path not
// found) when the folder is missing, else 75 (path or file access error), whose description names
// the file and says what is wrong with it.
void EscribirLineas(const QString& ruta, const QStringList& lineas, Modo modo);

}  // namespace vb
