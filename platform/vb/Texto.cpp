/*
 * Implements the runtime's text functions on QString. Case-insensitive work goes through plegar,
 * which folds case one code point for one through mapearCaracteres, so InStr, Replace, StrComp and
 * Like can search a folded copy and use its positions in the original text. Argument checks go
 * through exigir, which raises err::ArgumentoNoValido. Like compiles its pattern into Elemento
 * values and follows every possible match at once in a single pass over the text. Val scans its
 * own number grammar and hands the result to the detalle helpers, which CInt, CLng and IsNumeric
 * also use.
 */
#include "platform/vb/Texto.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/vb/Archivo1252.h"
#include "platform/vb/Error.h"
#include "platform/vb/Numeros.h"

namespace vb {
namespace {

// Maps every character by `f` one code point at a time, so that the result has the same length
// as the text and positions found in it are positions in the text (QString::toUpper would turn
// "ß" into "SS" and shift them).
template <typename F>
QString mapearCaracteres(const QString& s, F f) {
  QString r = s;
  QChar* d = r.data();
  for (qsizetype i = 0; i < r.size(); ++i) {
    // A surrogate pair is mapped as one code point. The mapped value is written back only when it
    // also needs a pair, and a single unit is written back only when its mapping fits in one unit;
    // otherwise the original units stay, which keeps the length.
    if (d[i].isHighSurrogate() && i + 1 < r.size() && d[i + 1].isLowSurrogate()) {
      const char32_t m = f(QChar::surrogateToUcs4(d[i], d[i + 1]));
      if (QChar::requiresSurrogates(m)) {
        d[i] = QChar::highSurrogate(m);
        d[i + 1] = QChar::lowSurrogate(m);
      }
      // Skips the low half already handled.
      ++i;
    } else {
      const char32_t m = f(d[i].unicode());
      if (!QChar::requiresSurrogates(m)) d[i] = QChar(static_cast<char16_t>(m));
    }
  }
  return r;
}

QString plegar(const QString& s) {
  return mapearCaracteres(s, [](char32_t c) { return QChar::toCaseFolded(c); });
}

QString comoSeCompara(const QString& s, Comparar c) {
  return c == Comparar::Texto ? plegar(s) : s;
}

void exigir(bool condicion) {
  if (!condicion) Raise(err::ArgumentoNoValido);
}

// Only space, tab and line feed; a carriage return is not a blank for Val.
bool esBlancoDeVal(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\n';
}

}  // namespace

QString LTrim(const QString& s) {
  qsizetype i = 0;
  while (i < s.size() && s.at(i) == u' ') ++i;
  return s.mid(i);
}

QString RTrim(const QString& s) {
  qsizetype n = s.size();
  while (n > 0 && s.at(n - 1) == u' ') --n;
  return s.left(n);
}

QString Trim(const QString& s) {
  return LTrim(RTrim(s));
}

QString UCase(const QString& s) {
  return mapearCaracteres(s, [](char32_t c) { return QChar::toUpper(c); });
}

QString LCase(const QString& s) {
  return mapearCaracteres(s, [](char32_t c) { return QChar::toLower(c); });
}

QString Left(const QString& s, int n) {
  exigir(n >= 0);
  return s.left(n);
}

QString Right(const QString& s, int n) {
  exigir(n >= 0);
  return s.right(n);
}

QString Mid(const QString& s, int inicio, int largo) {
  exigir(inicio >= 1 && largo >= -1);
  // A start past the end gives "": Mid("abc", 4) is "". Mid("abcdef", 2, 3) is s.mid(1, 3), "bcd".
  if (inicio > s.size()) return {};
  return largo == -1 ? s.mid(inicio - 1) : s.mid(inicio - 1, largo);
}

QString Space(int n) {
  exigir(n >= 0);
  return QString(n, u' ');
}

QString Chr(int codigo) {
  exigir(codigo >= 0 && codigo <= 255);
  return De1252(QByteArray(1, static_cast<char>(codigo)));
}

int Asc(const QString& s) {
  exigir(!s.isEmpty());
  // A surrogate pair is passed whole so the encoder sees the full character; the first byte of its
  // encoding is the result.
  const qsizetype largo = s.at(0).isHighSurrogate() && s.size() > 1 ? 2 : 1;
  return static_cast<unsigned char>(A1252(s.left(largo)).at(0));
}

int InStr(int inicio, const QString& texto, const QString& buscado, Comparar c) {
  exigir(inicio >= 1);
  // The order of checks matters: an empty text gives 0 even for an empty search, and an empty
  // search then answers the start while it is inside the text: InStr(3, "abc", "") is 3, InStr(4,
  // "abc", "") is 0.
  if (texto.isEmpty()) return 0;
  if (buscado.isEmpty()) return inicio <= texto.size() ? inicio : 0;
  if (inicio > texto.size()) return 0;
  const qsizetype p = comoSeCompara(texto, c).indexOf(comoSeCompara(buscado, c), inicio - 1);
  // indexOf gives -1 when absent, so the result is 0 then.
  return static_cast<int>(p + 1);
}

int InStr(const QString& texto, const QString& buscado, Comparar c) {
  return InStr(1, texto, buscado, c);
}

QString Replace(const QString& texto, const QString& buscado, const QString& nuevo, Comparar c) {
  // An empty search returns the text unchanged; with it, indexOf would match at the same place
  // every time and desde would never move.
  if (buscado.isEmpty()) return texto;
  const QString t = comoSeCompara(texto, c);
  const QString b = comoSeCompara(buscado, c);
  QString r;
  qsizetype desde = 0;
  // Matches are found in the folded copy but the pieces are copied from the original text, which
  // is valid only because folding keeps lengths. Matches do not overlap: Replace("aXbxc", "x",
  // "-") gives "a-b-c".
  for (qsizetype p = t.indexOf(b); p >= 0; p = t.indexOf(b, desde)) {
    r += QStringView(texto).mid(desde, p - desde);
    r += nuevo;
    desde = p + b.size();
  }
  r += QStringView(texto).mid(desde);
  return r;
}

int StrComp(const QString& a, const QString& b, Comparar c) {
  // A case-sensitive compare of the folded texts orders by the folded code points; the result is
  // then reduced to -1, 0 or 1.
  const int r = QString::compare(comoSeCompara(a, c), comoSeCompara(b, c), Qt::CaseSensitive);
  return r < 0 ? -1 : r > 0 ? 1 : 0;
}

bool Iguales(const QString& a, const QString& b) {
  return StrComp(a, b, Comparar::Texto) == 0;
}

QString Plegado(const QString& s) {
  return plegar(s);
}

namespace {

// One element of a Like pattern.
struct Elemento {
  // caracter is used by Literal, negado and tramos by Conjunto; Resto is "*" and is handled by
  // Like's state logic, not by admite.
  enum Clase { Literal, Cualquiera, Digito, Resto, Conjunto } clase = Literal;
  char16_t caracter = 0;
  bool negado = false;
  std::vector<std::pair<char16_t, char16_t>> tramos;

