#include "wizard/SentenciasInterfaces.h"

#include "platform/ado/Lexico.h"

namespace asistente {

namespace {

// A stored name may hold control characters (written by an earlier version or another program):
// it reaches the statement as SQL Server writes such a text, never as the characters themselves.
QString PorColumna(const char* columna, const QString& nombre) {
  return QStringLiteral(" WHERE RTRIM(LTRIM(") + QLatin1String(columna) + QStringLiteral(")) = ") +
         ado::lexico::TextoSql(nombre);
}

const QString kNombreRecortado = QStringLiteral("RTRIM(LTRIM(NOMBRE))");

QString EntreLimites(const QString& desde, const QString& hasta) {
  return u'(' + kNombreRecortado + QStringLiteral(" > ") + ado::lexico::Literal(desde) +
         QStringLiteral(" AND ") + kNombreRecortado + QStringLiteral(" < ") +
         ado::lexico::Literal(hasta) + u')';
}

const QString kBloqueo = QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)");

}  // namespace

const std::array<QString, 5>& TablasDefinicion() {
  static const std::array<QString, 5> tablas = {
      kTablaInterfaces, kTablaInterfaces + QStringLiteral("_DETALLE"),
      kTablaInterfaces + QStringLiteral("_EQUIVALENCIA"),
      kTablaInterfaces + QStringLiteral("_ASIGNACIONCAMPOS"),
      kTablaInterfaces + QStringLiteral("_FILTROS")};
  return tablas;
}

const QStringList& ColumnasEscritas(TablaDefinicion t) {
  static const std::array<QStringList, 5> columnas = {
      QStringList{"NOMBRE", "TIPO_ARCHIVO", "SEPARADOR", "NOMBRE_ARCHIVO", "CALIFICADOR", "EXPORTA",
                  "TABLAS_QUE_ACTUALIZA", "SQLAvanzado"},
      QStringList{"INTERFACE", "Nombre_Campo", "Tipo_Dato", "LONGITUD", "Formato", "Secuencia"},
      QStringList{"INTERFACE", "Campo_Origen", "Nuevo_Valor", "Campo", "Operador", "Valor",
                  "Secuencia"},
      QStringList{"INTERFACE", "Campo_Origen", "Campo_Tabla", "Tabla_Origen", "Campo", "Operador",
                  "Valor", "Secuencia"},
      QStringList{"Nombre_INTERFACE", "Campo", "Operador", "Valor", "Operador_Logico"},
  };
  return columnas[static_cast<std::size_t>(t)];
}

QString CondicionNombre(const QString& nombre) {
  return PorColumna("NOMBRE", nombre);
}

QString SentenciaNombreBloqueado(const QString& nombre) {
  return QStringLiteral("SELECT NOMBRE FROM ") + kTablaInterfaces + kBloqueo +
         CondicionNombre(nombre);
}

// A stored name that cleans to the name is, trimmed as the index holds it, P, its first control
// character and the rest, where P (its trailing blanks aside) is a prefix of the name. Under the
// collation (case and trailing blanks ignored) codes 0 to 31 sort below the blank: such names lie
// between P and P + " !" (P + " " equals P), also with blanks before the character, and so does
// any name with two blanks or more after P. Codes 127 to 159 lie between P + "~" and P + U+00A0;
// with one blank before the character, between those of P + " ": a prefix ending in a blank, or
// the whole name and a blank.
QString CondicionNombresConControl(const QString& limpio) {
  QStringList rangos;
  const QString conBlanco = limpio + u' ';
  for (qsizetype n = 0; n <= conBlanco.size(); ++n) {
    const QString p = conBlanco.left(n);
    if (!p.endsWith(u' ')) rangos << EntreLimites(p, p + QStringLiteral(" !"));
    rangos << EntreLimites(p + u'~', p + QChar(0xA0));
  }
  return QStringLiteral(" WHERE ") + rangos.join(QStringLiteral(" OR "));
}

// The whole rows, also under the lock: the embedded engine would read the names alone from the
// unique key of the name, every one of them, rather than the ranges of the trimmed name's index.
QString SentenciaNombresConControl(const QString& limpio, bool bloqueo) {
  return QStringLiteral("SELECT * FROM ") + kTablaInterfaces + (bloqueo ? kBloqueo : QString()) +
         CondicionNombresConControl(limpio);
}

QStringList SentenciasBorrado(const QString& nombre) {
  const auto& t = TablasDefinicion();
  const QString borrar = QStringLiteral("DELETE ");
  return {
      borrar + t[kDetalle] + PorColumna("INTERFACE", nombre),
      borrar + t[kEquivalencias] + PorColumna("INTERFACE", nombre),
      borrar + t[kAsignaciones] + PorColumna("INTERFACE", nombre),
      borrar + t[kFiltros] + PorColumna("NOMBRE_INTERFACE", nombre),
      borrar + t[kCabecera] + PorColumna("nombre", nombre),
  };
}

QStringList SentenciasCarga(const QString& nombre, bool filtrosConClave) {
  const auto& t = TablasDefinicion();
  const QString desde = QStringLiteral("SELECT * FROM ");
  // A blank before ORDER: the embedded engine refuses a literal glued to the keyword.
  const QString porSecuencia = QStringLiteral(" ORDER BY SECUENCIA");
  return {
      desde + t[kDetalle] + PorColumna("INTERFACE", nombre) + porSecuencia,
      desde + t[kEquivalencias] + PorColumna("INTERFACE", nombre) + porSecuencia,
      desde + t[kAsignaciones] + PorColumna("INTERFACE", nombre) + porSecuencia,
      desde + kTablaInterfaces + QStringLiteral("_Filtros") +
          PorColumna("Nombre_INTERFACE", nombre) +
          (filtrosConClave ? QStringLiteral(" ORDER BY ID") : QString()),
  };
}

QString SentenciaComprobacion(TablaDefinicion t, const QString& nombre) {
  const QStringList& columnas = ColumnasEscritas(t);
  return QStringLiteral("SELECT ") + columnas.join(QStringLiteral(", ")) +
         QStringLiteral(" FROM ") + TablasDefinicion()[static_cast<std::size_t>(t)] +
         PorColumna(columnas[0].toLatin1().constData(), nombre);
}

QString SentenciaModelo(const ModeloPredefinido& m) {
  return QStringLiteral("INSERT INTO ") + kTablaInterfaces +
         QStringLiteral(
             " (NOMBRE,TIPO_ARCHIVO,SEPARADOR,NOMBRE_ARCHIVO,CALIFICADOR,EXPORTA,"
             "TABLAS_QUE_ACTUALIZA) VALUES (") +
         ado::lexico::Literal(m.Nombre) + QStringLiteral(",'D',';',") +
         ado::lexico::Literal(m.Nombre_Archivo) + QStringLiteral(",'',1,'')");
}

QString SentenciaPlanilla() {
  return QStringLiteral("SELECT * FROM ") + kTablaInterfaces + QStringLiteral(" ORDER BY NOMBRE");
}

QString SentenciaNombres() {
  return QStringLiteral("SELECT NOMBRE FROM ") + kTablaInterfaces +
         QStringLiteral(" GROUP BY NOMBRE");
}

QString SentenciaPrimeraFila(const QString& tabla) {
  return QStringLiteral("SELECT TOP 1 * FROM ") + tabla;
}

}  // namespace asistente
