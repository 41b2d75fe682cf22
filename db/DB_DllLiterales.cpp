// SQL literals, field-type classifiers and name helpers.

#include <initializer_list>

#include "db/DB_Dll.h"
#include "db/SentenciasDB.h"
#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/vb/Texto.h"

namespace {

// True when the type matches any of the listed codes through db::EsCodigoTipo.
bool EsUnoDe(const vb::Variant& tipo, std::initializer_list<int> codigos) {
  for (int c : codigos)
    if (db::EsCodigoTipo(tipo, c)) return true;
  return false;
}

}  // namespace

bool DB_Dll::adodate(const vb::Variant& Qtype) const {
  return EsUnoDe(Qtype, {7, 64, 133, 134, 135, 137});
}

QString DB_Dll::ADOComilla(const vb::Variant& Qtype) const {
  // Gives a single quote for date and text types and an empty string for the rest; the quote fits
  // the "'" Tipo of SQLValue.
  return adodate(Qtype) || ADOText(Qtype) ? QStringLiteral("'") : QString();
}

bool DB_Dll::ADOText(const vb::Variant& Qtype) const {
  return EsUnoDe(Qtype, {8, 129, 130, 200, 201, 202, 203});
}

bool DB_Dll::ADONumeric(const vb::Variant& Qtype) const {
  return EsUnoDe(Qtype, {2, 3, 4, 5, 14, 16, 17, 18, 19, 20, 21, 131});
}

bool DB_Dll::ADOCurrency(const vb::Variant& Qtype) const {
  return EsUnoDe(Qtype, {6});
}

bool DB_Dll::ADOBoolean(const vb::Variant& Qtype) const {
  return EsUnoDe(Qtype, {11});
}

void DB_Dll::QConsulta(const QString&, const QString&, const QString&, const QString&,
                       const QString&, const QString&) {}

void DB_Dll::QGridConsulta(const QString&, const QString&, const QString&, const QString&,
                           const QString&) {}

// With two or more dots, the part up to the first dot is dropped and written back to rsName, so
// "a.dbo.tabla" becomes "dbo.tabla". With one dot, rsName is left unchanged and rnPart picks
// "tabla" or "dbo" from "dbo.tabla". With no dot, the name is returned as it is.
QString DB_Dll::stSTF(QString& rsName, bool rnPart) {
  if (rsName.count(QLatin1Char('.')) >= 2) {
    rsName = StripOwner(rsName);
    return rsName;
  }
  const qsizetype p = rsName.indexOf(QLatin1Char('.'));
  if (p < 0) return rsName;
  return rnPart ? rsName.mid(p + 1) : rsName.left(p);
}

// "Mi Tabla" becomes "[Mi Tabla]". Names without a space, or that already start with '[', pass
// unchanged.
QString DB_Dll::AddBrackets(const QString& rObjName) const {
  if (rObjName.contains(QLatin1Char(' ')) && !rObjName.startsWith(QLatin1Char('[')))
    return QStringLiteral("[") + rObjName + QStringLiteral("]");
  return rObjName;
}

QString DB_Dll::StripConnect(const QString& rsTblName) const {
  // From "tabla -> cnx" the arrow is at 6, so left(5) gives "tabla". An arrow at the start gives
  // an empty string.
  const qsizetype p = rsTblName.indexOf(QStringLiteral("->"));
  if (p < 0) return rsTblName;
  // "name -> connection": the blank before the arrow goes too.
  return rsTblName.left(std::max<qsizetype>(p - 1, 0));
}

QString DB_Dll::StripBrackets(const QString& rsObjName) const {
  if (!rsObjName.startsWith(QLatin1Char('['))) return rsObjName;
  // Drops the first and last characters whether or not the last one is ']': "[Mi Tabla]" gives "Mi
  // Tabla", and "[" alone gives an empty string.
  return rsObjName.mid(1, std::max<qsizetype>(rsObjName.size() - 2, 0));
}

QString DB_Dll::StripOwner(QString& rsTblName) {
  const qsizetype p = rsTblName.indexOf(QLatin1Char('.'));
  // Changes the argument in place as well as returning it.
  if (p >= 0) rsTblName = rsTblName.mid(p + 1);
  return rsTblName;
}

QString DB_Dll::StripFileName(const QString& rsFileName) const {
  // The suite's paths use "\"; paths of this system use "/".
  const qsizetype p =
      std::max(rsFileName.lastIndexOf(QLatin1Char('\\')), rsFileName.lastIndexOf(QLatin1Char('/')));
  // Gives the folder without its trailing separator, so "C:\datos\a.mdb" gives "C:\datos". A name
  // with no separator gives an empty string.
  return p < 0 ? QString() : rsFileName.left(p);
}

// With "@" as Tipo, the value is formatted as money, a null counting as 0. Otherwise a null gives
// the text NULL, "'" gives a quoted literal, and any other Tipo gives the value's plain text.
vb::Variant DB_Dll::SQLValue(vb::Variant Valor, const QString& Tipo) {
  if (Tipo == u"@") {
    if (Valor.IsNull()) Valor = 0;
    // Read and written back as the workstation writes numbers, then "." as the decimal point
    // whatever the workstation uses.
    const QString texto = vb::Variant(mUtil().TextoAMoneda(Valor.ToString())).ToString();
    // Every comma in the formatted text becomes a dot.
    return mUtil().Reemplazar(texto, QStringLiteral(","), QStringLiteral("."));
  }
  if (Valor.IsNull()) return QStringLiteral("NULL");
  if (Tipo == u"'") return ado::lexico::Literal(Valor.ToString());
  return Valor.ToString();
}
