#pragma once
// The suite writes SQL Server's dialect; the embedded engine speaks SQLite's. This step turns a
// statement or a batch of the first into the steps the second runs. It works on tokens, so that
// nothing inside a quoted literal, a "quoted" or [bracketed] name or a comment is ever touched.
//
// A batch is cut at ";", at a line holding only GO, and at a line break where a new statement
// begins (a line starting with INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, TRUNCATE, BEGIN TRAN,
// COMMIT, ROLLBACK, SET NOCOUNT and the like, or SELECT when the text before it is complete).
// BEGIN/COMMIT/ROLLBACK TRAN[SACTION] become transaction calls; SET options are dropped.
// In each statement: table hints (WITH (NOLOCK), (NOLOCK)) go, TOP n becomes LIMIT n at the end
// of its SELECT (TOP 100 PERCENT goes), DELETE t WHERE gets its FROM, the owner dbo. goes, N'..'
// loses its N, ISNULL( becomes IFNULL(, CONVERT's type argument is quoted for the registered
// CONVERT, (max) becomes the largest size, quoted pieces joined to CHAR(n)/NCHAR(n) by + (a text
// holding control characters) are joined by ||. Quoted literals of queries and data statements get
// the collation that ignores case and trailing blanks, so that a comparison with a literal ignores
// case even where the column's own collation is lost (LTRIM(RTRIM(col)) = 'x').
// CREATE TABLE keeps SQL Server's declared types (they give Field.Type and DefinedSize), gives
// text columns that collation, gives CHAR(n)/VARCHAR(n) a check that refuses longer values (the
// engine reports it as 8152), and turns IDENTITY(seed, step) into a numbering trigger.

#include <QString>
#include <vector>

namespace ado::dialecto {

// The collation registered by the embedded engine.
inline constexpr char kColacion[] = "SINCASO";
// Table of the IDENTITY counters.
inline constexpr char kTablaIdentidad[] = "sys_identidad";
// Prefix of the name of a length check; the engine reports its failure as 8152.
inline constexpr char kPrefijoLongitud[] = "8152_";

enum class Accion { Sentencia, Iniciar, Confirmar, Deshacer };

struct Paso {
  Accion accion = Accion::Sentencia;
  QString sql;               // the statement for SQLite (Accion::Sentencia)
  bool auxiliar = false;     // a step of its own making (IDENTITY trigger): gives no result
  bool cambiaFilas = false;  // INSERT, UPDATE or DELETE: its count of changed rows is reported
};

std::vector<Paso> Traducir(const QString& lote);

}  // namespace ado::dialecto
