/*
 * Turns toolbar buttons and the outcomes of saves and loads into values the window acts on:
 * commands, message boxes described by text, ui style flags and title, and the list of filter
 * checks to run before a save. The window shows each AvisoOperador itself and passes the
 * operator's answer to Confirmada. Load errors are worded through vb::MensajeEstandar, and some
 * boxes take their title from ui::TituloAplicacion.
 */
#include "wizard/ComandosBarra.h"

#include <utility>

#include "platform/ui/Operador.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"
#include "wizard/DefinicionAutomatica.h"
#include "wizard/ValidacionCampos.h"

namespace asistente {

namespace {
// The grid's columns a save validates through their editors (the value is typed freely).
constexpr int kColumnaCampo = 0;
// Column 2 is not among the columns checked here.
constexpr int kColumnaOperador = 1;
constexpr int kColumnaLogico = 3;
}  // namespace

Comando ComandoDeBoton(const QString& boton) {
  static const std::pair<const char*, Comando> kBotones[] = {
      {"NUEVO", Comando::Nuevo},         {"BORRAR", Comando::Borrar},
      {"GRABAR", Comando::Grabar},       {"PLANILLA", Comando::Planilla},
      {"CONSULTAR", Comando::Consultar}, {"REPORTE", Comando::Reporte},
      {"CERRAR", Comando::Cerrar},       {"CANCELAR", Comando::Cancelar},
  };
  // Upper-casing the key makes the match ignore case, so "Grabar" gives Comando::Grabar.
  const QString b = boton.toUpper();
  for (const auto& [nombre, comando] : kBotones)
    if (b == QLatin1String(nombre)) return comando;
  return Comando::Ninguno;
}

AvisoOperador PreguntaBaja() {
  // The flags add up as MsgBox style bits: Yes and No buttons, the exclamation icon, and the
  // second button, No, as the default.
  return {QStringLiteral("Confirma la baja de este registro?"),
          ui::vbYesNo + ui::vbExclamation + ui::vbDefaultButton2, QStringLiteral("Atención!")};
}

AvisoOperador PreguntaAutomatica(const QStringList& descripcionesSeleccionadas) {
  return {PreguntaDefinicionAutomatica(descripcionesSeleccionadas), ui::vbYesNo + ui::vbQuestion,
          QStringLiteral("Atención")};
}

bool Confirmada(int respuesta) {
  // Any answer other than Yes stops the command.
  return respuesta == ui::vbYes;
}

std::vector<RevisionFiltro> RevisionDeFiltros(int filas) {
  std::vector<RevisionFiltro> r;
  const int ultima = filas - 1;
  // For filas = 3 the checks are (0,0), (0,1), (0,3), (1,0), (1,1), (1,3), (2,0), (2,1), the end
  // marker on row 2, then (2,3). For filas = 1 there is no end marker, since the heading row alone
  // holds no condition; 0 or fewer rows give an empty list.
  for (int f = 0; f <= ultima; ++f) {
    r.push_back({f, kColumnaCampo, false});
    r.push_back({f, kColumnaOperador, false});
    if (f == ultima && f > 0) r.push_back({f, 0, true});
    r.push_back({f, kColumnaLogico, false});
  }
  return r;
}

std::optional<RechazoSQL> RechazoSQLAvanzado(bool avanzado, const QString& texto) {
  if (!avanzado) return std::nullopt;
  const auto a = SQLAvanzado_Valido(texto);
  // SQLAvanzado_Valido returns a value only for a refusal. Its selection is passed on so the
  // window can select the offending word in step kPasoSQL's box.
  if (!a) return std::nullopt;
  return RechazoSQL{{a->mensaje, ui::vbOKOnly + ui::vbInformation, kTituloAvisoUsuario},
                    kPasoSQL,
                    a->inicioSeleccion,
                    a->largoSeleccion};
}

AvisoOperador AvisoDeRechazo(const QString& mensaje) {
  return {mensaje, ui::vbOKOnly + ui::vbExclamation, aviso::kTitulo};
}

AvisoOperador AvisoDeFiltros(const AvisoFinCondicion& a) {
  return {a.mensaje, ui::vbOKOnly + ui::vbCritical, QStringLiteral("Aviso al operador")};
}

TipoEditor EditorDePaso(int paso) {
  // Any step other than 1 or 3 gives the assignments editor.
  return paso == 1   ? TipoEditor::Estructura
         : paso == 3 ? TipoEditor::Equivalencias
                     : TipoEditor::Asignaciones;
}

bool NombraLaCargada(const QString& nombre, const QString& nombreCargado) {
  // An empty loaded name never matches, not even an empty header name.
  return !nombreCargado.isEmpty() &&
         vb::Iguales(NombreInterface(nombre), NombreInterface(nombreCargado));
}

QString GuardadoNombrado(const QString& nombre, const QString& guardado) {
  return NombraLaCargada(nombre, guardado) ? guardado : QString();
}

TrasGrabacion TrasGrabar(const ResultadoGrabacion& r, ModoGrabacion modo) {
  // On failure the window keeps its content and moves the focus to r.cajaFoco; on success it
  // resets unless the mode is a delete.
  if (r.fallo) return {true, r.cajaFoco, false};
  return {false, {}, modo != ModoGrabacion::Borra};
}

AvisoOperador AvisoFalloDeCarga(const QString& mensaje) {
  return {mensaje, ui::vbOKOnly, ui::TituloAplicacion()};
}

QString TextoDeError(long numero, const QString& descripcion) {
  const QString texto = vb::MensajeEstandar(numero);
  // An empty standard message falls back to the description.
  return texto.isEmpty() ? descripcion : texto;
}

std::optional<AvisoOperador> AvisoErrorDeCarga(long numero) {
  // No current record means there was nothing to load, so no message is shown.
  if (numero == vb::err::AdoSinRegistroActual) return std::nullopt;
  // A non-negative number gets a leading space, so error 5 reads "Error detectado:  5 …", with two
  // spaces after the colon; a negative number carries its sign there instead.
  const QString n = numero >= 0 ? u' ' + QString::number(numero) : QString::number(numero);
  return AvisoOperador{QStringLiteral("Error detectado: ") + n + u' ' + vb::MensajeEstandar(numero),
                       ui::vbOKOnly, ui::TituloAplicacion()};
}

}  // namespace asistente
