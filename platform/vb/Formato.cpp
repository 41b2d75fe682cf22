/*
 * Implements the runtime's Format for dates, numbers and Variants. A named format first expands to
 * a pattern, and the pattern is judged to be of dates or of numbers. Date patterns are cut into
 * Pieza runs and written with Spanish names and regional separators. Number patterns are split at
 * ';' into sections; each section is read into Elemento places, and the value becomes decimal
 * digit strings (15 significant digits, rounded half away from zero) that fill those places. The
 * public Format overloads dispatch on the value's type, and a text is first read as a date or a
 * number.
 */
#include "platform/vb/Formato.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/vb/Error.h"
#include "platform/vb/Numeros.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Texto.h"

namespace vb {
namespace {

// The date that "c" treats as having no date part: for it, only the time is shown.
const QDate kFechaCero(1899, 12, 30);

// ---- Named formats ----

QString patronConNombre(const QString& nombre) {
  struct Nombrado {
    const char16_t* nombre;
    const char16_t* patron;
  };
  static const Nombrado nombrados[] = {
      {u"General Date", u"c"},   {u"Long Date", u"dddddd"},    {u"Medium Date", u"dd-mmm-yy"},
      {u"Short Date", u"ddddd"}, {u"Long Time", u"ttttt"},     {u"Medium Time", u"hh:nn AM/PM"},
      {u"Short Time", u"hh:nn"}, {u"Fixed", u"0.00"},          {u"Standard", u"#,##0.00"},
      {u"Percent", u"0.00%"},    {u"Scientific", u"0.00E+00"},
  };
  // A name not in the table comes back as it stands, so any text may serve directly as a pattern.
  for (const Nombrado& n : nombrados) {
    if (Iguales(nombre, QString::fromUtf16(n.nombre))) return QString::fromUtf16(n.patron);
  }
  if (Iguales(nombre, QStringLiteral("Currency"))) {
    // The currency symbol is quoted so its characters stay literal; with "€" the result is
    // "\"€\"#,##0.00;(\"€\"#,##0.00)", with negatives in parentheses through the second section.
    const QString s = u'"' + Regional().simboloMoneda + u'"';
    return s + QStringLiteral("#,##0.00;(") + s + QStringLiteral("#,##0.00)");
  }
  return nombre;
}

// "Yes/No", "True/False", "On/Off": the first word for any value but zero.
std::optional<std::pair<QString, QString>> palabrasSiNo(const QString& patron) {
  for (const char* par : {"Yes/No", "True/False", "On/Off"}) {
    const QString p = QString::fromLatin1(par);
    if (Iguales(patron, p)) return std::make_pair(p.section(u'/', 0, 0), p.section(u'/', 1, 1));
  }
  return std::nullopt;
}

// A quoted stretch or an escaped character at `i`: its text, with `i` left on its last character.
std::optional<QString> literalEn(const QString& patron, qsizetype& i) {
  // An unclosed quote runs to the end: `i` then equals the size and the caller's ++i ends its
  // loop. A backslash at the very end yields an empty text and leaves `i` where it is.
  if (patron.at(i) == u'"') {
    qsizetype fin = patron.indexOf(u'"', i + 1);
    if (fin < 0) fin = patron.size();
    const QString texto = patron.mid(i + 1, fin - i - 1);
    i = fin;
    return texto;
  }
  if (patron.at(i) == u'\\') {
    if (i + 1 < patron.size()) return QString(patron.at(++i));
    return QString();
  }
  return std::nullopt;
}

// A pattern is one of numbers when it holds a digit placeholder; otherwise one of dates when it
// holds a date or time letter; a pattern of literals alone is taken as one of numbers.
bool esPatronDeFecha(const QString& patron) {
  // The first digit placeholder decides in favour of numbers, even after date letters: "dd 0" is a
  // number pattern. Quoted text never counts.
  if (palabrasSiNo(patron) || Iguales(patron, QStringLiteral("General Number"))) return false;
  bool hayLetraDeFecha = false;
  for (qsizetype i = 0; i < patron.size(); ++i) {
    const QChar c = patron.at(i);
    if (literalEn(patron, i)) {
      continue;
    } else if (c == u'0' || c == u'#') {
      return false;
    } else if (QStringLiteral("dmyhnswqctDMYHNSWQCT").contains(c) ||
               patron.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0 ||
               patron.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0) {
      hayLetraDeFecha = true;
    }
  }
  return hayLetraDeFecha;
}

// ---- Dates ----

const char16_t* const kMeses[] = {u"enero",      u"febrero", u"marzo",     u"abril",
                                  u"mayo",       u"junio",   u"julio",     u"agosto",
                                  u"septiembre", u"octubre", u"noviembre", u"diciembre"};
const char16_t* const kMesesCortos[] = {u"ene", u"feb", u"mar", u"abr", u"may", u"jun",
                                        u"jul", u"ago", u"sep", u"oct", u"nov", u"dic"};
const char16_t* const kDias[] = {u"lunes",   u"martes", u"miércoles", u"jueves",
                                 u"viernes", u"sábado", u"domingo"};
const char16_t* const kDiasCortos[] = {u"lun", u"mar", u"mié", u"jue", u"vie", u"sáb", u"dom"};

// Pads to at least two digits; a longer number passes whole.
QString dosCifras(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

struct Pieza {
  QChar letra;    // d, m, y, h, n, s, w, q, c, t, a (AM/PM); 0 for a literal
  int veces = 0;  // length of the run
  QString texto;  // the literal, or the AM/PM pattern as written
};

std::vector<Pieza> piezasDeFecha(const QString& patron) {
  std::vector<Pieza> piezas;
  // Adjacent literals merge into one piece.
  auto literal = [&](const QString& t) {
    if (!piezas.empty() && piezas.back().letra.isNull())
      piezas.back().texto += t;
    else
      piezas.push_back({QChar(), 0, t});
  };
  for (qsizetype i = 0; i < patron.size(); ++i) {
    const QChar c = patron.at(i);
    const QChar l = c.toLower();
    if (const auto t = literalEn(patron, i)) {
      literal(*t);
    } else if (c == u'/') {
      // '/' and ':' become the regional separators at parse time, not at output.
      literal(Regional().separadorFecha);
    } else if (c == u':') {
      literal(Regional().separadorHora);
    } else if (patron.mid(i, 5).compare(u"AM/PM", Qt::CaseInsensitive) == 0) {
      piezas.push_back({u'a', 5, patron.mid(i, 5)});
      i += 4;
    } else if (patron.mid(i, 3).compare(u"A/P", Qt::CaseInsensitive) == 0) {
      piezas.push_back({u'a', 3, patron.mid(i, 3)});
      i += 2;
    } else if (patron.mid(i, 4).compare(u"AMPM", Qt::CaseInsensitive) == 0) {
      // The text of "AMPM" is stored as "AM/PM", so the output step can split it at '/' like the
      // others.
      piezas.push_back({u'a', 4, QStringLiteral("AM/PM")});
      i += 3;
    } else if (QStringLiteral("dmyhnswqc").contains(l) ||
               (l == u't' && patron.mid(i, 5).compare(u"ttttt", Qt::CaseInsensitive) == 0)) {
      qsizetype fin = i;
      while (fin < patron.size() && patron.at(fin).toLower() == l) ++fin;
      piezas.push_back({l, static_cast<int>(fin - i), {}});
      // fin - 1 because the loop's ++i steps onto fin.
      i = fin - 1;
    } else {
      literal(c);
    }
  }
  // "m" right after an hour or right before seconds means minutes.
  const Pieza* anterior = nullptr;
  // `anterior` and `siguiente` skip literal pieces. So in "hh:mm" the m follows h across the ':'
  // and becomes minutes, and in "mm:ss" it precedes s; in "dd/mm/yy" it stays the month.
  for (std::size_t k = 0; k < piezas.size(); ++k) {
    Pieza& p = piezas[k];
    if (p.letra.isNull()) continue;
    if (p.letra == u'm') {
      const Pieza* siguiente = nullptr;
      for (std::size_t j = k + 1; j < piezas.size() && !siguiente; ++j) {
        if (!piezas[j].letra.isNull()) siguiente = &piezas[j];
      }
      if ((anterior && anterior->letra == u'h') || (siguiente && siguiente->letra == u's')) {
        p.letra = u'n';
      }
    }
    anterior = &p;
  }
  return piezas;
}

QString formatearFecha(const QDateTime& fh, const QString& patron);

QString fechaCorta(const QDateTime& fh) {
  return formatearFecha(fh, QStringLiteral("dd/mm/yyyy"));
}
QString horaLarga(const QDateTime& fh) {
  return formatearFecha(fh, QStringLiteral("hh:nn:ss"));
}

QString formatearFecha(const QDateTime& fh, const QString& patron) {
  // An invalid date raises error 13 (type mismatch).
  if (!fh.isValid()) Raise(err::TiposNoCoinciden);
  const QDate f = fh.date();
  const QTime t = fh.time();
  const std::vector<Pieza> piezas = piezasDeFecha(patron);
  // Any AM/PM piece, wherever it stands, makes every hour of the pattern a 12-hour one.
  bool doceHoras = false;
  for (const Pieza& p : piezas) doceHoras = doceHoras || p.letra == u'a';

  QString r;
  for (const Pieza& p : piezas) {
    int veces = p.veces;
    const char16_t letra = p.letra.unicode();
    switch (letra) {
      case 0:
        r += p.texto;
        break;
      case u'c':
        // Example: 1899-12-30 10:05 gives only "10:05:00", any date at midnight gives only
        // "dd/mm/yyyy", and otherwise both appear, separated by a space.
        if (f == kFechaCero)
          r += horaLarga(fh);
        else if (t == QTime(0, 0))
          r += fechaCorta(fh);
        else
          r += fechaCorta(fh) + u' ' + horaLarga(fh);
        break;
      case u'd':
        // Runs longer than six are cut into chunks of six. "ddddddd" (7) writes the long date,
        // then the day number.
        while (veces > 0) {
          const int v = std::min(veces, 6);
          veces -= v;
          if (v == 1)
            r += QString::number(f.day());
          else if (v == 2)
            r += dosCifras(f.day());
          else if (v == 3)
            r += QString::fromUtf16(kDiasCortos[f.dayOfWeek() - 1]);
          else if (v == 4)
            r += QString::fromUtf16(kDias[f.dayOfWeek() - 1]);
          else if (v == 5)
            r += fechaCorta(fh);
          else
            r += formatearFecha(fh, QStringLiteral("dddd, d \"de\" mmmm \"de\" yyyy"));
        }
        break;
      case u'm':
        // Four or more m's all give the full month name.
        if (veces == 1)
          r += QString::number(f.month());
        else if (veces == 2)
          r += dosCifras(f.month());
        else if (veces == 3)
          r += QString::fromUtf16(kMesesCortos[f.month() - 1]);
        else
          r += QString::fromUtf16(kMeses[f.month() - 1]);
        break;
      case u'y':
        // Consumed greedily: four letters give the year, two give its last two digits, one gives
        // the day of the year. "yyy" on 2024-02-01 writes "24" then "32".
        while (veces > 0) {
          if (veces >= 4) {
            r += QStringLiteral("%1").arg(f.year(), 4, 10, QLatin1Char('0'));
            veces -= 4;
          } else if (veces >= 2) {
            r += dosCifras(f.year() % 100);
            veces -= 2;
          } else {
            r += QString::number(f.dayOfYear());
            veces -= 1;
          }
        }
        break;
      case u'h': {
        int h = t.hour();
        // 0 becomes 12 and 13 becomes 1.
        if (doceHoras) h = h % 12 == 0 ? 12 : h % 12;
        r += veces == 1 ? QString::number(h) : dosCifras(h);
        break;
      }
      case u'n':
        r += veces == 1 ? QString::number(t.minute()) : dosCifras(t.minute());
        break;
      case u's':
        r += veces == 1 ? QString::number(t.second()) : dosCifras(t.second());
        break;
      case u'w':
        if (veces == 1)
          r += QString::number(f.dayOfWeek() % 7 + 1);  // Sunday is 1
        else
          r += QString::number((f.dayOfYear() + QDate(f.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1);
        break;
      case u'q':
        // Month 11 gives (10) / 3 + 1 = 4.
        r += QString::number((f.month() - 1) / 3 + 1);
        break;
      case u't':
        r += horaLarga(fh);
        // t's beyond five are written as literal t's after the time.
        for (int k = 5; k < veces; ++k) r += u't';
        break;
      case u'a': {
        // The first half of the text is used before noon and the second from 12:00 on, in the case
        // written: "am/pm" gives "pm", and "A/P" gives "A" or "P".
        const bool tarde = t.hour() >= 12;
        const QStringList partes = p.texto.split(u'/');
        r += tarde ? partes.value(1) : partes.value(0);
        break;
      }
    }
  }
  return r;
}

// ---- Numbers ----

QStringList secciones(const QString& patron) {
  // Splits at ';' outside literals. Quotes and backslashes are kept, so formatearSeccion reads the
  // literals again. "0;(0)" gives ["0", "(0)"], and an empty pattern gives one empty section.
  QStringList s;
  QString actual;
  for (qsizetype i = 0; i < patron.size(); ++i) {
    const QChar c = patron.at(i);
    const qsizetype inicio = i;
    if (literalEn(patron, i)) {
      actual += patron.mid(inicio, i - inicio + 1);
    } else if (c == u';') {
      s << actual;
      actual.clear();
    } else {
      actual += c;
    }
  }
  s << actual;
  return s;
}

// A decimal number as digit strings: entero has no leading zeros ("" for zero).
struct Decimal {
  std::string entero;
  std::string fraccion;
};

// The absolute value with 15 significant digits, as the runtime sees a Double when it formats it.
// Returns the digits and the power of ten of the first one.
std::pair<std::string, int> digitosSignificativos(double v) {
  char buf[64];
  // 14 digits after the point make 15 significant ones: 1234.5 gives "1.23450000000000e+03", hence
  // the digits "123450000000000" and the exponent 3. from_chars does not accept a leading '+', so
  // it is skipped.
  const auto [fin, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  const std::string s(buf, ec == std::errc() ? fin : buf);
  const std::size_t e = s.find('e');
  std::string digitos = s.substr(0, 1) + s.substr(2, e - 2);
  int exponente = 0;
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponente);
  return {digitos, exponente};
}

// Rounds half away from zero to `decimales` digits; the carry may lengthen the integer part.
Decimal redondear(std::string entero, std::string fraccion, int decimales) {
  const std::size_t k = static_cast<std::size_t>(decimales);
  // Only the first dropped digit decides the rounding. resize pads a short fraction with zeros.
  bool subir = fraccion.size() > k && fraccion[k] >= '5';
  fraccion.resize(k, '0');
  std::string todo = entero + fraccion;
  // The carry runs from the right. For "9", "96" and 1 decimal: "99" becomes "00" and then "100",
  // giving entero "10" and fraccion "0".
  for (std::size_t i = todo.size(); subir && i-- > 0;) {
    if (todo[i] == '9') {
      todo[i] = '0';
    } else {
      ++todo[i];
      subir = false;
    }
  }
  if (subir) todo.insert(todo.begin(), '1');
  Decimal d{todo.substr(0, todo.size() - k), todo.substr(todo.size() - k)};
  // An integer part of zeros becomes "", because find_first_not_of returns npos, which is capped
  // at the size.
  d.entero.erase(0, std::min(d.entero.find_first_not_of('0'), d.entero.size()));
  return d;
}

Decimal enDecimal(double v, int decimales) {
  if (v == 0) return redondear("", "", decimales);
  const auto [digitos, exp] = digitosSignificativos(v);
  // The first exp + 1 digits form the integer part, padded with zeros past 15 digits. For exp < 0,
  // 0.0125 (exp -2) gives the fraction "0125…".
  if (exp >= 0) {
    const std::size_t n = static_cast<std::size_t>(exp) + 1;
    std::string entero = digitos.substr(0, std::min(n, digitos.size()));
    entero.resize(n, '0');
    return redondear(entero, n < digitos.size() ? digitos.substr(n) : "", decimales);
  }
  return redondear("", std::string(static_cast<std::size_t>(-exp - 1), '0') + digitos, decimales);
}

QString agrupar(const std::string& entero) {
  QString r;
  const QChar sep = Regional().separadorMiles;
  for (std::size_t i = 0; i < entero.size(); ++i) {
    // A separator goes before each digit that has a multiple of three digits after it: "1234567"
    // becomes 1·234·567 with the regional separator.
    if (i > 0 && (entero.size() - i) % 3 == 0) r += sep;
    r += QLatin1Char(entero[i]);
  }
  return r;
}

struct Elemento {
  enum Clase { Literal, Cero, Numeral, Punto, Exponente } clase;
  QString texto;  // literal text, or "E+"/"E-"/"e+"/"e-"
};

QString formatearSeccion(double v, const QString& seccion, bool conSigno) {
  // Read the section into elements.
  std::vector<Elemento> el;
  // agrupa: a comma between integer placeholders. escalas: commas right after the last integer
  // placeholder, each dividing by 1000. porcentajes: each '%' multiplies by 100.
  bool hayPunto = false, hayExponente = false, agrupa = false;
  int escalas = 0, porcentajes = 0;
  int comasPendientes = 0;  // commas after a placeholder, not yet followed by another one
  bool vistoLugar = false;
  auto literal = [&](const QString& t) {
    if (!el.empty() && el.back().clase == Elemento::Literal)
      el.back().texto += t;
    else
      el.push_back({Elemento::Literal, t});
  };
  auto cerrarComas = [&]() {
    escalas += comasPendientes;
    comasPendientes = 0;
  };
  for (qsizetype i = 0; i < seccion.size(); ++i) {
    const QChar c = seccion.at(i);
    if (const auto t = literalEn(seccion, i)) {
      literal(*t);
    } else if (c == u'0' || c == u'#') {
      if (!hayExponente) {
        // In "#,##0" the pending comma meets the next '#' and turns on grouping. In "0,," two
        // commas stay pending to the end and divide by 1,000,000.
        if (comasPendientes > 0 && !hayPunto) agrupa = true;
        comasPendientes = 0;
        vistoLugar = true;
      }
      el.push_back({c == u'0' ? Elemento::Cero : Elemento::Numeral, {}});
    } else if (c == u'.' && !hayPunto && !hayExponente) {
      cerrarComas();
      hayPunto = true;
      el.push_back({Elemento::Punto, {}});
    } else if (c == u',' && !hayPunto && !hayExponente) {
      // A comma before any placeholder is dropped. After the point or the exponent it reaches the
      // last branch and is written as text.
      if (vistoLugar) ++comasPendientes;
    } else if ((c == u'E' || c == u'e') && !hayExponente && i + 1 < seccion.size() &&
               (seccion.at(i + 1) == u'+' || seccion.at(i + 1) == u'-')) {
      cerrarComas();
      hayExponente = true;
      el.push_back({Elemento::Exponente, seccion.mid(i, 2)});
      ++i;
    } else {
      // '%' is written as text and also scales the value.
      if (c == u'%') ++porcentajes;
      literal(c);
    }
  }
  cerrarComas();

  double valor = std::fabs(v);
  for (int k = 0; k < porcentajes; ++k) valor *= 100;
  for (int k = 0; k < escalas; ++k) valor /= 1000;
  // A value the percent signs carried past the largest double has no digits to show.
  if (!std::isfinite(valor)) Raise(err::Desbordamiento);

  // Places of the integer part, the decimals and the exponent.
  std::vector<std::size_t> lugaresEnteros, lugaresDecimales, lugaresExponente;
  std::size_t posExponente = el.size();
  {
    // Placeholders after the point belong to the decimals until the exponent; those after the
    // exponent size its digits.
    int zona = 0;  // 0 integer, 1 decimals, 2 exponent
    for (std::size_t k = 0; k < el.size(); ++k) {
      if (el[k].clase == Elemento::Punto) zona = std::max(zona, 1);
      if (el[k].clase == Elemento::Exponente) {
        zona = 2;
        posExponente = k;
      }
      if (el[k].clase == Elemento::Cero || el[k].clase == Elemento::Numeral) {
        (zona == 0 ? lugaresEnteros : zona == 1 ? lugaresDecimales : lugaresExponente).push_back(k);
      }
    }
  }
  const int decimales = static_cast<int>(lugaresDecimales.size());

  Decimal d;
  int exponente = 0;
  if (hayExponente) {
    // At least one integer place. The exponent is shifted so that `enteros` digits stand before
    // the point: 1234.5 with "0.00E+00" gives digits "12345…" and exp 3, which rounds to
    // "1.23E+03".
    const int enteros = std::max<int>(1, static_cast<int>(lugaresEnteros.size()));
    if (valor != 0) {
      auto [digitos, exp] = digitosSignificativos(valor);
      // More integer places than significant digits ("0000000000000000E+0"): the places beyond
      // them hold zeros.
      if (digitos.size() < static_cast<std::size_t>(enteros))
        digitos.resize(static_cast<std::size_t>(enteros), '0');
      exponente = exp - (enteros - 1);
      d = redondear(digitos.substr(0, static_cast<std::size_t>(enteros)),
                    digitos.substr(static_cast<std::size_t>(enteros)), decimales);
      // With 9.996 and "0.00E+00" the rounding gives "10" and "00". The last integer digit moves
      // into the fraction ("00") and the exponent rises: 1.00E+01.
      if (d.entero.size() > static_cast<std::size_t>(enteros)) {  // 9.999 rounded to 10.00
        d.fraccion =
            d.entero.back() + d.fraccion.substr(0, d.fraccion.empty() ? 0 : d.fraccion.size() - 1);
        d.entero.pop_back();
        ++exponente;
      }
    } else {
      d = redondear("", "", decimales);
    }
  } else {
    d = enDecimal(valor, decimales);
  }

  // A value that rounds to zero shows no sign.
  const bool cero = d.entero.empty() && d.fraccion.find_first_not_of('0') == std::string::npos;
  // conSigno is false for the negative section, which supplies its own sign. -0.004 with "0.00"
  // gives "0.00" without a minus.
  QString r = conSigno && v < 0 && !cero ? QStringLiteral("-") : QString();

  // Integer digits: the first place takes any digits beyond the places; "0" places show a zero
  // where the number has no digit, "#" places show nothing.
  std::string entero = d.entero;
  std::size_t minimo = 0;
  // Every place from the first '0' onwards is mandatory: "#,##0" needs 1 digit and "00" needs 2.
  // With "#.00", 0.5 shows nothing before the separator.
  for (std::size_t k = 0; k < lugaresEnteros.size(); ++k) {
    if (el[lugaresEnteros[k]].clase == Elemento::Cero) {
      minimo = lugaresEnteros.size() - k;
      break;
    }
  }
  if (entero.size() < minimo) entero.insert(0, minimo - entero.size(), '0');
  // The digits beyond the places, or a negative count when there are fewer digits than places.
  const long sobrantes =
      static_cast<long>(entero.size()) - static_cast<long>(lugaresEnteros.size());

  // Decimal digits: trailing zeros in "#" places are dropped.
  std::string fraccion = d.fraccion;
  // Dropping stops at a '0' place or a nonzero digit. "0.0#" with 1.5 turns "50" into "5".
  for (std::size_t k = lugaresDecimales.size(); k-- > 0;) {
    if (el[lugaresDecimales[k]].clase != Elemento::Numeral || fraccion[k] != '0') break;
    fraccion.pop_back();
  }

  QString textoExponente;
  if (hayExponente) {
    std::size_t minimoExp = 0;
    // Each '0' after E adds a required digit: "E+00" writes 3 as "03". With "E+#", an exponent of
    // 0 writes no digits. '-' always shows for a negative exponent; '+' shows only with "E+".
    for (std::size_t k : lugaresExponente) minimoExp += el[k].clase == Elemento::Cero ? 1 : 0;
    std::string e = std::to_string(std::abs(exponente));
    if (e.size() < minimoExp) e.insert(0, minimoExp - e.size(), '0');
    if (e == "0" && minimoExp == 0) e.clear();
    const QChar signo = exponente < 0                          ? u'-'
                        : el[posExponente].texto.at(1) == u'+' ? u'+'
                                                               : QChar();
    textoExponente = el[posExponente].texto.at(0) + (signo.isNull() ? QString() : QString(signo)) +
                     QString::fromStdString(e);
  }

  std::size_t lugarEntero = 0, lugarDecimal = 0;
  for (std::size_t k = 0; k < el.size(); ++k) {
    const Elemento& e = el[k];
    switch (e.clase) {
      case Elemento::Literal:
        r += e.texto;
        break;
      case Elemento::Punto:
        r += Regional().separadorDecimal;
        break;
      case Elemento::Exponente:
        r += textoExponente;
        break;
      case Elemento::Cero:
      case Elemento::Numeral:
        // The exponent's places are written all at once with textoExponente.
        if (k > posExponente) break;  // written with the exponent
        if (lugarDecimal < lugaresDecimales.size() && lugaresDecimales[lugarDecimal] == k) {
          // A decimal place whose digit was dropped as a trailing '#' zero writes nothing.
          if (lugarDecimal < fraccion.size()) r += QLatin1Char(fraccion[lugarDecimal]);
          ++lugarDecimal;
          break;
        }
        if (agrupa) {
          // With grouping, the whole integer part goes out at the first place, and later places
          // add nothing.
          if (lugarEntero == 0) r += agrupar(entero);
        } else {
          // The first place also takes the surplus digits. With "00" and 123 (sobrantes 1), place
          // 0 writes "12" and place 1 writes "3". With "#0" and 5 (sobrantes -1), place 0 writes
          // nothing and place 1 writes "5".
          const long desde = lugarEntero == 0 ? 0 : sobrantes + static_cast<long>(lugarEntero);
          const long hasta = sobrantes + static_cast<long>(lugarEntero) + 1;
          for (long p = std::max(0L, desde); p < hasta; ++p)
            r += QLatin1Char(entero[static_cast<std::size_t>(p)]);
        }
        ++lugarEntero;
        break;
    }
  }
  return r;
}

QString formatearNumero(double v, const QString& patron) {
  if (const auto palabras = palabrasSiNo(patron))
    return v != 0 ? palabras->first : palabras->second;
  if (Iguales(patron, QStringLiteral("General Number"))) return Variant(v).ToString();
  const QStringList s = secciones(patronConNombre(patron));
  // A negative value uses a non-empty second section without a minus: "0;(0)" with -5 gives "(5)".
  // Zero uses a non-empty third section. Anything else, or an empty section, falls back to the
  // first section with its sign.
  if (v < 0 && s.size() >= 2 && !s.at(1).isEmpty()) return formatearSeccion(v, s.at(1), false);
  if (v == 0 && s.size() >= 3 && !s.at(2).isEmpty()) return formatearSeccion(v, s.at(2), false);
  return formatearSeccion(v, s.at(0), true);
}

}  // namespace

QString Format(const QDateTime& fecha, const QString& patron) {
  // An empty pattern gives the Variant's own text.
  if (patron.isEmpty()) return Variant(fecha).ToString();
  const QString p = patronConNombre(patron);
  // A number pattern formats the date as its serial number through FechaADouble.
  if (esPatronDeFecha(p)) return formatearFecha(fecha, p);
  return formatearNumero(FechaADouble(fecha), patron);
}

QString Format(double numero, const QString& patron) {
  if (patron.isEmpty()) return Variant(numero).ToString();
  const QString p = patronConNombre(patron);
  // A date pattern formats the number as a date through DoubleAFecha.
  if (esPatronDeFecha(p)) return formatearFecha(DoubleAFecha(numero), p);
  return formatearNumero(numero, patron);
}

QString Format(const Variant& valor, const QString& patron) {
  // Null gives an empty text before the pattern is looked at.
  if (valor.IsNull()) return {};
  if (patron.isEmpty()) return valor.ToString();
  switch (valor.Tipo()) {
    case VarType::Date:
      return Format(valor.ToDate(), patron);
    case VarType::String: {
      // A text that is neither a date nor a number comes back as it is.
      const QString texto = valor.ToString();
      // A text is tried as a date only under a date pattern. A text that is not numeric comes back
      // unchanged.
      if (esPatronDeFecha(patronConNombre(patron))) {
        if (const auto f = LeerFecha(texto)) return Format(*f, patron);
      }
      if (!IsNumeric(texto)) return texto;
      return Format(valor.ToDouble(), patron);
    }
    default:
      return Format(valor.ToDouble(), patron);
  }
}

QDateTime Now() {
  const QDateTime ahora = QDateTime::currentDateTime();
  const QTime t = ahora.time();
  // Milliseconds are dropped, so the value carries whole seconds only.
  return QDateTime(ahora.date(), QTime(t.hour(), t.minute(), t.second()));
}

}  // namespace vb
