#pragma once
// The predefined definitions for sales and tax-authority files that every start makes sure are
// stored (header rows only; the operator completes them in the wizard).

#include <QString>
#include <vector>

namespace asistente {

struct ModeloPredefinido {
  QString Nombre;          // stored exactly as written, trailing blank included
  QString Nombre_Archivo;  // default file
};

// The six rows, in the order they are tested and inserted.
const std::vector<ModeloPredefinido>& ModelosPredefinidos();

}  // namespace asistente
