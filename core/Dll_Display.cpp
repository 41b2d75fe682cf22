/*
 * Builds and drives the progress sign. Lbf_CtrlDisplay is the window, and its twelve animation
 * frames are drawn once and cycled by the timer. Dll_Display owns at most one window: Cargar
 * creates it on first use and CartelCerrar destroys it. Cancellation travels through the button's
 * caption. A click turns it into "Abortado", and CartelMostrar compares against that text, so the
 * request lasts as long as the window does.
 */
#include "core/Dll_Display.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "platform/ui/Operador.h"

namespace {

// The button showing kAbortado is the cancel flag that CartelMostrar reads.
const QString kCancelar = QStringLiteral("&Cancelar");
const QString kAbortado = QStringLiteral("Abortado");
constexpr int kImagenes = 12;
constexpr int kLado = 32;

// Frame n of the animation: a ring of twelve dots whose bright head stands at dot n, with a
// fading tail behind it.
QPixmap DibujarImagen(int n) {
  QPixmap imagen(kLado, kLado);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const double centro = kLado / 2.0;
  for (int i = 0; i < kImagenes; ++i) {
    // How many steps behind the head dot i is. For n = 1, dot 1 gets 0, dot 0 gets 1 and dot 2
    // gets 11. For n = 12, dot 0 is the head.
    const int atras = (n - i + kImagenes) % kImagenes;  // 0 is the head
    // Dot 0 stands at the top (-90°). Because the y axis points down, each following dot is 30°
    // further clockwise.
    const double angulo = (i * 30.0 - 90.0) * M_PI / 180.0;
    QColor color(30, 90, 170);
    // Opacity falls by 30 a step from 255 and stops at 40: step 1 is 225, step 7 is 45, and steps
    // 8 to 11 are all 40.
    color.setAlpha(std::max(40, 255 - atras * 30));
    p.setBrush(color);
    const double radio = atras == 0 ? 3.2 : 2.4;
    p.drawEllipse(QPointF(centro + 11.5 * std::cos(angulo), centro + 11.5 * std::sin(angulo)),
                  radio, radio);
  }
  return imagen;
}

}  // namespace

Lbf_CtrlDisplay::Lbf_CtrlDisplay()
    // Not in the topmost band unless Siempre_Visible puts it there: the dialogs and messages
    // shown while it is up (the access dialog, a connection error) come above it.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Lbf_CtrlDisplay"));
  setWindowTitle(QStringLiteral("Procesando Datos"));
  // Showing the sign does not take the focus from the window the operator is working in.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setStyleSheet(
      QStringLiteral("Lbf_CtrlDisplay { background: #f4f6fa; border: 1px solid #7a8aa0; }"));
  setAttribute(Qt::WA_StyledBackground);

  LblTitulo = new QLabel(windowTitle(), this);
  QFont negrita = LblTitulo->font();
  negrita.setBold(true);
  LblTitulo->setFont(negrita);

  Image1 = new QLabel(this);
  Image1->setFixedSize(kLado, kLado);
  // Frame n comes from DibujarImagen(n), so ImageList1[n - 1] has its head at dot n mod 12.
  for (int n = 1; n <= kImagenes; ++n) ImageList1.push_back(DibujarImagen(n));

  auto* lineas = new QVBoxLayout;
  for (int i = 0; i < 3; ++i) {
    auto* etiqueta = new QLabel(this);
    etiqueta->setObjectName(QStringLiteral("LblCtrol_%1").arg(i));
    etiqueta->setMinimumWidth(260);
    LblCtrol.push_back(etiqueta);
    lineas->addWidget(etiqueta);
  }

  CmdDisplayCancelar = new QPushButton(kCancelar, this);
  CmdDisplayCancelar->setObjectName(QStringLiteral("CmdDisplayCancelar"));
  connect(CmdDisplayCancelar, &QPushButton::clicked, this,
          &Lbf_CtrlDisplay::CmdDisplayCancelar_Click);

  auto* cuerpo = new QHBoxLayout;
  cuerpo->addWidget(Image1, 0, Qt::AlignTop);
  cuerpo->addLayout(lineas, 1);
  auto* todo = new QVBoxLayout(this);
  todo->addWidget(LblTitulo);
  todo->addLayout(cuerpo);
  todo->addWidget(CmdDisplayCancelar, 0, Qt::AlignRight);

  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, &Lbf_CtrlDisplay::Timer1_Timer);

  // Load: centred on the screen, drawn at 200 of 255 opacity, the first frame, the timer going.
  adjustSize();
  if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
    const QRect area = pantalla->geometry();
    move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
  }
  setWindowOpacity(200.0 / 255.0);
  MostrarImagen(1);
  Timer1->start();
}

