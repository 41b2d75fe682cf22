#include "wizard/RevisionDefinicion.h"

#include "platform/vb/Texto.h"
#include "wizard/CasillasLineas.h"
#include "wizard/EditoresLineas.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

namespace {

// The first box of saved line `registro` that its editor refuses, each box holding what it shows
// of the line and judged by `aviso(columna, texto)`, its column's rule. The column and the
// refusal's text.
template <typename Columna, typename Linea, typename Aviso>
std::optional<std::pair<Columna, QString>> CajaRechazada(const ArregloLineas<Linea>& a,
                                                         int registro, Aviso aviso) {
  const VistaLinea cajas = VistaDeLinea(a, registro);
  for (std::size_t c = 0; c < cajas.size(); ++c) {
    const auto columna = static_cast<Columna>(c);
    const QString m = aviso(columna, cajas[c].texto);
    if (!m.isEmpty()) return std::pair{columna, m};
  }
  return std::nullopt;
}

template <typename Columna, typename Linea>
std::optional<std::pair<Columna, QString>> CajaRechazada(const ArregloLineas<Linea>& a,
                                                         int registro) {
  return CajaRechazada<Columna>(
      a, registro, [](Columna c, const QString& texto) { return AvisoDeColumna(c, texto); });
}

}  // namespace

std::optional<RechazoLinea> RevisarLineas(const DefinicionInterface& d, bool anchoFijo) {
  const auto estructura = [anchoFijo](ColumnaEstructura c, const QString& texto) {
    return AvisoDeColumna(c, texto, anchoFijo);
  };
  const int repetido = ValidacionCampos::PrimerNombreRepetido(d.aDetalle);
  for (int i = 1; i <= UBound(d.aDetalle); ++i) {
    if (d.aDetalle[static_cast<std::size_t>(i)].Nombre_Campo.EnBlanco()) continue;
    if (i == repetido) return RechazoLinea{1, i, 0, aviso::kNombreRepetido};
    if (const auto r = CajaRechazada<ColumnaEstructura>(d.aDetalle, i, estructura))
      return RechazoLinea{1, i, static_cast<int>(r->first), r->second};
  }
  for (int i = 1; i <= UBound(d.aEquivalencias); ++i) {
    if (d.aEquivalencias[static_cast<std::size_t>(i)].Campo_Origen.EnBlanco()) continue;
    if (const auto r = CajaRechazada<ColumnaEquivalencia>(d.aEquivalencias, i))
      return RechazoLinea{3, i, static_cast<int>(r->first), r->second};
  }
  for (int i = 1; i <= UBound(d.aAsignaciones); ++i) {
    const TAsignacionCampo& l = d.aAsignaciones[static_cast<std::size_t>(i)];
    if (l.Campo_Origen.EnBlanco()) continue;
    if (const auto r = CajaRechazada<ColumnaAsignacion>(d.aAsignaciones, i))
      return RechazoLinea{4, i, static_cast<int>(r->first), r->second};
    // The assignment editor offers its operators in a list and types none: one outside it came
    // from elsewhere (a stored row) and is refused as the equivalence editor refuses its own.
    const QString op = l.Operador.Recortado();
    if (op.isEmpty() || OperadoresAsignacion().contains(op)) continue;
    return RechazoLinea{4, i, static_cast<int>(ColumnaAsignacion::Operador), aviso::kOperador};
  }
  return std::nullopt;
}

bool LongitudesOcultas(bool anchoFijo, const std::optional<RechazoLinea>& r) {
  const bool longitudRechazada =
      r && r->paso == 1 && r->columna == static_cast<int>(ColumnaEstructura::Longitud);
  return !anchoFijo && !longitudRechazada;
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
