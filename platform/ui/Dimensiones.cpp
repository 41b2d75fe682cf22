/*
 * Translates the platform's measures, colours and keys into Qt terms: twips to pixels, Windows
 * colour values to QColor through the application palette, and Qt key events to the platform's key
 * codes, typed character and shift mask. Each function is a plain mapping; only the colours depend
 * on state, the current palette.
 */
#include "platform/ui/Dimensiones.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <cmath>

#include "platform/vb/Texto.h"

namespace ui {

int Twips(int twips) {
  // Rounds to the nearest pixel rather than truncating; std::lround takes halves away from zero.
  return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPorPixel));
}

QRect RectTwips(int left, int top, int width, int height) {
  return QRect(Twips(left), Twips(top), Twips(width), Twips(height));
}

namespace {

QPalette Paleta() {
  // Only a QGuiApplication has an application palette; without one, as in a console run, the
  // default palette is used.
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette()
                                                                      : QPalette();
}

QColor ColorSistema(int indice) {
  const QPalette p = Paleta();
  switch (indice) {
    case 0:  // scroll bars
      return p.color(QPalette::Mid);
    case 1:   // desktop
    case 12:  // application workspace
      return p.color(QPalette::Dark);
    case 2:   // active title bar
    case 13:  // highlight
      return p.color(QPalette::Highlight);
    case 3:  // inactive title bar
      return p.color(QPalette::Inactive, QPalette::Highlight);
    case 4:  // menu
      return p.color(QPalette::Window);
    case 5:  // window background (text boxes, lists)
      return p.color(QPalette::Base);
    case 6:   // window frame
    case 21:  // 3-D dark shadow
      return p.color(QPalette::Shadow);
    case 7:  // menu text
    case 8:  // window text
      return p.color(QPalette::Text);
    case 9:   // title-bar text
    case 14:  // highlighted text
      return p.color(QPalette::HighlightedText);
    case 10:  // active border
    case 11:  // inactive border
    case 15:  // button face
      return p.color(QPalette::Button);
    case 16:  // button shadow
      return p.color(QPalette::Dark);
    case 17:  // grey text
      return p.color(QPalette::Disabled, QPalette::Text);
    case 18:  // button text
      return p.color(QPalette::ButtonText);
    case 19:  // inactive title-bar text
      return p.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20:  // button highlight
      return p.color(QPalette::Light);
    case 22:  // 3-D light
      return p.color(QPalette::Midlight);
    case 23:  // tooltip text
      return p.color(QPalette::ToolTipText);
    case 24:  // tooltip background
      return p.color(QPalette::ToolTipBase);
    default:
      return p.color(QPalette::Window);
  }
}

}  // namespace

QColor ColorWindows(long rgb) {
  const auto valor = static_cast<std::uint32_t>(rgb);
  // A value whose high byte is 0x80 names a system colour, with the index in its low byte:
  // 0x80000005 gives the window background. Any other value is packed with red in the low byte:
  // 0x0000FF is pure red, 0xFF0000 pure blue.
  if ((valor & 0xFF000000u) == 0x80000000u) return ColorSistema(static_cast<int>(valor & 0xFF));
  return QColor(static_cast<int>(valor & 0xFF), static_cast<int>((valor >> 8) & 0xFF),
                static_cast<int>((valor >> 16) & 0xFF));
}

int CodigoTecla(const QKeyEvent& evento) {
  const int k = evento.key();
  const bool teclado_numerico = evento.modifiers().testFlag(Qt::KeypadModifier);
  // The keypad modifier decides between the number-row and keypad codes. Letters map by offset
  // whatever case was typed, since Qt reports one key per letter.
  if (k >= Qt::Key_0 && k <= Qt::Key_9) {
    return (teclado_numerico ? vbKeyNumpad0 : vbKey0) + (k - Qt::Key_0);
  }
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return vbKeyA + (k - Qt::Key_A);
  if (k >= Qt::Key_F1 && k <= Qt::Key_F12) return vbKeyF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return vbKeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Shift:
      return vbKeyShift;
    case Qt::Key_Control:
      return vbKeyControl;
    case Qt::Key_Alt:
      return vbKeyMenu;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Space:
      return vbKeySpace;
    case Qt::Key_PageUp:
      return vbKeyPageUp;
    case Qt::Key_PageDown:
      return vbKeyPageDown;
    case Qt::Key_End:
      return vbKeyEnd;
    case Qt::Key_Home:
      return vbKeyHome;
    case Qt::Key_Left:
      return vbKeyLeft;
    case Qt::Key_Up:
      return vbKeyUp;
    case Qt::Key_Right:
      return vbKeyRight;
    case Qt::Key_Down:
      return vbKeyDown;
    case Qt::Key_Insert:
      return vbKeyInsert;
    case Qt::Key_Delete:
      return vbKeyDelete;
  }
  // Keypad operators get their own codes only with the keypad modifier; the same keys elsewhere,
  // like any unlisted key, give 0.
  if (teclado_numerico) {
    switch (k) {
      case Qt::Key_Asterisk:
        return vbKeyMultiply;
      case Qt::Key_Plus:
        return vbKeyAdd;
      case Qt::Key_Minus:
        return vbKeySubtract;
      case Qt::Key_Period:
      case Qt::Key_Comma:
        return vbKeyDecimal;
      case Qt::Key_Slash:
        return vbKeyDivide;
    }
  }
  return 0;
}

int CaracterTecla(const QKeyEvent& evento) {
  // Enter, Escape, Backspace and Tab give their key codes as characters whatever the event's text;
  // Delete gives 0.
  switch (evento.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vbKeyReturn;
    case Qt::Key_Escape:
      return vbKeyEscape;
    case Qt::Key_Backspace:
      return vbKeyBack;
    case Qt::Key_Tab:
      return vbKeyTab;
    case Qt::Key_Delete:  // moves nothing into the text: no KeyPress on the platform
      return 0;
  }
  const QString texto = evento.text();
  // A key with no text, such as an arrow, a function key or a lone modifier, gives 0; otherwise
  // the character's code as vb::Asc gives it.
  if (texto.isEmpty()) return 0;
  return vb::Asc(texto);
}

// Each modifier sets its own bit, so Ctrl+Shift gives vbShiftMask | vbCtrlMask; other modifiers,
// such as Meta, are ignored.
int MascaraShift(Qt::KeyboardModifiers modificadores) {
  int mascara = 0;
  if (modificadores.testFlag(Qt::ShiftModifier)) mascara |= vbShiftMask;
  if (modificadores.testFlag(Qt::ControlModifier)) mascara |= vbCtrlMask;
  if (modificadores.testFlag(Qt::AltModifier)) mascara |= vbAltMask;
  return mascara;
}

}  // namespace ui
