// The storing of every edited box (Campo_Valida) and the three line editors bound to their boxes
// and in-place lists. What a box, key or list does is decided by ValidacionCampos and
// EditorLineas; here it reaches the widgets: lists laid over boxes, focus, redraws, modes.
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Dimensiones.h"
#include "platform/vb/Texto.h"
#include "wizard/EventosControl.h"
#include "wizard/FrmTA_Interfaces.h"

namespace asistente {

namespace {

// The list starts on item `actual` (-1: none) with the text given, which stays as given even
// when no item names it.
void TextoDeLista(QComboBox* lista, int actual, const QString& texto) {
  lista->setCurrentIndex(actual < lista->count() ? actual : -1);
  lista->setEditText(texto);
  lista->lineEdit()->setSelection(0, static_cast<int>(vb::Trim(texto).size()));
}

}  // namespace

// ---- Campo_Valida ----

// The control is translated here, once: a box of a line editor into its column and line (from
// its index and the editor's page), the header's name box and the filter combos into their own
// calls. Any other control is accepted and stores nothing.
void FrmTA_Interfaces::Campo_Valida(QWidget* Control, int Index, bool MostrarMensaje) {
  bErrorValidacion = false;
  if (!Control) return;
  const QString texto = tarnelo::TextoControl(Control);
  std::optional<TipoEditor> editor;
  for (TipoEditor t :
       {TipoEditor::Estructura, TipoEditor::Equivalencias, TipoEditor::Asignaciones}) {
    const std::vector<QLineEdit*>& cajas = CajasDe(t);
    if (std::find(cajas.begin(), cajas.end(), Control) != cajas.end()) editor = t;
  }
  validacion_.rsInterface = &rsInterface;
  ResultadoValidacion r;
  if (editor)
    r = validacion_.Campo_Valida(Casilla(*editor, Index, PaginacionDe(*editor).iPagina), texto,
                                 MostrarMensaje, bValidando);
  else if (!txtFields.empty() && Control == txtFields[0])
    r = validacion_.NombreInterface(texto, bValidando);
  else if (Control == CmbFltCampos || Control == CmbFltOperadores ||
           Control == CmbFltOperadoresLogicos)
    r = ValidacionCampos::ComboFiltro(texto, bValidando);
  if (MostrarMensaje) AvisoValidacion(r);
  bErrorValidacion = r.bErrorValidacion;
  if (r.nombre) NombreValidado(*r.nombre);
  if (editor) RedibujarEditor(*editor, r);
}

// A refused box is told to the operator before anything else follows from it.
void FrmTA_Interfaces::AvisoValidacion(const ResultadoValidacion& r) {
  if (r.bErrorValidacion && !r.mensaje.isEmpty())
    ui::MsgBox(r.mensaje, ui::vbOKOnly + ui::vbExclamation, aviso::kTitulo);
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
  pagDetalle.iPagina = pagEquiv.iPagina = pagAsign.iPagina = 1;
  Brw_DisplayLineas();
  Equiv_DisplayLineas();
  Asign_DisplayLineas();
  BotonesPagina();
}

void FrmTA_Interfaces::RedibujarEditor(TipoEditor t, const ResultadoValidacion& r) {
  if (r.bErrorValidacion || r.redibujo == Redibujo::Nada) return;
  const Redibujando redibujo(redibujando_);
  const bool pagina = r.redibujo == Redibujo::Pagina;
  const auto linea = static_cast<std::int16_t>(r.linea);
  switch (t) {
    case TipoEditor::Estructura:
      return pagina ? Brw_DisplayLineas() : Brw_DisplayLinea(linea);
    case TipoEditor::Equivalencias:
      return pagina ? Equiv_DisplayLineas() : Equiv_DisplayLinea(linea);
    case TipoEditor::Asignaciones:
      return pagina ? Asign_DisplayLineas() : Asign_DisplayLinea(linea);
  }
}

// ---- The three editors ----

std::vector<QLineEdit*>& FrmTA_Interfaces::CajasDe(TipoEditor t) {
  switch (t) {
    case TipoEditor::Estructura:
      return brwtxt;
    case TipoEditor::Equivalencias:
      return EquivTxt;
    case TipoEditor::Asignaciones:
      break;
  }
  return BrwAsignaCta;
}

Paginacion& FrmTA_Interfaces::PaginacionDe(TipoEditor t) {
  switch (t) {
    case TipoEditor::Estructura:
      return pagDetalle;
    case TipoEditor::Equivalencias:
      return pagEquiv;
    case TipoEditor::Asignaciones:
      break;
  }
  return pagAsign;
}

EditorLineas& FrmTA_Interfaces::EditorDe(TipoEditor t) {
  switch (t) {
    case TipoEditor::Estructura:
      return editorDetalle_;
    case TipoEditor::Equivalencias:
      return editorEquiv_;
    case TipoEditor::Asignaciones:
      break;
  }
  return editorAsign_;
}

QComboBox* FrmTA_Interfaces::ListaDe(ListaEnCaja l) const {
  switch (l) {
    case ListaEnCaja::TipoDato:
      return CmbTipoDato;
    case ListaEnCaja::Formato:
      return CmbFormato;
    case ListaEnCaja::Campos:
      return CmbCampos;
    case ListaEnCaja::Operador:
      return CmbOperador;
    case ListaEnCaja::CamposArchivo:
      return CmbCamposArchivo;
    case ListaEnCaja::CamposTablas:
      return CmbCamposTablas;
    case ListaEnCaja::Operador2:
      return CmbOperador2;
    case ListaEnCaja::Ninguna:
      break;
  }
  return nullptr;
}

std::vector<QComboBox*> FrmTA_Interfaces::ListasDe(TipoEditor t) const {
  switch (t) {
    case TipoEditor::Estructura:
      return {CmbTipoDato, CmbFormato};
    case TipoEditor::Equivalencias:
      return {CmbCampos, CmbOperador};
    case TipoEditor::Asignaciones:
      break;
  }
  return {CmbCamposArchivo, CmbCamposTablas, CmbOperador2};
}

void FrmTA_Interfaces::EntrarCaja(TipoEditor t, int Index) {
  const std::vector<QLineEdit*>& cajas = CajasDe(t);
  QLineEdit* caja = cajas[static_cast<std::size_t>(Index)];
  // The format list is built for the type of the box's own line, two boxes back.
  const QString tipoLinea = t == TipoEditor::Estructura && Index >= 2
                                ? cajas[static_cast<std::size_t>(Index - 2)]->text()
                                : QString();
  const EntradaCaja e = EditorDe(t).Entrar(Index, Casilla(t, Index, PaginacionDe(t).iPagina),
                                           caja->text(), tipoLinea, bValidando);
  QComboBox* lista = ListaDe(e.lista);
  for (QComboBox* otra : ListasDe(t))
    if (otra != lista) otra->hide();
  // The box a list covers leaves the tab order to the list, which takes its place there.
  QLineEdit*& cubierta = cajaCubierta_[static_cast<int>(t)];
  if (cubierta && (cubierta != caja || !lista)) {
    cubierta->setFocusPolicy(Qt::StrongFocus);
    cubierta = nullptr;
  }
  if (lista) {
    if (e.reconstruida) {
      lista->clear();
      lista->addItems(e.items);
    }
    lista->setGeometry(caja->geometry());
    lista->setToolTip(caja->toolTip());
    tarnelo::EstablecerTag(lista, QString::number(Index));
    TextoDeLista(lista, e.actual, e.textoLista);
    if (e.textoCaja) caja->setText(*e.textoCaja);
    caja->setFocusPolicy(Qt::ClickFocus);
    cubierta = caja;
    lista->show();
    lista->raise();
    QWidget::setTabOrder(caja, lista);
    lista->setFocus(Qt::OtherFocusReason);
    if (e.guardado) RedibujarEditor(t, *e.guardado);
  }
  if (t == TipoEditor::Estructura) iTxtFieldsActual = -2;
  Dibujar(estado_.CajaEnfocada(!tarnelo::Tag(caja).trimmed().isEmpty()));
  tarnelo::gControles().RecibirFoco(caja, QStringLiteral(" "));
}

void FrmTA_Interfaces::SalirCaja(TipoEditor t, int Index) {
  Campo_Valida(CajasDe(t)[static_cast<std::size_t>(Index)], Index, false);
}

// A command run from its key leaves the focus where it is: what is being typed in a line box or
// in a filter cell's editor is stored first, as leaving it would store it.
void FrmTA_Interfaces::GuardarEdicionEnCurso() {
  QWidget* foco = QApplication::focusWidget();
  for (TipoEditor t :
       {TipoEditor::Estructura, TipoEditor::Equivalencias, TipoEditor::Asignaciones}) {
    const std::vector<QLineEdit*>& cajas = CajasDe(t);
    const auto caja = std::find(cajas.begin(), cajas.end(), foco);
    if (caja != cajas.end()) {
      SalirCaja(t, static_cast<int>(caja - cajas.begin()));
      return;
    }
  }
  MSFlexGrid1_GotFocus();  // an editor still open over a filter cell commits there
}

void FrmTA_Interfaces::TeclaCaja(TipoEditor t, int Index, int& KeyCode) {
  QLineEdit* caja = CajasDe(t)[static_cast<std::size_t>(Index)];
  const bool navegacion = tarnelo::gControles().EsTeclaNavegacion(KeyCode);
  // A page key turns the page under the box: what was typed in it is stored first, as leaving
  // the box would, or the redraw would put the next page's text in its place.
  if (!navegacion && (KeyCode == ui::vbKeyPageUp || KeyCode == ui::vbKeyPageDown))
    Campo_Valida(caja, Index, false);
  const RespuestaTecla r =
      EditorDe(t).TeclaEnCaja(Index, Casilla(t, Index, PaginacionDe(t).iPagina), caja->text(),
                              KeyCode, navegacion, bValidando);
  if (r.validacion) {
    AvisoValidacion(*r.validacion);
    bErrorValidacion = r.validacion->bErrorValidacion;
    RedibujarEditor(t, *r.validacion);
  }
  if (r.moverFoco) tarnelo::gControles().MoverFoco(KeyCode);
  if (r.lineaInsertada) Brw_DisplayLineas();
  PaginaDe(t, r.pagina);
}

void FrmTA_Interfaces::PaginaDe(TipoEditor t, ComandoPagina c) {
  if (c == ComandoPagina::Ninguno) return;
  const bool siguiente = c == ComandoPagina::Siguiente;
  switch (t) {
    case TipoEditor::Estructura:
      return siguiente ? CmdAvPag_Click() : CmdRetPag_Click();
    case TipoEditor::Equivalencias:
      return siguiente ? CmdAvPagina_Click() : CmdRetPagina_Click();
    case TipoEditor::Asignaciones:
      return siguiente ? CmdAvancePagina_Click() : CmdRetrocesoPagina_Click();
  }
}

// ---- Handlers of the boxes ----

void FrmTA_Interfaces::brwtxt_GotFocus(int Index) {
  EntrarCaja(TipoEditor::Estructura, Index);
}
void FrmTA_Interfaces::brwtxt_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(TipoEditor::Estructura, Index, KeyCode);
}
void FrmTA_Interfaces::brwtxt_KeyPress(int, int&) {}
void FrmTA_Interfaces::brwtxt_LostFocus(int Index) {
  SalirCaja(TipoEditor::Estructura, Index);
}
void FrmTA_Interfaces::brwtxt_MouseDown(int, int Button, int, float, float) {
  if (Button == 2) ConsultarCampo();
}

