#include "lookup/DialogoArbol.h"

#include "lookup/Lib_FrmCons3Tree.h"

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
  // Tests bind a stand-in; the program gets the tree dialog itself.
  return Fabrica() ? Fabrica()() : CrearLib_FrmCons3Tree();
}

}  // namespace lookup
