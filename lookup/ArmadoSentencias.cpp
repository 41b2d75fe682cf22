/*
 * Builds the SELECT texts of the lookup service by plain string work, on three routes: the
 * caller's statement, a mask record, or a table's column names. Where and CampoBusqueda are passed
 * by reference and written back, so the caller keeps the condition as spliced and the search
 * column as chosen. TopeFilas supplies the row cap that the built statements take.
 */
#include "lookup/ArmadoSentencias.h"

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace lookup {
namespace {

bool Contiene(const QString& texto, const char* buscado) {
  return vb::InStr(texto, QString::fromLatin1(buscado)) > 0;
}

bool Es(const QString& texto, const char* nombre) {
  return vb::Iguales(texto, QString::fromLatin1(nombre));
}

QString SinBytesNulos(const QString& texto) {
  return tarnelo::gUtil().QuitarCaracteres(texto, vb::Chr(0), vb::Chr(255));
}

}  // namespace

QString TablaDeMascara(const ModGlobal::TipoMascaraConsulta& m) {
  return vb::Trim(SinBytesNulos(m.Tabla));
}

QString EnvolverCondicion(const QString& Where) {
  // Trace: "a=1" becomes " (a=1) "; "(a=1)" and the single character "x" pass unchanged. The check
  // for "(" looks at the untrimmed text, so " (a=1)" is wrapped again.
  if (vb::Trim(Where).size() > 1 && !Where.startsWith(u'(')) {
    return QStringLiteral(" (") + Where + QStringLiteral(") ");
  }
  return Where;
}

long TopeFilas(const QString& valorTopConsArt) {
  long tope = 0;
  try {
    // An unreadable value is caught as 0, so "" gives 1000 and "250" gives 250.
    tope = vb::CLng(vb::Val(valorTopConsArt));
  } catch (const vb::Error&) {
    tope = 0;
  }
  return tope == 0 ? 1000 : tope;
}

QString SentenciaDelLlamador(const QString& Sql, QString& Where) {
  QString sentencia = Sql;
  if (Contiene(sentencia, "V_MA_ARTICULOS")) {
    sentencia = tarnelo::gUtil().Reemplazar(sentencia, QStringLiteral("V_MA_ARTICULOS"),
                                            QStringLiteral("VT_MA_ARTICULOS"));
  }
  if (!vb::Trim(Where).isEmpty()) {
    // Trace: "Id = 3" is turned into " WHERE Id = 3" and written back before it is appended.
    if (!Contiene(Where, "WHERE")) Where = QStringLiteral(" WHERE ") + Where;
    sentencia += Where;
  }
  return sentencia;
}

std::optional<QString> SentenciaDeMascara(const ModGlobal::TipoMascaraConsulta& m,
                                          QString& CampoBusqueda, const QString& Where, long tope) {
  QString tabla = TablaDeMascara(m);
  QString campos = vb::Trim(tarnelo::gUtil().Reemplazar(SinBytesNulos(m.Campos),
                                                        QStringLiteral("|"), QStringLiteral(",")));
  // Trace: "|a|b|" becomes ",a,b," and then "a,b" once one comma is cut from each end.
  if (campos.startsWith(u',')) campos.remove(0, 1);
  if (campos.endsWith(u',')) campos.chop(1);
  if (campos.isEmpty()) campos = QStringLiteral("*");

  if (CampoBusqueda.isEmpty()) {
    const qsizetype coma = campos.indexOf(u',');
    if (coma < 0) return std::nullopt;
    // Trace: "a,b" picks "a". A single column or "*" has no comma, so the mask cannot be searched.
    CampoBusqueda = campos.left(coma);
  }

  QString filtro = vb::Trim(SinBytesNulos(m.Filtro));
  // The mask's own filter wins; the caller's condition is used only when the mask has none.
  if (vb::Trim(filtro).isEmpty() && !vb::Trim(Where).isEmpty()) filtro = Where;
  if (Es(tabla, "VT_PROVEEDORES") || Es(tabla, "VT_CLIENTES")) {
    if (vb::Trim(filtro).isEmpty()) filtro = QStringLiteral("Dada_De_Baja = 0");
  } else if (Es(tabla, "V_MA_ARTICULOS")) {
    tabla = QStringLiteral("VT_MA_ARTICULOS");
    if (vb::Trim(filtro).isEmpty()) filtro = QStringLiteral("SUSPENDIDO = 0");
  }

  const QString donde = vb::Trim(filtro).isEmpty() ? QString() : QStringLiteral(" WHERE ");
  QString sentencia =
      QStringLiteral("SELECT TOP %1 ").arg(tope) + campos + QStringLiteral(" FROM ") + tabla;
  if (CampoBusqueda.isEmpty()) return sentencia + QStringLiteral(" with(nolock) ") + donde + filtro;
  return sentencia + QStringLiteral("  with(nolock) ") + donde + filtro +
         QStringLiteral(" ORDER BY ") + CampoBusqueda;
}

QString ColumnasDeTabla(const QString& Sql, const QStringList& nombres, QString& CampoBusqueda) {
  // For these two views, the ID and timestamp columns are kept and can become the search column;
  // for every other table they are dropped.
  const bool guardaMarcas = Es(Sql, "v_mv_mutuales") || Es(Sql, "V_MV_TROPA_STOCK");
  QString columnas;
  // Trace: Codigo, Descripcion, Precio. Codigo is chosen while the list is empty, then replaced by
  // Descripcion. The result is "Precio,Descripcion,Codigo,". A later description-like name
  // overrides an earlier one.
  for (const QString& nombre : nombres) {
    if (Es(nombre, "ID") || Es(nombre, "FECHAHORA_MODIFICACION") ||
        Es(nombre, "FECHAHORA_GRABACION")) {
      if (!guardaMarcas) continue;
      CampoBusqueda = nombre;
    } else if (Es(nombre, "DESCRIPCION") || Es(nombre, "NOMBRE") || Es(nombre, "DETALLE")) {
      CampoBusqueda = nombre;
    } else if (vb::Trim(columnas).isEmpty()) {
      CampoBusqueda = nombre;
    }
    columnas.prepend(nombre + u',');
  }
  return columnas;
}

QString SentenciaDeColumnas(const QString& Sql, const QString& columnas,
                            const QString& CampoBusqueda, const QString& Where, long tope) {
  QString lista = columnas;
  if (vb::Trim(lista).isEmpty()) {
    lista = QStringLiteral(" * ");
  } else {
    // Drops the trailing comma that ColumnasDeTabla leaves.
    lista.chop(1);
  }
  const QString donde = vb::Trim(Where).isEmpty() ? QString() : QStringLiteral(" WHERE ");
  // Where is spliced raw after " WHERE ", so it must not already hold the keyword.
  return QStringLiteral("SELECT TOP %1 ").arg(tope) + lista + QStringLiteral(" FROM ") + Sql +
         donde + u' ' + Where + QStringLiteral(" ORDER BY ") + CampoBusqueda;
}

bool EsTablaDepositos(const QString& Sql) {
  return Es(Sql, "V_TA_DEPOSITO");
}

}  // namespace lookup
