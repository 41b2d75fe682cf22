/*
 * Builds the "Consulta..." dialog's widgets and relays their signals, together with key, focus and
 * show events, to the ListaConsulta member. The dialog then applies the answers through Dibujar.
 * Sizes are kept in twips and converted to pixels by Px. Form_Resize lays everything out from the
 * client size and the list's last measures. The grid and its search boxes sit on picFields_,
 * inside the clipping marco_, and HScroll1 pans picFields_ horizontally. sincronizando_ is raised
 * while the window itself changes box texts or header sections, so those changes are not sent back
 * to the list as the operator's edits.
 */
#include "lookup/Lib_FrmCons3.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <cmath>

#include "platform/ui/Dimensiones.h"

namespace lookup {
namespace {

// Designed sizes, in twips.
constexpr int kAltoBoton = 375;
constexpr int kAnchoBoton = 1695;
constexpr int kAnchoNuevo = 1095;
constexpr int kAnchoTodos = 1455;
constexpr int kAltoCaja = 315;
constexpr int kArribaPicFields = 480;
constexpr int kArribaLista = 360;  // below the search boxes
constexpr int kAltoHScroll = 255;
// The design size becomes the window's size when the constructor runs.
constexpr int kAnchoDisenio = 7200;
constexpr int kAltoDisenio = 6000;

// These are the box backgrounds for focus (kCian) and otherwise (kBlanco), converted by
// ui::ColorWindows in Colorear.
constexpr long kCian = 0 + 256 * 255 + 65536 * 255;
constexpr long kBlanco = 255 + 256 * 255 + 65536 * 255;

// Px divides by ui::kTwipsPorPixel and rounds halves away from zero, so 22.5 pixels become 23.
int Px(double twips) {
  return static_cast<int>(std::lround(twips / ui::kTwipsPorPixel));
}

// The palette also goes to the line edit when the box has one, so the editable text area takes the
// same base colour.
void Colorear(QComboBox* caja, long color) {
  QPalette p = caja->palette();
  p.setColor(QPalette::Base, ui::ColorWindows(color));
  caja->setPalette(p);
  if (caja->lineEdit()) caja->lineEdit()->setPalette(p);
}

}  // namespace

Lib_FrmCons3::Lib_FrmCons3(QWidget* padre) : QDialog(padre) {
  setObjectName(QStringLiteral("Lib_FrmCons3"));
  setWindowTitle(QStringLiteral("Consulta..."));
  resize(Px(kAnchoDisenio), Px(kAltoDisenio));

  Label1_ = new QLabel(QStringLiteral("CONSULTA"), this);
  CmdTodos_ = new QPushButton(QStringLiteral("&Marcar"), this);
  CmdNuevo_ = new QPushButton(QStringLiteral("N&uevo"), this);

  marco_ = new QWidget(this);
  picFields_ = new QWidget(marco_);
  ListView1_ = new QTableView(picFields_);
  // The view works on the list's own model and selection model. The list owns both, which is why
  // the destructor deletes the view first.
  ListView1_->setModel(&lista_.Modelo());
  ListView1_->setSelectionModel(&lista_.Seleccion());
  ListView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1_->setWordWrap(false);
  ListView1_->setShowGrid(false);
  ListView1_->setTabKeyNavigation(false);
  ListView1_->verticalHeader()->hide();
  // Every row is as high as the font: the view never measures 100,000 rows.
  ListView1_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  ListView1_->horizontalHeader()->setSectionsClickable(true);
  ListView1_->horizontalHeader()->setHighlightSections(false);
  ListView1_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  ListView1_->horizontalHeader()->setStretchLastSection(false);
  QFont fuente = ListView1_->font();
  fuente.setBold(true);
  fuente.setPointSize(10);
  ListView1_->setFont(fuente);
  // Every row is fixed at the bold 10-point font's height plus 4 pixels.
  ListView1_->verticalHeader()->setDefaultSectionSize(QFontMetrics(fuente).height() + 4);

  // Box 0 exists from the start; MostrarColumnas adds further boxes as the list reports columns.
  CrearCaja(0);

  HScroll1_ = new QScrollBar(Qt::Horizontal, this);
  HScroll1_->setMinimum(0);
  // The scroll values are in twips; the panning handler converts them with Px.
  HScroll1_->setSingleStep(150);  // twips
  HScroll1_->setPageStep(1500);
  Frame1_ = new QWidget(this);
  CmdAceptar_ = new QPushButton(QStringLiteral("&Aceptar"), Frame1_);
  CmdCancelar_ = new QPushButton(QStringLiteral("&Cancelar"), Frame1_);
  CmdNueva_ = new QPushButton(QStringLiteral("&Nueva Busqueda"), Frame1_);
  // Enter belongs to the list (accept) and Escape to "&Cancelar": no button takes Enter for
  // itself.
  for (QPushButton* b : {CmdTodos_, CmdNuevo_, CmdAceptar_, CmdCancelar_, CmdNueva_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
    // Every button's keys also pass through eventFilter, so the window's keys are seen before the
    // button handles them.
    b->installEventFilter(this);
  }
  ListView1_->installEventFilter(this);

  // The list measures n letters as n capital X characters in the dialog's font, and gets the
  // result back in twips.
  lista_.MedirLetras = [this](int letras) {
    return QFontMetricsF(font()).horizontalAdvance(QString(letras, u'X')) * ui::kTwipsPorPixel;
  };

  // The answers of these button handlers are drawn through Dibujar; "&Marcar" and "N&uevo" answer
  // nothing to draw.
  connect(CmdAceptar_, &QPushButton::clicked, this, [this] { Dibujar(lista_.CmdAceptar_Click()); });
  connect(CmdCancelar_, &QPushButton::clicked, this,
          [this] { Dibujar(lista_.CmdCancelar_Click()); });
  connect(CmdNueva_, &QPushButton::clicked, this, [this] { Dibujar(lista_.CmdNueva_Click()); });
  connect(CmdTodos_, &QPushButton::clicked, this, [this] { lista_.CmdTodos_Click(); });
  connect(CmdNuevo_, &QPushButton::clicked, this, [this] { lista_.CmdNuevo_Click(); });
  connect(ListView1_, &QTableView::doubleClicked, this,
          [this] { Dibujar(lista_.ListView1_DblClick()); });
  // Header sections count from 0 and the list's columns from 1, so section 0 is column 1.
  connect(ListView1_->horizontalHeader(), &QHeaderView::sectionClicked, this,
          [this](int seccion) { lista_.ListView1_ColumnClick(seccion + 1); });
  connect(ListView1_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int seccion, int, int nuevo) {
            // Section changes made by MostrarColumnas are ignored here, so they are not stored
            // back as widths chosen by the operator.
            if (sincronizando_) return;
            lista_.Modelo().EstablecerAnchoColumna(seccion, nuevo * ui::kTwipsPorPixel);
          });
  connect(HScroll1_, &QScrollBar::valueChanged, this,
          [this](int valor) { picFields_->move(-Px(valor), 0); });

  // Any new column or header change lays out the boxes and section widths again.
  connect(&lista_.Modelo(), &QAbstractItemModel::columnsInserted, this,
          &Lib_FrmCons3::MostrarColumnas);
  connect(&lista_.Modelo(), &QAbstractItemModel::headerDataChanged, this,
          &Lib_FrmCons3::MostrarColumnas);

  Form_Resize();
}

Lib_FrmCons3::~Lib_FrmCons3() {
  // The view lets go of the list's model and selection before the list goes.
  delete ListView1_;
  ListView1_ = nullptr;
}

// cargado_ makes Form_Load run at most once through Load; reloads come through Responder and the
// buttons.
void Lib_FrmCons3::Load() {
  if (cargado_) return;
  cargado_ = true;
  Dibujar(lista_.Form_Load());
}

// cargado_ is not reset here, so calling Load after Unload does not load the window again.
void Lib_FrmCons3::Unload() {
  lista_.Form_Unload();
  hide();
}

QComboBox* Lib_FrmCons3::CmbSearch(int indice) const {
  // An index out of range gives nullptr rather than failing, and every caller here checks for it.
  if (indice < 0 || indice >= static_cast<int>(CmbSearch_.size())) return nullptr;
  return CmbSearch_[static_cast<std::size_t>(indice)];
}

// Boxes are only ever added, in index order. The captured indice ties each box's edits to its
// column in the list.
QComboBox* Lib_FrmCons3::CrearCaja(int indice) {
  auto* caja = new QComboBox(picFields_);
  caja->setEditable(true);
  // NoInsert keeps Enter from adding the typed text to the box's drop-down entries.
  caja->setInsertPolicy(QComboBox::NoInsert);
  caja->setToolTip(QStringLiteral("F5 realiza nueva busqueda"));
  caja->installEventFilter(this);
  Colorear(caja, kBlanco);
  connect(caja, &QComboBox::editTextChanged, this, [this, indice](const QString& texto) {
    // Text set by the window itself while sincronizando_ is raised is not sent back as an edit.
    if (!sincronizando_) Dibujar(lista_.CmbSearch_Change(indice, texto));
  });
  caja->setGeometry(0, 0, Px(kAnchoBoton), Px(kAltoCaja));
  caja->show();
  // The tab order follows the order in which the boxes were created.
  if (!CmbSearch_.empty()) QWidget::setTabOrder(CmbSearch_.back(), caja);
  CmbSearch_.push_back(caja);
  return caja;
}

// This is a linear search that returns -1 for any object that is not a box, such as the list or a
// button.
int Lib_FrmCons3::IndiceDeCaja(const QObject* objeto) const {
  for (std::size_t i = 0; i < CmbSearch_.size(); ++i) {
    if (CmbSearch_[i] == objeto) return static_cast<int>(i);
  }
  return -1;
}

// Changes are applied in the order the list gave them, so a focus or Ocultar entry acts on what
// earlier entries already drew.
void Lib_FrmCons3::Dibujar(const DibujoLista& dibujo) {
  for (const CambioLista& c : dibujo) {
    switch (c.que) {
      case MuestraLista::Columnas:
        MostrarColumnas();
        break;
      case MuestraLista::Medidas:
        MostrarMedidas();
        break;
      case MuestraLista::TextoCaja:
        MostrarTextoCaja(c.indice, c.texto);
        break;
      case MuestraLista::FocoCaja:
        if (QComboBox* caja = CmbSearch(c.indice)) caja->setFocus();
        break;
      case MuestraLista::FocoLista:
        ListView1_->setFocus();
        break;
      case MuestraLista::Fila:
        ListView1_->scrollTo(lista_.Modelo().index(c.indice, 0));
        break;
      case MuestraLista::Ocultar:
        // Ocultar ends the modal loop with the accepted or rejected result.
        done(c.aceptado ? QDialog::Accepted : QDialog::Rejected);
        break;
    }
  }
}

void Lib_FrmCons3::Dibujar(PartesLista partes) {
  while (partes.Siguiente()) Dibujar(partes.Parte());
}

bool Lib_FrmCons3::Responder(const RespuestaTeclaLista& respuesta) {
  Dibujar(respuesta.dibujo);
  // The reload is drawn after the key's own answer, so the reloaded columns and boxes are what
  // stays on screen.
  if (respuesta.recargar) Dibujar(lista_.Form_Load());
  return respuesta.usada;
}

bool Lib_FrmCons3::CmbSearch_KeyDown(int indice, int KeyCode, int Shift) {
  return Responder(lista_.CmbSearch_KeyDown(indice, KeyCode, Shift));
}

bool Lib_FrmCons3::ListView1_KeyDown(int KeyCode, int Shift) {
  return Responder(lista_.ListView1_KeyDown(KeyCode, Shift));
}

void Lib_FrmCons3::MostrarColumnas() {
  // The header's signals are blocked and sincronizando_ is raised, so neither the new section
  // sizes nor the box geometries go back to the list. Missing boxes are created first, so every
  // column reported by the list has a box.
  const QSignalBlocker bloqueo(ListView1_->horizontalHeader());
  sincronizando_ = true;
  const auto& cajas = lista_.Cajas();
  while (CmbSearch_.size() < cajas.size()) CrearCaja(static_cast<int>(CmbSearch_.size()));
  for (std::size_t i = 0; i < cajas.size(); ++i) {
    QComboBox* caja = CmbSearch_[i];
    // A negative width from the list is clamped to zero.
    caja->setGeometry(Px(cajas[i].Izquierda), 0, std::max(0, Px(cajas[i].Ancho)), Px(kAltoCaja));
    caja->setVisible(cajas[i].Visible);
  }
  const auto& columnas = lista_.Modelo().Columnas();
  for (std::size_t i = 0; i < columnas.size(); ++i)
    ListView1_->horizontalHeader()->resizeSection(static_cast<int>(i), Px(columnas[i].Ancho));
  sincronizando_ = false;
}

void Lib_FrmCons3::MostrarTextoCaja(int indice, const QString& texto) {
  QComboBox* caja = CmbSearch(indice);
  if (!caja) return;
  sincronizando_ = true;
  caja->setEditText(texto);
  sincronizando_ = false;
}

void Lib_FrmCons3::MostrarMedidas() {
  const auto& m = lista_.UltimasMedidas();
  HScroll1_->setMaximum(static_cast<int>(m.MaximoHScroll));
  EstablecerAncho(m.AnchoVentana);
  // The new maximum and width are set before the layout runs, so Form_Resize works with them.
  Form_Resize();
}

double Lib_FrmCons3::AnchoLista() const {
  return static_cast<double>(ListView1_->width() * ui::kTwipsPorPixel);
}

void Lib_FrmCons3::EstablecerAncho(double twips) {
  // The width is at least one pixel, and the height stays as it is.
  resize(std::max(1, Px(twips)), height());
}

void Lib_FrmCons3::resizeEvent(QResizeEvent* evento) {
  QDialog::resizeEvent(evento);
  Form_Resize();
}

// Positions in twips from the window's client size. The panned area keeps at least the width of
// its columns, so that HScroll1 brings every column and its box into view.
void Lib_FrmCons3::Form_Resize() {
  const double ancho = width() * ui::kTwipsPorPixel;
  const double alto = height() * ui::kTwipsPorPixel;
  // The list height is the client height less the top area, the button row, the scroll bar and 240
  // twips of margins, and never below zero.
  const double altoPic = std::max(0.0, alto - kArribaPicFields - kAltoBoton - kAltoHScroll - 240);
  // Example: in a 7200-twip window with columns measuring 9000, picFields_ is 9000 wide while
  // marco_ stays 7080 and clips it; HScroll1 brings the rest into view.
  const double anchoPic = std::max(ancho - 120, lista_.UltimasMedidas().AnchoPicFields);

  Label1_->setGeometry(Px(60), Px(60), std::max(0, Px(ancho - 120 - kAnchoNuevo - kAnchoTodos)),
                       Px(kAltoBoton));
  CmdTodos_->setGeometry(Px(ancho - 60 - kAnchoNuevo - kAnchoTodos), Px(60), Px(kAnchoTodos),
                         Px(kAltoBoton));
  CmdNuevo_->setGeometry(Px(ancho - 60 - kAnchoNuevo), Px(60), Px(kAnchoNuevo), Px(kAltoBoton));

  marco_->setGeometry(Px(60), Px(kArribaPicFields), std::max(0, Px(ancho - 120)), Px(altoPic));
  // The current scroll position is kept, so a resize does not jump back to the first column.
  picFields_->setGeometry(-HScroll1_->value() / ui::kTwipsPorPixel, 0, Px(anchoPic), Px(altoPic));
  ListView1_->setGeometry(0, Px(kArribaLista), std::max(0, Px(anchoPic - 20)),
                          std::max(0, Px(altoPic - kArribaLista)));

  HScroll1_->setGeometry(Px(60), Px(kArribaPicFields + altoPic + 60), std::max(0, Px(ancho - 120)),
                         Px(kAltoHScroll));

  Frame1_->setGeometry(0, Px(alto - kAltoBoton - 60), Px(ancho), Px(kAltoBoton));
  double izqAceptar = 100;
  double izqCancelar = (ancho - anchoCancelar_) / 2;
  const double izqNueva = ancho - (anchoCancelar_ + 150);
  // Pickers hide "&Nueva Busqueda". Cancel then moves to its place on the right. If the window is
  // narrower than both buttons plus 400 twips, both buttons are halved instead: at 3000 twips each
  // becomes 847.5, and Cancel starts at 2002.5.
  if (CmdNueva_->isHidden()) {
    if (anchoAceptar_ + anchoCancelar_ + 400 > ancho) {
      anchoAceptar_ /= 2;
      anchoCancelar_ = anchoAceptar_;
      izqCancelar = ancho - (anchoCancelar_ + 150);
    } else {
      izqCancelar = izqNueva;
    }
  }
  CmdAceptar_->setGeometry(Px(izqAceptar), 0, Px(anchoAceptar_), Px(kAltoBoton));
  CmdCancelar_->setGeometry(Px(izqCancelar), 0, Px(anchoCancelar_), Px(kAltoBoton));
  CmdNueva_->setGeometry(Px(izqNueva), 0, Px(kAnchoBoton), Px(kAltoBoton));
}

// The dialog opens ready for typing: in the first column's search box, whose text the list
// follows at once; without one, in the list.
void Lib_FrmCons3::showEvent(QShowEvent* evento) {
  QDialog::showEvent(evento);
  // Spontaneous show events, which come from the window system, leave the focus where it was.
  if (evento->spontaneous()) return;
  QComboBox* caja = CmbSearch(0);
  if (caja && !caja->isHidden() && caja->isEnabled())
    caja->setFocus(Qt::OtherFocusReason);
  else
    ListView1_->setFocus(Qt::OtherFocusReason);
}

void Lib_FrmCons3::reject() {
  // The close box and Escape go through the list's cancel path, and the dialog closes only when
  // that answer contains Ocultar.
  Dibujar(lista_.CmdCancelar_Click());
}

bool Lib_FrmCons3::eventFilter(QObject* objeto, QEvent* evento) {
  const int caja = IndiceDeCaja(objeto);
  switch (evento->type()) {
    case QEvent::KeyPress: {
      const auto* tecla = static_cast<QKeyEvent*>(evento);
      const int codigo = ui::CodigoTecla(*tecla);
      const int shift = ui::MascaraShift(tecla->modifiers());
      // Keys that ui::CodigoTecla maps to 0 are passed on untouched.
      if (codigo == 0) break;
      // The window sees every key before its controls.
      if (lista_.Form_KeyDown(codigo, shift)) return true;
      if (objeto == ListView1_) return ListView1_KeyDown(codigo, shift);
      // A key on a box goes to that box's handler with its index, and its return value tells
      // whether the key is swallowed.
      if (caja >= 0) return CmbSearch_KeyDown(caja, codigo, shift);
      break;
    }
    case QEvent::FocusIn:
      if (caja >= 0) {
        // The list is told which box has the focus before the box is coloured.
        lista_.CmbSearch_GotFocus(caja);
        Colorear(CmbSearch_[static_cast<std::size_t>(caja)], kCian);
      }
      break;
    case QEvent::FocusOut:
      if (caja >= 0) Colorear(CmbSearch_[static_cast<std::size_t>(caja)], kBlanco);
      break;
    default:
      break;
  }
  // Everything not swallowed above goes on to the default handling, so the controls still receive
  // their keys and focus events.
  return QDialog::eventFilter(objeto, evento);
}

}  // namespace lookup