void Lbf_CtrlDisplay::EstablecerTitulo(const QString& titulo) {
  setWindowTitle(titulo);
  LblTitulo->setText(titulo);
}

void Lbf_CtrlDisplay::MostrarImagen(int numero) {
  imagen_ = numero;
  Image1->setPixmap(ImageList1.at(numero - 1));
}

void Lbf_CtrlDisplay::Timer1_Timer() {
  // Contador goes up before the frame is shown and wraps to 0 after 12, so the ticks show 1, 2, …,
  // 12, 1, …. The first tick repeats the frame the constructor showed.
  ++Contador;
  MostrarImagen(Contador);
  if (Contador >= kImagenes) Contador = 0;
}

void Lbf_CtrlDisplay::CmdDisplayCancelar_Click() {
  // The caption is the only record of the click.
  CmdDisplayCancelar->setText(kAbortado);
}

Dll_Display::Dll_Display() = default;

Dll_Display::~Dll_Display() {
  // Without an application object the window can no longer be destroyed safely.
  if (!QApplication::instance()) static_cast<void>(ventana_.release());
}

Lbf_CtrlDisplay& Dll_Display::Cargar() {
  // CartelCerrar resets ventana_, so the next call here builds a new window whose button reads
  // Cancelar again.
  if (!ventana_) ventana_ = std::make_unique<Lbf_CtrlDisplay>();
  return *ventana_;
}

void Dll_Display::CartelInicio(const QString& Titulo, bool PermiteCancelar) {
  Lbf_CtrlDisplay& v = Cargar();
  v.EstablecerTitulo(Titulo);
  v.CmdDisplayCancelar->setVisible(PermiteCancelar);
  v.adjustSize();
  v.show();
}

void Dll_Display::CartelMostrar(bool& Cancelado, const std::optional<vb::Variant>& L1,
                                const std::optional<vb::Variant>& l2,
                                const std::optional<vb::Variant>& l3) {
  Lbf_CtrlDisplay& v = Cargar();
  const std::optional<vb::Variant>* lineas[] = {&L1, &l2, &l3};
  for (int i = 0; i < 3; ++i) {
    const std::optional<vb::Variant>& linea = *lineas[i];
    // An omitted line keeps its earlier text, and a Null one empties its label.
    if (linea) v.LblCtrol[i]->setText(linea->IsNull() ? QString() : linea->ToString());
  }
  // Paints now instead of waiting for the event loop, so the text shows even while the caller
  // works between calls.
  v.repaint();
  // This is read before DoEvents, so a click handled during this call's DoEvents is reported only
  // at the next CartelMostrar.
  Cancelado = v.CmdDisplayCancelar->text() == kAbortado;
  ui::DoEvents();
}

void Dll_Display::CartelCerrar() {
  Cargar().hide();
  ventana_.reset();
}

void Dll_Display::Siempre_Visible(bool vNewValue) {
  Lbf_CtrlDisplay& v = Cargar();
  const QRect lugar = v.geometry();
  const bool visible = v.isVisible();
  // Qt hides a shown widget when its window flags change, so the geometry is saved and restored,
  // and the window is shown again if it was visible.
  v.setWindowFlag(Qt::WindowStaysOnTopHint, vNewValue);
  v.setGeometry(lugar);
  if (visible) v.show();
}

namespace {
std::unique_ptr<Dll_Display>& instanciaDisplay() {
  static std::unique_ptr<Dll_Display> d;
  return d;
}
}  // namespace

Dll_Display& gDisplay() {
  auto& d = instanciaDisplay();
  if (!d) d = std::make_unique<Dll_Display>();
  return *d;
}

void ReiniciarDisplay() {
  instanciaDisplay().reset();
}
