#pragma once
// The statements the lookup service lists: from the caller's own SELECT, from a query mask, or
// from a table's own columns. Plain text work, so that every rule can be checked without a
// database; the service feeds in what it read (settings, mask, column names).

#include <QString>
#include <QStringList>
#include <optional>

#include "core/Def_QConsulta.h"

namespace lookup {

// The caller's extra condition made ready to splice: a condition of more than one character that
// does not open with "(" is wrapped as " (" + condition + ") ".
QString EnvolverCondicion(const QString& Where);

// The row cap of built statements from the setting TopConsArt: its numeric value rounded half to
// even; 1000 when that is 0 (missing, blank or unreadable setting).
long TopeFilas(const QString& valorTopConsArt);

// The caller's SELECT: V_MA_ARTICULOS read as VT_MA_ARTICULOS, and a non-blank `Where` appended
// (with " WHERE " in front unless it holds the word). `Where` is written back as appended.
QString SentenciaDelLlamador(const QString& Sql, QString& Where);

// The table of a mask record as masks are found by it: without the bytes 0 and 255 (a record
// written by other means than the suite's), trimmed.
QString TablaDeMascara(const ModGlobal::TipoMascaraConsulta& m);

// The statement of a mask; `CampoBusqueda` is filled in when empty. nullopt when the mask lists a
// single column (or none) and the caller gave no search column: such a mask cannot be searched.
std::optional<QString> SentenciaDeMascara(const ModGlobal::TipoMascaraConsulta& m,
                                          QString& CampoBusqueda, const QString& Where, long tope);

// The column list of a table from its column names in order (the names of "select top 1 *"),
// each followed by ",", keeping the search column in `CampoBusqueda`. The kept columns come out
// in reverse order, as the suite has always listed them; "" when none is kept.
QString ColumnasDeTabla(const QString& Sql, const QStringList& nombres, QString& CampoBusqueda);

// The statement over a table's own columns, given a column list as ColumnasDeTabla makes it
// (an empty one lists " * ").
QString SentenciaDeColumnas(const QString& Sql, const QString& columnas,
                            const QString& CampoBusqueda, const QString& Where, long tope);

// V_TA_DEPOSITO is listed with fixed columns, without asking the database.
bool EsTablaDepositos(const QString& Sql);
inline constexpr const char* kColumnasDepositos = "Descripcion,IdDeposito,UnidadNegocio,";
inline constexpr const char* kBusquedaDepositos = "IDDEPOSITO";

}  // namespace lookup
