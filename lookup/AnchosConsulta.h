#pragma once
// The column-widths file CONSULTASLEN.ZRK beside the program: one line per table, the table and
// its column widths in twips ("VT_CLIENTES","1440|2250|"), Windows-1252 with CR LF. Shared by
// every list dialog of every workstation that runs the program from the same folder.

#include <QString>
#include <vector>

namespace lookup {

// The file's path in the program folder.
QString RutaAnchos();

// Applies to `anchos` (one width per column, in order) the widths saved for `tabla`, matched
// ignoring case; several records apply in file order. A line that is no record is skipped. It
// never raises: a file it cannot read, a record of the table with fewer widths than columns or a
// width it cannot convert ends the reading quietly, keeping the widths applied until then. When
// the file exists, a stock list (Stk_ma_articulos) is known by the article view's name from then
// on: `tabla` is written back.
void LeerAnchos(const QString& ruta, QString& tabla, std::vector<double>& anchos);

// Rewrites the file with the other tables' records as they were (each line as it stood; lines
// that are no record are dropped) and one record for `tabla` at the end, as the program's shared
// files are written (vb::EscribirArchivoCompartido): an existing file in place, as its permissions
// allow; a new one only once whole; never through a link. Raises error 75 when the folder or the
// file cannot be written, its description naming the file and what is wrong with it. A table whose
// name the file cannot hold so that it reads back (a double quote, a line break, a character
// outside Windows-1252) keeps no widths: the file is left as it was.
void GrabarAnchos(const QString& ruta, const QString& tabla, const std::vector<double>& anchos);

}  // namespace lookup
