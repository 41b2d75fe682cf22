#pragma once
// The sheet view of the maker's library (gPlanilla.MostrarPlanilla): the rows of a statement in a
// modal, read-only table, drawn by the list dialog's table model. The platform cannot reach that
// model, so the program binds this viewer at start-up.

#include <QDialog>
#include <QString>

class QTableView;

namespace lookup {

class ModeloConsulta;

class VistaPlanilla : public QDialog {
 public:
  explicit VistaPlanilla(QWidget* padre = nullptr);
  // Reads every row of `sql` on a connection of its own opened with `cadenaConexion`. Raises
  // the database's error when the statement cannot be run.
  void Cargar(const QString& sql, const QString& cadenaConexion);
  const ModeloConsulta& Modelo() const { return *modelo_; }
  QTableView* Tabla() const { return tabla_; }

 private:
  ModeloConsulta* modelo_;
  QTableView* tabla_;
};

// Shows the sheet through the operator in force.
void MostrarPlanilla(const QString& sql, const QString& cadenaConexion, const QString& titulo);
// Binds MostrarPlanilla as the maker's sheet viewer.
void RegistrarVisorPlanilla();

}  // namespace lookup
