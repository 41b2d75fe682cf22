#pragma once
// The error log QVERR.LOG that the suite's programs share: one line per reported error with the
// date, the time, the routine, the message and the operator's answer, in Windows-1252 with CR LF,
// only ever appended to.

#include <QDateTime>
#include <QString>

namespace db {

// The word logged for an answer of the error dialogs ("" for OK and any other value).
QString PalabraRespuesta(int respuesta);

// One line without its line end: "mm-dd-yyyy hh:mm:ss Rutina: <rutina> Mensaje <mensaje>
// Respondió : <answer>", routine and message trimmed.
QString LineaRegistroErrores(const QDateTime& momento, const QString& rutina,
                             const QString& mensaje, int respuesta);

// Appends `linea` and CR LF to the file at `ruta` where its permissions allow this user to,
// creating it with the mode the umask gives. Only a regular file is written: a symbolic link, a
// FIFO or a device in its place is refused without waiting, and the refusal goes to the program's
// diagnostic output. False when nothing was written.
bool AnexarRegistroErrores(const QString& ruta, const QString& linea);

}  // namespace db
