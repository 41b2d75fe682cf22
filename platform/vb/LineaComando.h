#pragma once
// The program's command line, as the runtime's Command function gives it: the arguments after
// the program's name, joined by one blank. It is read from the process's own argument memory,
// which is what the system's process list shows to every user of the machine (ps,
// /proc/<pid>/cmdline), so that a secret in it can be blanked there once it has been read.

#include <QString>
#include <QtGlobal>

namespace vb {

// The arguments main received, as the application object left them once it took out its own
// options (ui::Aplicacion binds them). Not bound, the line is the application object's arguments
// and nothing can be blanked. argc 0 unbinds.
void RegistrarArgumentos(int argc, char** argv);

QString LineaComando();

// Overwrites with blanks, in the process's argument memory, the characters of LineaComando() from
// `desde` up to `hasta` (not included): afterwards the process list and LineaComando() show
// blanks there, and every other character as it was. An argument whose bytes are no text of the
// system's encoding is blanked whole where the range touches it.
void BlanquearEnLineaComando(qsizetype desde, qsizetype hasta);

}  // namespace vb
