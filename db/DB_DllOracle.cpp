// The Oracle dialect: statement rewriting and the batch runner.

#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "db/DB_Dll.h"
#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Utilidades.h"
#include "platform/vb/Regional.h"
#include "platform/vb/Texto.h"
#include "platform/vb/Variant.h"

namespace {

QString L(const char* s) {
  return QString::fromUtf8(s);
}

namespace lexico = ado::lexico;

// Case-insensitive replacement of the statement's code alone: a quoted literal, a quoted name or
// a comment that holds the pattern is data and stays as written. Qt's search folds case as the
// runtime does.
QString Reemplazar(const QString& texto, const QString& buscado, const QString& nuevo) {
  return lexico::ReemplazarFuera(texto, buscado, nuevo);
}

// TOP n becomes a ROWNUM limit after the WHERE clause and before GROUP BY or ORDER BY. Every
// word is looked for in the statement's code: one inside a literal neither moves nor cuts it.
QString TopARownum(const QString& r) {
  const lexico::Mapa mapa(r);
  // 1-based, 0 when absent, as the positions below count.
  const auto buscar = [&](const QString& palabra) {
    return static_cast<int>(mapa.Buscar(palabra)) + 1;
  };
  if (buscar(L("top ")) == 0) return r;
  const int p = buscar(L("top"));
  const QString antes = vb::Left(r, p - 1);
  const QString despues = vb::Trim(vb::Mid(r, p + 3));
  const int blanco = vb::InStr(despues, L(" "));
  // The number as the last word leaves no room for the rest of the statement.
  if (blanco == 0) vb::Raise(vb::err::ArgumentoNoValido);
  const QString n = vb::Left(despues, blanco - 1);
  QString resto = vb::Mid(despues, blanco + 1);
  QString cola1, cola2;
  if (const int g = buscar(L(" GROUP BY ")); g > 0)
    cola1 = vb::Mid(r, g);
  else if (const int o = buscar(L("ORDER BY ")); o > 0)
    cola2 = vb::Mid(r, o);
  const QString limite =
      (buscar(L(" WHERE ")) == 0 ? L(" WHERE ROWNUM <= ") : L(" AND ROWNUM <= ")) + n;
  // The clause moved after the limit leaves the end of the rest, and only there: the same words
  // elsewhere (in a literal, say) stay.
  for (const QString& cola : {vb::Trim(cola1), vb::Trim(cola2)})
    if (!cola.isEmpty() && resto.endsWith(cola, Qt::CaseInsensitive))
      resto = resto.left(resto.size() - cola.size()) + L(" ");
  return antes + L(" ") + resto + L(" ") + limite + L(" ") + cola1 + L(" ") + cola2;
}

// Every occurrence replaced, literals included: the date step looks for date literals.
QString ReemplazarTodo(const QString& texto, const QString& buscado, const QString& nuevo) {
  if (buscado.isEmpty() || !texto.contains(buscado, Qt::CaseInsensitive)) return texto;
  return vb::Replace(texto, buscado, nuevo);
}

// A date as DD/MM/YYYY with the workstation's date separator.
QString FechaOracle(const QDateTime& f) {
  const QChar sep = vb::Regional().separadorFecha;
  return QStringLiteral("%1%2%3%2%4")
      .arg(f.date().day(), 2, 10, QLatin1Char('0'))
      .arg(sep)
      .arg(f.date().month(), 2, 10, QLatin1Char('0'))
      .arg(f.date().year(), 4, 10, QLatin1Char('0'));
}

// Quoted dates become TO_DATE calls; a literal already inside TO_DATE stays as it was.
QString FechasATo_Date(const QString& r) {
  QString c = r;
  int i = 1;
  for (;;) {
    const int q1 = vb::InStr(i, r, L("'"), vb::Comparar::Binario);
    if (q1 == 0) break;
    const int q2 = vb::InStr(q1 + 1, r, L("'"), vb::Comparar::Binario);
    // A quote without its partner.
    if (q2 == 0) vb::Raise(vb::err::ArgumentoNoValido);
    const QString literal = vb::Mid(r, q1 + 1, q2 - q1 - 1);
    if (vb::IsDate(vb::Variant(literal))) {
      const QString d = FechaOracle(vb::Variant(literal).ToDate());
      c = ReemplazarTodo(c, L("'") + literal + L("'"), L("TO_DATE('") + d + L("','DD/MM/YYYY')"));
    }
    i = q2 + 1;
  }
  while (vb::InStr(c, L("TO_DATE(TO_DATE(")) > 0) {
    c = ReemplazarTodo(c, L("TO_DATE(TO_DATE("), L("TO_DATE("));
    c = ReemplazarTodo(c, L("'DD/MM/YYYY'),'DD/MM/YYYY')"), L("'DD/MM/YYYY')"));
  }
  return c;
}

// Empty-text comparisons in the WHERE clause become IS NULL (Oracle stores '' as NULL): an "="
// of the code, then one blank or none, then an empty literal. A literal that merely begins with
// two quotes (the one holding a single quote) is a value, and stays.
QString VaciosANulos(const QString& r) {
  const lexico::Mapa mapa(r);
  const qsizetype w = mapa.Buscar(L("WHERE "));
  if (w < 0) return r;
  QString resultado;
  qsizetype desde = 0;
  for (const lexico::Pieza& p : lexico::Piezas(r)) {
    if (p.inicio < w || p.clase != lexico::Clase::Literal || p.largo != 2 || r[p.inicio] != u'\'')
      continue;
    qsizetype igual = p.inicio - 1;
    if (igual > w && r[igual] == u' ' && r[igual - 1] == u'=') --igual;
    if (igual < std::max(w, desde) || r[igual] != u'=' || !mapa.EsCodigo(igual, p.inicio - igual))
      continue;
    resultado += QStringView(r).mid(desde, igual - desde);
    resultado += L(" IS NULL ");
    desde = p.inicio + p.largo;
  }
  if (desde == 0) return r;
  resultado += QStringView(r).mid(desde);
  return resultado;
}

// Style 103 of a converted date becomes the pattern DD/MM/YYYY: a 103 of the code whose nearest
// opening parenthesis of the code before it is TO_CHAR's.
QString Estilo103(const QString& r) {
  const lexico::Mapa mapa(r);
  QString resultado;
  qsizetype desde = 0;
  for (qsizetype j = mapa.Buscar(L("103")); j >= 0; j = mapa.Buscar(L("103"), j + 3)) {
    qsizetype k = j - 1;
    while (k >= 0 && (r[k] != u'(' || !mapa.EsCodigo(k))) --k;
    if (k < 7 || QStringView(r).mid(k - 7, 8).compare(L("TO_CHAR("), Qt::CaseInsensitive) != 0)
      continue;
    resultado += QStringView(r).mid(desde, j - desde);
    resultado += L("'DD/MM/YYYY'");
    desde = j + 3;
  }
  if (desde == 0) return r;
  resultado += QStringView(r).mid(desde);
  return resultado;
}

// Bracketed names become quoted ones ([Mi Campo] gives "Mi Campo"); a bracket of the code is
// turned as well. A bracket inside a literal, a quoted name or a comment is data.
QString CorchetesAComillas(const QString& r) {
  if (!r.contains(u'[') && !r.contains(u']')) return r;
  QString resultado;
  resultado.reserve(r.size());
  for (const lexico::Pieza& p : lexico::Piezas(r)) {
    QString pieza = r.mid(p.inicio, p.largo);
    if (p.clase == lexico::Clase::Citado && pieza.startsWith(u'[')) {
      const bool cerrado = pieza.size() >= 2 && pieza.endsWith(u']');
      QString nombre = pieza.mid(1, pieza.size() - (cerrado ? 2 : 1));
      nombre.replace(QStringLiteral("]]"), QStringLiteral("]"));
      nombre.replace(QStringLiteral("\""), QStringLiteral("\"\""));
      pieza = u'"' + nombre + (cerrado ? QStringLiteral("\"") : QString());
    } else if (lexico::EsCodigo(p.clase)) {
      pieza.replace(u'[', u'"').replace(u']', u'"');
    }
    resultado += pieza;
  }
  return resultado;
}

// A comment ends at a line break, which the runner's form of a batch no longer has: comments go
// first, each replaced by one blank, so that none can swallow the statements after it.
QString SinComentarios(const QString& lote) {
  const std::vector<ado::lexico::Pieza> piezas = ado::lexico::Piezas(lote);
  if (std::none_of(piezas.begin(), piezas.end(), [](const ado::lexico::Pieza& p) {
        return p.clase == ado::lexico::Clase::Comentario;
      }))
    return lote;
  QString resultado;
  resultado.reserve(lote.size());
  for (const ado::lexico::Pieza& p : piezas) {
    if (p.clase == ado::lexico::Clase::Comentario)
      resultado += u' ';
    else
      resultado += QStringView(lote).mid(p.inicio, p.largo);
  }
  return resultado;
}

const std::array<QString, 12>& PalabrasClave() {
  static const std::array<QString, 12> claves = {
      L("INSERT "),  L("DELETE "),      L("UPDATE "),         L("CREATE "),
      L("DROP "),    L("ALTER "),       L("SET TRANSACTION"), L("COMMIT"),
      L("ROLLBACK"), L("IF NOT EXIST"), L("IF EXIST"),        L("GRANT "),
  };
  return claves;
}

// Where each statement of a batch in the runner's form begins: the positions (from 0), in order,
// at which one of the keywords starts outside a quoted literal. The batch is read once; the
// runner then walks it by these offsets. A keyword inside a literal is data: it never cuts the
// batch, so that no value can become a statement of its own.
std::vector<qsizetype> InicioDeSentenciasOracle(const QString& lote) {
  const std::array<QString, 12>& claves = PalabrasClave();
  std::array<char16_t, 12> primeras{};
  for (std::size_t k = 0; k < claves.size(); ++k)
    primeras[k] = QChar::toCaseFolded(claves[k][0].unicode());
  const lexico::Mapa mapa(lote);
  const QStringView texto(lote);
  std::vector<qsizetype> inicios;
  for (qsizetype p = 0; p < texto.size(); ++p) {
    if (!mapa.EsCodigo(p)) continue;
    const char16_t c = QChar::toCaseFolded(texto[p].unicode());
    for (std::size_t k = 0; k < claves.size(); ++k) {
      if (c != primeras[k] || p + claves[k].size() > texto.size()) continue;
      if (texto.mid(p, claves[k].size()).compare(claves[k], Qt::CaseInsensitive) == 0) {
        inicios.push_back(p);
        break;
      }
    }
  }
  return inicios;
}

// The batch's line breaks, GO separators and transaction statements in the forms the runner
// recognises. Quoted literals are data and stay as written.
QString NormalizarLote(const QString& lote) {
  static const std::array<std::pair<const char*, const char*>, 13> cambios = {{
      {"SET NOCOUNT ON", ""},
      {"SET NOCOUNT OFF", ""},
      {" GO ", " "},
      {"\r\nGO ", " "},
      {"\r\nGO\r\n", " "},
      {"\r\n", " "},
      {"\r", " "},
      {"BEGIN TRANSACTION", "SET TRANSACTION"},
      {"BEGIN TRANS", "SET TRANSACTION"},
      {"COMMIT TRANSACTION", "COMMIT"},
      {"COMMIT TRANS", "COMMIT"},
      {"ROLLBACK TRANSACTION", "ROLLBACK"},
      {"ROLLBACK TRANS", "ROLLBACK"},
  }};
  QString s = lote;
  for (const auto& [buscado, nuevo] : cambios) s = lexico::ReemplazarFuera(s, L(buscado), L(nuevo));
  return s;
}

// Table hints are SQL Server's: Oracle refuses WITH (NOLOCK) and the like. Those outside literals
// go, blanks around them stay.
QString QuitarPistasDeTabla(const QString& r) {
  static const QStringList pistas = {
      L("NOLOCK"),  L("READUNCOMMITTED"), L("UPDLOCK"),      L("ROWLOCK"),        L("HOLDLOCK"),
      L("TABLOCK"), L("TABLOCKX"),        L("PAGLOCK"),      L("READPAST"),       L("XLOCK"),
      L("NOWAIT"),  L("READCOMMITTED"),   L("SERIALIZABLE"), L("REPEATABLEREAD"),
  };
  const auto deNombre = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
  const auto blancos = [&](qsizetype i) {
    while (i < r.size() && r[i].isSpace()) ++i;
    return i;
  };
  const lexico::Mapa mapa(r);
  QString resultado;
  qsizetype desde = 0;
  for (qsizetype p = mapa.Buscar(L("WITH")); p >= 0; p = mapa.Buscar(L("WITH"), p + 1)) {
    if (p > 0 && deNombre(r[p - 1])) continue;
    qsizetype i = blancos(p + 4);
    if (i >= r.size() || r[i] != u'(') continue;
    // One hint or a list of them, up to the closing parenthesis.
    bool alguna = false;
    for (;;) {
      i = blancos(i + 1);
      qsizetype fin = i;
      while (fin < r.size() && deNombre(r[fin])) ++fin;
      if (!pistas.contains(r.mid(i, fin - i), Qt::CaseInsensitive)) break;
      alguna = true;
      i = blancos(fin);
      if (i < r.size() && r[i] == u',') continue;
      break;
    }
    if (!alguna || i >= r.size() || r[i] != u')') continue;
    resultado += QStringView(r).mid(desde, p - desde);
    desde = i + 1;
    p = i;
  }
  if (desde == 0) return r;
  resultado += QStringView(r).mid(desde);
  return resultado;
}

}  // namespace

