/*
 * Registers on a SQLite connection a collation that ignores case and trailing blanks, together
 * with SQL Server-style scalar functions (LIKE, LEN, GETDATE, CHARINDEX, CONVERT, SUBSTRING, the
 * trims and the case changes). Registrar installs the collation under kColacion, then each entry
 * of kFunciones, and returns false at the first failure. Arguments are read as UTF-8 through
 * Texto, and text results are handed back as copies. CONVERT reads dates through LeerFechaEstilo,
 * which tries LeerFechaIso among other forms, and writes them through FormatoEstilo or TextoFecha.
 * CompararSinCaso backs the collation and Parecido backs LIKE.
 */
#include "platform/ado/FuncionesSqlite.h"

#include <sqlite3.h>

#include <QRegularExpression>
#include <cmath>
#include <cstring>

#include "platform/ado/Dialecto.h"
#include "platform/vb/Variant.h"

namespace ado::sqlite {
namespace {

// The byte count is passed so the whole value is decoded. A number argument arrives through
// SQLite's own text conversion.
QString Texto(sqlite3_value* v) {
  return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                           sqlite3_value_bytes(v));
}

void DevolverTexto(sqlite3_context* c, const QString& s) {
  const QByteArray b = s.toUtf8();
  // SQLITE_TRANSIENT makes SQLite copy the bytes, because `b` is destroyed on return.
  sqlite3_result_text(c, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
}

void DevolverError(sqlite3_context* c, const QString& s) {
  const QByteArray b = s.toUtf8();
  sqlite3_result_error(c, b.constData(), static_cast<int>(b.size()));
}

// NULL propagates: any NULL argument makes the function's result NULL.
bool AlgunNulo(int n, sqlite3_value** a) {
  for (int i = 0; i < n; ++i)
    if (sqlite3_value_type(a[i]) == SQLITE_NULL) return true;
  return false;
}

// Only U+0020 is dropped; tabs and other whitespace stay.
QString SinBlancosFinales(QString s) {
  qsizetype n = s.size();
  while (n > 0 && s[n - 1] == u' ') --n;
  s.truncate(n);
  return s;
}

// Adapts the collation callback; the lengths are byte counts of UTF-8 text.
int Colacion(void*, int na, const void* a, int nb, const void* b) {
  return CompararSinCaso(static_cast<const char*>(a), na, static_cast<const char*>(b), nb);
}

// Where the set that opens at p[desde] ("[") ends, and whether c is in it; false when the "["
// has no closing "]" (then it is an ordinary character).
bool LeerConjunto(const QString& p, qsizetype desde, QChar c, qsizetype* fin, bool* dentro) {
  // A range is written a-c: "[a-c]" holds 'b', and "[^a-c]" holds it only when it is not in a-c. A
  // '-' just before ']' is taken as itself, so "[a-]" holds 'a' and '-'.
  qsizetype i = desde + 1;
  bool niega = false;
  if (i < p.size() && p[i] == u'^') {
    niega = true;
    ++i;
  }
  bool hallado = false;
  while (i < p.size() && p[i] != u']') {
    if (i + 2 < p.size() && p[i + 1] == u'-' && p[i + 2] != u']') {
      if (c >= p[i] && c <= p[i + 2]) hallado = true;
      i += 3;
    } else {
      if (c == p[i]) hallado = true;
      ++i;
    }
  }
  // If no ']' is found, Parecido treats the '[' as a literal character.
  if (i >= p.size()) return false;
  *fin = i + 1;
  *dentro = hallado != niega;
  return true;
}

void FuncionLike(sqlite3_context* c, int n, sqlite3_value** a) {
  if (AlgunNulo(n, a)) return sqlite3_result_null(c);
  QChar escape;
  if (n == 3) {
    const QString e = Texto(a[2]);
    // An ESCAPE of any length other than one character makes the query fail with SQL Server's
    // message.
    if (e.size() != 1)
      return DevolverError(c, QStringLiteral("ESCAPE expression must be a single character"));
    escape = e[0];
  }
  // like(pattern, value): SQLite passes the pattern first.
  sqlite3_result_int(c, Parecido(Texto(a[1]), Texto(a[0]), escape) ? 1 : 0);
}

void FuncionLen(sqlite3_context* c, int, sqlite3_value** a) {
  if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  const auto* p = reinterpret_cast<const unsigned char*>(sqlite3_value_text(a[0]));
  // Trailing blanks are dropped, then every byte that is not a UTF-8 continuation byte is counted.
  // "día  " trims to 4 bytes, of which 3 are lead bytes, so LEN gives 3.
  int n = sqlite3_value_bytes(a[0]);
  while (n > 0 && p[n - 1] == ' ') --n;
  int caracteres = 0;
  for (int i = 0; i < n; ++i)
    if ((p[i] & 0xC0) != 0x80) ++caracteres;
  sqlite3_result_int(c, caracteres);
}

void FuncionGetDate(sqlite3_context* c, int, sqlite3_value**) {
  // Local time, so this is registered as non-deterministic.
  DevolverTexto(c, TextoFecha(QDateTime::currentDateTime()));
}

void FuncionCharIndex(sqlite3_context* c, int n, sqlite3_value** a) {
  if (AlgunNulo(n, a)) return sqlite3_result_null(c);
  const QString buscado = Texto(a[0]);
  const QString donde = Texto(a[1]);
  // The start is 1-based, and anything below 1 searches from the beginning. indexOf ignores case
  // and gives -1 when nothing is found, so the result is 0.
  qsizetype desde = n == 3 ? sqlite3_value_int64(a[2]) - 1 : 0;
  if (desde < 0) desde = 0;
  // Searching for an empty string gives 0.
  if (buscado.isEmpty()) return sqlite3_result_int(c, 0);
  sqlite3_result_int64(c, donde.indexOf(buscado, desde, Qt::CaseInsensitive) + 1);
}

void FuncionSubstring(sqlite3_context* c, int n, sqlite3_value** a) {
  if (AlgunNulo(n, a)) return sqlite3_result_null(c);
  const QString s = Texto(a[0]);
  const qint64 inicio = sqlite3_value_int64(a[1]);
  const qint64 largo = sqlite3_value_int64(a[2]);
  if (largo < 0)
    return DevolverError(
        c, QStringLiteral("Invalid length parameter passed to the substring function."));
  // SQL Server counts the characters before position 1 against the length.
  const qint64 fin = inicio + largo;  // first position not taken
  const qint64 desde = std::max<qint64>(inicio, 1);
  if (fin <= desde) return DevolverTexto(c, QString());
  // mid clamps to the end of the string, so a length running past the end returns the rest.
  DevolverTexto(c, s.mid(desde - 1, fin - desde));
}

// The trims work on the UTF-8 bytes: a blank is the byte 0x20 and no other character holds it,
// so nothing needs decoding. They run on every row a name is compared on, and in the indexes on
// trimmed names.
void FuncionLtrim(sqlite3_context* c, int, sqlite3_value** a) {
  if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
  const int n = sqlite3_value_bytes(a[0]);
  int i = 0;
  while (i < n && p[i] == ' ') ++i;
  // Returns the bytes from the first non-blank on, with no decoding; an all-blank value gives an
  // empty text.
  sqlite3_result_text(c, p + i, n - i, SQLITE_TRANSIENT);
}

void FuncionRtrim(sqlite3_context* c, int, sqlite3_value** a) {
  if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(a[0]));
  int n = sqlite3_value_bytes(a[0]);
  while (n > 0 && p[n - 1] == ' ') --n;
  sqlite3_result_text(c, p, n, SQLITE_TRANSIENT);
}

void FuncionUpper(sqlite3_context* c, int, sqlite3_value** a) {
  if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  // Uses Qt's full Unicode upper case, not just ASCII.
  DevolverTexto(c, Texto(a[0]).toUpper());
}

void FuncionLower(sqlite3_context* c, int, sqlite3_value** a) {
  if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(c);
  DevolverTexto(c, Texto(a[0]).toLower());
}

// --- CONVERT -------------------------------------------------------------------------------

int SiglosDeDosCifras(int anio) {
  // SQL Server's two-digit year cutoff: 00-49 are 2000s.
  return anio < 50 ? 2000 + anio : 1900 + anio;
}

// A date with its parts in the order `orden` ("dmy", "mdy", "ymd"), separated by / - or .,
// optionally followed by a time of day.
bool LeerFechaEnOrden(const QString& texto, const char* orden, QDateTime* r) {
  // The first and third parts take 1-4 digits and the middle part 1-2. An optional time follows:
  // seconds, a fraction of which only the first three digits are captured, and AM/PM.
  static const QRegularExpression re(QStringLiteral(
      R"(^\s*(\d{1,4})[/\-.](\d{1,2})[/\-.](\d{1,4})(?:[ T]+(\d{1,2}):(\d{2})(?::(\d{2})(?:[.,](\d{1,3})\d*)?)?\s*([AaPp][Mm])?)?\s*$)"));
  const QRegularExpressionMatch m = re.match(texto);
  if (!m.hasMatch()) return false;
  int partes[3] = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
  int dia = 0, mes = 0, anio = 0;
  for (int i = 0; i < 3; ++i) {
    if (orden[i] == 'd') dia = partes[i];
    if (orden[i] == 'm') mes = partes[i];
    if (orden[i] == 'y') {
      anio = partes[i];
      // Only a year written with one or two digits goes through the cutoff: in mdy order, "5/3/24"
      // is 2024-05-03, while "0024" stays year 24.
      if (m.captured(i + 1).size() <= 2) anio = SiglosDeDosCifras(anio);
    }
  }
  int hora = m.captured(4).toInt();
  const QString ampm = m.captured(8).toUpper();
  // 3 PM becomes 15, 12 PM stays 12, and 12 AM becomes 0.
  if (ampm == QLatin1String("PM") && hora < 12) hora += 12;
  if (ampm == QLatin1String("AM") && hora == 12) hora = 0;
  QString ms = m.captured(7);
  while (!ms.isEmpty() && ms.size() < 3) ms += u'0';
  const QDate d(anio, mes, dia);
  const QTime t(hora, m.captured(5).toInt(), m.captured(6).toInt(), ms.toInt());
  // With no time part, the empty captures read as 0, giving midnight. A month of 13 or a 25th hour
  // is rejected here.
  if (!d.isValid() || !t.isValid()) return false;
  *r = QDateTime(d, t);
  return true;
}

bool LeerFechaEstilo(const QString& texto, int estilo, QDateTime* r) {
  const QString t = texto.trimmed();
  // Styles 12 and 112 are bare digits: "240305" and "20240305" both give 2024-03-05 at midnight.
  if ((estilo == 12 || estilo == 112) && (t.size() == 6 || t.size() == 8)) {
    const bool corto = t.size() == 6;
    int anio = t.left(corto ? 2 : 4).toInt();
    if (corto) anio = SiglosDeDosCifras(anio);
    const QDate d(anio, t.mid(corto ? 2 : 4, 2).toInt(), t.right(2).toInt());
    if (!d.isValid()) return false;
    *r = QDateTime(d, QTime(0, 0));
    return true;
  }
  // Taking the style modulo 100 lets 101 share 1's order. Styles 1 and 10 read mdy and styles 3, 4
  // and 5 read dmy; other styles try ISO, then ymd, then vb::LeerFecha.
  const int base = estilo % 100;
  if (base == 1 || base == 10) return LeerFechaEnOrden(t, "mdy", r);
  if (base == 3 || base == 4 || base == 5) return LeerFechaEnOrden(t, "dmy", r);
  const QByteArray b = t.toUtf8();
  QDate d;
  int ms = 0;
  if (LeerFechaIso(b.constData(), static_cast<int>(b.size()), &d, &ms)) {
    *r = QDateTime(d, QTime::fromMSecsSinceStartOfDay(ms));
    return true;
  }
  if (LeerFechaEnOrden(t, "ymd", r)) return true;
  if (std::optional<QDateTime> f = vb::LeerFecha(t)) {
    *r = *f;
    return true;
  }
  return false;
}

const char* const kMeses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString FormatoEstilo(const QDateTime& f, int estilo) {
  switch (estilo) {
    case 1:
      return f.toString(QStringLiteral("MM/dd/yy"));
    case 101:
      return f.toString(QStringLiteral("MM/dd/yyyy"));
    case 2:
      return f.toString(QStringLiteral("yy.MM.dd"));
    case 102:
      return f.toString(QStringLiteral("yyyy.MM.dd"));
    case 3:
      return f.toString(QStringLiteral("dd/MM/yy"));
    case 103:
      return f.toString(QStringLiteral("dd/MM/yyyy"));
    case 4:
      return f.toString(QStringLiteral("dd.MM.yy"));
    case 104:
      return f.toString(QStringLiteral("dd.MM.yyyy"));
    case 5:
      return f.toString(QStringLiteral("dd-MM-yy"));
    case 105:
      return f.toString(QStringLiteral("dd-MM-yyyy"));
    case 8:
    case 108:
      return f.toString(QStringLiteral("HH:mm:ss"));
    case 10:
      return f.toString(QStringLiteral("MM-dd-yy"));
    case 110:
      return f.toString(QStringLiteral("MM-dd-yyyy"));
    case 11:
      return f.toString(QStringLiteral("yy/MM/dd"));
    case 111:
      return f.toString(QStringLiteral("yyyy/MM/dd"));
    case 12:
      return f.toString(QStringLiteral("yyMMdd"));
    case 112:
      return f.toString(QStringLiteral("yyyyMMdd"));
    case 20:
    case 120:
      return f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case 21:
    case 121:
      return f.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    case 23:
      return f.toString(QStringLiteral("yyyy-MM-dd"));
    case 126:
      return f.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    default: {
      // Style 0/100: "Jan  5 2024 10:30AM".
      const QTime t = f.time();
      // This is a 12-hour clock: hour 0 shows as 12 AM and hour 13 as 1 PM. The day and hour are
      // padded with blanks, so 2024-01-05 10:30 gives "Jan  5 2024 10:30AM".
      int h = t.hour() % 12;
      if (h == 0) h = 12;
      return QStringLiteral("%1 %2 %3 %4:%5%6")
          .arg(QLatin1String(kMeses[f.date().month() - 1]))
          .arg(f.date().day(), 2)
          .arg(f.date().year())
          .arg(h, 2)
          .arg(t.minute(), 2, 10, QLatin1Char('0'))
          .arg(t.hour() < 12 ? QLatin1String("AM") : QLatin1String("PM"));
    }
  }
}

QString NumeroATexto(sqlite3_value* v) {
  if (sqlite3_value_type(v) == SQLITE_INTEGER) return QString::number(sqlite3_value_int64(v));
  if (sqlite3_value_type(v) == SQLITE_FLOAT) {
    // 15 significant digits in 'g' form, so 0.1 gives "0.1" and 1e20 gives "1e+20".
    QString s = QString::number(sqlite3_value_double(v), 'g', 15);
    return s;
  }
  return Texto(v);
}

void FuncionConvert(sqlite3_context* c, int n, sqlite3_value** a) {
  if (sqlite3_value_type(a[1]) == SQLITE_NULL) return sqlite3_result_null(c);
  // The type arrives as text: "varchar(10)" gives base "varchar" and length 10, and
  // "decimal(10,2)" gives length 10.
  const QString tipo = Texto(a[0]).trimmed().toLower();
  const qsizetype parentesis = tipo.indexOf(u'(');
  const QString base = (parentesis < 0 ? tipo : tipo.left(parentesis)).trimmed();
  long largo = 30;  // CONVERT(varchar, x) without a length
  if (parentesis >= 0) {
    const QString arg = tipo.mid(parentesis + 1).section(u')', 0, 0).section(u',', 0, 0).trimmed();
    // "max" means the largest size. A length that is not a number reads as 0, and 0 turns
    // truncation off.
    largo = arg == QLatin1String("max") ? 2147483647 : arg.toLong();
  }
  const bool hayEstilo = n == 3 && sqlite3_value_type(a[2]) != SQLITE_NULL;
  const int estilo = hayEstilo ? sqlite3_value_int(a[2]) : 0;
  sqlite3_value* v = a[1];
  const int clase = sqlite3_value_type(v);

  static const QStringList textos = {"varchar", "nvarchar", "char", "nchar", "text", "ntext"};
  static const QStringList enteros = {"int", "integer", "smallint", "tinyint", "bigint"};
  static const QStringList reales = {"float", "real", "decimal", "numeric", "money", "smallmoney"};
  static const QStringList fechas = {"datetime", "smalldatetime", "date", "datetime2"};
  if (textos.contains(base)) {
    QString s;
    QDateTime f;
    // Only a text value that parses as a date is reformatted in the given style.
    // CONVERT(varchar(10), '2024-03-05 10:00:00', 103) gives "05/03/2024"; anything else is
    // written as plain text.
    if (clase == SQLITE_TEXT && hayEstilo && LeerFechaEstilo(Texto(v), 120, &f))
      s = FormatoEstilo(f, estilo);
    else
      s = NumeroATexto(v);
    // The text is cut to the declared length, counted in characters.
    if (largo > 0 && s.size() > largo) s.truncate(largo);
    return DevolverTexto(c, s);
  }
  if (enteros.contains(base)) {
    if (clase == SQLITE_INTEGER) return sqlite3_result_int64(c, sqlite3_value_int64(v));
    // A real number is truncated toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (clase == SQLITE_FLOAT)
      return sqlite3_result_int64(c,
                                  static_cast<sqlite3_int64>(std::trunc(sqlite3_value_double(v))));
    bool ok = false;
    // The text is trimmed and must be a whole integer, so '12.5' raises SQL Server's conversion
    // error.
    const qlonglong x = Texto(v).trimmed().toLongLong(&ok);
    if (!ok)
      return DevolverError(
          c, QStringLiteral(
                 "Conversion failed when converting the varchar value '%1' to data type %2.")
                 .arg(Texto(v), base));
    return sqlite3_result_int64(c, x);
  }
  if (reales.contains(base)) {
    if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT)
      return sqlite3_result_double(c, sqlite3_value_double(v));
    bool ok = false;
    const double x = Texto(v).trimmed().toDouble(&ok);
    if (!ok)
      return DevolverError(
          c,
          QStringLiteral("Conversion failed: error converting data type varchar to %1.").arg(base));
    return sqlite3_result_double(c, x);
  }
  if (fechas.contains(base)) {
    QDateTime f;
    // A date type always reads its value as text, and the result is stored in TextoFecha's text
    // form.
    if (!LeerFechaEstilo(Texto(v), estilo, &f))
      return DevolverError(
          c, QStringLiteral(
                 "Conversion failed when converting date and/or time from character string."));
    // The date type keeps only the day and sets the time to midnight.
    if (base == QLatin1String("date")) f.setTime(QTime(0, 0));
    return DevolverTexto(c, TextoFecha(f));
  }
  if (base == QLatin1String("bit")) {
    // The texts 'true' and 'false' are accepted in any case. Anything else is tested numerically,
    // so 'abc' reads as 0 and gives 0.
    if (clase == SQLITE_TEXT) {
      const QString t = Texto(v).trimmed();
      if (t.compare(u"true", Qt::CaseInsensitive) == 0) return sqlite3_result_int(c, 1);
      if (t.compare(u"false", Qt::CaseInsensitive) == 0) return sqlite3_result_int(c, 0);
    }
    return sqlite3_result_int(c, sqlite3_value_double(v) != 0 ? 1 : 0);
  }
  // A type name not listed returns the value unchanged.
  sqlite3_result_value(c, v);
}

