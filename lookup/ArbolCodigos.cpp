/*
 * Keeps the nodes in a vector in the order they are added, and a hash from each case-folded code
 * to its node's index plus one, so that a missing code reads as zero. Agregar fills both
 * containers together; Add first checks that the parent exists. BuscarCodigo, Buscar and
 * PrefijoMasLargo all look codes up through the hash. The hash's keys are views of the nodes' own
 * code strings, so the two containers are always cleared and reserved together.
 */
#include "lookup/ArbolCodigos.h"

#include <QStringBuilder>
#include <cstdint>

#include "platform/vb/Error.h"

namespace lookup {

// Folding ASCII letters by hand and other code points with toCaseFolded makes codes that differ
// only in case hash alike: 'A' (0x41) is mixed in as 'a' (0x61).
size_t qHash(CodigoSinMayusculas codigo, size_t semilla) noexcept {
  // FNV-1a over the case-folded code points; codes are mostly ASCII, folded here directly.
  std::uint64_t h = 14695981039346656037ull ^ semilla;
  const QStringView t = codigo.texto;
  for (qsizetype i = 0; i < t.size(); ++i) {
    char32_t c = t[i].unicode();
    if (c < 0x80) {
      if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
    } else {
      // A high surrogate without a low one after it, or a lone low surrogate, is folded as a
      // single unit.
      if (QChar::isHighSurrogate(c) && i + 1 < t.size() && t[i + 1].isLowSurrogate()) {
        c = QChar::surrogateToUcs4(t[i].unicode(), t[i + 1].unicode());
        ++i;
      }
      c = QChar::toCaseFolded(c);
    }
    h = (h ^ c) * 1099511628211ull;
  }
  return static_cast<size_t>(h);
}

void ArbolCodigos::Clear() {
  nodos_.clear();
  porCodigo_.clear();
}

void ArbolCodigos::Reservar(int nodos) {
  nodos_.reserve(static_cast<std::size_t>(nodos));
  porCodigo_.reserve(nodos);
}

QString ArbolCodigos::Key(int indice) const {
  return QStringLiteral("A") % Item(indice).Codigo;
}

QString ArbolCodigos::Text(int indice) const {
  const Nodo& n = Item(indice);
  if (n.Padre < 0) return n.Descripcion;
  return n.Codigo % QStringLiteral(" - ") % n.Descripcion;
}

int ArbolCodigos::AgregarRaiz(const QString& texto) {
  return Agregar(-1, QString(), texto);
}

int ArbolCodigos::Add(int padre, const QString& codigo, const QString& descripcion) {
  if (padre < 0 || padre >= Count())
    vb::Raise(kErrElementoNoEncontrado, {}, QStringLiteral("No se encontró el elemento"));
  return Agregar(padre, codigo, descripcion);
}

int ArbolCodigos::Agregar(int padre, const QString& codigo, const QString& descripcion) {
  Nodo nodo;
  nodo.Codigo = codigo;
  // When the code is new, operator[] inserts a zero entry. A nonzero entry means the code is
  // already present, so the raise leaves the tree unchanged. The root's empty code makes a second
  // root, or a node with an empty code, raise 35602.
  int& entrada = porCodigo_[CodigoSinMayusculas{nodo.Codigo}];
  if (entrada != 0)
    vb::Raise(kErrClaveRepetida, {}, QStringLiteral("La clave no es única en la colección"));
  const int indice = Count();
  // For example, the root at index 0 is stored as 1.
  entrada = indice + 1;
  nodo.Descripcion = descripcion;
  nodo.Padre = padre;
  if (padre >= 0) {
    std::vector<int>& hermanos = nodos_[static_cast<std::size_t>(padre)].Hijos;
    // The count of siblings before the push: a third child gets 2.
    nodo.Posicion = static_cast<int>(hermanos.size());
    hermanos.push_back(indice);
  }
  // Moving the node keeps its code's text where the index's view points.
  nodos_.push_back(std::move(nodo));
  return indice;
}

int ArbolCodigos::BuscarCodigo(QStringView codigo) const {
  // A missing code yields the default 0, which becomes -1.
  return porCodigo_.value(CodigoSinMayusculas{codigo}, 0) - 1;
}

int ArbolCodigos::Buscar(const QString& key) const {
  if (key.isEmpty()) return -1;
  // "A12" and "a12" both look up "12"; "A" alone finds the root.
  if (key.front() != u'A' && key.front() != u'a') return -1;
  return BuscarCodigo(QStringView(key).mid(1));
}

int ArbolCodigos::PrefijoMasLargo(QStringView codigo) const {
  // Starting at size - 1 leaves out the code itself, and length 0 reaches the root's empty code.
  // With nodes "1" and "12", the code "123" tries "12" first and finds it. An empty code runs no
  // iteration and gives -1.
  for (qsizetype largo = codigo.size() - 1; largo >= 0; --largo) {
    const int encontrado = porCodigo_.value(CodigoSinMayusculas{codigo.left(largo)}, 0);
    if (encontrado != 0) return encontrado - 1;
  }
  return -1;
}

}  // namespace lookup
