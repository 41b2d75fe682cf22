#pragma once
// Every statement the wizard runs on the five tables of the stored definitions (the header table
// and its four detail tables), in one place. A name spliced into a statement always goes through
// ado::lexico, so that it only ever selects itself and no control character it holds reaches the
// statement's text.

#include <QString>
#include <QStringList>
#include <array>

#include "wizard/Modelo.h"
#include "wizard/ModelosPredefinidos.h"

namespace asistente {

// The five tables in the order a save writes them: header, detail, equivalences, assignments,
// filters.
enum TablaDefinicion { kCabecera, kDetalle, kEquivalencias, kAsignaciones, kFiltros };
const std::array<QString, 5>& TablasDefinicion();

// The columns a save writes in each table, in the order it writes them, its name column first.
const QStringList& ColumnasEscritas(TablaDefinicion t);

// " WHERE RTRIM(LTRIM(NOMBRE)) = '<name>'": the one way a header row is found by its name. It
// carries its own WHERE, so that a name holding " where " is never taken for the clause.
QString CondicionNombre(const QString& nombre);

// Whether a header row of the name is stored, read under update and range locks so that the
// answer holds until the transaction ends.
QString SentenciaNombreBloqueado(const QString& nombre);

// The header rows whose name may hold control characters and clean (NombreInterface) to the
// cleaned name `limpio`: ranges of the indexed trimmed name, so that the look costs the same
// however many definitions are stored. It finds others too; the caller keeps those that clean
// to the name. With `bloqueo` under update and range locks. Two ranges for each character of the
// name: the caller gives no name longer than the name column (kLargoNombre).
QString CondicionNombresConControl(const QString& limpio);
QString SentenciaNombresConControl(const QString& limpio, bool bloqueo);

// The five removals of one definition (detail, equivalences, assignments, filters, header), in the
// order they run.
QStringList SentenciasBorrado(const QString& nombre);

// The four reads a load runs once the name has reached its header row (AlmacenInterfaces::
// BuscarNombre), under the name as stored: detail, equivalences, assignments, filters. With
// `filtrosConClave` the filter rows are read in the order of the table's identity key ID, which
// is the order they were saved in.
QStringList SentenciasCarga(const QString& nombre, bool filtrosConClave);

// The written columns of one table's rows under the name, to compare with what a save wrote.
QString SentenciaComprobacion(TablaDefinicion t, const QString& nombre);

// The insert of one predefined row. The names are the program's own and hold no apostrophe;
// quotes are doubled all the same, as for every name spliced into a statement.
QString SentenciaModelo(const ModeloPredefinido& m);

// Every header row, for the spreadsheet view.
QString SentenciaPlanilla();
// The stored names, for the list the operator picks one from.
QString SentenciaNombres();
// The first row of one of the five tables: the window keeps the header table's open.
QString SentenciaPrimeraFila(const QString& tabla);
}  // namespace asistente
