/*
 * Exposes the ArbolCodigos nodes as a one-column Qt model in which each index carries its node
 * number as internal id and its row among its siblings. Node 0 is the single top-level row.
 * Reemplazar and MostrarMarcas reset the whole model, while MarcarRama and setData report only the
 * check states they change. setData accepts only check-state edits while check boxes are on, and
 * it calls AlMarcar afterwards.
 */
#include "lookup/ArbolModelo.h"

namespace lookup {

ArbolModelo::ArbolModelo(QObject* padre) : QAbstractItemModel(padre) {}

void ArbolModelo::Reemplazar(ArbolCodigos&& nodos) {
  beginResetModel();
  nodos_ = std::move(nodos);
  endResetModel();
}

void ArbolModelo::Limpiar() {
  Reemplazar(ArbolCodigos());
}

void ArbolModelo::MostrarMarcas(bool si) {
  // Setting the value it already has skips the reset, so the view is not rebuilt for nothing.
  if (marcas_ == si) return;
  beginResetModel();
  marcas_ = si;
  endResetModel();
}

void ArbolModelo::MarcarRama(int nodo, bool marca) {
  nodos_.MarcarRama(nodo, marca, [this](int padre) {
    const std::vector<int>& hijos = nodos_.Item(padre).Hijos;
    // The callback gets each parent whose children were re-marked. One signal over the span from
    // its first to its last child covers all of them.
    emit dataChanged(IndiceDe(hijos.front()), IndiceDe(hijos.back()), {Qt::CheckStateRole});
  });
  const QModelIndex i = IndiceDe(nodo);
  emit dataChanged(i, i, {Qt::CheckStateRole});
}

QModelIndex ArbolModelo::IndiceDe(int nodo) const {
  // A number outside 0..Count()-1, such as -1, gives the invalid index, which is the answer
  // parent() gives at top level.
  if (nodo < 0 || nodo >= nodos_.Count()) return {};
  // The row comes from the node's Posicion. It must match the node's place in its parent's Hijos,
  // or index() and IndiceDe would disagree.
  return createIndex(nodos_.Item(nodo).Posicion, 0, static_cast<quintptr>(nodo));
}

int ArbolModelo::NodoDe(const QModelIndex& indice) {
  return indice.isValid() ? static_cast<int>(indice.internalId()) : -1;
}

QModelIndex ArbolModelo::index(int fila, int columna, const QModelIndex& padre) const {
  if (columna != 0 || fila < 0) return {};
  // The root is the one top node.
  if (!padre.isValid()) return fila == 0 && nodos_.Count() > 0 ? IndiceDe(0) : QModelIndex();
  const std::vector<int>& hijos = nodos_.Item(NodoDe(padre)).Hijos;
  if (fila >= static_cast<int>(hijos.size())) return {};
  return createIndex(fila, 0, static_cast<quintptr>(hijos[static_cast<std::size_t>(fila)]));
}

QModelIndex ArbolModelo::parent(const QModelIndex& indice) const {
  const int nodo = NodoDe(indice);
  return nodo < 0 ? QModelIndex() : IndiceDe(nodos_.Item(nodo).Padre);
}

int ArbolModelo::rowCount(const QModelIndex& padre) const {
  // Only the root hangs from the invisible top, and only when a tree exists.
  if (!padre.isValid()) return nodos_.Count() > 0 ? 1 : 0;
  if (padre.column() != 0) return 0;
  return static_cast<int>(nodos_.Item(NodoDe(padre)).Hijos.size());
}

int ArbolModelo::columnCount(const QModelIndex&) const {
  return 1;
}

QVariant ArbolModelo::data(const QModelIndex& indice, int rol) const {
  const int nodo = NodoDe(indice);
  if (nodo < 0) return {};
  if (rol == Qt::DisplayRole) return nodos_.Text(nodo);
  if (rol == Qt::CheckStateRole && marcas_)
    return nodos_.Item(nodo).Checked ? Qt::Checked : Qt::Unchecked;
  return {};
}

bool ArbolModelo::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  const int nodo = NodoDe(indice);
  if (nodo < 0 || rol != Qt::CheckStateRole || !marcas_) return false;
  // Only Checked counts as a mark; PartiallyChecked or any other value clears it.
  const bool marca = valor.toInt() == Qt::Checked;
  // An unchanged mark answers true with no signal and no AlMarcar call, so a repeated click does
  // not run the hook twice.
  if (nodos_.Item(nodo).Checked == marca) return true;
  nodos_.Marcar(nodo, marca);
  emit dataChanged(indice, indice, {Qt::CheckStateRole});
  if (AlMarcar) AlMarcar(nodo);
  return true;
}

Qt::ItemFlags ArbolModelo::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (marcas_) f |= Qt::ItemIsUserCheckable;
  return f;
}

}  // namespace lookup
