// The progress sign: its lines, its Cancel button, its animation and its window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "core/Dll_Display.h"
#include "tests/core/Apoyo.h"

namespace {

using apoyo::Q;
using Cartel = apoyo::PruebaCore;

// Reads the text of label i of the open sign; it needs a sign opened by CartelInicio, because
// Ventana() is null once CartelCerrar has run.
QString Linea(int i) {
  return gDisplay().Ventana()->LblCtrol.at(i)->text();
}

TEST_F(Cartel, ShowsTitleAndLinesAndKeepsLinesNotGiven) {
  Dll_Display& d = gDisplay();
  d.CartelInicio(Q("Conectando Base de Datos"), false);
  Lbf_CtrlDisplay* v = d.Ventana();
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->windowTitle(), Q("Conectando Base de Datos"));
  EXPECT_EQ(v->LblTitulo->text(), Q("Conectando Base de Datos"));
  EXPECT_TRUE(v->windowFlags() & Qt::FramelessWindowHint);
  // In the topmost band it covered the dialogs shown while it is up; only Siempre_Visible puts it
  // there.
  EXPECT_FALSE(v->windowFlags() & Qt::WindowStaysOnTopHint);
  // 200 of 255 is about 0.784, so the window is checked as partly see-through within 0.01 either
  // way.
  EXPECT_NEAR(v->windowOpacity(), 200.0 / 255.0, 0.01);

  // The flag starts true, so this call must clear it: with no Cancel clicked, CartelMostrar writes
  // false.
  bool cancelado = true;
  d.CartelMostrar(cancelado, vb::Variant(Q("uno")), vb::Variant(Q("dos")), vb::Variant(Q("tres")));
  EXPECT_FALSE(cancelado);
  // Only the first line is passed, so lines two and three keep "dos" and "tres" from the call
  // before.
  d.CartelMostrar(cancelado, vb::Variant(Q("otro")));
  EXPECT_EQ(Linea(0), Q("otro"));
  EXPECT_EQ(Linea(1), Q("dos"));
  EXPECT_EQ(Linea(2), Q("tres"));
  // std::nullopt leaves its line as it was, a Null Variant blanks its line, and the integer 12
  // shows as "12".
  d.CartelMostrar(cancelado, std::nullopt, vb::Variant::Null(), vb::Variant(std::int32_t{12}));
  EXPECT_EQ(Linea(0), Q("otro"));
  EXPECT_EQ(Linea(1), Q(""));
  EXPECT_EQ(Linea(2), Q("12"));

  d.CartelCerrar();
  // Closing drops the window, so Ventana() turns null.
  EXPECT_EQ(d.Ventana(), nullptr);
  d.CartelCerrar();  // closing again shows nothing
  EXPECT_EQ(d.Ventana(), nullptr);
}

TEST_F(Cartel, CancelIsSeenAtEveryLaterCallUntilTheSignIsClosed) {
  Dll_Display& d = gDisplay();
  d.CartelInicio(Q("Procesando"), true);
  QPushButton* cancelar = d.Ventana()->CmdDisplayCancelar;
  EXPECT_TRUE(cancelar->isVisibleTo(d.Ventana()));
  EXPECT_EQ(cancelar->text(), Q("&Cancelar"));
  bool cancelado = false;
  d.CartelMostrar(cancelado);
  EXPECT_FALSE(cancelado);
  // The click renames the button "Abortado", and the cancel is reported to every CartelMostrar
  // after it.
  cancelar->click();
  EXPECT_EQ(cancelar->text(), Q("Abortado"));
  d.CartelMostrar(cancelado);
  EXPECT_TRUE(cancelado);
  d.CartelMostrar(cancelado);
  EXPECT_TRUE(cancelado);

  d.CartelCerrar();
  // A new sign starts uncancelled, with its button's text back to "&Cancelar".
  d.CartelInicio(Q("Otra vez"), true);
  EXPECT_EQ(d.Ventana()->CmdDisplayCancelar->text(), Q("&Cancelar"));
  d.CartelMostrar(cancelado);
  EXPECT_FALSE(cancelado);
}

TEST_F(Cartel, WithoutCancelTheButtonIsHidden) {
  gDisplay().CartelInicio(Q("Procesando"), false);
  EXPECT_FALSE(gDisplay().Ventana()->CmdDisplayCancelar->isVisibleTo(gDisplay().Ventana()));
}

TEST_F(Cartel, TwelvePicturesLoopEveryHundredMilliseconds) {
  gDisplay().CartelInicio(Q("Procesando"), false);
  Lbf_CtrlDisplay* v = gDisplay().Ventana();
  EXPECT_EQ(v->Timer1->interval(), 100);
  EXPECT_TRUE(v->Timer1->isActive());
  ASSERT_EQ(v->ImageList1.size(), 12u);
  EXPECT_EQ(v->ImageList1[0].size(), QSize(32, 32));
  // Each frame differs from the next: the animation moves.
  for (int i = 0; i < 12; ++i)
    EXPECT_NE(v->ImageList1[i].toImage(), v->ImageList1[(i + 1) % 12].toImage()) << i;
  // Before any tick the counter reads 1, and the first tick leaves it at 1. Ticks 1 to 12 give 1
  // to 12, and the 13th wraps to 1, which shows ImageList1[0].
  EXPECT_EQ(v->ImagenMostrada(), 1);
  for (int tic = 1; tic <= 12; ++tic) {
    v->Timer1_Timer();
    EXPECT_EQ(v->ImagenMostrada(), tic);
  }
  v->Timer1_Timer();
  EXPECT_EQ(v->ImagenMostrada(), 1);
  EXPECT_EQ(v->Image1->pixmap().toImage(), v->ImageList1[0].toImage());
}

TEST_F(Cartel, SiempreVisibleKeepsPositionAndSize) {
  Dll_Display& d = gDisplay();
  d.CartelInicio(Q("Procesando"), false);
  // The geometry is taken first, so that both turns of Siempre_Visible are checked against it. In
  // Qt, changing a window's flags hides it, which is why visibility is checked too.
  const QRect antes = d.Ventana()->geometry();
  d.Siempre_Visible(false);
  EXPECT_FALSE(d.Ventana()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(d.Ventana()->isVisible());
  EXPECT_EQ(d.Ventana()->geometry(), antes);
  d.Siempre_Visible(true);
  EXPECT_TRUE(d.Ventana()->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(d.Ventana()->geometry(), antes);
}

}  // namespace
