/*
 * Checks and stores what the operator types in the wizard's boxes: the definition's name, the
 * filter field and each box of the structure, equivalence and assignment line editors.
 * Campo_Valida grows the editor's array to the line, trims the value and dispatches through
 * std::visit to the Guardar overload for the column's type. That overload writes the value into
 * aDetalle_, aEquivalencias_ or aAsignaciones_ and answers with a ResultadoValidacion: either a
 * refusal with its message, or which part of the editor to redraw. The per-column rules live in
 * the AvisoDeColumna overloads. PrimerNombreRepetido finds repeated names over a whole array the
 * way NombreCampo_Repetido finds them while a name is typed.
 */
#include "wizard/ValidacionCampos.h"

#include <QSet>
#include <algorithm>

#include "platform/vb/Texto.h"
#include "wizard/AlmacenInterfaces.h"

namespace asistente {
namespace {

// Column `columna` of an equivalence or an assignment line (both: origin, second field, field,
// operator, value, in the order of their boxes) takes `valor`.
template <typename Linea>
void PonerColumna(Linea& l, int columna, const QString& valor) {
  // The binding needs exactly five members in this order; any column past 3 writes the value, so
  // column 4 and a stray 7 both land in the last member.
  auto& [origen, segundo, campo, operador, v] = l;
  switch (columna) {
    case 0:
      origen = valor;
      break;
    case 1:
      segundo = valor;
      break;
    case 2:
      campo = valor;
      break;
    case 3:
      operador = valor;
      break;
    default:
      v = valor;
      break;
  }
}

QString L(const char* s) {
  return QString::fromUtf8(s);
}

bool Es(const QString& a, const char* b) {
  return vb::Iguales(a, L(b));
}

// Only the error flag and the message are set; the redraw and the line keep their defaults.
ResultadoValidacion Rechazo(const QString& mensaje) {
  ResultadoValidacion r;
  r.bErrorValidacion = true;
  r.mensaje = mensaje;
  return r;
}

ResultadoValidacion Redibujar(Redibujo como, int linea) {
  ResultadoValidacion r;
  r.redibujo = como;
  r.linea = linea;
  return r;
}

// Line `linea` leaves the array: the lines below move up one and the last element is emptied.
// The bounds stay.
template <typename T>
void BorrarLinea(ArregloLineas<T>& a, int linea) {
  const int ultima = UBound(a);
  a[static_cast<std::size_t>(linea)] = T{};
  for (int i = linea; i <= ultima - 1; ++i)
    a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(i) + 1];
  a[static_cast<std::size_t>(ultima)] = T{};
}

template <typename T>
void Extender(ArregloLineas<T>& a, int linea) {
  // This only grows the array: a line already inside the bounds leaves it as it is, and either way
  // indexing the line afterwards is in range.
  if (linea > UBound(a)) RedimPreserve(a, linea);
}

}  // namespace

bool EsNombreSoloTerminar(const QString& nombre) {
  static const char* const kNombres[] = {
      "Detalle de Ventas - Archivo Universal de Datos",
      "DGI 3379 - Percepcion Ingresos Brutos",
      "AFIP (ARSB)- Agentes de Recaudacion SIRFT Baires V.1.00",
  };
  // The name is trimmed and then matched against each of the three fixed names with vb::Iguales.
  const QString n = vb::Trim(nombre);
  for (const char* p : kNombres)
    if (Es(n, p)) return true;
  return false;
}

ResultadoValidacion ValidarNombreInterface(const QString& texto, ado::RecordsetPtr& rsInterface,
                                           const BuscaNombreGuardado& buscar) {
  // The typed text is cleaned first; a text that cleans to nothing is refused without any look-up.
  const QString valor = asistente::NombreInterface(texto);
  if (valor.isEmpty()) return Rechazo(aviso::kNombreInterface);
  // A null recordset is created so that the look-up always gets one to fill.
  if (!rsInterface) rsInterface = ado::Recordset::Crear();
  ResultadoValidacion r;
  ResultadoNombre nombre;
  // A nullopt from the look-up means it failed: existe becomes false and fallo true, so the caller
  // can tell "not stored" from "unknown".
  const std::optional<bool> existe = buscar(valor, rsInterface);
  nombre.existe = existe.value_or(false);
  nombre.soloTerminar = EsNombreSoloTerminar(valor);
  nombre.fallo = !existe;
  r.nombre = nombre;
  return r;
}