  bool admite(char16_t c) const {
    switch (clase) {
      case Literal:
        return c == caracter;
      case Cualquiera:
        return true;
      case Digito:
        return c >= u'0' && c <= u'9';
      case Resto:
        return false;
      case Conjunto: {
        bool dentro = false;
        for (const auto& [desde, hasta] : tramos) dentro = dentro || (c >= desde && c <= hasta);
        // Inside a range XOR negation: [!a-c] admits everything but a to c.
        return dentro != negado;
      }
    }
    return false;
  }
};

std::vector<Elemento> compilarPatron(const QString& patron) {
  std::vector<Elemento> elementos;
  for (qsizetype i = 0; i < patron.size(); ++i) {
    const char16_t c = patron.at(i).unicode();
    Elemento e;
    if (c == u'*') {
      e.clase = Elemento::Resto;
    } else if (c == u'?') {
      e.clase = Elemento::Cualquiera;
    } else if (c == u'#') {
      e.clase = Elemento::Digito;
    } else if (c == u'[') {
      const qsizetype cierre = patron.indexOf(u']', i + 1);
      // A "[" with no closing "]" raises 93.
      if (cierre < 0) Raise(93);
      QStringView lista = QStringView(patron).mid(i + 1, cierre - i - 1);
      i = cierre;
      if (lista.isEmpty()) continue;  // "[]" matches the empty text
      e.clase = Elemento::Conjunto;
      // "!" negates only when something follows it, so "[!]" is the set holding "!".
      if (lista.front() == u'!' && lista.size() > 1) {
        e.negado = true;
        lista = lista.mid(1);
      }
      for (qsizetype k = 0; k < lista.size(); ++k) {
        const char16_t desde = lista.at(k).unicode();
        // A range needs a character on both sides of "-", so a trailing "-" is a literal: "[a-]"
        // admits "a" and "-".
        if (k + 2 < lista.size() && lista.at(k + 1) == u'-') {
          const char16_t hasta = lista.at(k + 2).unicode();
          // A reversed range such as "[z-a]" raises 93.
          if (hasta < desde) Raise(93);
          e.tramos.emplace_back(desde, hasta);
          k += 2;
        } else {
          e.tramos.emplace_back(desde, desde);
        }
      }
    } else {
      // Every other character, a "]" outside brackets included, is a literal.
      e.caracter = c;
    }
    elementos.push_back(std::move(e));
  }
  return elementos;
}

}  // namespace

bool Like(const QString& texto, const QString& patron) {
  // Case is ignored by folding both sides; ranges are folded with them, so [A-Z] is [a-z].
  const QString t = plegar(texto);
  const std::vector<Elemento> p = compilarPatron(plegar(patron));
  // estados[j]: the text read so far can match the first j elements.
  auto cerrar = [&](std::vector<char>& estados) {
    for (std::size_t j = 0; j < p.size(); ++j) {
      if (estados[j] && p[j].clase == Elemento::Resto) estados[j + 1] = 1;
    }
  };
  std::vector<char> estados(p.size() + 1, 0);
  // Before any character only the start state is live.
  estados[0] = 1;
  cerrar(estados);
  for (const QChar c : t) {
    std::vector<char> siguiente(p.size() + 1, 0);
    bool alguno = false;
    for (std::size_t j = 0; j < p.size(); ++j) {
      if (!estados[j]) continue;
      // "*" takes the character and stays live; other elements advance one state when they admit
      // it.
      if (p[j].clase == Elemento::Resto)
        siguiente[j] = 1;
      else if (p[j].admite(c.unicode()))
        siguiente[j + 1] = 1;
      alguno = alguno || siguiente[j] || siguiente[j + 1];
    }
    // With no live state no later character can help, so the search stops early.
    if (!alguno) return false;
    cerrar(siguiente);
    estados = std::move(siguiente);
  }
  // The text matches only when the state after the last element is live. Like("abc", "a*c"): after
  // "a" the live states are {1, 2}, after "b" {1, 2}, after "c" {1, 2, 3}, so it matches.
  return estados[p.size()] != 0;
}

double Val(const QString& s) {
  QString t;
  t.reserve(s.size());
  // Blanks are dropped anywhere, not just at the ends: Val(" 1 2 3") is 123.
  for (QChar c : s) {
    if (!esBlancoDeVal(c)) t += c;
  }
  // "&" followed by anything but H or O gives 0.
  if (t.size() > 1 && t.at(0) == u'&') {
    const QChar prefijo = t.at(1).toUpper();
    const int base = prefijo == u'H' ? 16 : prefijo == u'O' ? 8 : 0;
    if (base == 0) return 0;
    qsizetype fin = 2;
    while (fin < t.size() && detalle::ValorDigito(t.at(fin), base) >= 0) ++fin;
    return static_cast<double>(detalle::ValorHexOct(t.mid(2, fin - 2), base));
  }

  auto esDigito = [&](qsizetype i) { return i < t.size() && t.at(i) >= u'0' && t.at(i) <= u'9'; };
  detalle::NumeroAscii n;
  qsizetype i = 0;
  if (i < t.size() && (t.at(i) == u'-' || t.at(i) == u'+')) {
    if (t.at(i) == u'-') n += '-';
    ++i;
  }
  bool hayDigitos = false;
  for (; esDigito(i); ++i, hayDigitos = true) n += static_cast<char>(t.at(i).unicode());
  if (i < t.size() && t.at(i) == u'.') {
    n += '.';
    for (++i; esDigito(i); ++i, hayDigitos = true) n += static_cast<char>(t.at(i).unicode());
  }
  // A sign or point with no digit ("-.", "abc") gives 0.
  if (!hayDigitos) return 0;
  // E or D in either case starts an exponent, but it is kept only when a digit follows: "12E" and
  // "12E+" both read as 12.
  if (i < t.size() && QStringLiteral("EeDd").contains(t.at(i))) {
    qsizetype k = i + 1;
    std::string exponente = "E";
    if (k < t.size() && (t.at(k) == u'-' || t.at(k) == u'+'))
      exponente += static_cast<char>(t.at(k++).unicode());
    if (esDigito(k)) {
      for (; esDigito(k); ++k) exponente += static_cast<char>(t.at(k).unicode());
      n += exponente;
    }
  }
  return detalle::ADouble(n);
}

std::int16_t CInt(double v) {
  const double r = detalle::RedondearBanquero(v);
  // The negated test also rejects NaN. CInt(32767.5) rounds half to even to 32768, which
  // overflows.
  if (!(r >= -32768.0 && r <= 32767.0)) Raise(err::Desbordamiento);
  return static_cast<std::int16_t>(r);
}

std::int32_t CLng(double v) {
  const double r = detalle::RedondearBanquero(v);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) Raise(err::Desbordamiento);
  return static_cast<std::int32_t>(r);
}

bool IsNumeric(const QString& s) {
  // True exactly when the regional reader accepts the text.
  return detalle::LeerNumeroRegional(s).has_value();
}

}  // namespace vb
