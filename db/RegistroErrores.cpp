#include "db/RegistroErrores.h"

#include <QtGlobal>

#include "platform/ui/Operador.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "platform/vb/Texto.h"

namespace db {

QString PalabraRespuesta(int respuesta) {
  switch (respuesta) {
    case ui::vbRetry:
      return QStringLiteral("Reintentar");
    case ui::vbIgnore:
      return QStringLiteral("Ignorar");
    case ui::vbAbort:
      return QStringLiteral("Abortar");
    case ui::vbCancel:
      return QStringLiteral("Cancelar");
    case ui::vbYes:
      return QStringLiteral("Sí");
    case ui::vbNo:
      return QStringLiteral("No");
    default:
      return {};
  }
}

QString LineaRegistroErrores(const QDateTime& momento, const QString& rutina,
                             const QString& mensaje, int respuesta) {
  // Fixed forms whatever the regional settings: the suite's other programs read these lines.
  return momento.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" ") +
         momento.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" Rutina: ") +
         vb::Trim(rutina) + QStringLiteral(" Mensaje ") + vb::Trim(mensaje) +
         QStringLiteral(" Respondió : ") + PalabraRespuesta(respuesta);
}

bool AnexarRegistroErrores(const QString& ruta, const QString& linea) {
  QString motivo;
  if (vb::AnexarArchivoCompartido(ruta, vb::A1252(linea) + QByteArrayLiteral("\r\n"), &motivo))
    return true;
  // The line is lost but the refusal is said, where the operator's dialog cannot be held up.
  qWarning("No se anota el error en %s: %s", qPrintable(ruta), qPrintable(motivo));
  return false;
}

}  // namespace db