QString AvisoDeColumna(ColumnaEstructura columna, const QString& valor, bool anchoFijo) {
  const QString v = vb::Trim(valor);
  switch (columna) {
    case ColumnaEstructura::Tipo:
      return v.isEmpty() ? aviso::kTipoDato : QString();
    case ColumnaEstructura::Longitud: {
      // A delimited file takes any text up to kDigitosLongitud characters, digits or not; the
      // rules below apply to fixed-width files and to longer texts.
      if (!anchoFijo && v.size() <= kDigitosLongitud) return {};
      if (v.isEmpty()) return aviso::kLongitud;
      long long n = 0;
      for (QChar c : v) {
        // Any non-digit, a sign or a decimal point included, gets the same refusal as a zero.
        if (c < u'0' || c > u'9') return aviso::kLongitudCero;
        // Digits stop being added once n passes 9999, so a long run of digits cannot overflow;
        // afterwards only whether n is zero is read, and once it has passed 9999 it cannot be
        // zero.
        if (n <= 9999) n = n * 10 + (c.unicode() - u'0');
      }
      // "000" is all zeros and is refused, while "0012" reads as 12 and passes.
      if (n == 0) return aviso::kLongitudCero;
      // The stored column holds four characters: a fifth digit is refused whatever its value.
      return v.size() > kDigitosLongitud ? aviso::kLongitudMayor : QString();
    }
    case ColumnaEstructura::Nombre:
    case ColumnaEstructura::Formato:
      return {};
  }
  return {};
}

QString AvisoDeColumna(ColumnaEquivalencia columna, const QString& valor) {
  if (columna != ColumnaEquivalencia::Operador) return {};
  // The operator is judged as it reads once stored in the line's operator field, so " <> " is
  // accepted like "<>".
  const QString guardado = decltype(TEquivalencia::Operador)(vb::Trim(valor)).Recortado();
  // Only empty, "=" and "<>" pass; "<" or "!=" are refused.
  const bool valido = guardado.isEmpty() || guardado == L("=") || guardado == L("<>");
  return valido ? QString() : aviso::kOperador;
}

QString AvisoDeColumna(ColumnaAsignacion /*columna*/, const QString& /*valor*/) {
  return {};
}

ResultadoValidacion ValidacionCampos::NombreInterface(const QString& texto, bool bValidando,
                                                      ado::RecordsetPtr& rs) {
  ResultadoValidacion r = ValidarNombreInterface(texto, rs, buscar_);
  // Before a save a look-up that failed is no answer: taken for "not stored" it would save a
  // stored definition as a new one. The modes stay as they were.
  if (bValidando && r.nombre && r.nombre->fallo) {
    r.nombre.reset();
    r.bErrorValidacion = true;
  }
  return r;
}

ResultadoValidacion ValidacionCampos::ComboFiltro(const QString& texto, bool bValidando) {
  // An empty filter field is refused while the operator types, but passes during the whole check
  // (bValidando).
  if (vb::Trim(texto).isEmpty() && !bValidando) return Rechazo(aviso::kCampoFiltro);
  return {};
}

ResultadoValidacion ValidacionCampos::Campo_Valida(const CasillaLinea& casilla,
                                                   const QString& valor, bool validar,
                                                   bool bValidando) {
  const int linea = casilla.linea;
  // The array of the line's editor is grown first so that Guardar can index the line.
  switch (casilla.Editor()) {
    case TipoEditor::Estructura:
      Extender(aDetalle_, linea);
      break;
    case TipoEditor::Equivalencias:
      Extender(aEquivalencias_, linea);
      break;
    case TipoEditor::Asignaciones:
      Extender(aAsignaciones_, linea);
      break;
  }
  ResultadoValidacion r = std::visit(
      [&](auto columna) { return Guardar(columna, vb::Trim(valor), linea, validar, bValidando); },
      casilla.columna);
  // Every answer, refusals included, carries the line.
  r.linea = linea;
  return r;
}

