// The storing of every edited box (Campo_Valida) and the three line editors bound to their boxes
// and in-place lists. What a box, key or list does is decided by ValidacionCampos and
// EditorLineas; each editor's widgets are its EditorPaginado's (lists laid over boxes, redraws,
// pages); here the focus, the modes and the handlers' binding.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/ui/EleccionLista.h"
#include "wizard/EventosControl.h"
#include "wizard/FrmTA_Interfaces.h"
#include "wizard/VistaCabecera.h"

namespace asistente {

// ---- Campo_Valida ----

// The control is translated here, once: a box of a line editor into its column and line (from
// its index and the editor's page), the header's name box and the filter combos into their own
// calls. Any other control is accepted and stores nothing.
void FrmTA_Interfaces::Campo_Valida(QWidget* Control, int Index, bool MostrarMensaje) {
  bErrorValidacion = false;
  if (!Control) return;
  const QString texto = tarnelo::TextoControl(Control);
  EditorPaginado* editor = nullptr;
  for (EditorPaginado& e : editores_)
    if (e.IndiceDe(Control) >= 0) editor = &e;
  ResultadoValidacion r;
  if (editor)
    r = validacion_.Campo_Valida(editor->CasillaDe(Index), texto, MostrarMensaje, bValidando);
  else if (!txtFields.empty() && Control == txtFields[0])
    r = validacion_.NombreInterface(NombreDeCaja(), bValidando, rsInterface);
  else if (Control == CmbFltCampos || Control == CmbFltOperadores ||
           Control == CmbFltOperadoresLogicos)
    r = ValidacionCampos::ComboFiltro(texto, bValidando);
  if (MostrarMensaje) AvisoValidacion(r);
  bErrorValidacion = r.bErrorValidacion;
  if (r.nombre) NombreValidado(*r.nombre);
  if (editor) editor->Redibujar(r);
}

// A refused box is told to the operator before anything else follows from it.
void FrmTA_Interfaces::AvisoValidacion(const ResultadoValidacion& r) {
  if (r.bErrorValidacion && !r.mensaje.isEmpty()) Avisar(AvisoDeRechazo(r.mensaje));
}

// A name looked up: the modes, and outside a validation the detail emptied and a stored
// definition loaded.
void FrmTA_Interfaces::NombreValidado(const ResultadoNombre& r) {
  estado_.NombreBuscado(r);
  if (!bValidando) {
    InicializaDetalle();
    if (r.existe) {
      ModificarInterface();
      DetalleOn(true);
    } else {
      VaciarLineas();
    }
  }
  Dibujar(estado_.NombreAceptado(r));
}

void FrmTA_Interfaces::VaciarLineas() {
  const Redibujando vaciado(redibujando_);
  Redim(aDetalle, 0);
  Redim(aEquivalencias, 0);
  Redim(aAsignaciones, 0);
  InicializaGrid();
  for (EditorPaginado& e : editores_) e.pag.iPagina = 1;
  for (EditorPaginado& e : editores_) e.DibujarPagina();
  BotonesPagina();
}

// ---- The three editors ----

std::array<EditorPaginado, 3> FrmTA_Interfaces::Editores() {
  using L = EditorPaginado::Lista;
  return {{
      {TipoEditor::Estructura,
       validacion_,
       aDetalle,
       {brwtxt,
        {L{ListaEnCaja::TipoDato, &CmbTipoDato}, L{ListaEnCaja::Formato, &CmbFormato}},
        CmdAvPag,
        CmdRetPag,
        lblPagina},
       [this](int r) { return VistaDeLinea(aDetalle, r); },
       redibujando_,
       {},
       2},
      {TipoEditor::Equivalencias,
       validacion_,
       aDetalle,
       {EquivTxt,
        {L{ListaEnCaja::Campos, &CmbCampos}, L{ListaEnCaja::Operador, &CmbOperador}},
        CmdAvPagina,
        CmdRetPagina,
        lblPagina2},
       [this](int r) { return VistaDeLinea(aEquivalencias, r); },
       redibujando_},
      {TipoEditor::Asignaciones,
       validacion_,
       aDetalle,
       {BrwAsignaCta,
        {L{ListaEnCaja::CamposArchivo, &CmbCamposArchivo},
         L{ListaEnCaja::CamposTablas, &CmbCamposTablas}, L{ListaEnCaja::Operador2, &CmbOperador2}},
        CmdAvancePagina,
        CmdRetrocesoPagina,
        lblPagina3},
       [this](int r) { return VistaDeLinea(aAsignaciones, r); },
       redibujando_,
       [this] { return CamposBaseElegidos(); }},
  }};
}

EditorPaginado* FrmTA_Interfaces::EditorDeLista(const QComboBox* lista) {
  for (EditorPaginado& e : editores_)
    if (e.EsSuya(lista)) return &e;
  return nullptr;
}

void FrmTA_Interfaces::EntrarCaja(EditorPaginado& e, int Index) {
  e.Entrar(Index, bValidando);
  QLineEdit* caja = e.Caja(Index);
  Dibujar(estado_.CajaEnfocada(!tarnelo::Tag(caja).trimmed().isEmpty()));
  tarnelo::gControles().RecibirFoco(caja, QStringLiteral(" "));
}

void FrmTA_Interfaces::SalirCaja(EditorPaginado& e, int Index) {
  Campo_Valida(e.Caja(Index), Index, false);
}

// A command run from its key leaves the focus where it is: what is being typed in a line box or
// in a filter cell's editor is stored first, as leaving it would store it.
void FrmTA_Interfaces::GuardarEdicionEnCurso() {
  const QWidget* foco = QApplication::focusWidget();
  for (EditorPaginado& e : editores_) {
    if (const int i = e.IndiceDe(foco); i >= 0) return SalirCaja(e, i);
  }
  MSFlexGrid1_GotFocus();  // an editor still open over a filter cell commits there
}

void FrmTA_Interfaces::TeclaCaja(EditorPaginado& e, int Index, int& KeyCode) {
  QLineEdit* caja = e.Caja(Index);
  const bool navegacion = tarnelo::gControles().EsTeclaNavegacion(KeyCode);
  // A page key turns the page under the box: what was typed in it is stored first, as leaving
  // the box would, or the redraw would put the next page's text in its place.
  if (!navegacion && (KeyCode == ui::vbKeyPageUp || KeyCode == ui::vbKeyPageDown))
    Campo_Valida(caja, Index, false);
  const RespuestaTecla r = e.lineas.TeclaEnCaja(Index, e.CasillaDe(Index), caja->text(), KeyCode,
                                                navegacion, bValidando);
  if (r.validacion) {
    AvisoValidacion(*r.validacion);
    bErrorValidacion = r.validacion->bErrorValidacion;
    e.Redibujar(*r.validacion);
  }
  if (r.moverFoco) tarnelo::gControles().MoverFoco(KeyCode);
  if (r.lineaInsertada) e.DibujarPagina();
  e.Pagina(r.pagina);
}

// ---- Handlers of the boxes ----

void FrmTA_Interfaces::brwtxt_GotFocus(int Index) {
  EntrarCaja(Editor(TipoEditor::Estructura), Index);
  iTxtFieldsActual = kSinCajaRecordada;
}
void FrmTA_Interfaces::brwtxt_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(Editor(TipoEditor::Estructura), Index, KeyCode);
}
void FrmTA_Interfaces::brwtxt_KeyPress(int, int&) {}
void FrmTA_Interfaces::brwtxt_LostFocus(int Index) {
  SalirCaja(Editor(TipoEditor::Estructura), Index);
}
void FrmTA_Interfaces::brwtxt_MouseDown(int, int Button, int, float, float) {
  if (PideConsulta(Button)) ConsultarCampo();
}
void FrmTA_Interfaces::brwtxt_Change(int Index) {
  Editor(TipoEditor::Estructura).Editada(Index);
}

