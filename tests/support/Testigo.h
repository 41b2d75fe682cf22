#pragma once
// An operator that notes what is on screen each time a message box comes, for the tests of a
// window that must show its message boxes over what it has already drawn. It passes every prompt
// on to the operator in force before it (a scripted one, usually).
//
//   GuionPrueba guion;
//   Testigo testigo([&] { return frm.CmbSearch(0)->currentText(); });

#include <QStringList>
#include <cstdlib>
#include <functional>
#include <memory>

#include "platform/ui/Operador.h"

// Stands between the program and the operator in force while it lives, noting what `mirar` reads
// off the screen each time a message box comes.
class Testigo : public ui::Operador {
 public:
  explicit Testigo(std::function<QString()> mirar)
      : mirar_(std::move(mirar)), anterior_(ui::EstablecerOperador(nullptr)) {
    ui::EstablecerOperador(std::shared_ptr<ui::Operador>(this, [](ui::Operador*) {}));
  }
  ~Testigo() override { ui::EstablecerOperador(anterior_); }
  Testigo(const Testigo&) = delete;
  Testigo& operator=(const Testigo&) = delete;

  // What was on screen at each message box, in order.
  QStringList Vistos() const { return vistos_; }

  int MsgBox(const QString& texto, int botones, const QString& titulo) override {
    vistos_ << mirar_();
    return anterior_->MsgBox(texto, botones, titulo);
  }
  QString InputBox(const QString& texto, const QString& titulo, const QString& defecto) override {
    return anterior_->InputBox(texto, titulo, defecto);
  }
  QString AbrirArchivo(const QString& titulo, const QString& filtro, bool* cancelado) override {
    return anterior_->AbrirArchivo(titulo, filtro, cancelado);
  }
  int MostrarModal(QDialog& dialogo) override { return anterior_->MostrarModal(dialogo); }
  void DoEvents() override { anterior_->DoEvents(); }
  [[noreturn]] void End() override {
    anterior_->End();
    std::abort();  // End never comes back
  }

 private:
  std::function<QString()> mirar_;
  std::shared_ptr<ui::Operador> anterior_;
  QStringList vistos_;
};
