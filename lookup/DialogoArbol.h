#pragma once
// What the lookup service needs of the tree dialog (a code/description statement shown as a tree
// of codes): the statement, the field returned, check boxes, and the answer. The service creates
// one per lookup through the factory in force; without one, a tree lookup shows nothing.

#include <QString>
#include <functional>
#include <memory>

#include "lookup/ListaConsulta.h"
#include "platform/vb/Variant.h"

namespace lookup {

class DialogoArbol {
 public:
  virtual ~DialogoArbol() = default;

  QString Sql;
  QString CampoDevuelto;
  bool CheckBoxes = false;
  vb::Variant ValorDevuelto;
  ColeccionPtr Valores;

  // Shows the dialog modally; returns when the operator accepted or cancelled.
  virtual void Mostrar() = 0;
};

using FabricaArbol = std::function<std::unique_ptr<DialogoArbol>()>;

// The factory the service uses; returns the one it replaces.
FabricaArbol EstablecerFabricaArbol(FabricaArbol fabrica);
std::unique_ptr<DialogoArbol> CrearDialogoArbol();

}  // namespace lookup
