/*
 * Drives one paged grid of line boxes: draws the current page's lines through the view function,
 * turns pages and sets the two page buttons, and lays the in-place combo boxes over an entered
 * box. What a box or list should do comes from `lineas` (EditorLineas), and this code applies that
 * to the widgets. Every redraw runs inside a Redibujando guard over the window's shared counter.
 * `cubierta_` remembers the box the shown list covers, so that its focus policy can be restored
 * when the list moves to another box or none is shown.
 */
#include "wizard/EditorPaginado.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace asistente {

namespace {

// The list starts on item `actual` (-1: none) with the text given, which stays as given even
// when no item names it.
void TextoDeLista(QComboBox* lista, int actual, const QString& texto) {
  // An index past the last item leaves no item current, and -1 stays -1; with 3 items, `actual` 5
  // gives -1.
  lista->setCurrentIndex(actual < lista->count() ? actual : -1);
  // The edit text is set after the index, so the given text replaces the text of the item just
  // made current.
  lista->setEditText(texto);
  // Only the trimmed length is selected from the start: "Texto  " selects 5 characters.
  lista->lineEdit()->setSelection(0, static_cast<int>(vb::Trim(texto).size()));
}

// Returns the button's real state rather than `permitido`, since a Qt widget also reads as
// disabled while one of its parents is disabled.
bool Prueba(QPushButton* boton, bool permitido) {
  boton->setEnabled(permitido);
  return boton->isEnabled();
}

}  // namespace

EditorPaginado::EditorPaginado(TipoEditor tipo, ValidacionCampos& validacion,
                               const ArregloLineas<TDetalleCampo>& aDetalle, Controles controles,
                               VistaDe vista, int& redibujando,
                               std::function<QStringList()> camposBase, int cajasHastaTipo)
    : pag(Forma(tipo)),
      lineas(tipo, validacion, aDetalle, std::move(camposBase)),
      c_(std::move(controles)),
      vista_(std::move(vista)),
      redibujando_(redibujando),
      cajasHastaTipo_(cajasHastaTipo) {}

// Compares pointers only, so an object that is not one of this editor's boxes gives -1.
int EditorPaginado::IndiceDe(const QObject* objeto) const {
  const auto caja = std::find(c_.cajas.begin(), c_.cajas.end(), objeto);
  return caja == c_.cajas.end() ? -1 : static_cast<int>(caja - c_.cajas.begin());
}

// ---- Drawing ----

void EditorPaginado::DibujarPagina() {
  // The guard covers the whole page, so boxes cleared or disabled here are not taken as the
  // operator's doing.
  const Redibujando redibujo(redibujando_);
  // Every box is cleared first, so a box the loop below does not fill stays empty.
  for (QLineEdit* b : c_.cajas) b->clear();
  c_.etiqueta->setText(pag.Etiqueta());
  for (int r = pag.PrimerRegistro(); r <= pag.UltimoRegistro(); ++r)
    DibujarLinea(static_cast<std::int16_t>(r));
}

void EditorPaginado::DibujarLinea(std::int16_t registro) {
  const VistaLinea v = vista_(registro);
  // A line's boxes are consecutive from its first one: item c of the view goes to box primera + c.
  const auto primera = static_cast<std::size_t>(pag.PrimeraCasilla(registro));
  for (std::size_t c = 0; c < v.size(); ++c) c_.cajas[primera + c]->setText(v[c].texto);
  Habilitar(primera, v);
}

void EditorPaginado::Habilitar(std::size_t primera, const VistaLinea& v) {
  // Only entries that carry a value change the enabling; the other boxes keep their current state.
  for (std::size_t c = 0; c < v.size(); ++c)
    if (v[c].habilitada) c_.cajas[primera + c]->setEnabled(*v[c].habilitada);
}

void EditorPaginado::Editada(int indice) {
  const CasillaLinea casilla = CasillaDe(indice);
  // Edicion answers nothing for any box but a structure name, and then nothing changes here.
  const std::optional<VistaLinea> v = lineas.Edicion(casilla, Caja(indice)->text());
  if (!v) return;
  // Only the enabling: the other boxes keep what they show until the line is stored.
  Habilitar(static_cast<std::size_t>(pag.PrimeraCasilla(casilla.linea)), *v);
}

void EditorPaginado::Redibujar(const ResultadoValidacion& r) {
  // A refusal or Nada leaves the boxes as they are, and no guard is taken.
  if (r.bErrorValidacion || r.redibujo == Redibujo::Nada) return;
  const Redibujando redibujo(redibujando_);
  if (r.redibujo == Redibujo::Pagina)
    DibujarPagina();
  else
    DibujarLinea(static_cast<std::int16_t>(r.linea));
}

void EditorPaginado::Limpiar() {
  for (QLineEdit* b : c_.cajas) b->clear();
}

// ---- Paging ----

bool EditorPaginado::UltimaPag() {
  return Prueba(c_.siguiente, pag.PuedeAvanzar());
}

bool EditorPaginado::PrimeraPag() {
  return Prueba(c_.anterior, pag.PuedeRetroceder());
}

void EditorPaginado::Siguiente() {
  // UltimaPag refreshes the button as it tests it; when the page cannot advance, nothing else
  // runs.
  if (!UltimaPag()) return;
  // The page index moves first, so that the drawing, the label and both buttons below all read the
  // new page.
  vb::EjecutarSaltando({
      [&] { ++pag.iPagina; },
      [&] { DibujarPagina(); },
      [&] { c_.cajas[0]->setFocus(); },
      [&] { c_.etiqueta->setText(pag.Etiqueta()); },
      [&] { c_.anterior->setEnabled(pag.PuedeRetroceder()); },
      [&] { c_.siguiente->setEnabled(pag.PuedeAvanzar()); },
  });
}

