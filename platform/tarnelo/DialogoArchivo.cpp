/*
 * Opens the file dialog through the operator and stores the chosen name and whether it was
 * cancelled.
 */
#include "platform/tarnelo/DialogoArchivo.h"

#include "platform/ui/Operador.h"

namespace tarnelo {

void DialogoArchivo::MostrarAbrir() {
  bool cancelado = true;
  NombreArchivo = ui::operador().AbrirArchivo(Titulo, Filtro, &cancelado);
  Cancelado = cancelado;
}

}  // namespace tarnelo
