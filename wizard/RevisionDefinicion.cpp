#include "wizard/RevisionDefinicion.h"

#include "platform/vb/Texto.h"

namespace asistente {

std::optional<AvisoSQLAvanzado> SQLAvanzado_Valido(const QString& texto) {
  for (const char* p : {"TRUNCATE", "DELETE", "DROP", "UPDATE"}) {
    const QString palabra = QString::fromLatin1(p);
    const int posicion = vb::InStr(texto, palabra);
    if (posicion == 0) continue;
    AvisoSQLAvanzado a;
    a.palabra = palabra;
    a.mensaje = QStringLiteral("No está permitido el uso de la sentencia ''") + palabra +
                QStringLiteral("'' dentro de las líneas de comando destinadas a la Interface!!!") +
                QStringLiteral("\r\nCorríjalo y vuelva a intentarlo.");
    a.inicioSeleccion = posicion - 1;
    a.largoSeleccion = static_cast<int>(palabra.size());
    return a;
  }
  return std::nullopt;
}

std::optional<AvisoFinCondicion> FinCondicionValido(const std::vector<FilaFiltro>& filas) {
  // Rows without a field are not conditions and are not saved: an empty row left after the
  // last condition must not hide how that condition ends.
  auto ultima = filas.size();
  while (ultima > 0 && vb::Trim(filas[ultima - 1].Campo).isEmpty()) --ultima;
  if (ultima == 0) return std::nullopt;
  const QString ultimo = vb::Trim(filas[ultima - 1].Operador_Logico);
  if (ultimo.isEmpty() || vb::Iguales(ultimo, kFinCondicion)) return std::nullopt;
  return AvisoFinCondicion{
      QStringLiteral("La ultima fila del criterio debe contener la clausula ") + kFinCondicion +
          QStringLiteral(", completela y vuelva a intentarlo"),
      static_cast<int>(ultima)};
}

}  // namespace asistente
