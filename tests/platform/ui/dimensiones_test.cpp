/*
 * Checks how the platform's units become Qt's: twips become pixels at fifteen to a pixel, rounded
 * to the nearest. Windows colour numbers become QColor, with system-colour numbers taken from the
 * application palette. Qt key events become virtual key codes and characters, and Qt keyboard
 * modifiers become the shift mask.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>

#include "platform/ui/Dimensiones.h"

namespace {

TEST(Dimensiones, TwipsBecomePixelsAtFifteenAPixel) {
  EXPECT_EQ(ui::Twips(0), 0);
  EXPECT_EQ(ui::Twips(15), 1);
  EXPECT_EQ(ui::Twips(4800), 320);
  // 7/15 is about 0.47 and rounds down to 0, while 8/15 is about 0.53 and rounds up to 1, so the
  // result is rounded to the nearest pixel and not truncated.
  EXPECT_EQ(ui::Twips(7), 0);
  EXPECT_EQ(ui::Twips(8), 1);
  // Negative twips round the same way: -30/15 gives exactly -2.
  EXPECT_EQ(ui::Twips(-30), -2);
  // Each of the four values is converted on its own: 4800/15=320, 2880/15=192, 1950/15=130 and
  // 255/15=17.
  EXPECT_EQ(ui::RectTwips(4800, 2880, 1950, 255), QRect(320, 192, 130, 17));
}

TEST(Dimensiones, WindowsColoursAreRedGreenBlueFromTheLowByte) {
  EXPECT_EQ(ui::ColorWindows(0), QColor(0, 0, 0));
  // Red is the lowest byte, green the next and blue the third, so 255 is pure red and 0xFF00 pure
  // green.
  EXPECT_EQ(ui::ColorWindows(255), QColor(255, 0, 0));
  EXPECT_EQ(ui::ColorWindows(0xFF00), QColor(0, 255, 0));
  EXPECT_EQ(ui::ColorWindows(16776960), QColor(0, 255, 255));  // &HFFFF00: cyan
  // For 0x00C0FFFF, the low byte FF is red, the next FF is green and the third byte C0 (192) is
  // blue.
  EXPECT_EQ(ui::ColorWindows(0x00C0FFFF), QColor(255, 255, 192));
}

TEST(Dimensiones, SystemColoursTakeThePalette) {
  const QPalette p = QApplication::palette();
  // A number with the top bit set is not a mix of red, green and blue. Its low bits pick a palette
  // role, so these cases follow whatever palette the running application has.
  EXPECT_EQ(ui::ColorWindows(static_cast<long>(0x80000005)), p.color(QPalette::Base));
  EXPECT_EQ(ui::ColorWindows(static_cast<long>(0x80000008)), p.color(QPalette::Text));
  EXPECT_EQ(ui::ColorWindows(static_cast<long>(0x8000000F)), p.color(QPalette::Button));
  EXPECT_EQ(ui::ColorWindows(static_cast<long>(0x80000012)), p.color(QPalette::ButtonText));
  EXPECT_EQ(ui::ColorWindows(static_cast<long>(0x8000000D)), p.color(QPalette::Highlight));
  // As VB code writes them: a negative Long.
  EXPECT_EQ(ui::ColorWindows(-2147483643L), p.color(QPalette::Base));
}

TEST(Dimensiones, QtKeysMapToVirtualKeyCodes) {
  struct Caso {
    int tecla;
    Qt::KeyboardModifiers mod;
    QString texto;
    int codigo;
    int caracter;
  };
  // A key from the numeric keypad comes with Qt::KeypadModifier, and that changes the code for
  // digits and operators.
  const Qt::KeyboardModifiers nada = Qt::NoModifier, num = Qt::KeypadModifier;
  const std::vector<Caso> casos = {
      {Qt::Key_Return, nada, "\r", 13, 13},   {Qt::Key_Enter, num, "\r", 13, 13},
      {Qt::Key_Escape, nada, "\x1b", 27, 27}, {Qt::Key_Tab, nada, "\t", 9, 9},
      {Qt::Key_Backspace, nada, "\b", 8, 8},  {Qt::Key_Delete, nada, "\x7f", 46, 0},
      {Qt::Key_Insert, nada, "", 45, 0},      {Qt::Key_F1, nada, "", 112, 0},
      {Qt::Key_F5, nada, "", 116, 0},         {Qt::Key_F12, nada, "", 123, 0},
      {Qt::Key_Left, nada, "", 37, 0},        {Qt::Key_Up, nada, "", 38, 0},
      {Qt::Key_Right, nada, "", 39, 0},       {Qt::Key_Down, nada, "", 40, 0},
      {Qt::Key_PageUp, nada, "", 33, 0},      {Qt::Key_PageDown, nada, "", 34, 0},
      {Qt::Key_Home, nada, "", 36, 0},        {Qt::Key_End, nada, "", 35, 0},
      {Qt::Key_A, nada, "a", 65, 97},         {Qt::Key_Z, Qt::ShiftModifier, "Z", 90, 90},
      {Qt::Key_0, nada, "0", 48, 48},         {Qt::Key_9, nada, "9", 57, 57},
      {Qt::Key_0, num, "0", 96, 48},          {Qt::Key_7, num, "7", 103, 55},
      {Qt::Key_Plus, num, "+", 107, 43},      {Qt::Key_Space, nada, " ", 32, 32},
      {Qt::Key_Ntilde, nada, "ñ", 0, 241},
  };
  // The expected character is 0 where the key yields no typed character. Delete yields 0 even
  // though its event text is "\x7f", and ñ yields code 0 with character 241.
  for (const Caso& c : casos) {
    // The key event is built directly and never sent to a widget, so only the two mapping
    // functions are tested.
    QKeyEvent e(QEvent::KeyPress, c.tecla, c.mod, c.texto);
    EXPECT_EQ(ui::CodigoTecla(e), c.codigo) << c.tecla;
    EXPECT_EQ(ui::CaracterTecla(e), c.caracter) << c.tecla;
  }
}

TEST(Dimensiones, ModifiersBecomeTheShiftMask) {
  EXPECT_EQ(ui::MascaraShift(Qt::NoModifier), 0);
  EXPECT_EQ(ui::MascaraShift(Qt::ShiftModifier), ui::vbShiftMask);
  EXPECT_EQ(ui::MascaraShift(Qt::ControlModifier | Qt::AltModifier),
            ui::vbCtrlMask | ui::vbAltMask);
  // The keypad modifier has no bit in the shift mask and is dropped.
  EXPECT_EQ(ui::MascaraShift(Qt::ShiftModifier | Qt::KeypadModifier), ui::vbShiftMask);
}

}  // namespace
