// Stands in for the engine choice until the ODBC side lands: every string reaches the embedded
// engine. To be removed with that change.
#include "platform/ado/Motor.h"
#include "platform/ado/MotorSqlite.h"

namespace ado {
std::unique_ptr<Motor> CrearMotor(const QString&) {
  return CrearMotorEmbebido();
}
}  // namespace ado
