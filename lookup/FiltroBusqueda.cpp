#include "lookup/FiltroBusqueda.h"

#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Tarnelo.h"

namespace lookup {
namespace {

using ado::lexico::ContieneFuera;

// The part of `sql` from the first `clausula` on; the base keeps its value when the statement has
// no such clause. A clause is read in the statement's code only: an "order by" typed into an
// earlier F5 is part of its value.
void CortarCola(const QString& sql, QStringView clausula, FiltroF5& f) {
  const qsizetype p = ado::lexico::BuscarFuera(sql, clausula);
  if (p < 0) return;
  f.Orden = sql.mid(p);
  f.SqlBase = sql.left(p);
}

}  // namespace

FiltroF5 ArmarFiltroF5(const QString& Sql, const QString& SqlBase, const QString& campo,
                       const QString& textoCaja, bool like) {
  FiltroF5 f;
  f.SqlBase = SqlBase;
  CortarCola(Sql, u"order by", f);
  CortarCola(Sql, u"group by", f);

  QString prefijo;
  if (ContieneFuera(f.SqlBase, u"stk_ma_articulos.")) prefijo = QStringLiteral("stk_ma_articulos.");
  if (ContieneFuera(f.SqlBase, u"v_ma_articulos.")) prefijo = QStringLiteral("v_ma_articulos.");
  const QString union_ =
      ContieneFuera(Sql, u"where") ? QStringLiteral(" and ") : QStringLiteral(" where ");

  f.Caja = textoCaja;
  if (like) {
    const QString t = QString(textoCaja).replace(u' ', u'%');
    f.Sql = f.SqlBase + union_ + prefijo + campo + QStringLiteral(" like '%") +
            ado::lexico::DoblarComillas(t) + QStringLiteral("%' ") + f.Orden;
  } else {
    f.Caja = tarnelo::gUtil().Reemplazar(textoCaja, QStringLiteral("*"), QStringLiteral("%"));
    f.Sql = f.SqlBase + union_ + prefijo + campo + QStringLiteral(" like '") +
            ado::lexico::DoblarComillas(f.Caja) + QStringLiteral("%' ") + f.Orden;
  }
  return f;
}

}  // namespace lookup
