#pragma once
// A scripted operator for one test's scope: bound on construction, checked and unbound on
// destruction. Every unexpected prompt and every expected prompt that never came fails the test.
//
//   GuionPrueba guion;
//   guion->EsperarMsgBox("¿Desea grabar?", ui::vbYesNo + ui::vbQuestion, "Aviso al Operador",
//   ui::vbYes);

#include <gtest/gtest.h>

#include <memory>
#include <source_location>

#include "platform/ui/OperadorGuion.h"

class GuionPrueba {
 public:
  explicit GuionPrueba(std::source_location donde = std::source_location::current())
      : guion_(std::make_shared<ui::OperadorGuion>()),
        anterior_(ui::EstablecerOperador(guion_)),
        donde_(donde) {}

  ~GuionPrueba() {
    for (const QString& f : guion_->Fallos()) {
      ADD_FAILURE_AT(donde_.file_name(), donde_.line()) << f.toStdString();
    }
    for (const QString& p : guion_->Pendientes()) {
      ADD_FAILURE_AT(donde_.file_name(), donde_.line())
          << "Expected but never shown: " << p.toStdString();
    }
    ui::EstablecerOperador(anterior_);
  }

  GuionPrueba(const GuionPrueba&) = delete;
  GuionPrueba& operator=(const GuionPrueba&) = delete;

  ui::OperadorGuion* operator->() const { return guion_.get(); }
  ui::OperadorGuion& operator*() const { return *guion_; }

 private:
  std::shared_ptr<ui::OperadorGuion> guion_;
  std::shared_ptr<ui::Operador> anterior_;
  std::source_location donde_;
};