void EditorPaginado::Anterior() {
  if (!PrimeraPag()) return;
  vb::EjecutarSaltando({
      [&] { --pag.iPagina; },
      [&] { DibujarPagina(); },
      [&] { Caja(pag.CasillaTrasRetroceso())->setFocus(); },
      [&] { c_.etiqueta->setText(pag.Etiqueta()); },
      [&] { c_.siguiente->setEnabled(pag.PuedeAvanzar()); },
      [&] { c_.anterior->setEnabled(pag.PuedeRetroceder()); },
  });
}

// Ninguno matches neither test and does nothing.
void EditorPaginado::Pagina(ComandoPagina c) {
  if (c == ComandoPagina::Siguiente) Siguiente();
  if (c == ComandoPagina::Anterior) Anterior();
}

void EditorPaginado::MostrarLinea(int linea, int columna) {
  // The page is taken straight from the line. The buttons are refreshed only after drawing, and
  // the focus goes to the line's first box plus `columna`: column 2 is the line's third box.
  pag.iPagina = static_cast<std::int16_t>(pag.forma.Pagina(linea));
  DibujarPagina();
  PrimeraPag();
  UltimaPag();
  Caja(pag.PrimeraCasilla(linea) + columna)->setFocus();
}

// ---- Lists ----

QComboBox* EditorPaginado::ListaDe(ListaEnCaja l) const {
  // Reads the window's member through its pointer at each call, so a control created after the
  // editor is found; nullptr for Ninguna or a list that is not this editor's.
  for (const Lista& lista : c_.listas)
    if (lista.lista == l) return *lista.control;
  return nullptr;
}

std::vector<QComboBox*> EditorPaginado::Listas() const {
  std::vector<QComboBox*> listas;
  for (const Lista& lista : c_.listas) listas.push_back(*lista.control);
  return listas;
}

bool EditorPaginado::EsSuya(const QComboBox* lista) const {
  return std::any_of(c_.listas.begin(), c_.listas.end(),
                     [lista](const Lista& l) { return *l.control == lista; });
}

ListaEnCaja EditorPaginado::CualLista(const QComboBox* lista) const {
  for (const Lista& l : c_.listas)
    if (*l.control == lista) return l.lista;
  return ListaEnCaja::Ninguna;
}

int EditorPaginado::CajaServida(const QComboBox* lista) const {
  const ListaEnCaja l = CualLista(lista);
  // The index recorded when the list was last laid; -1 when it never was or the list is not this
  // editor's.
  return l == ListaEnCaja::Ninguna ? -1 : lineas.TagDe(l);
}

void EditorPaginado::Entrar(int indice, bool bValidando) {
  QLineEdit* caja = Caja(indice);
  // A format list is built for the type of the box's own line.
  const QString tipoLinea = cajasHastaTipo_ > 0 && indice >= cajasHastaTipo_
                                ? Caja(indice - cajasHastaTipo_)->text()
                                : QString();
  const EntradaCaja e =
      lineas.Entrar(indice, CasillaDe(indice), caja->text(), tipoLinea, bValidando);
  QComboBox* lista = ListaDe(e.lista);
  // Every list but the one this box needs is hidden; when the box needs none, all of them are.
  for (QComboBox* otra : Listas())
    if (otra != lista) otra->hide();
  // The box a list covers leaves the tab order to the list, which takes its place there.
  if (cubierta_ && (cubierta_ != caja || !lista)) {
    cubierta_->setFocusPolicy(Qt::StrongFocus);
    cubierta_ = nullptr;
  }
  if (!lista) return;
  // Items are replaced only when EditorLineas rebuilt them; the operator lists keep the items they
  // already hold.
  if (e.reconstruida) {
    lista->clear();
    lista->addItems(e.items);
  }
  lista->setGeometry(caja->geometry());
  lista->setToolTip(caja->toolTip());
  // The Tag records which box the list serves, so that keys in the list can be run for that box.
  tarnelo::EstablecerTag(lista, QString::number(indice));
  TextoDeLista(lista, e.actual, e.textoLista);
  if (e.textoCaja) caja->setText(*e.textoCaja);
  // ClickFocus takes the box out of the Tab chain while covered, and setTabOrder puts the list
  // right after it.
  caja->setFocusPolicy(Qt::ClickFocus);
  cubierta_ = caja;
  lista->show();
  lista->raise();
  QWidget::setTabOrder(caja, lista);
  lista->setFocus(Qt::OtherFocusReason);
  // A list that changed the box's text has stored it already; here only what that storing asks for
  // is redrawn.
  if (e.guardado) Redibujar(*e.guardado);
}

void EditorPaginado::Elegir(const QComboBox* lista, bool bValidando) {
  const int n = CajaServida(lista);
  // A list never laid over a box writes nothing.
  if (n < 0) return;
  const std::optional<QString> texto = lineas.ClicEnLista(
      CualLista(lista), CasillaDe(n), lista->currentText(), Caja(n)->text(), bValidando);
  // Nothing comes back when the box now shows another line or already names the picked text.
  if (!texto) return;
  Caja(n)->setText(*texto);
  // The line redrawn is the record that box `n` shows on the current page.
  const Redibujando redibujo(redibujando_);
  DibujarLinea(pag.Registro(static_cast<std::int16_t>(n)));
}

}  // namespace asistente
