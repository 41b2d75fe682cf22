#pragma once
// The program folder: the executable's folder, ending in "/". The environment variable
// ASISTENTE_CARPETA_PROGRAMA, or EstablecerCarpetaPrograma, moves it (tests, installs).

#include <QString>

namespace vb {

QString CarpetaPrograma();
void EstablecerCarpetaPrograma(const QString& carpeta);  // "" goes back to the default

}  // namespace vb