void FrmTA_Interfaces::EquivTxt_GotFocus(int Index) {
  EntrarCaja(Editor(TipoEditor::Equivalencias), Index);
}
void FrmTA_Interfaces::EquivTxt_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(Editor(TipoEditor::Equivalencias), Index, KeyCode);
}
void FrmTA_Interfaces::EquivTxt_KeyPress(int, int&) {}
void FrmTA_Interfaces::EquivTxt_LostFocus(int Index) {
  SalirCaja(Editor(TipoEditor::Equivalencias), Index);
}
void FrmTA_Interfaces::EquivTxt_MouseDown(int, int Button, int, float, float) {
  iTxtFieldsActual = kSinCajaRecordada;
  if (PideConsulta(Button)) ConsultarCampo();
}

void FrmTA_Interfaces::BrwAsignaCta_GotFocus(int Index) {
  EntrarCaja(Editor(TipoEditor::Asignaciones), Index);
}
void FrmTA_Interfaces::BrwAsignaCta_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(Editor(TipoEditor::Asignaciones), Index, KeyCode);
}
void FrmTA_Interfaces::BrwAsignaCta_KeyPress(int, int&) {}
void FrmTA_Interfaces::BrwAsignaCta_LostFocus(int Index) {
  SalirCaja(Editor(TipoEditor::Asignaciones), Index);
}

