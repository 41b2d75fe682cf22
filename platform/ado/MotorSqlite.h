#pragma once
// The embedded engine: SQLite 3 through its C API. A folder is a server and <folder>/<db>.sqlite
// a database (ArchivoEmbebido). There is no login: the folder's permissions are the access
// control, so the user and password of a connection string are not read. For the same reason a
// statement reaches no other file: ATTACH of a file (its name written or computed), of a memory
// database other connections share, and VACUUM INTO are refused.
//
// A database that does not exist is not created by opening it: the open fails as SQL Server's
// does for an unknown database (native 4060). CrearBaseEmbebida makes an empty one, for the
// command that builds the demo database. Opening waits for another connection's lock as a
// statement does.
//
// Statements go through the dialect step (Dialecto.h). The connection registers what SQL Server
// has and SQLite lacks: LEN, GETDATE, CHARINDEX, CONVERT, SUBSTRING, LTRIM, RTRIM, UPPER/LOWER
// beyond ASCII, a LIKE that ignores case beyond ASCII and knows [a-z] sets, and the collation
// SINCASO that ignores case and trailing blanks (given to text columns when a table is created).
// Failures come back with SQL Server's native numbers and SQLSTATEs (2627, 547, 515, 8152, 208,
// 207, 102, 2714, 3902/3903) and ADO's numbers; a statement that outlives the command time-out
// is stopped with &H80040E31. A GROUP BY of the one column a SELECT of one table selects, when
// that column's values each stand for one row (a unique index of its own, NOT NULL), runs as the
// ordered read of the same rows: SQLite's grouping would compare and copy every row. That is
// decided on the table the name reaches as SQLite resolves it (a temporary table first, then the
// main database's, then an attached one's), as its schema stands when the statement runs.

#include <QString>
#include <memory>

#include "platform/ado/Motor.h"

namespace ado {

std::unique_ptr<Motor> CrearMotorEmbebido();

// For a run that must go the same way on any machine and under any load (the fuzz targets'
// replay): from this call on, a command time-out of the embedded engine is counted in SQLite's
// steps instead of the clock, each of its seconds allowing `pasosPorSegundo` steps of a statement
// (counted by the thousand). 0 gives the clock back. The wait for another connection's lock is
// still timed. The program never calls it.
void MedirTiempoEnPasos(long pasosPorSegundo);

// Creates the empty database file `ruta` (its folder must exist); nothing when it exists.
// Raises &H80004005 when it cannot be made.
void CrearBaseEmbebida(const QString& ruta);

// The ADO type and DefinedSize of a column declared with SQL Server's type text ("varchar(20)",
// "money", "int"...); false for an empty declaration (a computed column).
bool TipoDeclarado(const QString& declarado, int* tipo, long* tamano);

}  // namespace ado
