// The seven steps and their buttons, and the handlers of the header step.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "lookup/Lib_ClsCons3.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/Operador.h"
#include "platform/vb/Pasos.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/RevisionDefinicion.h"
#include "wizard/SentenciasInterfaces.h"
#include "wizard/VistaCabecera.h"

namespace asistente {

// The index argument is ignored and the tab is read back from SSTab1; EstadoAsistente lists the
// entries for that tab, and each becomes a closure before all of them go to vb::EjecutarSaltando.
void FrmTA_Interfaces::SSTab1_Click(int) {
  const int paso = SSTab1->currentIndex();
  std::vector<vb::Paso> pasos;
  for (EntradaPaso e : EstadoAsistente::EntradaDePaso(paso))
    pasos.push_back(PasoDeEntrada(e, paso));
  vb::EjecutarSaltando(pasos);
}

vb::Paso FrmTA_Interfaces::PasoDeEntrada(EntradaPaso e, int paso) {
  // The focus steps capture the widget pointer when the step is built, so a step built for the
  // structure tab always focuses brwtxt[0].
  const auto foco = [](QWidget* w) { return [w] { w->setFocus(); }; };
  switch (e) {
    case EntradaPaso::Botones:
      return [this, paso] { Dibujar(estado_.PasoMostrado(paso)); };
    case EntradaPaso::FocoCabecera:
      return foco(txtFields[0]);
    case EntradaPaso::FocoEstructura:
      return foco(brwtxt[0]);
    case EntradaPaso::FocoTablas:
      return foco(LstTablas);
    case EntradaPaso::FocoEquivalencias:
      return foco(EquivTxt[0]);
    case EntradaPaso::FocoAsignaciones:
      return foco(BrwAsignaCta[0]);
    case EntradaPaso::FiltroAvanzado:
      return [this] {
        FrmAvanzado1->setVisible(
            EstadoAsistente::FiltroAvanzadoVisible(OptExporta[0]->isChecked()));
      };
  }
  // Any EntradaPaso value the switch does not list yields a step that does nothing.
  return [] {};
}

void FrmTA_Interfaces::CmdSiguiente_Click() {
  const int actual = SSTab1->currentIndex();
  const auto destino = EstadoAsistente::PasoSiguiente(actual, chkAvanzado->isChecked());
  // ValidaTab only runs when PasoSiguiente returns a target: on a tab with no next step, Next
  // neither validates nor moves.
  if (destino && ValidaTab(actual)) SSTab1->setCurrentIndex(*destino);
}

void FrmTA_Interfaces::CmdAnterior_Click() {
  // Going back never validates the tab being left.
  SSTab1->setCurrentIndex(
      EstadoAsistente::PasoAnterior(SSTab1->currentIndex(), chkAvanzado->isChecked()));
}

void FrmTA_Interfaces::CmdTerminar_Click() {
  // Kept in a local because Pradvel1_ClickBoton takes a non-const reference.
  QString boton = QStringLiteral("GRABAR");
  Pradvel1_ClickBoton(boton);
}

bool FrmTA_Interfaces::ValidaTab(int QueTab) {
  // bErrorValidacion starts false and is set by Campo_Valida; the loop stops at the first header
  // box that fails, so later boxes are not checked.
  bValidando = true;
  bErrorValidacion = false;
  std::vector<bool> mostradas;
  for (QWidget* t : txtFields) mostradas.push_back(!t->isHidden());
  // mostradas has one flag per header box, by index, telling RevisionAlSalir which boxes are on
  // screen; the count of selected tables goes with it.
  const RevisionDePaso r = EstadoAsistente::RevisionAlSalir(
      QueTab, mostradas, static_cast<int>(LstTablas->selectedItems().size()));
  for (int i : r.cajas) {
    Campo_Valida(txtFields[static_cast<std::size_t>(i)], i, true);
    if (bErrorValidacion) break;
  }
  // A warning from the review fails the step even when every box checked has passed.
  if (r.aviso) {
    bErrorValidacion = true;
    Avisar(*r.aviso);
  }
  bValidando = false;
  return !bErrorValidacion;
}

void FrmTA_Interfaces::ImgHelp_Click() {
  // The current visibility goes in and AyudaTrasClic returns both the new visibility and the label
  // text, so one click shows the help and the next hides it.
  const VistaAyuda a = AyudaTrasClic(!FrmHelp->isHidden());
  FrmHelp->setVisible(a.visible);
  lblHelp->setText(a.texto);
}

// ---- Header step ----

void FrmTA_Interfaces::OptExporta_Click(int) {
  lblArchivo->setText(EtiquetaArchivo(OptExporta[0]->isChecked()));
  // The catalogue depends on the export direction, so the table list is rebuilt whenever the
  // direction changes.
  Cargar_Tablas();
}

void FrmTA_Interfaces::OptTipoDatos_Click(int) {
  const bool anchoFijo = AnchoFijo();
  const VistaTipoArchivo v = VistaDeTipoArchivo(anchoFijo);
  FrmSeparadores->setVisible(v.separadores);
  OptTipoDatos[0]->setText(v.tituloDelimitado);
  // With no saved lengths (std::nullopt), the length column follows the file type alone, as it
  // does when InicializaDetalle empties the structure.
  ColumnaLongitud(LongitudesOcultas(anchoFijo, std::nullopt));
}

void FrmTA_Interfaces::ColumnaLongitud(bool ocultas) {
  // lblTitulo[7] is hidden or shown together with the length boxes.
  lblTitulo[7]->setVisible(!ocultas);
  for (const TipoYLongitud& c : CajasTipoYLongitud()) {
    QLineEdit* tipo = brwtxt[static_cast<std::size_t>(c.tipo)];
    QLineEdit* longitud = brwtxt[static_cast<std::size_t>(c.longitud)];
    const auto a =
        AjusteDeLongitud(ocultas, !longitud->isHidden(), tipo->width(), longitud->width());
    // A type and length pair that AjusteDeLongitud returns nothing for keeps its width and
    // visibility as they are.
    if (!a) continue;
    tipo->resize(a->anchoTipo, tipo->height());
    longitud->setVisible(a->longitudVisible);
  }
}

void FrmTA_Interfaces::ExcluirOpciones(const std::vector<BotonOpcion*>& grupo, int i) {
  // Every button except index i is unchecked; an index outside the group, such as -1, unchecks all
  // of them.
  for (std::size_t k = 0; k < grupo.size(); ++k)
    if (static_cast<int>(k) != i) grupo[k]->setChecked(false);
}

void FrmTA_Interfaces::OptSeparadores_Click(int) {
  // The steps run directly, one after another, unlike ChkOtroSeparador_Click, which hands its
  // steps to vb::EjecutarSaltando.
  for (const vb::Paso& p : PasosDeSeparador(PasosOpcionSeparador())) p();
}

void FrmTA_Interfaces::ChkOtroSeparador_Click() {
  vb::EjecutarSaltando(PasosDeSeparador(PasosOtroSeparador(ChkOtroSeparador->isChecked())));
}

std::vector<vb::Paso> FrmTA_Interfaces::PasosDeSeparador(
    const std::vector<PasoOtroSeparador>& orden) {
  // The separator box is found once, when the steps are built, so every closure acts on the same
  // widget.
  QWidget* separador = txtFields[static_cast<std::size_t>(
      tarnelo::gControles().IndiceControl(QStringLiteral("SEPARADOR"), txtFields))];
  std::vector<vb::Paso> pasos;
  for (PasoOtroSeparador p : orden) {
    switch (p) {
      case PasoOtroSeparador::HabilitarCaja:
      case PasoOtroSeparador::DeshabilitarCaja: {
        const bool habilitar = p == PasoOtroSeparador::HabilitarCaja;
        pasos.push_back([separador, habilitar] { separador->setEnabled(habilitar); });
        break;
      }
      case PasoOtroSeparador::DesmarcarOpciones:
        // One step per option, so each button is unchecked as its own step.
        for (BotonOpcion* o : OptSeparadores) pasos.push_back([o] { o->setChecked(false); });
        break;
      case PasoOtroSeparador::EnfocarCaja:
        pasos.push_back([separador] { separador->setFocus(); });
        break;
      case PasoOtroSeparador::ElegirOpcion:
        // The checked states are read when this step runs, not when it is built, so the step sees
        // what earlier steps in the same list changed.
        pasos.push_back([this] {
          std::vector<bool> marcadas;
          for (BotonOpcion* o : OptSeparadores) marcadas.push_back(o->isChecked());
          if (const auto o = OpcionSinOtro(marcadas))
            OptSeparadores[static_cast<std::size_t>(*o)]->setChecked(true);
        });
        break;
      case PasoOtroSeparador::VaciarCaja:
        pasos.push_back([separador] { tarnelo::EstablecerTextoControl(separador, {}); });
        break;
      case PasoOtroSeparador::DesmarcarOtro:
        pasos.push_back([this] { ChkOtroSeparador->setChecked(false); });
        break;
    }
  }
  return pasos;
}

void FrmTA_Interfaces::chkAvanzado_Click() {
  // FormatoEnAvanzado decides which formatting controls are enabled in each mode; each entry may
  // stand for several widgets, such as a whole group of option buttons.
  for (const Habilitacion& h : FormatoEnAvanzado(chkAvanzado->isChecked()))
    for (QWidget* w : ControlesDeFormato(h.control)) w->setEnabled(h.habilitado);
}

std::vector<QWidget*> FrmTA_Interfaces::ControlesDeFormato(ControlFormato c) {
  switch (c) {
    case ControlFormato::Marco:
      return {Frame1};
    case ControlFormato::TiposDeArchivo:
      return {OptTipoDatos.begin(), OptTipoDatos.end()};
    case ControlFormato::Separadores:
      return {OptSeparadores.begin(), OptSeparadores.end()};
    case ControlFormato::OtroSeparador:
      return {ChkOtroSeparador};
    case ControlFormato::CajaSeparador:
      return {txtFields[static_cast<std::size_t>(
          tarnelo::gControles().IndiceControl(QStringLiteral("separador"), txtFields))]};
    case ControlFormato::Calificador:
      return {CmbCalificador};
    case ControlFormato::TituloCalificador:
      return {lblTitulo[2]};
  }
  // A ControlFormato value the switch does not list affects no widget.
  return {};
}

void FrmTA_Interfaces::txtFields_GotFocus(int Index) {
  // The index is stored before drawing; CajaEnfocada is told whether the box's Tag holds anything
  // other than spaces.
  iTxtFieldsActual = Index;
  Dibujar(estado_.CajaEnfocada(
      !tarnelo::Tag(txtFields[static_cast<std::size_t>(Index)]).trimmed().isEmpty()));
}

void FrmTA_Interfaces::txtFields_KeyPress(int, int&) {}

void FrmTA_Interfaces::txtFields_KeyDown(int Index, int& KeyCode, int) {
  // TeclaEnCabecera decides from the box's DataField and from whether the key is a navigation key;
  // every result other than ValidarYMover leaves the key alone.
  const TeclaCabecera t =
      TeclaEnCabecera(tarnelo::DataField(txtFields[static_cast<std::size_t>(Index)]),
                      tarnelo::gControles().EsTeclaNavegacion(KeyCode));
  if (t != TeclaCabecera::ValidarYMover) return;
  vb::EjecutarSaltando({
      [&] { Campo_Valida(txtFields[static_cast<std::size_t>(Index)], Index, true); },
      [&] {
        // The focus moves only when validation passed, so a failing box keeps the caret.
        if (!bErrorValidacion) tarnelo::gControles().MoverFoco(KeyCode);
      },
  });
}

void FrmTA_Interfaces::txtFields_MouseDown(int Index, int Button, int, float, float) {
  // The box is remembered even when the mouse button does not ask for a lookup, so a later toolbar
  // lookup acts on this box.
  iTxtFieldsActual = Index;
  if (PideConsulta(Button)) ConsultarCampo();
}

void FrmTA_Interfaces::ConsultarCampo() {
  QString dataField, tag;
  // An index outside the header boxes leaves dataField and tag empty, and OfreceConsulta decides
  // from those empty values.
  if (iTxtFieldsActual >= 0 && iTxtFieldsActual < static_cast<int>(txtFields.size())) {
    dataField = tarnelo::DataField(txtFields[static_cast<std::size_t>(iTxtFieldsActual)]);
    tag = tarnelo::Tag(txtFields[static_cast<std::size_t>(iTxtFieldsActual)]);
  }
  if (!OfreceConsulta(dataField, tag)) return;
  std::optional<EleccionConsulta> eleccion;
  vb::EjecutarSaltando({
      [&] { lookup::gCons3().CampoDevuelto = CampoDevueltoConsulta(); },
      [&] {
        lookup::ColeccionPtr ninguna;
        QString campoBusqueda, where;
        lookup::gCons3().ConsultaSearch(SentenciaNombres(), ninguna, {}, campoBusqueda, where, {},
                                        false, {});
      },
      [&] { eleccion = EleccionDeConsulta(lookup::gCons3().ValorDevuelto.ToString()); },
  });
  // When the lookup returns no choice, the box keeps its text and no key is replayed.
  if (!eleccion) return;
  tarnelo::EstablecerTextoControl(txtFields[static_cast<std::size_t>(iTxtFieldsActual)],
                                  eleccion->texto);
  // Copied into a local because txtFields_KeyDown takes the key code by reference.
  int tecla = eleccion->tecla;
  // The box holds the name cleaned; its Enter loads the definition stored under the name picked.
  elegido_ = eleccion->texto;
  vb::EjecutarSaltando({[&] { txtFields_KeyDown(iTxtFieldsActual, tecla, 0); }});
  // Cleared straight after the replayed key, so a later Enter typed by hand does not load the name
  // picked here.
  elegido_.clear();
}

}  // namespace asistente
