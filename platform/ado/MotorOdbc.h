#pragma once
// The ODBC engine (unixODBC): SQL Server through FreeTDS, Oracle through a data source, Access
// through a driver of a setting, and any ODBC source named with Provider=MSDASQL. The driver's
// headers stay inside MotorOdbc.cpp; what is here can be tested without a driver.

#include <QString>
#include <memory>
#include <vector>

#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Motor.h"

namespace ado {

// The drivers the connection strings of the suite are sent to.
struct AjustesOdbc {
  QString driverSqlServer = QStringLiteral("FreeTDS");
  QString driverAccess;  // none: Access strings fail with a clear message
  // ASISTENTE_DRIVER_SQLSERVER and ASISTENTE_DRIVER_ACCESS, where set.
  static AjustesOdbc DelEntorno();
};

// The ODBC connection string for a connection string of one of the ODBC kinds, every value
// brace-quoted so that nothing in it can add a key. `usuario` and `clave` (those given to
// Connection.Open) win over the string's when not empty. Raises FalloMotor 3706 for an Access
// string without a driver and for a string no ODBC road reaches.
QString CadenaOdbc(const QString& cadenaConexion, const QString& usuario, const QString& clave,
                   const AjustesOdbc& ajustes);

// ADO's data type and DefinedSize of a column the driver describes with an SQL type number and
// a column size.
int TipoAdoDeOdbc(int tipoSql);
long TamanoAdoDeOdbc(int tipoSql, unsigned long long tamanoColumna);

// One diagnostic record as the driver reports it.
struct DiagnosticoOdbc {
  QString estado;  // SQLSTATE
  long nativo = 0;
  QString mensaje;
};

// Whose native numbers the driver gives: SQL Server's own (kept), SQLite's (read from the
// message) or another server's (replaced by SQL Server's for the SQLSTATE).
enum class NativosOdbc { SqlServer, Sqlite, Otros };

// The failure for a call's diagnostic records: Errors entries with ADO's numbers and SQL Server's
// natives. `conectado` says the link was up before the call, so that a broken link is reported
// as lost (native 11, first in the list). `clave` is never left in a description.
FalloMotor FalloOdbc(std::vector<DiagnosticoOdbc> registros, NativosOdbc nativos, bool conectado,
                     const QString& clave);

std::unique_ptr<Motor> CrearMotorOdbc(const AjustesOdbc& ajustes = AjustesOdbc::DelEntorno());

}  // namespace ado
