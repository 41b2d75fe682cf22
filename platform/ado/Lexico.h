#pragma once
// The one reading of a statement's text that every rewriting of it shares: what is code, and
// what is data or a name that no rewriting may look into. A quoted literal ('..', N'..'), a
// "quoted" or [bracketed] name and a comment (-- to the line's end, /* */ nested as SQL Server
// nests them) are never changed, searched or cut. An unterminated one runs to the end of the
// text, so that nothing after a stray quote is ever taken for code.
//
// Offsets count UTF-16 units from 0, as QString does.

#include <QString>
#include <QStringView>
#include <vector>

namespace ado::lexico {

enum class Clase { Blanco, Comentario, Literal, Nombre, Citado, Numero, Variable, Simbolo };

struct Pieza {
  Clase clase;
  qsizetype inicio;
  qsizetype largo;
  bool inicioLinea;  // a line break lies between the previous significant piece and this one
};

// The text cut into pieces that cover it whole, in order.
std::vector<Pieza> Piezas(QStringView texto);

// Neither blank nor comment.
inline bool Significativa(Clase c) {
  return c != Clase::Blanco && c != Clase::Comentario;
}
// Part of the statement's code: no literal, quoted name or comment.
inline bool EsCodigo(Clase c) {
  return c != Clase::Literal && c != Clase::Citado && c != Clase::Comentario;
}

// Which positions of one text are code. Built once, it answers each search in the time of a
// plain search.
class Mapa {
 public:
  explicit Mapa(const QString& texto);

  const QString& Texto() const { return texto_; }
  // Whether every position of [desde, desde + largo) lies in code.
  bool EsCodigo(qsizetype desde, qsizetype largo = 1) const;
  // The first offset at or after `desde` where `buscado` starts and lies wholly in code; -1
  // when there is none.
  qsizetype Buscar(QStringView buscado, qsizetype desde = 0,
                   Qt::CaseSensitivity cs = Qt::CaseInsensitive) const;

 private:
  QString texto_;
  std::vector<qsizetype> fuera_;  // how many positions before each one lie outside code
};

// The first offset at or after `desde` where `buscado` lies wholly in code; -1 when none.
qsizetype BuscarFuera(const QString& texto, QStringView buscado, qsizetype desde = 0,
                      Qt::CaseSensitivity cs = Qt::CaseInsensitive);
inline bool ContieneFuera(const QString& texto, QStringView buscado,
                          Qt::CaseSensitivity cs = Qt::CaseInsensitive) {
  return BuscarFuera(texto, buscado, 0, cs) >= 0;
}
// Every occurrence of `buscado` that lies wholly in code replaced by `nuevo`, as written.
QString ReemplazarFuera(const QString& texto, QStringView buscado, QStringView nuevo,
                        Qt::CaseSensitivity cs = Qt::CaseInsensitive);

// The value as it goes between quotes: every quote doubled, so that it stays one literal.
QString DoblarComillas(QStringView valor);
// The value as a quoted literal.
QString Literal(QStringView valor);

// Codes 0 to 31 and 127 to 159.
bool EsDeControl(QChar c);
// The value as a text expression of SQL Server's dialect, with no control character in the
// statement's text: quoted pieces and, for each control character, CHAR(n) (NCHAR(n) from 128)
// joined by +: 'Ventas' + CHAR(9). A value without one is its quoted literal.
QString TextoSql(QStringView valor);

}  // namespace ado::lexico
