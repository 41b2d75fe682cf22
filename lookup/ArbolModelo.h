#pragma once
// The tree dialog's nodes as an item model: one column, the node's text, and a check box on every
// node while check boxes are on. A new tree replaces the old one in one reset, so that a view is
// told once, whatever the number of nodes; the view asks only for the nodes it shows.

#include <QAbstractItemModel>
#include <functional>

#include "lookup/ArbolCodigos.h"

namespace lookup {

class ArbolModelo : public QAbstractItemModel {
  Q_OBJECT

 public:
  explicit ArbolModelo(QObject* padre = nullptr);

  const ArbolCodigos& Nodos() const { return nodos_; }
  // Replaces every node.
  void Reemplazar(ArbolCodigos&& nodos);
  void Limpiar();

  bool MuestraMarcas() const { return marcas_; }
  void MostrarMarcas(bool si);
  // Sets the check mark of a node and of its whole branch.
  void MarcarRama(int nodo, bool marca);

  // Called after the operator changed a node's check box (not after a change made in code).
  std::function<void(int nodo)> AlMarcar;

  QModelIndex IndiceDe(int nodo) const;
  // -1 for an invalid index.
  static int NodoDe(const QModelIndex& indice);

  // QAbstractItemModel.
  QModelIndex index(int fila, int columna, const QModelIndex& padre = {}) const override;
  QModelIndex parent(const QModelIndex& indice) const override;
  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 private:
  ArbolCodigos nodos_;
  bool marcas_ = false;
};

}  // namespace lookup