void FrmTA_Interfaces::EquivTxt_GotFocus(int Index) {
  EntrarCaja(TipoEditor::Equivalencias, Index);
}
void FrmTA_Interfaces::EquivTxt_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(TipoEditor::Equivalencias, Index, KeyCode);
}
void FrmTA_Interfaces::EquivTxt_KeyPress(int, int&) {}
void FrmTA_Interfaces::EquivTxt_LostFocus(int Index) {
  SalirCaja(TipoEditor::Equivalencias, Index);
}
void FrmTA_Interfaces::EquivTxt_MouseDown(int, int Button, int, float, float) {
  iTxtFieldsActual = -2;
  if (Button == 2) ConsultarCampo();
}

void FrmTA_Interfaces::BrwAsignaCta_GotFocus(int Index) {
  EntrarCaja(TipoEditor::Asignaciones, Index);
}
void FrmTA_Interfaces::BrwAsignaCta_KeyDown(int Index, int& KeyCode, int) {
  TeclaCaja(TipoEditor::Asignaciones, Index, KeyCode);
}
void FrmTA_Interfaces::BrwAsignaCta_KeyPress(int, int&) {}
void FrmTA_Interfaces::BrwAsignaCta_LostFocus(int Index) {
  SalirCaja(TipoEditor::Asignaciones, Index);
}