// ---- Handlers of the in-place lists ----

void FrmTA_Interfaces::Lista_Click(QComboBox* Lista) {
  if (EditorPaginado* e = EditorDeLista(Lista)) e->Elegir(Lista, bValidando);
}

void FrmTA_Interfaces::Lista_KeyDown(QComboBox* Lista, int& KeyCode, int) {
  EditorPaginado* e = EditorDeLista(Lista);
  if (!e) return;
  RespuestaDeLista(*e, Lista, e->lineas.TeclaEnLista(KeyCode, Lista->currentText()), KeyCode);
}

void FrmTA_Interfaces::Lista_KeyPress(QComboBox*, int& KeyAscii) {
  KeyAscii = EditorLineas::CaracterLista(KeyAscii);
}

void FrmTA_Interfaces::Lista_DblClick(QComboBox* Lista) {
  EditorPaginado* e = EditorDeLista(Lista);
  if (!e) return;
  int enter = ui::vbKeyReturn;
  RespuestaDeLista(*e, Lista, EditorLineas::DobleClicEnLista(), enter);
}

void FrmTA_Interfaces::RespuestaDeLista(EditorPaginado& e, QComboBox* Lista,
                                        const RespuestaLista& r, int& KeyCode) {
  switch (r.accion) {
    case AccionLista::Descartar:
      KeyCode = 0;
      return;
    case AccionLista::DejarALaLista:
      return;
    case AccionLista::TeclaDeLaCaja:
      break;
  }
  const int n = e.CajaServida(Lista);
  if (n < 0) return;
  if (r.textoCaja) e.Caja(n)->setText(*r.textoCaja);
  TeclaCaja(e, n, KeyCode);
}

// ---- Binding ----

