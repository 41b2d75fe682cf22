#include "wizard/SentenciasInterfaces.h"

#include "platform/ado/Lexico.h"

namespace asistente {

namespace {

QString PorColumna(const char* columna, const QString& nombre) {
  return QStringLiteral(" WHERE RTRIM(LTRIM(") + QLatin1String(columna) + QStringLiteral(")) = ") +
         ado::lexico::Literal(nombre);
}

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
  return QStringLiteral("SELECT NOMBRE FROM ") + kTablaInterfaces +
         QStringLiteral(" WITH (UPDLOCK, HOLDLOCK)") + CondicionNombre(nombre);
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
      desde + t[kCabecera] + PorColumna("NOMBRE", nombre),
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