// ---- Handlers of the in-place lists ----

namespace {
std::optional<TipoEditor> EditorDeLista(const FrmTA_Interfaces& v, const QComboBox* l) {
  if (l == v.CmbTipoDato || l == v.CmbFormato) return TipoEditor::Estructura;
  if (l == v.CmbCampos || l == v.CmbOperador) return TipoEditor::Equivalencias;
  if (l == v.CmbCamposArchivo || l == v.CmbCamposTablas || l == v.CmbOperador2)
    return TipoEditor::Asignaciones;
  return std::nullopt;
}

// The box a list serves, by its Tag; -1 when the Tag names none.
int CajaServida(const QComboBox* lista, std::size_t cajas) {
  bool numero = false;
  const int n = tarnelo::Tag(lista).trimmed().toInt(&numero);
  return numero && n >= 0 && static_cast<std::size_t>(n) < cajas ? n : -1;
}
}  // namespace

void FrmTA_Interfaces::Lista_Click(QComboBox* Lista) {
  const std::optional<TipoEditor> t = EditorDeLista(*this, Lista);
  if (!t) return;
  const int n = CajaServida(Lista, CajasDe(*t).size());
  if (n < 0) return;
  const CasillaLinea casilla = Casilla(*t, n, PaginacionDe(*t).iPagina);
  const std::optional<QString> texto =
      EditorDe(*t).ClicEnLista(casilla, Lista->currentText(), bValidando);
  if (!texto) return;
  CajasDe(*t)[static_cast<std::size_t>(n)]->setText(*texto);
  ResultadoValidacion linea;
  linea.redibujo = Redibujo::Linea;
  linea.linea = casilla.linea;
  RedibujarEditor(*t, linea);
}

