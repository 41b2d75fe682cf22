#pragma once
// The progress sign: a small frameless, slightly transparent window that tells the operator a long
// operation is running, with a title, three text lines, a looping animation and, when the
// operation allows it, a Cancel button. The operation learns of Cancel at its next CartelMostrar.
// It stays above ordinary windows only once Siempre_Visible(true) asks it to.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/vb/Variant.h"

class QLabel;
class QPushButton;
class QTimer;

class Lbf_CtrlDisplay : public QWidget {
  Q_OBJECT

 public:
  Lbf_CtrlDisplay();

  // The title shown at the top (also the window's caption).
  void EstablecerTitulo(const QString& titulo);

  QLabel* LblTitulo = nullptr;
  std::vector<QLabel*> LblCtrol;    // the three text lines, top to bottom
  QLabel* Image1 = nullptr;         // the current frame
  std::vector<QPixmap> ImageList1;  // the twelve frames: picture n at index n - 1
  QTimer* Timer1 = nullptr;         // 100 ms
  QPushButton* CmdDisplayCancelar = nullptr;
  std::int16_t Contador = 0;

  int ImagenMostrada() const { return imagen_; }  // 1 to 12
  void Timer1_Timer();
  void CmdDisplayCancelar_Click();

 private:
  void MostrarImagen(int numero);
  int imagen_ = 0;
};

class Dll_Display {
 public:
  Dll_Display();
  ~Dll_Display();
  Dll_Display(const Dll_Display&) = delete;
  Dll_Display& operator=(const Dll_Display&) = delete;

  // Shows the sign (modeless) under `Titulo`, with the Cancel button when `PermiteCancelar`.
  void CartelInicio(const QString& Titulo, bool PermiteCancelar);
  // Puts each given line into its label (Null shows ""), repaints, sets `Cancelado` when Cancel
  // was pressed, then lets waiting events through (the animation and a click on Cancel).
  void CartelMostrar(bool& Cancelado, const std::optional<vb::Variant>& L1 = std::nullopt,
                     const std::optional<vb::Variant>& l2 = std::nullopt,
                     const std::optional<vb::Variant>& l3 = std::nullopt);
  // Hides and releases the window; the next use starts a fresh one.
  void CartelCerrar();
  // Keeps the window above ordinary ones, or not; position and size stay.
  void Siempre_Visible(bool vNewValue);

  // The window while there is one (nullptr after CartelCerrar).
  Lbf_CtrlDisplay* Ventana() const { return ventana_.get(); }

 private:
  Lbf_CtrlDisplay& Cargar();
  std::unique_ptr<Lbf_CtrlDisplay> ventana_;
};

// The shared sign, created on first use; ReiniciarDisplay drops it (tests).
Dll_Display& gDisplay();
void ReiniciarDisplay();