void FrmTA_Interfaces::ConectarEditores() {
  struct Manejadores {
    void (FrmTA_Interfaces::*entrar)(int);
    void (FrmTA_Interfaces::*salir)(int);
    void (FrmTA_Interfaces::*tecla)(int, int&, int);
    void (FrmTA_Interfaces::*caracter)(int, int&);
    void (FrmTA_Interfaces::*raton)(int, int, int, float, float);
    void (FrmTA_Interfaces::*cambio)(int);
  };
  // In the order of the editors.
  const Manejadores manejadores[] = {
      {&FrmTA_Interfaces::brwtxt_GotFocus, &FrmTA_Interfaces::brwtxt_LostFocus,
       &FrmTA_Interfaces::brwtxt_KeyDown, &FrmTA_Interfaces::brwtxt_KeyPress,
       &FrmTA_Interfaces::brwtxt_MouseDown, &FrmTA_Interfaces::brwtxt_Change},
      {&FrmTA_Interfaces::EquivTxt_GotFocus, &FrmTA_Interfaces::EquivTxt_LostFocus,
       &FrmTA_Interfaces::EquivTxt_KeyDown, &FrmTA_Interfaces::EquivTxt_KeyPress,
       &FrmTA_Interfaces::EquivTxt_MouseDown, nullptr},
      {&FrmTA_Interfaces::BrwAsignaCta_GotFocus, &FrmTA_Interfaces::BrwAsignaCta_LostFocus,
       &FrmTA_Interfaces::BrwAsignaCta_KeyDown, &FrmTA_Interfaces::BrwAsignaCta_KeyPress, nullptr,
       nullptr},
  };
  for (TipoEditor t : kEditores) {
    const Manejadores& m = manejadores[indice(t)];
    const std::vector<QLineEdit*>& cajas = Editor(t).Cajas();
    for (std::size_t k = 0; k < cajas.size(); ++k) {
      const int i = static_cast<int>(k);
      QObject* caja = cajas[k];
      // The operator's edits alone, typed or pasted alike: a redraw's text is no edit.
      if (m.cambio)
        connect(cajas[k], &QLineEdit::textEdited, this,
                [this, i, m] { Guardia([&] { (this->*m.cambio)(i); }); });
      cajas[k]->installEventFilter(new EventosControl(this, [this, i, m, caja](QEvent* e) {
        switch (e->type()) {
          case QEvent::FocusIn:
            if (redibujando_ > 0 || !FocoInterno(e)) return false;
            // The box takes the focus before its handler may hand it on to a list, or it would
            // take it (and show its caret) after losing it.
            caja->event(e);
            Guardia([&] { (this->*m.entrar)(i); });
            return true;
          case QEvent::FocusOut:
            if (!FocoInterno(e)) return false;
            if (redibujando_ == 0) Guardia([&] { (this->*m.salir)(i); });
            // Left for another control, the box is no longer the one its step gives the focus
            // back to when shown again: that would enter (and leave, storing it) a box whose
            // text may be the previous definition's before the step is drawn.
            static_cast<QWidget*>(caja)->clearFocus();
            return false;
          case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            int codigo = ui::CodigoTecla(*k);
            Guardia([&] { (this->*m.tecla)(i, codigo, ui::MascaraShift(k->modifiers())); });
            int caracter = ui::CaracterTecla(*k);
            if (caracter == 0) return false;
            Guardia([&] { (this->*m.caracter)(i, caracter); });
            return caracter == 0;
          }
          case QEvent::MouseButtonPress: {
            if (!m.raton) return false;
            auto* r = static_cast<QMouseEvent*>(e);
            const int boton = r->button() == Qt::RightButton    ? 2
                              : r->button() == Qt::MiddleButton ? 4
                                                                : 1;
            Guardia([&] {
              (this->*m.raton)(i, boton, ui::MascaraShift(r->modifiers()),
                               static_cast<float>(r->position().x()),
                               static_cast<float>(r->position().y()));
            });
            return false;
          }
          default:
            return false;
        }
      }));
    }
  }
  for (const EditorPaginado& editor : editores_) {
    for (QComboBox* lista : editor.Listas()) {
      ui::AlElegir(lista, this, [this, lista] { Guardia([&] { Lista_Click(lista); }); });
      const auto eventos = [this, lista](QEvent* e) {
        if (e->type() == QEvent::MouseButtonDblClick) {
          Guardia([&] { Lista_DblClick(lista); });
          return true;
        }
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Tab leaves the list as it leaves any control.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
        int codigo = ui::CodigoTecla(*k);
        Guardia([&] { Lista_KeyDown(lista, codigo, ui::MascaraShift(k->modifiers())); });
        if (codigo == 0 || codigo == ui::vbKeyReturn) return true;
        int caracter = ui::CaracterTecla(*k);
        if (caracter == 0) return false;
        Guardia([&] { Lista_KeyPress(lista, caracter); });
        return caracter == 0;
      };
      lista->installEventFilter(new EventosControl(this, eventos));
      lista->lineEdit()->installEventFilter(new EventosControl(this, [eventos](QEvent* e) {
        return e->type() == QEvent::MouseButtonDblClick && eventos(e);
      }));
    }
  }
}

}  // namespace asistente
