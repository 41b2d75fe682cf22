#pragma once
// The workstation's regional settings as the runtime's conversions read them. Numbers shown as text
// (CStr, Format) use these separators; CDbl and IsNumeric read them; Val always reads "." alone.
// Dates are read and shown day first. Tests change them to check a workstation with a comma.

#include <QChar>
#include <QString>

namespace vb {

struct ConfiguracionRegional {
  QChar separadorDecimal = u'.';
  QChar separadorMiles = u',';
  QChar separadorFecha = u'/';
  QChar separadorHora = u':';
  QString simboloMoneda = QStringLiteral("$");
};

ConfiguracionRegional& Regional();

}  // namespace vb
