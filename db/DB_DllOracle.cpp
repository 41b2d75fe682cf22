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

// Case-insensitive replacement that treats an empty pattern as no pattern at all. Most patterns
// are absent from most statements: Qt's search, which folds case as the runtime does, looks
// first without copying the text.
QString Reemplazar(const QString& texto, const QString& buscado, const QString& nuevo) {
  if (buscado.isEmpty() || !texto.contains(buscado, Qt::CaseInsensitive)) return texto;
  return vb::Replace(texto, buscado, nuevo);
}

// TOP n becomes a ROWNUM limit after the WHERE clause and before GROUP BY or ORDER BY.
QString TopARownum(const QString& r) {
  if (vb::InStr(r, L("top ")) == 0) return r;
  const int p = vb::InStr(r, L("top"));
  const QString antes = vb::Left(r, p - 1);
  const QString despues = vb::Trim(vb::Mid(r, p + 3));
  const int blanco = vb::InStr(despues, L(" "));
  // The number as the last word leaves no room for the rest of the statement.
  if (blanco == 0) vb::Raise(vb::err::ArgumentoNoValido);
  const QString n = vb::Left(despues, blanco - 1);
  QString resto = vb::Mid(despues, blanco + 1);
  QString cola1, cola2;
  if (const int g = vb::InStr(r, L(" GROUP BY ")); g > 0)
    cola1 = vb::Mid(r, g);
  else if (const int o = vb::InStr(r, L("ORDER BY ")); o > 0)
    cola2 = vb::Mid(r, o);
  const QString limite =
      (vb::InStr(r, L(" WHERE ")) == 0 ? L(" WHERE ROWNUM <= ") : L(" AND ROWNUM <= ")) + n;
  resto = Reemplazar(resto, vb::Trim(cola1), L(" "));
  resto = Reemplazar(resto, vb::Trim(cola2), L(" "));
  return antes + L(" ") + resto + L(" ") + limite + L(" ") + cola1 + L(" ") + cola2;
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
      c = Reemplazar(c, L("'") + literal + L("'"), L("TO_DATE('") + d + L("','DD/MM/YYYY')"));
    }
    i = q2 + 1;
  }
  while (vb::InStr(c, L("TO_DATE(TO_DATE(")) > 0) {
    c = Reemplazar(c, L("TO_DATE(TO_DATE("), L("TO_DATE("));
    c = Reemplazar(c, L("'DD/MM/YYYY'),'DD/MM/YYYY')"), L("'DD/MM/YYYY')"));
  }
  return c;
}

// Empty-text comparisons in the WHERE clause become IS NULL (Oracle stores '' as NULL).
QString VaciosANulos(const QString& r) {
  const int w = vb::InStr(r, L("WHERE "));
  if (w == 0) return r;
  QString s = vb::Left(r, w - 1) + Reemplazar(vb::Mid(r, w), L("= ''"), L(" IS NULL "));
  return vb::Left(s, w - 1) + Reemplazar(vb::Mid(s, w), L("=''"), L(" IS NULL "));
}

// Style 103 of a converted date becomes the pattern DD/MM/YYYY.
QString Estilo103(const QString& r) {
  QString s = r;
  int desde = 1;
  for (;;) {
    const int j = vb::InStr(desde, s, L("103"));
    if (j == 0) break;
    const int k = static_cast<int>(s.lastIndexOf(QLatin1Char('('), j - 1)) + 1;
    if (k >= 8 && vb::UCase(vb::Mid(s, k - 7, 8)) == u"TO_CHAR(")
      s = vb::Left(s, j - 1) + L("'DD/MM/YYYY'") + vb::Mid(s, j + 3);
    desde = j + 3;
  }
  return s;
}

// Whether each position of `texto` lies outside the statement's code: in a quoted literal, a
// quoted or bracketed name or a comment, as the shared statement scanner reads them.
std::vector<bool> DentroDeLiteral(const QString& texto) {
  std::vector<bool> dentro(texto.size());
  for (const ado::lexico::Pieza& p : ado::lexico::Piezas(texto))
    if (!ado::lexico::EsCodigo(p.clase)) std::fill_n(dentro.begin() + p.inicio, p.largo, true);
  return dentro;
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

// Qt's case-insensitive search folds one character for one, as the runtime's text comparison does.
qsizetype Buscar(const QString& texto, const QString& buscado, qsizetype desde) {
  return texto.indexOf(buscado, desde, Qt::CaseInsensitive);
}

// First position (from 0) where `buscado` starts outside a literal; -1 when none. The patterns
// hold no quote, so a match that starts outside a literal stays outside.
qsizetype BuscarFueraDeLiterales(const QString& texto, const QString& buscado) {
  const std::vector<bool> dentro = DentroDeLiteral(texto);
  qsizetype p = Buscar(texto, buscado, 0);
  while (p >= 0 && dentro[p]) p = Buscar(texto, buscado, p + 1);
  return p;
}

// Every occurrence outside a literal replaced; the literal map is read once, so a long batch
// costs one pass per pattern.
QString ReemplazarFueraDeLiterales(const QString& texto, const QString& buscado,
                                   const QString& nuevo) {
  if (buscado.isEmpty() || !texto.contains(buscado, Qt::CaseInsensitive)) return texto;
  const std::vector<bool> dentro = DentroDeLiteral(texto);
  QString resultado;
  qsizetype desde = 0;
  for (qsizetype p = Buscar(texto, buscado, 0); p >= 0;) {
    if (dentro[p]) {
      p = Buscar(texto, buscado, p + 1);
      continue;
    }
    resultado += QStringView(texto).mid(desde, p - desde);
    resultado += nuevo;
    desde = p + buscado.size();
    p = Buscar(texto, buscado, desde);
  }
  if (desde == 0) return texto;
  resultado += QStringView(texto).mid(desde);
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
  const std::vector<bool> dentro = DentroDeLiteral(lote);
  const QStringView texto(lote);
  std::vector<qsizetype> inicios;
  for (qsizetype p = 0; p < texto.size(); ++p) {
    if (dentro[p]) continue;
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
  for (const auto& [buscado, nuevo] : cambios)
    s = ReemplazarFueraDeLiterales(s, L(buscado), L(nuevo));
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
  const std::vector<bool> dentro = DentroDeLiteral(r);
  QString resultado;
  qsizetype desde = 0;
  for (qsizetype p = Buscar(r, L("WITH"), 0); p >= 0; p = Buscar(r, L("WITH"), p + 1)) {
    if (dentro[p] || (p > 0 && deNombre(r[p - 1]))) continue;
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
  r.replace(u'[', u'"').replace(u']', u'"');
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
  if (BuscarFueraDeLiterales(sentencia, L("SET NOCOUNT")) >= 0 ||
      BuscarFueraDeLiterales(sentencia, L("IF NOT EXIST")) >= 0)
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
