#pragma once
// What the desktop does for the program: start another program, open a document with its
// default handler, put a shortcut on the user's desktop. Programs are always started from an
// argument list, never through a shell, so no argument can become a command.

#include <QString>
#include <QStringList>

namespace shell {

// Starts `programa` with `argumentos` and does not wait. The process id, or 0 when the program
// cannot be started (missing, not executable).
long IniciarPrograma(const QString& programa, const QStringList& argumentos);

// Opens the file with the desktop's default handler for its type.
bool AbrirDocumento(const QString& ruta);

// Puts "<nombre>.desktop" in the user's desktop folder, starting `destino` with `argumentos` and
// showing `icono`. A shortcut already there keeps its other entries and gets the new command and
// icon. false with the reason in *error (when given) if it cannot be written.
bool CrearAccesoDirecto(const QString& nombre, const QString& destino,
                        const QStringList& argumentos, const QString& icono,
                        QString* error = nullptr);

// The Exec value of a desktop entry that runs `programa` with `argumentos` exactly as given.
QString LineaExec(const QString& programa, const QStringList& argumentos);

}  // namespace shell
