#pragma once
// The maker's file dialog (CmdDlg): set the title and the filter, show it, read the result.

#include <QString>

namespace tarnelo {

class DialogoArchivo {
 public:
  QString Titulo;
  // The platform's filter: "Descripción |*.EXT|Otra|*.x;*.y".
  QString Filtro;

  // A modal file-open dialog through the operator in force.
  void MostrarAbrir();

  bool Cancelado = false;
  QString NombreArchivo;
};

}  // namespace tarnelo
