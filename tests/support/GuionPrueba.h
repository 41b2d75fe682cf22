#pragma once
// A scripted operator for one test's scope: bound on construction, checked and unbound on
// destruction. Every unexpected prompt and every expected prompt that never came fails the test.
//
//   GuionPrueba guion;
//   guion->EsperarMsgBox("¿Desea grabar?", ui::vbYesNo + ui::vbQuestion, "Aviso al Operador",
//   ui::vbYes);

#include <gtest/gtest.h>

#include <memory>

#include "platform/ui/OperadorGuion.h"

class GuionPrueba {
 public:
  // The place of the declaration, for the failures (built-ins rather than std::source_location,
  // which the sanitizer build's clang lacks).
  explicit GuionPrueba(const char* archivo = __builtin_FILE(), int linea = __builtin_LINE())
      : guion_(std::make_shared<ui::OperadorGuion>()),
        anterior_(ui::EstablecerOperador(guion_)),
        archivo_(archivo),
        linea_(linea) {}

  ~GuionPrueba() {
    for (const QString& f : guion_->Fallos()) {
      ADD_FAILURE_AT(archivo_, linea_) << f.toStdString();
    }
    for (const QString& p : guion_->Pendientes()) {
      ADD_FAILURE_AT(archivo_, linea_)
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
  const char* archivo_;
  int linea_;
};