QString DB_Dll::ORACLE_Dicc(const QString& Valor) {
  QString r = Valor;
  if (vb::InStr(gConnString, L("ORACLE")) == 0) return r;
  if (mUtil().ContarPalabras(Valor) < 2) return vb::UCase(r) == u"LEN" ? L("LENGTH") : r;

  r = QuitarPistasDeTabla(r);
  r = TopARownum(r);
  for (const char* len : {" LEN(", " LEN (", " LEN  (", " LEN   (", " LEN    ("})
    r = Reemplazar(r, L(len), L(" LENGTH("));
  r = CorchetesAComillas(r);
  r = FechasATo_Date(r);
  r = Reemplazar(r, L("Charindex"), L("InStr"));
  r = Reemplazar(r, L("CONVERT(NVARCHAR,"), L("TO_CHAR("));
  r = Reemplazar(r, L("CONVERT(INT,"), L("TO_NUMBER("));
  r = VaciosANulos(r);
  r = Estilo103(r);
  r = Reemplazar(r, L("SUBSTRING("), L("SUBSTR("));
  r = Reemplazar(r, L("ISNULL("), L("NVL("));
  return r;
}

QString DB_Dll::DescartaSentenciaOracle(QString& sentencia) {
  // Only the statement's own words count: a value that holds them is data, and dropping its
  // statement would lose it without a word while the batch's COMMIT goes through.
  if (lexico::ContieneFuera(sentencia, L("SET NOCOUNT")) ||
      lexico::ContieneFuera(sentencia, L("IF NOT EXIST")))
    sentencia.clear();
  return sentencia;
}

