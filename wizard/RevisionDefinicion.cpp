#include "wizard/RevisionDefinicion.h"

#include "platform/vb/Texto.h"
#include "wizard/EditoresLineas.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

std::optional<RechazoLinea> RevisarLineas(const DefinicionInterface& d, bool anchoFijo) {
  // A length is typed only for a fixed-width file: a delimited one hides its length boxes. A
  // length its column cannot hold is refused in either.
  const int repetido = ValidacionCampos::PrimerNombreRepetido(d.aDetalle);
  for (int i = 1; i <= UBound(d.aDetalle); ++i) {
    const TDetalleCampo& l = d.aDetalle[static_cast<std::size_t>(i)];
    if (l.Nombre_Campo.EnBlanco()) continue;
    if (i == repetido) return RechazoLinea{1, i, 0, aviso::kNombreRepetido};
    const QString longitud = l.Longitud.Recortado();
    if (!anchoFijo && longitud.size() <= kDigitosLongitud) continue;
    const QString m = AvisoLongitud(longitud);
    if (!m.isEmpty()) return RechazoLinea{1, i, 2, m};
  }
  for (int i = 1; i <= UBound(d.aEquivalencias); ++i) {
    const TEquivalencia& l = d.aEquivalencias[static_cast<std::size_t>(i)];
    if (l.Campo_Origen.EnBlanco()) continue;
    const QString m = AvisoOperadorEquivalencia(l.Operador.Recortado());
    if (!m.isEmpty()) return RechazoLinea{3, i, 3, m};
  }
  // The assignment editor offers its operators in a list and types none: one outside it came
  // from elsewhere and is refused as the equivalence editor refuses its own.
  for (int i = 1; i <= UBound(d.aAsignaciones); ++i) {
    const TAsignacionCampo& l = d.aAsignaciones[static_cast<std::size_t>(i)];
    if (l.Campo_Origen.EnBlanco()) continue;
    const QString op = l.Operador.Recortado();
    if (op.isEmpty() || OperadoresAsignacion().contains(op)) continue;
    return RechazoLinea{4, i, 3, aviso::kOperador};
  }
  return std::nullopt;
}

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
