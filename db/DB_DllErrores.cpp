// The database error dialog and its line in the error log.

#include "db/DB_Dll.h"
#include "db/RegistroErrores.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace {
// Error numbers are the runtime's 32-bit Longs: ADO's &H8... numbers show with their minus sign.
QString NumeroDeError(long n) {
  return QString::number(static_cast<std::int32_t>(n));
}
}  // namespace

int DB_Dll::TratamientoErrores(const vb::Error& CodErr, std::optional<int> Botones,
                               const std::optional<QString>& Rutina) {
  if (CodErr.Number() == 0) return 0;
  const QString ruta =
      gLogErr.isEmpty() ? vb::CarpetaPrograma() + QStringLiteral("QVERR.LOG") : gLogErr;
  // A provider's description may quote the connection string: its password stays hidden.
  const QString mensaje = QStringLiteral("Ha ocurrido el Siguiente Error (") +
                          NumeroDeError(CodErr.Number()) + QStringLiteral(") ") +
                          ado::OcultarClave(vb::Trim(CodErr.Description()));
  const QString rutina = Rutina ? QStringLiteral(" - ") + *Rutina : QString();
  const QString titulo = CodErr.Source() + rutina + QStringLiteral(" Aviso al operador!!! - 5 ");

  const int respuesta =
      ui::MsgBox(mensaje, Botones.value_or(ui::vbAbortRetryIgnore + ui::vbCritical), titulo);
  // A log that cannot be written loses the line; the answer stands.
  db::AnexarRegistroErrores(ruta, db::LineaRegistroErrores(vb::Now(), rutina, mensaje, respuesta));
  return respuesta;
}
