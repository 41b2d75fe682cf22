#pragma once
// The nodes of the tree dialog, without widgets: a root and one node per coded row, in the order
// they were added, each with its code, description, parent and check mark. A node's key is "A"
// followed by its code (the root's code is empty: its key is "A"); its text is the code, " - "
// and the description (the root's text is its description alone). Keys are unique without
// regard to case, as the tree control's keys were. Nodes keep the row's own strings and the
// index views them, so that building costs no string per row and stays linear in the rows.

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

namespace lookup {

// A code as the tree's index holds it: a view of a node's own code (or of the code looked up),
// hashed and compared with its letters case-folded.
struct CodigoSinMayusculas {
  QStringView texto;
  friend bool operator==(CodigoSinMayusculas a, CodigoSinMayusculas b) {
    return a.texto.compare(b.texto, Qt::CaseInsensitive) == 0;
  }
};
size_t qHash(CodigoSinMayusculas codigo, size_t semilla) noexcept;

class ArbolCodigos {
 public:
  struct Nodo {
    QString Codigo;
    QString Descripcion;
    int Padre = -1;          // -1 for the root
    int Posicion = 0;        // among its parent's children
    std::vector<int> Hijos;  // in the order they were added
    bool Checked = false;
  };

  // Errors of the tree control.
  static constexpr long kErrElementoNoEncontrado = 35601;
  static constexpr long kErrClaveRepetida = 35602;

  ArbolCodigos() = default;
  // The index views the nodes' own strings: a tree moves, it is not copied.
  ArbolCodigos(const ArbolCodigos&) = delete;
  ArbolCodigos& operator=(const ArbolCodigos&) = delete;
  ArbolCodigos(ArbolCodigos&&) = default;
  ArbolCodigos& operator=(ArbolCodigos&&) = default;

  void Clear();
  // Room for `nodos` nodes, so that a large tree is built without growing.
  void Reservar(int nodos);

  int Count() const { return static_cast<int>(nodos_.size()); }
  // Nodes by index: the order in which they were added (the root first).
  const Nodo& Item(int indice) const { return nodos_[static_cast<std::size_t>(indice)]; }
  QString Key(int indice) const;
  QString Text(int indice) const;

  // Adds the root: the node with the empty code and this text. Raises 35602 when there is one.
  int AgregarRaiz(const QString& texto);
  // Adds a node under `padre` and returns its index. Raises 35602 when the code is already in
  // the tree, 35601 when `padre` is not a node.
  int Add(int padre, const QString& codigo, const QString& descripcion);
  // The node with this code (case ignored); -1.
  int BuscarCodigo(QStringView codigo) const;
  // The node with this key ("A" and its code); -1.
  int Buscar(const QString& key) const;
  // The node whose code is the longest one that `codigo` starts with (case ignored), the root's
  // empty code included; a node with `codigo` itself does not count. -1 when none.
  int PrefijoMasLargo(QStringView codigo) const;

  // Sets the mark of the node and of every node below it, however deep. Calls `cambiado` for
  // each node whose children were set.
  template <typename F>
  void MarcarRama(int indice, bool marca, F&& cambiado);
  void Marcar(int indice, bool marca) { nodos_[static_cast<std::size_t>(indice)].Checked = marca; }

 private:
  int Agregar(int padre, const QString& codigo, const QString& descripcion);

  std::vector<Nodo> nodos_;
  QHash<CodigoSinMayusculas, int> porCodigo_;  // node + 1
};

template <typename F>
void ArbolCodigos::MarcarRama(int indice, bool marca, F&& cambiado) {
  Marcar(indice, marca);
  std::vector<int> pendientes{indice};
  while (!pendientes.empty()) {
    const int n = pendientes.back();
    pendientes.pop_back();
    const Nodo& nodo = Item(n);
    if (nodo.Hijos.empty()) continue;
    for (int h : nodo.Hijos) {
      Marcar(h, marca);
      pendientes.push_back(h);
    }
    cambiado(n);
  }
}

}  // namespace lookup
