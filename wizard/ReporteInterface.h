#pragma once
// The HTML report of a stored definition: written beside the program as
// "Definición de <name>.htm" in Windows-1252 with CR LF, every value escaped for HTML, then opened
// with the desktop's handler.

#include <QString>
#include <QStringList>
#include <functional>

#include "wizard/Modelo.h"

namespace asistente {

// The cell text of a value: "&nbsp" when it is blank, else the trimmed value escaped for HTML.
QString ValorHTML(const QString& Valor);
// n copies of "&nbsp;".
QString EspaciosHTML(int n);
// &, <, >, " and ' written as entities.
QString EscaparHTML(const QString& texto);
// "Definición de " + the trimmed name + ".htm", with path separators, ".." and characters that
// file names cannot hold replaced by "_", so that no name writes outside the program folder; the
// name is cut at a whole character so that the file name fits 255 bytes.
QString NombreArchivoReporte(const QString& nombre);

// The report's lines. `definicion` is null when no header row of that name is stored.
// `carpeta` is the program folder without its closing separator.
QStringList LineasReporte(const QString& nombre, const QString& empresa, const QString& carpeta,
                          const DefinicionInterface* definicion);

// Writes the report of the stored definition `nombre` in the program folder and opens it. The
// path written, or "" when it failed (the operator has been told).
QString ReporteInterface(const QString& Nombre);

// How a written report is opened; tests put a stand-in here. An empty function goes back to the
// desktop's handler.
void EstablecerAbridorReportes(std::function<bool(const QString&)> abridor);

}  // namespace asistente
