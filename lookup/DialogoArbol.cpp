#include "lookup/DialogoArbol.h"

namespace lookup {
namespace {

FabricaArbol& Fabrica() {
  static FabricaArbol fabrica;
  return fabrica;
}

}  // namespace

FabricaArbol EstablecerFabricaArbol(FabricaArbol fabrica) {
  FabricaArbol anterior = std::move(Fabrica());
  Fabrica() = std::move(fabrica);
  return anterior;
}

std::unique_ptr<DialogoArbol> CrearDialogoArbol() {
  return Fabrica() ? Fabrica()() : nullptr;
}

}  // namespace lookup
