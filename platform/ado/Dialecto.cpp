#include "platform/ado/Dialecto.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/ado/Lexico.h"

namespace ado::dialecto {
namespace {

using lexico::Clase;

struct Token {
  Token(Clase c, QString t) : clase(c), texto(std::move(t)) {}
  Clase clase;
  QString texto;
  bool inicioLinea = false;  // a line break lies between the previous significant token and this
  // Edits, applied when the statement is written out again.
  QString antes;
  QString despues;
  bool borrado = false;
};

std::vector<Token> Tokenizar(const QString& s) {
  std::vector<Token> t;
  for (const lexico::Pieza& p : lexico::Piezas(s)) {
    Token k{p.clase, s.mid(p.inicio, p.largo)};
    k.inicioLinea = p.inicioLinea;
    t.push_back(std::move(k));
  }
  return t;
}

bool Significativo(const Token& k) {
  return lexico::Significativa(k.clase);
}

bool Es(const Token& k, const char* palabra) {
  return k.clase == Clase::Nombre &&
         k.texto.compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
}
bool EsAlguna(const Token& k, std::initializer_list<const char*> palabras) {
  for (const char* p : palabras)
    if (Es(k, p)) return true;
  return false;
}
bool EsSimbolo(const Token& k, const char* s) {
  return k.clase == Clase::Simbolo && k.texto == QLatin1String(s);
}

// The name inside its quotes or brackets.
QString NombreSimple(const Token& k) {
  if (k.clase != Clase::Citado) return k.texto;
  QString interior = k.texto.mid(1, k.texto.size() - 2);
  if (k.texto.startsWith(u'[')) return interior.replace(QStringLiteral("]]"), QStringLiteral("]"));
  return interior.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

QString Citar(const QString& nombre) {
  QString s = nombre;
  return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

Paso Hacer(Accion a, QString sql = {}) {
  Paso p;
  p.accion = a;
  p.sql = std::move(sql);
  return p;
}

// One statement's tokens, with the positions of its significant ones.
class Sentencia {
 public:
  explicit Sentencia(std::vector<Token> t) : t_(std::move(t)) {
    for (int i = 0; i < static_cast<int>(t_.size()); ++i)
      if (Significativo(t_[i])) s_.push_back(i);
  }
  int N() const { return static_cast<int>(s_.size()); }
  Token& S(int k) { return t_[s_[k]]; }
  const Token& S(int k) const { return t_[s_[k]]; }
  bool Hay(int k) const { return k >= 0 && k < N(); }
  bool Es(int k, const char* p) const { return Hay(k) && dialecto::Es(S(k), p); }
  bool EsSimbolo(int k, const char* p) const { return Hay(k) && dialecto::EsSimbolo(S(k), p); }
  // The significant position of the parenthesis that closes the one at k (N() when none does).
  int Cierre(int k) const {
    int nivel = 0;
    for (int m = k; m < N(); ++m) {
      if (EsSimbolo(m, "(")) ++nivel;
      if (EsSimbolo(m, ")") && --nivel == 0) return m;
    }
    return N();
  }
  // Deletes the significant tokens a..b and everything between them. A range past the end
  // stops at the last token: a statement cut short must not take memory beyond it.
  void Borrar(int a, int b) {
    b = std::min(b, N() - 1);
    if (a < 0 || a > b) return;
    for (int i = s_[a]; i <= s_[b]; ++i) t_[i].borrado = true;
  }
  // Deletes everything after the significant token k.
  void BorrarDesde(int k) {
    for (std::size_t i = s_[k] + 1; i < t_.size(); ++i) t_[i].borrado = true;
  }
  QString Texto(int a = 0, int b = -1) const {
    if (b < 0 || b >= N()) b = N() - 1;
    QString r;
    if (a < 0 || a > b) return r;
    for (int i = s_[a]; i <= s_[b]; ++i) {
      const Token& k = t_[i];
      r += k.antes;
      if (!k.borrado) {
        // Comments go: SQLite does not nest them, and a comment at the end would swallow what
        // the rewriting adds after it.
        if (k.clase == Clase::Comentario)
          r += u' ';
        else
          r += k.texto;
      }
      r += k.despues;
    }
    return r;
  }

 private:
  std::vector<Token> t_;
  std::vector<int> s_;
};

// --- cutting a batch ---------------------------------------------------------------------

bool OpcionSet(const Token& k) {
  return EsAlguna(k, {"NOCOUNT",
                      "XACT_ABORT",
                      "DATEFORMAT",
                      "DATEFIRST",
                      "ANSI_NULLS",
                      "ANSI_PADDING",
                      "ANSI_WARNINGS",
                      "ANSI_NULL_DFLT_ON",
                      "QUOTED_IDENTIFIER",
                      "IDENTITY_INSERT",
                      "TRANSACTION",
                      "LANGUAGE",
                      "ROWCOUNT",
                      "ARITHABORT",
                      "CONCAT_NULL_YIELDS_NULL",
                      "NUMERIC_ROUNDABORT",
                      "LOCK_TIMEOUT",
                      "DEADLOCK_PRIORITY",
                      "IMPLICIT_TRANSACTIONS",
                      "TEXTSIZE"});
}

bool EsTran(const Token& k) {
  return EsAlguna(k, {"TRAN", "TRANSACTION", "DISTRIBUTED", "WORK"});
}

// What the statement gathered so far says about a SELECT starting the next line.
struct Estado {
  bool vacio = true;
  Token primero{Clase::Blanco, QString()};  // first significant token
  Token ultimo{Clase::Blanco, QString()};   // last significant token
  bool esperaFuente = false;  // INSERT before its VALUES/SELECT, WITH before its own statement
  int cuenta = 0;             // significant tokens so far
  bool opcionSet = false;     // SET NOCOUNT ON and the like: one line
};

bool EmpiezaSentencia(const std::vector<Token>& t, std::size_t i, const Estado& e) {
  const Token& k = t[i];
  if (e.opcionSet) return true;
  auto siguiente = [&]() -> const Token* {
    for (std::size_t j = i + 1; j < t.size(); ++j)
      if (Significativo(t[j])) return &t[j];
    return nullptr;
  };
  if (EsAlguna(k, {"INSERT", "UPDATE", "DELETE", "CREATE", "DROP", "ALTER", "TRUNCATE", "COMMIT",
                   "ROLLBACK", "GRANT", "REVOKE", "EXEC", "EXECUTE", "USE"}))
    return !e.esperaFuente || !EsAlguna(k, {"INSERT", "UPDATE", "DELETE"});
  if (Es(k, "BEGIN")) {
    const Token* s = siguiente();
    return s != nullptr && EsTran(*s);
  }
  if (Es(k, "SET")) {
    const Token* s = siguiente();
    return s != nullptr && OpcionSet(*s);
  }
  if (Es(k, "SELECT")) {
    if (e.esperaFuente) return false;
    const Token& u = e.ultimo;
    if (u.clase == Clase::Simbolo)
      return u.texto == QLatin1String(")") || u.texto == QLatin1String("*");
    return !EsAlguna(
        u, {"UNION", "ALL",    "EXCEPT", "INTERSECT", "AS",   "DISTINCT", "SELECT", "AND",   "OR",
            "NOT",   "IN",     "EXISTS", "THEN",      "ELSE", "WHEN",     "FROM",   "WHERE", "ON",
            "BY",    "HAVING", "JOIN",   "VALUES",    "IS",   "LIKE",     "BETWEEN"});
  }
  return false;
}

std::vector<std::vector<Token>> Partir(const std::vector<Token>& t) {
  std::vector<std::vector<Token>> sentencias;
  std::vector<Token> actual;
  Estado e;
  int nivel = 0;
  auto cerrar = [&]() {
    if (!e.vacio) sentencias.push_back(std::move(actual));
    actual.clear();
    e = Estado{};
    nivel = 0;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    const Token& k = t[i];
    if (!Significativo(k)) {
      if (!e.vacio) actual.push_back(k);
      continue;
    }
    if (nivel == 0 && EsSimbolo(k, ";")) {
      cerrar();
      continue;
    }
    if (Es(k, "GO") && k.inicioLinea) {
      bool solo = true;
      for (std::size_t j = i + 1; j < t.size(); ++j)
        if (Significativo(t[j])) {
          solo = t[j].inicioLinea;
          break;
        }
      if (solo) {
        cerrar();
        continue;
      }
    }
    if (nivel == 0 && k.inicioLinea && !e.vacio && EmpiezaSentencia(t, i, e)) cerrar();
    actual.push_back(k);
    if (e.vacio) {
      e.vacio = false;
      e.primero = k;
      e.esperaFuente = Es(k, "INSERT") || Es(k, "WITH");
    } else if (nivel == 0 && e.esperaFuente) {
      // An INSERT is complete once its rows start; a WITH once its own statement does.
      if (Es(e.primero, "INSERT") ? EsAlguna(k, {"VALUES", "SELECT", "DEFAULT"})
                                  : EsAlguna(k, {"SELECT", "INSERT", "UPDATE", "DELETE"}))
        e.esperaFuente = false;
    }
    if (++e.cuenta == 2) e.opcionSet = Es(e.primero, "SET") && OpcionSet(k);
    e.ultimo = k;
    if (EsSimbolo(k, "(")) ++nivel;
    if (EsSimbolo(k, ")") && nivel > 0) --nivel;
  }
  cerrar();
  return sentencias;
}

// --- rewriting one statement -------------------------------------------------------------

bool EsPista(const Token& k) {
  return EsAlguna(
      k, {"NOLOCK",       "READUNCOMMITTED", "UPDLOCK",        "ROWLOCK",      "HOLDLOCK",
          "TABLOCK",      "TABLOCKX",        "PAGLOCK",        "READPAST",     "XLOCK",
          "NOWAIT",       "READCOMMITTED",   "REPEATABLEREAD", "SERIALIZABLE", "INDEX",
          "FASTFIRSTROW", "NOEXPAND",        "FORCESEEK",      "FORCESCAN",    "SNAPSHOT"});
}

void QuitarN(Sentencia& s) {
  for (int k = 0; k < s.N(); ++k)
    if (s.S(k).clase == Clase::Literal && !s.S(k).texto.startsWith(u'\''))
      s.S(k).texto.remove(0, 1);
}

void QuitarDbo(Sentencia& s) {
  for (int k = 0; k + 2 < s.N(); ++k) {
    const Token& d = s.S(k);
    const bool esDbo = Es(d, "dbo") || (d.clase == Clase::Citado &&
                                        NombreSimple(d).compare(u"dbo", Qt::CaseInsensitive) == 0);
    const Token& siguiente = s.S(k + 2);
    if (esDbo && s.EsSimbolo(k + 1, ".") &&
        (siguiente.clase == Clase::Nombre || siguiente.clase == Clase::Citado))
      s.Borrar(k, k + 1);
  }
}

void QuitarPistas(Sentencia& s) {
  for (int k = 0; k + 2 < s.N(); ++k) {
    int desde = -1;
    int abre = -1;
    if (s.Es(k, "WITH") && s.EsSimbolo(k + 1, "(") && EsPista(s.S(k + 2))) {
      desde = k;
      abre = k + 1;
    } else if (s.EsSimbolo(k, "(") && k > 0 && EsPista(s.S(k + 1)) &&
               (s.S(k - 1).clase == Clase::Nombre || s.S(k - 1).clase == Clase::Citado)) {
      // The old form without WITH: only a list of hints, after a table name or alias.
      const int c = s.Cierre(k);
      bool soloPistas = c < s.N();
      for (int m = k + 1; m < c && soloPistas; ++m)
        soloPistas = EsPista(s.S(m)) || s.EsSimbolo(m, ",");
      if (soloPistas) {
        desde = k;
        abre = k;
      }
    }
    if (desde < 0) continue;
    const int c = s.Cierre(abre);
    if (c >= s.N()) continue;
    s.Borrar(desde, c);
    s.S(c).despues += u' ';
    k = c;
  }
}

// The largest size SQL Server gives (max): what DefinedSize reports for it.
QString TamanoMax(const Token& tipo) {
  return Es(tipo, "nvarchar") ? QStringLiteral("1073741823") : QStringLiteral("2147483647");
}

void ReescribirFunciones(Sentencia& s) {
  for (int k = 0; k + 1 < s.N(); ++k) {
    if (Es(s.S(k), "ISNULL") && s.EsSimbolo(k + 1, "(")) {
      s.S(k).texto = QStringLiteral("IFNULL");
    } else if (Es(s.S(k), "CONVERT") && s.EsSimbolo(k + 1, "(") && s.Hay(k + 2)) {
      // CONVERT(varchar(10), x, 103): the type is no expression; the registered function reads
      // it as text.
      int m = k + 2;
      int nivel = 0;
      for (; m < s.N(); ++m) {
        if (s.EsSimbolo(m, "(")) ++nivel;
        if (s.EsSimbolo(m, ")")) {
          if (nivel == 0) break;
          --nivel;
        }
        if (nivel == 0 && s.EsSimbolo(m, ",")) break;
      }
      if (m >= s.N() || m == k + 2) continue;
      QString tipo;
      for (int j = k + 2; j < m; ++j) tipo += s.S(j).texto;
      s.Borrar(k + 2, m - 1);
      s.S(m - 1).despues = lexico::Literal(tipo.simplified());
    } else if (s.Es(k + 2, "MAX") && s.EsSimbolo(k + 1, "(") && s.EsSimbolo(k + 3, ")") &&
               EsAlguna(s.S(k), {"varchar", "nvarchar", "varbinary"})) {
      s.S(k + 2).texto = TamanoMax(s.S(k));
    }
  }
}

void DeleteConFrom(Sentencia& s) {
  if (s.Es(0, "DELETE") && s.Hay(1) && !s.Es(1, "FROM") && !s.Es(1, "TOP"))
    s.S(1).antes = QStringLiteral("FROM ") + s.S(1).antes;
}

void TopALimit(Sentencia& s) {
  for (int k = 0; k < s.N(); ++k) {
    if (!s.Es(k, "SELECT")) continue;
    int j = k + 1;
    if (s.Es(j, "DISTINCT") || s.Es(j, "ALL")) ++j;
    if (!s.Es(j, "TOP") || !s.Hay(j + 1)) continue;
    QString cantidad;
    int ultimo;
    if (s.S(j + 1).clase == Clase::Numero || s.S(j + 1).clase == Clase::Variable) {
      cantidad = s.S(j + 1).texto;
      ultimo = j + 1;
    } else if (s.EsSimbolo(j + 1, "(")) {
      ultimo = s.Cierre(j + 1);
      if (ultimo >= s.N()) continue;
      cantidad = s.Texto(j + 1, ultimo);
    } else {
      continue;
    }
    bool porcentaje = false;
    if (s.Es(ultimo + 1, "PERCENT")) {
      porcentaje = true;
      ++ultimo;
    }
    if (s.Es(ultimo + 1, "WITH") && s.Es(ultimo + 2, "TIES")) ultimo += 2;
    // A percentage other than all of it has no LIMIT form: SQLite is left to refuse it.
    if (porcentaje && cantidad.trimmed() != QLatin1String("100")) continue;
    s.Borrar(j, ultimo);
    s.S(ultimo).despues += u' ';
    if (porcentaje) continue;
    // The end of this SELECT: the parenthesis that closes its level, a compound operator on its
    // level, or the end of the statement.
    int nivel = 0;
    int fin = s.N();
    bool compuesta = false;
    for (int m = ultimo + 1; m < s.N(); ++m) {
      if (s.EsSimbolo(m, "(")) ++nivel;
      if (s.EsSimbolo(m, ")")) {
        if (nivel == 0) {
          fin = m;
          break;
        }
        --nivel;
      }
      if (nivel == 0 && EsAlguna(s.S(m), {"UNION", "EXCEPT", "INTERSECT"})) {
        fin = m;
        compuesta = true;
        break;
      }
    }
    QString limite = QStringLiteral(" LIMIT ") + cantidad;
    if (compuesta) {
      // In SQLite a LIMIT belongs to the whole compound: this part gets a query of its own.
      s.S(k).antes = QStringLiteral("SELECT * FROM (") + s.S(k).antes;
      limite += u')';
    }
    s.S(fin - 1).despues += limite;
  }
}

// SQL Server writes a text holding control characters as quoted pieces and CHAR(n)/NCHAR(n)
// joined by +; SQLite's + adds numbers. A chain of such texts that holds both a quoted piece and a
// CHAR/NCHAR call is joined by || instead, and NCHAR (SQLite has none) is CHAR, which takes any
// code point. A + elsewhere (numbers, a column, CAST(x AS CHAR(n))) stays as written.
void UnirTextos(Sentencia& s) {
  // The last significant position of the text operand that starts at k; -1 when none does.
  const auto finDeTexto = [&](int k) {
    if (!s.Hay(k)) return -1;
    if (s.S(k).clase == Clase::Literal) return k;
    if (!EsAlguna(s.S(k), {"CHAR", "NCHAR"}) || !s.EsSimbolo(k + 1, "(") || s.Es(k - 1, "AS"))
      return -1;
    const int c = s.Cierre(k + 1);
    return c < s.N() ? c : -1;
  };
  for (int k = 0; k < s.N(); ++k) {
    int fin = finDeTexto(k);
    if (fin < 0) continue;
    std::vector<int> operandos{k};
    std::vector<int> uniones;
    while (s.EsSimbolo(fin + 1, "+")) {
      const int siguiente = finDeTexto(fin + 2);
      if (siguiente < 0) break;
      uniones.push_back(fin + 1);
      operandos.push_back(fin + 2);
      fin = siguiente;
    }
    const auto literal = [&](int o) { return s.S(o).clase == Clase::Literal; };
    if (std::any_of(operandos.begin(), operandos.end(), literal) &&
        !std::all_of(operandos.begin(), operandos.end(), literal)) {
      for (int u : uniones) s.S(u).texto = QStringLiteral("||");
      for (int o : operandos)
        if (s.Es(o, "NCHAR")) s.S(o).texto = QStringLiteral("CHAR");
    }
    k = fin;
  }
}

void ColacionEnLiterales(Sentencia& s) {
  const QString colacion = QStringLiteral(" COLLATE ") + QLatin1String(kColacion);
  for (int k = 0; k < s.N(); ++k) {
    if (s.S(k).clase != Clase::Literal || s.Es(k + 1, "COLLATE") || s.Es(k - 1, "AS")) continue;
    s.S(k).despues += colacion;
  }
}

// --- CREATE TABLE and ALTER TABLE ADD ----------------------------------------------------

struct Identidad {
  QString columna;
  QString semilla = QStringLiteral("1");
  QString incremento = QStringLiteral("1");
};

bool EsTipoTexto(const QString& tipo) {
  static const QStringList textos = {"char", "varchar", "nchar",   "nvarchar",
                                     "text", "ntext",   "sysname", "character"};
  return textos.contains(tipo, Qt::CaseInsensitive);
}
bool TieneLongitud(const QString& tipo) {
  static const QStringList conLongitud = {"char", "varchar", "nchar", "nvarchar", "character"};
  return conLongitud.contains(tipo, Qt::CaseInsensitive);
}

// Deletes what SQL Server writes about storage (CLUSTERED, WITH (options), ON [PRIMARY]) in the
// significant range a..b.
void QuitarAlmacenamiento(Sentencia& s, int a, int b) {
  for (int k = a; k <= b; ++k) {
    if (EsAlguna(s.S(k), {"CLUSTERED", "NONCLUSTERED", "ROWGUIDCOL", "SPARSE"})) {
      s.Borrar(k, k);
    } else if (s.Es(k, "WITH") && s.EsSimbolo(k + 1, "(") && k > a && s.EsSimbolo(k - 1, ")")) {
      const int c = std::min(s.Cierre(k + 1), b);
      s.Borrar(k, c);
      k = c;
    } else if (s.Es(k, "ON") && k + 1 <= b &&
               !EsAlguna(s.S(k + 1), {"DELETE", "UPDATE", "CONFLICT"})) {
      s.Borrar(k, k + 1);
      ++k;
    }
  }
}

// One column definition in the significant range a..b.
void ReescribirColumna(Sentencia& s, int a, int b, std::optional<Identidad>& identidad) {
  if (!s.Hay(a + 1) || a + 1 > b) return;
  const QString columna = NombreSimple(s.S(a));
  Token& tipoTok = s.S(a + 1);
  if (tipoTok.clase == Clase::Citado) tipoTok.texto = NombreSimple(tipoTok);  // [varchar](50)
  const QString tipo = tipoTok.texto;
  int finTipo = a + 1;
  long longitud = 1;
  bool conLongitud = false;
  if (s.EsSimbolo(a + 2, "(") && a + 2 <= b) {
    finTipo = std::min(s.Cierre(a + 2), b);
    bool numero = false;
    const long n = s.Hay(a + 3) ? s.S(a + 3).texto.toLong(&numero) : 0;  // (max) is a number by now
    if (numero) {
      longitud = n;
      conLongitud = true;
    }
  } else if (Es(tipoTok, "double") && s.Es(a + 2, "PRECISION")) {
    finTipo = a + 2;
  }
  if (Es(tipoTok, "sysname")) {
    tipoTok.texto = QStringLiteral("nvarchar(128)");
    longitud = 128;
    conLongitud = true;
  }
  std::vector<int> noNulo;
  int colacion = -1;
  for (int k = finTipo + 1; k <= b; ++k) {
    if (s.Es(k, "IDENTITY")) {
      Identidad id;
      id.columna = columna;
      int fin = k;
      if (s.EsSimbolo(k + 1, "(")) {
        fin = s.Cierre(k + 1);
        if (fin >= s.N()) return;  // left open: the engine refuses it as written
        QStringList partes = s.Texto(k + 2, fin - 1).split(u',');
        if (partes.size() == 2) {
          id.semilla = partes[0].trimmed();
          id.incremento = partes[1].trimmed();
        }
      }
      s.Borrar(k, fin);
      identidad = id;
      k = fin;
    } else if (s.Es(k, "NOT") && s.Es(k + 1, "NULL")) {
      noNulo = {k, k + 1};
      ++k;
    } else if (s.Es(k, "COLLATE") && k + 1 <= b) {
      colacion = k + 1;
      ++k;
    } else if (s.Es(k, "DEFAULT") && s.Hay(k + 2) && s.S(k + 1).clase == Clase::Nombre &&
               s.EsSimbolo(k + 2, "(")) {
      // DEFAULT getdate(): SQLite wants an expression default in parentheses.
      const int c = s.Cierre(k + 2);
      if (c < s.N()) {
        s.S(k + 1).antes = QStringLiteral("(") + s.S(k + 1).antes;
        s.S(c).despues = QStringLiteral(")") + s.S(c).despues;
        k = c;
      }
    }
  }
  QuitarAlmacenamiento(s, finTipo + 1, b);
  if (identidad && identidad->columna == columna && !noNulo.empty())
    s.Borrar(noNulo[0], noNulo[1]);  // numbered after the row is in: NULL until then
  if (!EsTipoTexto(tipo)) return;
  if (colacion >= 0) {
    const bool distingue = s.S(colacion).texto.contains(QLatin1String("_CS"), Qt::CaseInsensitive);
    s.S(colacion).texto = distingue ? QStringLiteral("BINARY") : QString::fromLatin1(kColacion);
  } else {
    s.S(finTipo).despues += QStringLiteral(" COLLATE ") + QLatin1String(kColacion);
  }
  // SQL Server refuses a longer value, but cuts trailing blanks that do not fit without a word.
  if ((TieneLongitud(tipo) || conLongitud) && longitud < 1073741823)
    s.S(b).despues += QStringLiteral(" CONSTRAINT %1 CHECK (length(rtrim(%2,' ')) <= %3)")
                          .arg(Citar(QLatin1String(kPrefijoLongitud) + columna), Citar(columna))
                          .arg(longitud);
}

std::vector<std::pair<int, int>> Elementos(const Sentencia& s, int desde, int hasta) {
  std::vector<std::pair<int, int>> r;
  int inicio = desde;
  int nivel = 0;
  for (int k = desde; k <= hasta; ++k) {
    if (s.EsSimbolo(k, "(")) ++nivel;
    if (s.EsSimbolo(k, ")")) --nivel;
    if (nivel == 0 && s.EsSimbolo(k, ",")) {
      if (k > inicio) r.emplace_back(inicio, k - 1);
      inicio = k + 1;
    }
  }
  if (hasta >= inicio) r.emplace_back(inicio, hasta);
  return r;
}

bool EsRestriccionDeTabla(const Token& k) {
  return EsAlguna(k, {"CONSTRAINT", "PRIMARY", "UNIQUE", "FOREIGN", "CHECK", "INDEX"});
}

std::vector<Paso> PasosIdentidad(const QString& tabla, const Identidad& id) {
  const QString t = Citar(tabla);
  const QString c = Citar(id.columna);
  const QString lt = lexico::Literal(tabla);
  const QString ti = QLatin1String(kTablaIdentidad);
  std::vector<Paso> p(3);
  for (Paso& x : p) x.auxiliar = true;
  p[0].sql = QStringLiteral(
                 "CREATE TABLE IF NOT EXISTS %1 (tabla TEXT PRIMARY KEY COLLATE NOCASE, "
                 "columna TEXT, ultimo INTEGER, incremento INTEGER)")
                 .arg(ti);
  p[1].sql = QStringLiteral("INSERT OR REPLACE INTO %1 VALUES (%2, %3, (%4) - (%5), %5)")
                 .arg(ti, lt, lexico::Literal(id.columna), id.semilla, id.incremento);
  p[2].sql = QStringLiteral(
                 "CREATE TRIGGER %1 AFTER INSERT ON %2 FOR EACH ROW WHEN NEW.%3 IS NULL BEGIN "
                 "UPDATE %4 SET ultimo = ultimo + incremento WHERE tabla = %5; "
                 "UPDATE %2 SET %3 = (SELECT ultimo FROM %4 WHERE tabla = %5) "
                 "WHERE rowid = NEW.rowid; END")
                 .arg(Citar(tabla + QStringLiteral("_identidad")), t, c, ti, lt);
  return p;
}

std::vector<Paso> CrearTabla(Sentencia& s) {
  int abre = -1;
  for (int k = 2; k < s.N(); ++k)
    if (s.EsSimbolo(k, "(")) {
      abre = k;
      break;
    }
  if (abre < 3) return {Hacer(Accion::Sentencia, s.Texto())};
  const QString tabla = NombreSimple(s.S(abre - 1));
  const int cierra = s.Cierre(abre);
  if (cierra >= s.N()) return {Hacer(Accion::Sentencia, s.Texto())};
  std::optional<Identidad> identidad;
  for (auto [a, b] : Elementos(s, abre + 1, cierra - 1)) {
    if (EsRestriccionDeTabla(s.S(a)))
      QuitarAlmacenamiento(s, a, b);
    else
      ReescribirColumna(s, a, b, identidad);
  }
  if (cierra + 1 < s.N()) s.BorrarDesde(cierra);  // ON [PRIMARY], TEXTIMAGE_ON, WITH (...)
  std::vector<Paso> pasos{Hacer(Accion::Sentencia, s.Texto())};
  if (identidad)
    for (Paso& p : PasosIdentidad(tabla, *identidad)) pasos.push_back(std::move(p));
  return pasos;
}

std::vector<Paso> AlterarTabla(Sentencia& s) {
  int add = -1;
  for (int k = 2; k < s.N(); ++k)
    if (s.Es(k, "ADD")) {
      add = k;
      break;
    }
  if (add < 0 || !s.Hay(add + 1) || EsRestriccionDeTabla(s.S(add + 1)))
    return {Hacer(Accion::Sentencia, s.Texto())};
  int primero = add + 1;
  if (s.Es(primero, "COLUMN")) ++primero;
  const QString cabeza = s.Texto(0, add) + u' ';
  std::vector<Paso> pasos;
  for (auto [a, b] : Elementos(s, primero, s.N() - 1)) {
    std::optional<Identidad> identidad;  // SQLite cannot number an added column: left as is
    ReescribirColumna(s, a, b, identidad);
    pasos.push_back(Hacer(Accion::Sentencia, cabeza + s.Texto(a, b)));
  }
  return pasos;
}

// An element of an index that is an expression (RTRIM(LTRIM(NOMBRE))) compares as the text
// columns do, as SQL Server's expression over a column keeps the column's collation: only then
// can a comparison with a literal, which carries that collation, use the index.
void ColacionDeExpresiones(Sentencia& s, int abre, int cierra) {
  for (auto [a, b] : Elementos(s, abre + 1, cierra - 1)) {
    int fin = b;
    if (fin > a && EsAlguna(s.S(fin), {"ASC", "DESC"})) --fin;
    if (fin == a) continue;  // a column: it has its own collation
    bool conColacion = false;
    for (int k = a; k <= fin; ++k) conColacion = conColacion || s.Es(k, "COLLATE");
    if (!conColacion) s.S(fin).despues += QStringLiteral(" COLLATE ") + QLatin1String(kColacion);
  }
}

void CrearIndice(Sentencia& s) {
  for (int k = 1; k < s.N(); ++k) {
    if (EsAlguna(s.S(k), {"CLUSTERED", "NONCLUSTERED"})) s.Borrar(k, k);
    if (s.Es(k, "ON")) {
      for (int m = k + 1; m < s.N(); ++m)
        if (s.EsSimbolo(m, "(")) {
          const int c = s.Cierre(m);
          if (c + 1 < s.N()) s.BorrarDesde(c);
          if (c < s.N()) ColacionDeExpresiones(s, m, c);
          return;
        }
      return;
    }
  }
}

std::vector<Paso> TraducirSentencia(std::vector<Token> tokens) {
  Sentencia s(std::move(tokens));
  if (s.N() == 0) return {};
  if (s.Es(0, "BEGIN") && (s.N() == 1 || EsTran(s.S(1)))) return {Hacer(Accion::Iniciar)};
  if (s.Es(0, "COMMIT")) return {Hacer(Accion::Confirmar)};
  if (s.Es(0, "ROLLBACK")) return {Hacer(Accion::Deshacer)};
  if (s.Es(0, "SET") && s.Hay(1) && OpcionSet(s.S(1))) return {};

  QuitarN(s);
  QuitarDbo(s);
  QuitarPistas(s);
  ReescribirFunciones(s);
  DeleteConFrom(s);
  const bool datos = EsAlguna(s.S(0), {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"});
  // Before TOP: the LIMIT that TOP adds must come after a literal's collation.
  if (datos || (s.Es(0, "CREATE") && s.Es(1, "VIEW"))) {
    UnirTextos(s);
    ColacionEnLiterales(s);
  }
  TopALimit(s);

  if (s.Es(0, "CREATE") && s.Es(1, "TABLE")) return CrearTabla(s);
  if (s.Es(0, "ALTER") && s.Es(1, "TABLE")) return AlterarTabla(s);
  if (s.Es(0, "CREATE") && (s.Es(1, "INDEX") || s.Es(2, "INDEX") || s.Es(3, "INDEX")))
    CrearIndice(s);
  Paso p = Hacer(Accion::Sentencia, s.Texto());
  p.cambiaFilas = EsAlguna(s.S(0), {"INSERT", "UPDATE", "DELETE"});
  return {p};
}

}  // namespace

std::vector<Paso> Traducir(const QString& lote) {
  std::vector<Paso> pasos;
  for (std::vector<Token>& t : Partir(Tokenizar(lote)))
    for (Paso& p : TraducirSentencia(std::move(t))) pasos.push_back(std::move(p));
  return pasos;
}

}  // namespace ado::dialecto