// Each arity is its own entry, so a function's 2- and 3-argument forms are registered separately.
struct Funcion {
  const char* nombre;
  int argumentos;
  bool determinista;
  void (*f)(sqlite3_context*, int, sqlite3_value**);
};

const Funcion kFunciones[] = {
    {"like", 2, true, FuncionLike},
    {"like", 3, true, FuncionLike},
    {"len", 1, true, FuncionLen},
    {"getdate", 0, false, FuncionGetDate},
    {"charindex", 2, true, FuncionCharIndex},
    {"charindex", 3, true, FuncionCharIndex},
    {"convert", 2, true, FuncionConvert},
    {"convert", 3, true, FuncionConvert},
    {"substring", 3, true, FuncionSubstring},
    {"ltrim", 1, true, FuncionLtrim},
    {"rtrim", 1, true, FuncionRtrim},
    {"upper", 1, true, FuncionUpper},
    {"lower", 1, true, FuncionLower},
};

}  // namespace

// Trailing blanks are ignored on both sides, so "abc  " and "ABC" compare equal.
int CompararSinCaso(const char* a, int na, const char* b, int nb) {
  while (na > 0 && a[na - 1] == ' ') --na;
  while (nb > 0 && b[nb - 1] == ' ') --nb;
  // The same bytes are the same characters, equal whatever the case: the comparison starts at
  // the character where the texts first differ, so that an accent they share ("Definición 1"
  // against "Definición 2") does not send every comparison to the slow road.
  {
    const int menor = std::min(na, nb);
    int comun = 0;
    while (comun < menor && a[comun] == b[comun]) ++comun;
    const auto continuacion = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // This steps back to the start of a UTF-8 character. When "é" and "è" share their lead byte,
    // the comparison restarts at that lead byte instead of at a continuation byte.
    while (comun > 0 &&
           ((comun < na && continuacion(a[comun])) || (comun < nb && continuacion(b[comun]))))
      --comun;
    a += comun;
    na -= comun;
    b += comun;
    nb -= comun;
  }
  bool ascii = true;
  const int menor = std::min(na, nb);
  // The fast path folds only A-Z and stops at the first byte of 0x80 or more.
  for (int i = 0; i < menor && ascii; ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (x >= 0x80 || y >= 0x80) {
      ascii = false;
      break;
    }
    const int lx = (x >= 'A' && x <= 'Z') ? x + 32 : x;
    const int ly = (y >= 'A' && y <= 'Z') ? y + 32 : y;
    if (lx != ly) return lx < ly ? -1 : 1;
  }
  if (ascii) {
    // Equal so far: the shorter is first, unless the longer goes on with other than ASCII.
    const char* resto = na > nb ? a + menor : b + menor;
    const int nresto = std::abs(na - nb);
    bool restoAscii = true;
    for (int i = 0; i < nresto && restoAscii; ++i)
      restoAscii = static_cast<unsigned char>(resto[i]) < 0x80;
    if (restoAscii) return na == nb ? 0 : (na < nb ? -1 : 1);
  }
  // The remaining parts are decoded and compared ignoring case by Qt, and the sign is normalized
  // to -1, 0 or 1.
  const QString x = QString::fromUtf8(a, na);
  const QString y = QString::fromUtf8(b, nb);
  const int r = x.compare(y, Qt::CaseInsensitive);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool Parecido(const QString& valor, const QString& patron, QChar escape) {
  // Trailing blanks are dropped from the value but not from the pattern, so 'abc' LIKE 'abc ' is
  // false. Both sides are case-folded, so the match ignores case.
  const QString v = SinBlancosFinales(valor).toCaseFolded();
  const QString p = patron.toCaseFolded();
  if (!escape.isNull()) escape = QString(escape).toCaseFolded().at(0);
  qsizetype pi = 0, vi = 0, estrellaP = -1, estrellaV = 0;
  while (vi < v.size()) {
    bool avanza = false;
    if (pi < p.size()) {
      const QChar c = p[pi];
      // The character after the escape is compared literally. An escape that ends the pattern
      // falls through to the branches below.
      if (!escape.isNull() && c == escape && pi + 1 < p.size()) {
        if (p[pi + 1] == v[vi]) {
          pi += 2;
          ++vi;
          avanza = true;
        }
      } else if (c == u'%') {
        // A '%' records where to retry, in both the pattern and the value, and consumes nothing.
        estrellaP = ++pi;
        estrellaV = vi;
        continue;
      } else if (c == u'_') {
        ++pi;
        ++vi;
        avanza = true;
      } else if (c == u'[') {
        qsizetype fin;
        bool dentro;
        if (LeerConjunto(p, pi, v[vi], &fin, &dentro)) {
          if (dentro) {
            pi = fin;
            ++vi;
            avanza = true;
          }
        } else if (v[vi] == u'[') {
          ++pi;
          ++vi;
          avanza = true;
        }
      } else if (c == v[vi]) {
        ++pi;
        ++vi;
        avanza = true;
      }
    }
    if (avanza) continue;
    // On a mismatch after a '%', the '%' absorbs one more value character and matching resumes
    // after it. For "a%d" against "abcd", the 'd' is retried at b, then c, then d.
    if (estrellaP < 0) return false;
    pi = estrellaP;
    vi = ++estrellaV;
  }
  while (pi < p.size() && p[pi] == u'%') ++pi;
  return pi == p.size();
}

QString TextoFecha(const QDateTime& f) {
  // Milliseconds are written only when they are not zero.
  return f.toString(f.time().msec() != 0 ? QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")
                                         : QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Positions are fixed: "2024-03-05", "2024-03-05 10:30" and "2024-03-05T10:30:15.25" are read, the
// last giving 250 ms. Fraction digits beyond the third add nothing.
bool LeerFechaIso(const char* p, int n, QDate* dia, int* msDelDia) {
  auto cifras = [&](int desde, int cuantas, int* v) {
    if (desde + cuantas > n) return false;
    int r = 0;
    for (int i = desde; i < desde + cuantas; ++i) {
      if (p[i] < '0' || p[i] > '9') return false;
      r = r * 10 + (p[i] - '0');
    }
    *v = r;
    return true;
  };
  int a, m, d;
  if (n < 10 || !cifras(0, 4, &a) || p[4] != '-' || !cifras(5, 2, &m) || p[7] != '-' ||
      !cifras(8, 2, &d))
    return false;
  int h = 0, mi = 0, s = 0, ms = 0;
  if (n > 10) {
    if ((p[10] != ' ' && p[10] != 'T') || !cifras(11, 2, &h) || n < 16 || p[13] != ':' ||
        !cifras(14, 2, &mi))
      return false;
    int i = 16;
    if (i < n && p[i] == ':') {
      if (!cifras(17, 2, &s)) return false;
      i = 19;
      if (i < n && p[i] == '.') {
        int escala = 100;
        for (++i; i < n && p[i] >= '0' && p[i] <= '9'; ++i) {
          ms += (p[i] - '0') * escala;
          escala /= 10;
        }
      }
    }
    // Any characters left after the time make the whole text fail.
    if (i != n) return false;
  }
  const QDate fecha(a, m, d);
  // The date must be valid, the hour at most 23, and the minutes and seconds at most 59.
  if (!fecha.isValid() || h > 23 || mi > 59 || s > 59) return false;
  *dia = fecha;
  *msDelDia = ((h * 60 + mi) * 60 + s) * 1000 + ms;
  return true;
}

bool Registrar(sqlite3* db) {
  // The collation is registered first; if it fails, no function is registered.
  if (sqlite3_create_collation(db, dialecto::kColacion, SQLITE_UTF8, nullptr, Colacion) !=
      SQLITE_OK)
    return false;
  for (const Funcion& f : kFunciones) {
    // Deterministic functions may stand in an index; they touch nothing but their arguments, so
    // a schema may use them whatever the connection trusts.
    const int banderas =
        SQLITE_UTF8 | (f.determinista ? SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS : 0);
    // getdate is the only function in the table registered without the deterministic and innocuous
    // flags.
    if (sqlite3_create_function(db, f.nombre, f.argumentos, banderas, nullptr, f.f, nullptr,
                                nullptr) != SQLITE_OK)
      return false;
  }
  return true;
}

}  // namespace ado::sqlite
