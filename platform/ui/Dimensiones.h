#pragma once
// The platform's units at the one place they meet Qt: positions and sizes in twips, colours as
// Windows RGB numbers (system colours included), keys as Windows virtual-key codes and the
// Shift/Ctrl/Alt mask of key handlers.

#include <QColor>
#include <QRect>

class QKeyEvent;

namespace ui {

inline constexpr int kTwipsPorPixel = 15;  // 96 dpi

// Pixels of a length in twips, rounded to the nearest pixel.
int Twips(int twips);
QRect RectTwips(int left, int top, int width, int height);

// A Windows colour number: R + 256·G + 65536·B, or a system colour &H800000nn, which takes the
// matching colour of the application's palette.
QColor ColorWindows(long rgb);

// Virtual-key codes.
enum : int {
  vbKeyBack = 8,
  vbKeyTab = 9,
  vbKeyReturn = 13,
  vbKeyShift = 16,
  vbKeyControl = 17,
  vbKeyMenu = 18,
  vbKeyEscape = 27,
  vbKeySpace = 32,
  vbKeyPageUp = 33,
  vbKeyPageDown = 34,
  vbKeyEnd = 35,
  vbKeyHome = 36,
  vbKeyLeft = 37,
  vbKeyUp = 38,
  vbKeyRight = 39,
  vbKeyDown = 40,
  vbKeyInsert = 45,
  vbKeyDelete = 46,
  vbKey0 = 48,        // to vbKey9 = 57
  vbKeyA = 65,        // to vbKeyZ = 90
  vbKeyNumpad0 = 96,  // to vbKeyNumpad9 = 105
  vbKeyMultiply = 106,
  vbKeyAdd = 107,
  vbKeySubtract = 109,
  vbKeyDecimal = 110,
  vbKeyDivide = 111,
  vbKeyF1 = 112,  // to vbKeyF12 = 123
  vbKeyF2 = 113,
  vbKeyF3 = 114,
  vbKeyF4 = 115,
  vbKeyF5 = 116,
  vbKeyF6 = 117,
  vbKeyF7 = 118,
  vbKeyF8 = 119,
  vbKeyF9 = 120,
  vbKeyF10 = 121,
  vbKeyF11 = 122,
  vbKeyF12 = 123,
};

// The Shift argument of key handlers.
enum : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };

// The virtual-key code of a key event (the KeyDown code); 0 for a key with none.
int CodigoTecla(const QKeyEvent& evento);
// The character code a KeyPress handler receives (Windows-1252; Enter 13, Escape 27, Backspace 8,
// Tab 9); 0 when the key types nothing. A keypad digit gives its digit.
int CaracterTecla(const QKeyEvent& evento);
int MascaraShift(Qt::KeyboardModifiers modificadores);

}  // namespace ui
