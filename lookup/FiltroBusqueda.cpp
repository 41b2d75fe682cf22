#include "lookup/FiltroBusqueda.h"

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Texto.h"

namespace lookup {
namespace {

// The part of `sql` from the first `clausula` on; the base keeps its value when the statement has
// the word but not the clause (an "order" inside another word).
void CortarCola(const QString& sql, const QString& clausula, FiltroF5& f) {
  const int p = vb::InStr(sql, clausula);
  if (p == 0) return;
  f.Orden = sql.mid(p - 1);
  f.SqlBase = sql.left(p - 1);
}

QString Literal(const QString& texto) {
  QString t = texto;
  return t.replace(u'\'', QStringLiteral("''"));
}

}  // namespace

FiltroF5 ArmarFiltroF5(const QString& Sql, const QString& SqlBase, const QString& campo,
                       const QString& textoCaja, bool like) {
  FiltroF5 f;
  f.SqlBase = SqlBase;
  if (vb::InStr(Sql, QStringLiteral("order")) > 0) CortarCola(Sql, QStringLiteral("order by"), f);
  if (vb::InStr(Sql, QStringLiteral("group by")) > 0)
    CortarCola(Sql, QStringLiteral("group by"), f);

  QString prefijo;
  if (vb::InStr(f.SqlBase, QStringLiteral("stk_ma_articulos.")) > 0)
    prefijo = QStringLiteral("stk_ma_articulos.");
  if (vb::InStr(f.SqlBase, QStringLiteral("v_ma_articulos.")) > 0)
    prefijo = QStringLiteral("v_ma_articulos.");
  const QString union_ = vb::InStr(Sql, QStringLiteral("where")) > 0 ? QStringLiteral(" and ")
                                                                     : QStringLiteral(" where ");

  f.Caja = textoCaja;
  if (like) {
    const QString t = QString(textoCaja).replace(u' ', u'%');
    f.Sql = f.SqlBase + union_ + prefijo + campo + QStringLiteral(" like '%") + Literal(t) +
            QStringLiteral("%' ") + f.Orden;
  } else {
    f.Caja = tarnelo::gUtil().Reemplazar(textoCaja, QStringLiteral("*"), QStringLiteral("%"));
    f.Sql = f.SqlBase + union_ + prefijo + campo + QStringLiteral(" like '") + Literal(f.Caja) +
            QStringLiteral("%' ") + f.Orden;
  }
  return f;
}

}  // namespace lookup
