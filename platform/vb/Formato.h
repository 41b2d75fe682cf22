#pragma once
// Format() for the patterns the suite uses: dates and times ("dd/mm/yyyy", "mm-dd-yyyy",
// "hh:mm:ss", "dd/mm/yy hh:mm", "yyyymmdd", "Short Date", ...) and numbers ("0", "00", "000",
// "#,##0.00", "0.00", "Fixed", "Standard", "General Number", ...).
// As the runtime does: a pattern's letters are read in any case ("DD/MM/YYYY"), "m" after an hour
// or before seconds is minutes, "/" and ":" become the workstation's date and time separators,
// "." and "," its decimal and thousands separators; numbers are seen with 15 significant digits
// and rounded half away from zero (1.005 with "0.00" is "1.01"); month and day names are Spanish.
// A text that is neither a number nor a date comes back unchanged; Null gives "".

#include <QDateTime>
#include <QString>

#include "platform/vb/Variant.h"

namespace vb {

QString Format(const Variant& valor, const QString& patron = {});
QString Format(const QDateTime& fecha, const QString& patron);
QString Format(double numero, const QString& patron);

// Now(), Date, Time as the runtime gives them (local time, whole seconds).
QDateTime Now();

}  // namespace vb
