/*
 * Cuts a statement's text into pieces and, through Mapa, tells which positions are code, so that
 * searching and replacing never touch a literal, a quoted name or a comment. Mapa runs Piezas once
 * and keeps a running count of the positions outside code. Buscar, BuscarFuera and ReemplazarFuera
 * all answer through that count. DoblarComillas, Literal and TextoSql go the other way: they write
 * a value as a literal that this same reading takes back as a single piece.
 */
#include "platform/ado/Lexico.h"

namespace ado::lexico {
namespace {

bool EsBlanco(QChar c) {
  return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\f' || c == u'\v';
}
bool EsLetra(QChar c) {
  return c.isLetter() || c == u'_' || c == u'#';
}
bool EsDeNombre(QChar c) {
  return c.isLetterOrNumber() || c == u'_' || c == u'#' || c == u'$' || c == u'@';
}
// The two-character operators kept as one symbol; any other symbol character is a piece of its
// own, so "<>" is one piece and "<-" two.
bool EsDoble(QChar a, QChar b) {
  static constexpr char16_t dobles[][2] = {{u'<', u'>'}, {u'<', u'='}, {u'>', u'='}, {u'!', u'='},
                                           {u'!', u'<'}, {u'!', u'>'}, {u'|', u'|'}, {u'=', u'='}};
  for (const auto& d : dobles)
    if (a == d[0] && b == d[1]) return true;
  return false;
}

}  // namespace

std::vector<Pieza> Piezas(QStringView s) {
  std::vector<Pieza> t;
  const qsizetype n = s.size();
  qsizetype i = 0;
  // True at the start, so the first significant piece counts as beginning a line; a blank holding
  // CR or LF sets it again, and only a significant piece clears it.
  bool salto = true;
  auto agregar = [&](Clase c, qsizetype desde) {
    Pieza p{c, desde, i - desde, false};
    if (Significativa(c)) {
      p.inicioLinea = salto;
      salto = false;
    }
    t.push_back(p);
  };
  // Leaves i just past the closing character, or at n when there is none; in 'it''s' the doubled
  // quote is skipped as a pair, so the literal ends at the last quote.
  auto hasta = [&](QChar cierre) {  // past the closing character; a doubled one stands for itself
    while (i < n) {
      if (s[i] == cierre) {
        if (i + 1 < n && s[i + 1] == cierre) {
          i += 2;
          continue;
        }
        ++i;
        return;
      }
      ++i;
    }
  };
  while (i < n) {
    const qsizetype desde = i;
    const QChar c = s[i];
    const QChar sig = i + 1 < n ? s[i + 1] : QChar();
    if (EsBlanco(c)) {
      while (i < n && EsBlanco(s[i])) {
        if (s[i] == u'\n' || s[i] == u'\r') salto = true;
        ++i;
      }
      agregar(Clase::Blanco, desde);
    } else if (c == u'-' && sig == u'-') {
      while (i < n && s[i] != u'\n' && s[i] != u'\r') ++i;
      // The comment stops before the line break, which then becomes a blank piece and marks the
      // next significant piece as starting a line.
      agregar(Clase::Comentario, desde);
    } else if (c == u'/' && sig == u'*') {
      int nivel = 0;
      while (i < n) {
        if (s[i] == u'/' && i + 1 < n && s[i + 1] == u'*') {
          ++nivel;
          i += 2;
        } else if (s[i] == u'*' && i + 1 < n && s[i + 1] == u'/') {
          i += 2;
          if (--nivel == 0) break;
        } else {
          ++i;
        }
      }
      agregar(Clase::Comentario, desde);
    } else if (c == u'\'' || ((c == u'N' || c == u'n') && sig == u'\'')) {
      i += c == u'\'' ? 1 : 2;
      hasta(u'\'');
      agregar(Clase::Literal, desde);
    } else if (c == u'"') {
      ++i;
      hasta(u'"');
      agregar(Clase::Citado, desde);
    } else if (c == u'[') {
      ++i;
      hasta(u']');
      agregar(Clase::Citado, desde);
    } else if (c.isDigit() || (c == u'.' && sig.isDigit())) {
      // A hexadecimal number runs through every letter or digit after "0x". Otherwise digits and
      // points run together, so "1.2.3" is one number; an exponent is taken only when a digit
      // follows the e and its optional sign, so in "1e" the e starts a name.
      if (c == u'0' && (sig == u'x' || sig == u'X')) {
        i += 2;
        while (i < n && s[i].isLetterOrNumber()) ++i;
      } else {
        while (i < n && (s[i].isDigit() || s[i] == u'.')) ++i;
        if (i < n && (s[i] == u'e' || s[i] == u'E')) {
          qsizetype j = i + 1;
          if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
          if (j < n && s[j].isDigit()) {
            i = j;
            while (i < n && s[i].isDigit()) ++i;
          }
        }
      }
      agregar(Clase::Numero, desde);
    } else if (EsLetra(c)) {
      while (i < n && EsDeNombre(s[i])) ++i;
      agregar(Clase::Nombre, desde);
    } else if (c == u'@') {
      ++i;
      while (i < n && EsDeNombre(s[i])) ++i;
      agregar(Clase::Variable, desde);
    } else {
      i += EsDoble(c, sig) ? 2 : 1;
      agregar(Clase::Simbolo, desde);
    }
  }
  return t;
}

Mapa::Mapa(const QString& texto)
    : texto_(texto), fuera_(static_cast<std::size_t>(texto.size()) + 1) {
  qsizetype cuenta = 0;
  for (const Pieza& p : Piezas(texto_)) {
    const bool codigo = lexico::EsCodigo(p.clase);
    // Each position gets the number of non-code positions before it. For "a'b'c" the entries are
    // 0,0,1,2,3 and the last one 3.
    for (qsizetype i = p.inicio; i < p.inicio + p.largo; ++i) {
      fuera_[static_cast<std::size_t>(i)] = cuenta;
      if (!codigo) ++cuenta;
    }
  }
  fuera_.back() = cuenta;
}

bool Mapa::EsCodigo(qsizetype desde, qsizetype largo) const {
  if (desde < 0 || largo < 0 || desde + largo > texto_.size()) return false;
  // The count stays the same across the range only when none of its positions lies outside code:
  // with the map above, (4,1) reads 3 and 3, code, while (1,1) reads 0 and 1, not code. A zero
  // length inside the text counts as code.
  return fuera_[static_cast<std::size_t>(desde + largo)] == fuera_[static_cast<std::size_t>(desde)];
}

qsizetype Mapa::Buscar(QStringView buscado, qsizetype desde, Qt::CaseSensitivity cs) const {
  if (buscado.isEmpty() || desde < 0) return -1;
  for (qsizetype p = texto_.indexOf(buscado, desde, cs); p >= 0;
       p = texto_.indexOf(buscado, p + 1, cs))
    if (EsCodigo(p, buscado.size())) return p;
  return -1;
}

qsizetype BuscarFuera(const QString& texto, QStringView buscado, qsizetype desde,
                      Qt::CaseSensitivity cs) {
  // Most texts never hold what is sought: no map for them.
  if (buscado.isEmpty() || texto.indexOf(buscado, std::max<qsizetype>(desde, 0), cs) < 0) return -1;
  return Mapa(texto).Buscar(buscado, desde, cs);
}

QString ReemplazarFuera(const QString& texto, QStringView buscado, QStringView nuevo,
                        Qt::CaseSensitivity cs) {
  if (buscado.isEmpty() || !texto.contains(buscado, cs)) return texto;
  const Mapa mapa(texto);
  QString r;
  qsizetype desde = 0;
  // Each search resumes after the replaced match, so matches never overlap: in "aaa", "aa" is
  // replaced once.
  for (qsizetype p = mapa.Buscar(buscado, 0, cs); p >= 0; p = mapa.Buscar(buscado, desde, cs)) {
    r += QStringView(texto).mid(desde, p - desde);
    r += nuevo;
    desde = p + buscado.size();
  }
  r += QStringView(texto).mid(desde);
  return r;
}

QString DoblarComillas(QStringView valor) {
  QString r;
  r.reserve(valor.size());
  for (const QChar c : valor) {
    r += c;
    if (c == u'\'') r += c;
  }
  return r;
}

QString Literal(QStringView valor) {
  return u'\'' + DoblarComillas(valor) + u'\'';
}

bool EsDeControl(QChar c) {
  return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

QString TextoSql(QStringView valor) {
  QString r;
  qsizetype desde = 0;
  for (qsizetype i = 0; i <= valor.size(); ++i) {
    if (i < valor.size() && !EsDeControl(valor[i])) continue;
    // The quoted piece before the character; the first always, so that the expression is a
    // quoted text from its start, whose collation a comparison with it takes.
    if (i > desde || desde == 0) {
      if (desde > 0) r += QStringLiteral(" + ");
      r += Literal(valor.mid(desde, i - desde));
    }
    if (i < valor.size()) {
      const char16_t codigo = valor[i].unicode();
      r += (codigo < 0x80 ? QStringLiteral(" + CHAR(") : QStringLiteral(" + NCHAR(")) +
           QString::number(codigo) + u')';
    }
    desde = i + 1;
  }
  return r;
}

}  // namespace ado::lexico
