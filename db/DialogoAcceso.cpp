/*
 * Keeps the bound dialog factory in one function-local static, which the setter swaps and the
 * creator calls only when a factory is bound.
 */
#include "db/DialogoAcceso.h"

namespace {
FabricaDialogoAcceso& fabricaEnlazada() {
  static FabricaDialogoAcceso f;
  return f;
}
}  // namespace

FabricaDialogoAcceso EstablecerFabricaDialogoAcceso(FabricaDialogoAcceso fabrica) {
  // Moving the old factory out before the new one moves in hands the caller the replaced factory
  // intact.
  FabricaDialogoAcceso anterior = std::move(fabricaEnlazada());
  fabricaEnlazada() = std::move(fabrica);
  return anterior;
}

std::shared_ptr<DialogoAcceso> CrearDialogoAcceso() {
  const FabricaDialogoAcceso& f = fabricaEnlazada();
  return f ? f() : nullptr;
}
