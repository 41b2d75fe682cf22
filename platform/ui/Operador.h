#pragma once
// The operator seam: every message box, input box, file dialog, modal dialog, wait for events and
// immediate program end goes through the operator in force. The program binds the Qt operator;
// tests bind a scripted one (OperadorGuion).

#include <QString>
#include <memory>

#include "platform/vb/Pasos.h"

class QDialog;

namespace ui {

// Message-box button and icon codes.
enum : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

// Answers.
enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Thrown by End() under a test operator, so that a test can see the program end. No step runner
// or event guard stops it.
class ProgramaTerminado : public vb::Interrupcion {
 public:
  ProgramaTerminado() : vb::Interrupcion("program ended") {}
};

class Operador {
 public:
  virtual ~Operador() = default;
  // Shows `texto` with `botones` (buttons + icon + default button) under `titulo`; the answer.
  virtual int MsgBox(const QString& texto, int botones, const QString& titulo) = 0;
  // The typed text, "" when cancelled.
  virtual QString InputBox(const QString& texto, const QString& titulo, const QString& defecto) = 0;
  // A file-open dialog; the chosen path, or "" with *cancelado true.
  virtual QString AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) = 0;
  // Runs the dialog modally and returns its result code.
  virtual int MostrarModal(QDialog& dialogo) = 0;
  // Lets waiting events through.
  virtual void DoEvents() = 0;
  // Ends the program at once.
  [[noreturn]] virtual void End() = 0;
};

// The operator in force (the Qt operator unless another was bound).
Operador& operador();
// Binds `o` and returns the one it replaces; nullptr goes back to the Qt operator.
std::shared_ptr<Operador> EstablecerOperador(std::shared_ptr<Operador> o);

// The application's title: the default title of message boxes.
QString TituloAplicacion();
void EstablecerTituloAplicacion(const QString& titulo);

// Shortcuts through the operator in force; an empty title takes the application's title.
int MsgBox(const QString& texto, int botones = vbOKOnly, const QString& titulo = {});
QString InputBox(const QString& texto, const QString& titulo = {}, const QString& defecto = {});
void DoEvents();
[[noreturn]] void End();

}  // namespace ui
