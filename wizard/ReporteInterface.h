#pragma once
// The HTML report of a stored definition: written beside the program as
// "Definición de <name>.htm" in Windows-1252 with CR LF, every value escaped for HTML, then opened
// with the desktop's handler. The store, the operator, the folder and the opener are the caller's.

#include <QString>
#include <QStringList>
#include <functional>

#include "wizard/Modelo.h"

namespace tarnelo {
class Sistema;
}
namespace ui {
class Operador;
}

namespace asistente {

class AlmacenInterfaces;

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

// What a report needs from the window that asks for it.
struct EntornoReporte {
  // Where the definition is read.
  AlmacenInterfaces& almacen;
  // Told when the report cannot be written or opened.
  ui::Operador& op;
  // The program folder, where the report is written.
  QString carpeta;
  // The company's name the heading shows, asked for once the definition has been read.
  std::function<QString()> empresa;
  // Hands the written report to a viewer: false when none opens it.
  std::function<bool(const QString&)> abrir;
};

// Writes the report of the stored definition `Nombre` in the folder and opens it; given `cargada`
// (a header's name as a load read it), of the definition stored exactly under that name, as
// AlmacenInterfaces::Cargar reads it. The path written, or "" when it failed (the operator has
// been told). The folder is shared: the report replaces a link under its name, never writing where
// it points, and what is not a regular file there (a FIFO, a folder) is refused at once, the
// operator told what it is.
QString ReporteInterface(const QString& Nombre, const EntornoReporte& entorno,
                         const QString& cargada = {});

// The opener a window gives its reports: the stand-in bound here (tests bind one, so that no
// report reaches the desktop), else the desktop's handler through `sistema`.
std::function<bool(const QString&)> AbridorReportes(const tarnelo::Sistema& sistema);
// An empty function goes back to the desktop's handler.
void EstablecerAbridorReportes(std::function<bool(const QString&)> abridor);

}  // namespace asistente
