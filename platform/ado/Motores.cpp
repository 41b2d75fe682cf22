// Which engine a connection string reaches (CrearMotor of Motor.h).
#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Motor.h"
#include "platform/ado/MotorOdbc.h"
#include "platform/ado/MotorSqlite.h"

namespace ado {

// The engine comes from how ClasificarCadena classifies the parsed string. The embedded kind gets
// the SQLite engine, and every ODBC kind gets the one ODBC engine.
std::unique_ptr<Motor> CrearMotor(const QString& cadenaConexion) {
  const CadenaConexion c(cadenaConexion);
  switch (ClasificarCadena(c)) {
    case TipoMotor::Embebido:
      return CrearMotorEmbebido();
    case TipoMotor::OdbcSqlServer:
    case TipoMotor::OdbcOracle:
    case TipoMotor::OdbcAccess:
    case TipoMotor::OdbcDirecto:
      return CrearMotorOdbc();
    case TipoMotor::Desconocido:
      break;
  }
  // An unclassified string falls through to ADO's 3706. The description is chosen by the Provider
  // value: with none, the whole string is shown after OcultarClave; an MSDASQL provider gets the
  // missing DSN/Driver text; any other provider is named.
  constexpr long kProveedorNoEncontrado = 3706;
  const QString proveedor = c.Valor({"Provider"}).trimmed();
  QString descripcion;
  if (proveedor.isEmpty())
    descripcion = QStringLiteral(
                      "La cadena de conexión no nombra ningún proveedor, servidor ni origen ODBC: "
                      "%1")
                      .arg(OcultarClave(cadenaConexion));
  else if (proveedor.startsWith(QLatin1String("MSDASQL"), Qt::CaseInsensitive))
    descripcion = QStringLiteral("La cadena de conexión ODBC no nombra ningún DSN ni Driver.");
  else
    descripcion =
        QStringLiteral("No se encuentra el proveedor %1: ningún motor instalado lo atiende.")
            .arg(proveedor);
  // The number is given both as the failure's own and as its single Error's, with an empty
  // SQLSTATE and the Connection as source.
  throw FalloMotor(kProveedorNoEncontrado, {Error{kProveedorNoEncontrado, 0, QString(), descripcion,
                                                  QStringLiteral("ADODB.Connection")}});
}

}  // namespace ado
