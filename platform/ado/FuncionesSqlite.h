#pragma once
// What the embedded engine registers on each connection so that SQL Server's statements mean the
// same there: the collation SINCASO, LIKE, and the functions of MotorSqlite.h. Kept apart from
// the engine so that the rules can be read (and tested) on their own.

#include <QDate>
#include <QDateTime>
#include <QString>

struct sqlite3;

namespace ado::sqlite {

// Registers the collation and the functions; false when SQLite refuses one.
bool Registrar(sqlite3* db);

// Comparison of the collation: case ignored (Unicode folding), trailing blanks ignored.
int CompararSinCaso(const char* a, int na, const char* b, int nb);

// LIKE as SQL Server reads it: % any run, _ one character, [abc], [a-z] and [^a] sets, an
// optional escape character; case ignored; trailing blanks of the value ignored.
bool Parecido(const QString& valor, const QString& patron, QChar escape = QChar());

// A date written as the engine stores it ("2003-12-25 10:30:15", milliseconds only when not 0).
QString TextoFecha(const QDateTime& f);
// Reads "yyyy-mm-dd[ hh:mm[:ss[.fff]]]" (also with "T"); false for anything else.
bool LeerFechaIso(const char* p, int n, QDate* dia, int* msDelDia);

}  // namespace ado::sqlite
