#pragma once
// The maker's sheet view (gPlanilla): the rows of a statement shown in a modal sheet. The sheet
// itself is drawn by a viewer that a higher layer binds (the list dialog's table model lives
// above the platform); with no viewer bound the call shows nothing.

#include <QString>
#include <functional>

namespace tarnelo {

class Planilla {
 public:
  using Visor =
      std::function<void(const QString& sql, const QString& cadenaConexion, const QString& titulo)>;
  // Binds the viewer; an empty one unbinds it. The previous one is returned.
  static Visor EstablecerVisor(Visor visor);

  // Shows the rows of `sql`, read on a connection of their own opened with `cadenaConexion`,
  // in a modal sheet titled `titulo`.
  void MostrarPlanilla(const QString& sql, const QString& cadenaConexion,
                       const QString& titulo) const;
};

}  // namespace tarnelo