ResultadoValidacion ValidacionCampos::Guardar(ColumnaEstructura columna, const QString& valor,
                                              int linea, bool /*validar*/, bool bValidando) {
  TDetalleCampo& d = aDetalle_[static_cast<std::size_t>(linea)];
  // The rule is worked out before the store, from the trimmed value and the file's current type.
  const QString m = AvisoDeColumna(columna, valor, anchoFijo_());
  switch (columna) {
    case ColumnaEstructura::Nombre:
      // The name is stored before the duplicate check, so the count in NombreCampo_Repetido
      // includes this line.
      d.Nombre_Campo = valor;
      if (!valor.isEmpty()) {
        if (NombreCampo_Repetido(valor)) return Rechazo(aviso::kNombreRepetido);
      } else if (!bValidando) {
        // Outside the whole check, an emptied name removes its line, and the page is redrawn
        // because every line below moved up.
        BorrarLinea(aDetalle_, linea);
        return Redibujar(Redibujo::Pagina, linea);
      }
      break;
    case ColumnaEstructura::Tipo:
      // A refused type is not stored, unlike a refused length.
      if (!m.isEmpty()) return Rechazo(m);
      d.Tipo_Dato = valor;
      break;
    case ColumnaEstructura::Longitud:
      // The line holds what the box shows, refused or not: the whole check before a save refuses
      // it again, so that no value the operator never saw is written.
      d.Longitud = valor;
      break;
    case ColumnaEstructura::Formato:
      d.Formato = valor;
      break;
  }
  // Only a length reaches this point with a refusal; names and formats never have one here.
  if (!m.isEmpty()) return Rechazo(m);
  return Redibujar(Redibujo::Linea, linea);
}

ResultadoValidacion ValidacionCampos::Guardar(ColumnaEquivalencia columna, const QString& valor,
                                              int linea, bool validar, bool bValidando) {
  TEquivalencia& e = aEquivalencias_[static_cast<std::size_t>(linea)];
  // The value is stored before any check, so a refused operator stays in the line as the box shows
  // it.
  PonerColumna(e, static_cast<int>(columna), valor);
  // An emptied origin removes the line only when validar is set and the whole check is not
  // running.
  if (columna == ColumnaEquivalencia::CampoOrigen && valor.isEmpty() && !bValidando && validar) {
    BorrarLinea(aEquivalencias_, linea);
    return Redibujar(Redibujo::Pagina, linea);
  }
  // The stored operator is trimmed again through Recortado, while the check below reads the value
  // as given.
  if (columna == ColumnaEquivalencia::Operador) e.Operador = e.Operador.Recortado();
  const QString m = AvisoDeColumna(columna, valor);
  if (!m.isEmpty()) return Rechazo(m);
  return Redibujar(Redibujo::Linea, linea);
}

ResultadoValidacion ValidacionCampos::Guardar(ColumnaAsignacion columna, const QString& valor,
                                              int linea, bool /*validar*/, bool /*bValidando*/) {
  TAsignacionCampo& a = aAsignaciones_[static_cast<std::size_t>(linea)];
  // An emptied origin empties its whole line.
  if (columna == ColumnaAsignacion::CampoOrigen && valor.isEmpty()) a = TAsignacionCampo{};
  // After the reset, the origin is written back as empty, which leaves the whole line blank.
  PonerColumna(a, static_cast<int>(columna), valor);
  const QString m = AvisoDeColumna(columna, valor);
  if (!m.isEmpty()) return Rechazo(m);
  return Redibujar(Redibujo::Linea, linea);
}

bool ValidacionCampos::NombreCampo_Repetido(const QString& nombre) const {
  // A blank name is never a duplicate.
  if (SinValor(nombre)) return false;
  const QString buscado = vb::Plegado(vb::Trim(nombre));
  int cuenta = 0;
  for (const TDetalleCampo& d : aDetalle_)
    if (vb::Plegado(d.Nombre_Campo.Recortado()) == buscado && ++cuenta >= 2) return true;
  return false;
}

int ValidacionCampos::PrimerNombreRepetido(const ArregloLineas<TDetalleCampo>& aDetalle) {
  QSet<QString> vistos;
  vistos.reserve(static_cast<qsizetype>(aDetalle.size()));
  for (int i = 1; i <= UBound(aDetalle); ++i) {
    const TDetalleCampo& d = aDetalle[static_cast<std::size_t>(i)];
    if (d.Nombre_Campo.EnBlanco()) continue;
    const qsizetype antes = vistos.size();
    vistos.insert(vb::Plegado(d.Nombre_Campo.Recortado()));
    if (vistos.size() == antes) return i;
  }
  return 0;
}

bool ValidacionCampos::InsertarLineaDetalle(int linea) {
  const int n = UBound(aDetalle_);
  // At kFormaDetalle.tope the structure cannot grow, and nothing changes.
  if (n >= kFormaDetalle.tope) return false;
  RedimPreserve(aDetalle_, n + 1);
  for (int i = n + 1; i >= linea + 1; --i)
    aDetalle_[static_cast<std::size_t>(i)] = aDetalle_[static_cast<std::size_t>(i) - 1];
  // For a line past n + 1 the loop runs no step, and the new last element n + 1 is the one
  // emptied.
  aDetalle_[static_cast<std::size_t>(std::min(linea, n + 1))] = TDetalleCampo{};
  return true;
}

}  // namespace asistente
