#pragma once
// Arguments in memory of their own, as main receives them, bound as the program's command line
// (vb::LineaComando) for a scope.

#include <string>
#include <vector>

#include "platform/vb/LineaComando.h"

class ArgumentosPrueba {
 public:
  explicit ArgumentosPrueba(std::vector<std::string> args) : textos_(std::move(args)) {
    for (std::string& t : textos_) punteros_.push_back(t.data());
    punteros_.push_back(nullptr);
    vb::RegistrarArgumentos(static_cast<int>(textos_.size()), punteros_.data());
  }
  ~ArgumentosPrueba() { vb::RegistrarArgumentos(0, nullptr); }
  ArgumentosPrueba(const ArgumentosPrueba&) = delete;
  ArgumentosPrueba& operator=(const ArgumentosPrueba&) = delete;

  // Each argument as its memory now holds it, up to its NUL: what the process list shows.
  std::vector<std::string> Memoria() const {
    std::vector<std::string> m;
    for (const std::string& t : textos_) m.emplace_back(t.c_str());
    return m;
  }

 private:
  std::vector<std::string> textos_;
  std::vector<char*> punteros_;
};
