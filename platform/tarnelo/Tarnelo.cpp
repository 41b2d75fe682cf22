/*
 * Each shared object lives in its own lazily filled static pointer. gUtil and the other accessors
 * create their object on first call, and ReiniciarObjetos drops them all so the next call rebuilds
 * them.
 */
#include "platform/tarnelo/Tarnelo.h"

#include <memory>

namespace tarnelo {
namespace {
template <typename T>
std::unique_ptr<T>& Objeto() {
  static std::unique_ptr<T> objeto;
  return objeto;
}

template <typename T>
T& Unico() {
  auto& o = Objeto<T>();
  // A null pointer, at first use or after a reset, is filled with a fresh default-built object.
  if (!o) o = std::make_unique<T>();
  return *o;
}
}  // namespace

Utilidades& gUtil() {
  return Unico<Utilidades>();
}
Sistema& gSistema() {
  return Unico<Sistema>();
}
Ini& gIni() {
  return Unico<Ini>();
}
Entorno& gEntorno() {
  return Unico<Entorno>();
}
Controles& gControles() {
  return Unico<Controles>();
}
Planilla& gPlanilla() {
  return Unico<Planilla>();
}

void ReiniciarObjetos() {
  Objeto<Utilidades>().reset();
  Objeto<Sistema>().reset();
  Objeto<Ini>().reset();
  Objeto<Entorno>().reset();
  Objeto<Controles>().reset();
  Objeto<Planilla>().reset();
}

}  // namespace tarnelo
