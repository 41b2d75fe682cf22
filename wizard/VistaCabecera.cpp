/*
 * Turns the header step's choices into plain answers that the window applies: captions, which
 * controls are enabled or shown, the structure grid's type and length box indices, and ordered
 * steps for the separator options. No function keeps state between calls, so the window passes in
 * what its controls hold each time. A nullopt answer means the controls stay as they are.
 */
#include "wizard/VistaCabecera.h"

#include <QStringList>
#include <algorithm>

#include "platform/ui/Dimensiones.h"
#include "platform/vb/Texto.h"
#include "wizard/CabeceraControles.h"
#include "wizard/CasillasLineas.h"

namespace asistente {

QString EtiquetaArchivo(bool exporta) {
  return exporta ? QStringLiteral("Nombre del archivo Destino:")
                 : QStringLiteral("Nombre del archivo Origen:");
}

VistaTipoArchivo VistaDeTipoArchivo(bool anchoFijo) {
  // The separators frame shows only for a delimited file; a fixed-width file gets the plain
  // caption.
  return {!anchoFijo,
          anchoFijo ? QStringLiteral("&Delimitado") : QStringLiteral("&Delimitado por:")};
}

std::vector<TipoYLongitud> CajasTipoYLongitud() {
  const FormaEditor& forma = Forma(TipoEditor::Estructura);
  std::vector<TipoYLongitud> cajas;
  for (int linea = 0; linea < forma.lineas; ++linea) {
    const int primera = linea * forma.cajas;
    cajas.push_back({primera + static_cast<int>(ColumnaEstructura::Tipo),
                     primera + static_cast<int>(ColumnaEstructura::Longitud)});
  }
  return cajas;
}

std::optional<AjusteLongitud> AjusteDeLongitud(bool ocultas, bool longitudVisible, int anchoTipo,
                                               int anchoLongitud) {
  // This covers the case already in the asked state (hidden and not visible, or shown and
  // visible), so a repeated call never widens the type box twice.
  if (ocultas == !longitudVisible) return std::nullopt;
  // For example, a type box 1200 wide and a length box 600 wide: hiding gives the type box 1800,
  // and showing again takes it back to 1200.
  if (ocultas) return AjusteLongitud{anchoTipo + anchoLongitud, false};
  return AjusteLongitud{anchoTipo - anchoLongitud, true};
}

std::vector<PasoOtroSeparador> PasosOtroSeparador(bool otro) {
  using P = PasoOtroSeparador;
  if (otro) return {P::HabilitarCaja, P::DesmarcarOpciones, P::EnfocarCaja};
  return {P::DeshabilitarCaja, P::ElegirOpcion, P::VaciarCaja};
}

std::vector<PasoOtroSeparador> PasosOpcionSeparador() {
  return {PasoOtroSeparador::DesmarcarOtro, PasoOtroSeparador::VaciarCaja};
}

std::optional<int> OpcionSinOtro(const std::vector<bool>& marcadas) {
  // An option picked just before "Otro" was cleared keeps its place; only when none is ticked is
  // the tab separator's option chosen.
  if (std::ranges::any_of(marcadas, [](bool m) { return m; })) return std::nullopt;
  return OpcionDeSeparador(QLatin1Char('\t'));
}

std::vector<Habilitacion> FormatoEnAvanzado(bool avanzado) {
  using C = ControlFormato;
  std::vector<Habilitacion> h;
  for (C c : {C::Marco, C::TiposDeArchivo, C::Separadores, C::OtroSeparador, C::CajaSeparador,
              C::Calificador, C::TituloCalificador})
    h.push_back({c, !avanzado});
  return h;
}

namespace {
bool EsCampo(const QString& dataField, const char* campo) {
  return vb::Iguales(vb::Trim(dataField), QLatin1String(campo));
}
}  // namespace

TeclaCabecera TeclaEnCabecera(const QString& dataField, bool navegacion) {
  // The SQL box test comes first, so that box takes navigation keys as text too.
  if (EsCampo(dataField, "SQLAvanzado") || !navegacion) return TeclaCabecera::Texto;
  return TeclaCabecera::ValidarYMover;
}

bool PideConsulta(int boton) {
  return boton == 2;
}

bool OfreceConsulta(const QString& dataField, const QString& tag) {
  // A Tag of blanks only counts as no lookup table.
  return !tag.trimmed().isEmpty() && EsCampo(dataField, "Nombre");
}

QString CampoDevueltoConsulta() {
  return QStringLiteral("nombre");
}

std::optional<EleccionConsulta> EleccionDeConsulta(const QString& devuelto) {
  // An empty answer is a cancelled lookup.
  if (devuelto.isEmpty()) return std::nullopt;
  return EleccionConsulta{devuelto, ui::vbKeyReturn};
}

VistaAyuda AyudaTrasClic(bool mostrada) {
  return {!mostrada, TextoAyuda()};
}

QString TextoAyuda() {
  // The lines are joined with CR LF, with no break after the last one.
  return QStringList{
      QStringLiteral("FUNCIONES:"),
      QStringLiteral("<DATE> = FECHA ACTUAL"),
      QStringLiteral("<TIME> = HORA ACTUAL"),
      QStringLiteral("<NOW>  = FECHA Y HORA ACTUAL"),
      QStringLiteral("<REGISTRO> = NUMERACION DEL REGISTRO ACTUAL"),
      QStringLiteral("<CFG(\")> = VARIABLES DE CONFIGURACION"),
      QStringLiteral("<<SELECT CAMPO FROM TABLA WHERE CONDICION>> = PERMITE SELECCIONAR UN VALOR "
                     "DE CUALQUIER TABLA DE LA BASE DE DATOS")}
      .join(QStringLiteral("\r\n"));
}

}  // namespace asistente