void DB_Dll::EjecutaLoteOracle(QString& lote, long& afectados) {
  lote = NormalizarLote(SinComentarios(lote));
  ContinuaLoteOracle(lote, afectados);
}

void DB_Dll::ContinuaLoteOracle(QString& lote, long& afectados) {
  ado::Connection& cn = Conexion();
  const std::vector<qsizetype> inicios = InicioDeSentenciasOracle(lote);
  for (std::size_t k = 0; k < inicios.size(); ++k) {
    const qsizetype fin = k + 1 < inicios.size() ? inicios[k + 1] : lote.size();
    const QString sentencia = vb::Trim(lote.mid(inicios[k], fin - inicios[k]));
    try {
      if (vb::Iguales(sentencia, L("SET TRANSACTION"))) {
        cn.BeginTrans();
      } else if (vb::Iguales(sentencia, L("COMMIT"))) {
        cn.CommitTrans();
      } else if (vb::Iguales(sentencia, L("ROLLBACK"))) {
        cn.RollbackTrans();
      } else {
        QString oracle = ORACLE_Dicc(sentencia);
        DescartaSentenciaOracle(oracle);
        if (!vb::Trim(oracle).isEmpty()) {
          long n = 0;
          cn.Execute(oracle, &n, -1);
          if (n > 0) afectados += n;
        }
      }
    } catch (...) {
      // The batch is consumed up to the failing statement, which stays first.
      lote = lote.mid(inicios[k]);
      throw;
    }
  }
  lote.clear();
  ado::Errors& errores = cn.Errors();
  if (errores.Count() == 1 && errores.Item(0).Number == 265929) errores.Clear();
}
