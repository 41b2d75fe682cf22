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

// The insert of one row. The names are the program's own and hold no apostrophe; quotes are
// doubled all the same, as for every name spliced into a statement.
QString SentenciaModelo(const ModeloPredefinido& m);

}  // namespace asistente
