#pragma once
// The scripted operator for tests: each prompt the program shows must be the next one the test
// expects, and gets the answer the test wrote down. Anything else is recorded as a failure and
// stops the program's path with PromptInesperado, so that code cannot go on blindly with an
// answer nobody gave.

#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <stdexcept>

#include "platform/ui/Operador.h"

namespace ui {

class PromptInesperado : public vb::Interrupcion {
 public:
  using vb::Interrupcion::Interrupcion;
};

class OperadorGuion : public Operador {
 public:
  // A message box with exactly this text, buttons (set + icon + default) and title.
  OperadorGuion& EsperarMsgBox(const QString& texto, int botones, const QString& titulo,
                               int respuesta);
  // The same, for long texts: the text need only contain `parte`.
  OperadorGuion& EsperarMsgBoxQueContiene(const QString& parte, int botones, const QString& titulo,
                                          int respuesta);
  // An input box; "" answers as Cancel does.
  OperadorGuion& EsperarInputBox(const QString& texto, const QString& titulo,
                                 const QString& respuesta);
  // A file-open dialog; nullopt cancels it.
  OperadorGuion& EsperarArchivo(const QString& titulo, const QString& filtro,
                                std::optional<QString> ruta);
  // A modal dialog known by its window title or its objectName. `conducir` works it as an operator
  // would (fills boxes, clicks buttons) and returns its result code; when the dialog ends itself
  // meanwhile (accept, reject, done), that result counts instead.
  OperadorGuion& EsperarModal(const QString& nombre, std::function<int(QDialog&)> conducir);
  // End(): it throws ProgramaTerminado.
  OperadorGuion& EsperarFin();

  // Expectations not yet met, described.
  QStringList Pendientes() const;
  // Every unexpected or mismatched prompt so far, described.
  QStringList Fallos() const { return fallos_; }

  int MsgBox(const QString& texto, int botones, const QString& titulo) override;
  QString InputBox(const QString& texto, const QString& titulo, const QString& defecto) override;
  QString AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) override;
  int MostrarModal(QDialog& dialogo) override;
  void DoEvents() override;
  [[noreturn]] void End() override;

 private:
  enum class Tipo { MsgBox, InputBox, Archivo, Modal, Fin };
  struct Esperado {
    Tipo tipo;
    QString texto;  // message, input prompt, or the dialog's name
    bool contiene = false;
    int botones = 0;
    QString titulo;
    QString filtro;
    int respuesta = 0;
    std::optional<QString> respuestaTexto;
    std::function<int(QDialog&)> conducir;
  };

  static Esperado Nuevo(Tipo tipo, const QString& texto, const QString& titulo);
  static QString Describir(const Esperado& e);
  // The next expectation, which must be of `tipo` and pass `coincide`; otherwise a failure is
  // recorded and PromptInesperado thrown. A mismatched expectation is dropped with the failure.
  Esperado Tomar(Tipo tipo, const QString& mostrado,
                 const std::function<bool(const Esperado&)>& coincide);
  [[noreturn]] void Fallar(const QString& mensaje);

  std::deque<Esperado> cola_;
  QStringList fallos_;
};

}  // namespace ui