void FrmTA_Interfaces::Lista_KeyDown(QComboBox* Lista, int& KeyCode, int) {
  const std::optional<TipoEditor> t = EditorDeLista(*this, Lista);
  if (!t) return;
  const RespuestaLista r = EditorDe(*t).TeclaEnLista(KeyCode, Lista->currentText());
  switch (r.accion) {
    case AccionLista::Descartar:
      KeyCode = 0;
      return;
    case AccionLista::DejarALaLista:
      return;
    case AccionLista::EnterEnCaja:
      break;
  }
  const int n = CajaServida(Lista, CajasDe(*t).size());
  if (n < 0) return;
  if (r.textoCaja) CajasDe(*t)[static_cast<std::size_t>(n)]->setText(*r.textoCaja);
  TeclaCaja(*t, n, KeyCode);
}

void FrmTA_Interfaces::Lista_KeyPress(QComboBox*, int& KeyAscii) {
  KeyAscii = EditorLineas::CaracterLista(KeyAscii);
}

void FrmTA_Interfaces::Lista_DblClick(QComboBox* Lista) {
  const std::optional<TipoEditor> t = EditorDeLista(*this, Lista);
  if (!t) return;
  const int n = CajaServida(Lista, CajasDe(*t).size());
  if (n < 0) return;
  int enter = ui::vbKeyReturn;
  TeclaCaja(*t, n, enter);
}

// ---- Binding ----

void FrmTA_Interfaces::ConectarEditores() {
  validacion_.rsInterface = &rsInterface;
  struct Manejadores {
    TipoEditor tipo;
    void (FrmTA_Interfaces::*entrar)(int);
    void (FrmTA_Interfaces::*salir)(int);
    void (FrmTA_Interfaces::*tecla)(int, int&, int);
    void (FrmTA_Interfaces::*caracter)(int, int&);
    void (FrmTA_Interfaces::*raton)(int, int, int, float, float);
  };
  const Manejadores editores[] = {
      {TipoEditor::Estructura, &FrmTA_Interfaces::brwtxt_GotFocus,
       &FrmTA_Interfaces::brwtxt_LostFocus, &FrmTA_Interfaces::brwtxt_KeyDown,
       &FrmTA_Interfaces::brwtxt_KeyPress, &FrmTA_Interfaces::brwtxt_MouseDown},
      {TipoEditor::Equivalencias, &FrmTA_Interfaces::EquivTxt_GotFocus,
       &FrmTA_Interfaces::EquivTxt_LostFocus, &FrmTA_Interfaces::EquivTxt_KeyDown,
       &FrmTA_Interfaces::EquivTxt_KeyPress, &FrmTA_Interfaces::EquivTxt_MouseDown},
      {TipoEditor::Asignaciones, &FrmTA_Interfaces::BrwAsignaCta_GotFocus,
       &FrmTA_Interfaces::BrwAsignaCta_LostFocus, &FrmTA_Interfaces::BrwAsignaCta_KeyDown,
       &FrmTA_Interfaces::BrwAsignaCta_KeyPress, nullptr},
  };
  for (const Manejadores& m : editores) {
    const std::vector<QLineEdit*>& cajas = CajasDe(m.tipo);
    for (std::size_t k = 0; k < cajas.size(); ++k) {
      const int i = static_cast<int>(k);
      QObject* caja = cajas[k];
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
  for (QComboBox* lista : {CmbTipoDato, CmbFormato, CmbCampos, CmbOperador, CmbCamposArchivo,
                           CmbCamposTablas, CmbOperador2}) {
    connect(lista, &QComboBox::activated, this,
            [this, lista](int) { Guardia([&] { Lista_Click(lista); }); });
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

}  // namespace asistente
