#pragma once
// Format() for the patterns the suite uses: dates and times ("dd/mm/yyyy", "mm-dd-yyyy",
// "hh:mm:ss", "dd/mm/yy hh:mm", "yyyymmdd", "Short Date", ...) and numbers ("0", "00", "000",
// "#,##0.00", "0.00", "Fixed", "Standard", "General Number", ...).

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
