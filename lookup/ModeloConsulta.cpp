#include "lookup/ModeloConsulta.h"

#include <algorithm>
#include <numeric>

#include "lookup/OrdenTexto.h"
#include "platform/vb/Error.h"

namespace lookup {

ModeloConsulta::ModeloConsulta(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloConsulta::LimpiarColumnas() {
  if (columnas_.empty()) return;
  beginRemoveColumns({}, 0, static_cast<int>(columnas_.size()) - 1);
  columnas_.clear();
  endRemoveColumns();
}

void ModeloConsulta::AgregarColumna(const QString& texto, double ancho) {
  const int n = static_cast<int>(columnas_.size());
  beginInsertColumns({}, n, n);
  columnas_.push_back({texto, ancho});
  endInsertColumns();
}

void ModeloConsulta::EstablecerAnchoColumna(int columna, double ancho) {
  if (columna < 0 || columna >= static_cast<int>(columnas_.size()))
    vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  columnas_[static_cast<std::size_t>(columna)].Ancho = ancho;
  emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloConsulta::LimpiarFilas() {
  beginResetModel();
  textos_.clear();
  celdas_.clear();
  marcas_.clear();
  estilos_.clear();
  orden_.clear();
  endResetModel();
}

void ModeloConsulta::CargarFilas(QString&& textos, std::vector<Tramo>&& celdas, int porFila,
                                 std::vector<bool>&& marcas, std::vector<Estilo>&& estilos) {
  beginResetModel();
  textos_ = std::move(textos);
  celdas_ = std::move(celdas);
  porFila_ = porFila;
  marcas_ = std::move(marcas);
  estilos_ = std::move(estilos);
  orden_.resize(marcas_.size());
  std::iota(orden_.begin(), orden_.end(), 0);
  endResetModel();
  if (ordenado_) Ordenar();
}

void ModeloConsulta::AgregarFila(const QString& texto, bool marcada) {
  if (orden_.empty()) {
    textos_.clear();
    celdas_.clear();
    porFila_ = 1;
  }
  const int n = Filas();
  beginInsertRows({}, n, n);
  celdas_.push_back({static_cast<quint32>(textos_.size()), static_cast<quint32>(texto.size())});
  textos_ += texto;
  for (int i = 1; i < porFila_; ++i) celdas_.push_back({});
  marcas_.push_back(marcada);
  orden_.push_back(n);
  endInsertRows();
}

const ModeloConsulta::Tramo* ModeloConsulta::Celda(int fila, int columna) const {
  if (fila < 0 || fila >= Filas() || columna < 0 || columna >= porFila_) return nullptr;
  return &celdas_[static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)]) *
                      static_cast<std::size_t>(porFila_) +
                  static_cast<std::size_t>(columna)];
}

QStringView ModeloConsulta::Vista(int fila, int columna) const {
  const Tramo* c = Celda(fila, columna);
  return c ? QStringView(textos_).sliced(c->inicio, c->largo) : QStringView();
}

QString ModeloConsulta::Texto(int fila, int columna) const {
  return Vista(fila, columna).toString();
}

void ModeloConsulta::EstablecerTexto(int fila, int columna, const QString& texto) {
  const Tramo* c = Celda(fila, columna);
  if (!c) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  // The new text goes at the end of the block; the old one stays unused until the next load.
  *const_cast<Tramo*>(c) = {static_cast<quint32>(textos_.size()),
                            static_cast<quint32>(texto.size())};
  textos_ += texto;
  emit dataChanged(index(fila, columna), index(fila, columna), {Qt::DisplayRole});
}

bool ModeloConsulta::Marcada(int fila) const {
  if (fila < 0 || fila >= Filas()) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  return marcas_[static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)])];
}

void ModeloConsulta::Marcar(int fila, bool marcada) {
  if (fila < 0 || fila >= Filas()) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  marcas_[static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)])] = marcada;
  emit dataChanged(index(fila, 0), index(fila, 0), {Qt::CheckStateRole});
}

void ModeloConsulta::InvertirMarcas() {
  for (std::size_t i = 0; i < marcas_.size(); ++i) marcas_[i] = !marcas_[i];
  if (Filas() > 0) emit dataChanged(index(0, 0), index(Filas() - 1, 0), {Qt::CheckStateRole});
}

const ModeloConsulta::Estilo& ModeloConsulta::EstiloFila(int fila) const {
  static const Estilo kSinEstilo;
  if (fila < 0 || fila >= Filas()) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  const std::size_t i = static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)]);
  return i < estilos_.size() ? estilos_[i] : kSinEstilo;
}

void ModeloConsulta::MostrarMarcas(bool si) {
  if (muestraMarcas_ == si) return;
  muestraMarcas_ = si;
  if (Filas() > 0) emit dataChanged(index(0, 0), index(Filas() - 1, 0), {Qt::CheckStateRole});
}

void ModeloConsulta::EstablecerOrden(bool ordenado, int clave, bool descendente) {
  ordenado_ = ordenado;
  claveOrden_ = clave;
  descendente_ = descendente;
  if (ordenado_) Ordenar();
}

void ModeloConsulta::Ordenar() {
  if (orden_.size() < 2) return;
  const std::size_t n = marcas_.size();
  const bool tieneColumna = claveOrden_ >= 0 && claveOrden_ < porFila_;
  // Each row's key, its first eight weights packed in two numbers: most comparisons end there,
  // without reaching for the rest of the key.
  constexpr std::size_t kPrefijo = 8;
  std::vector<std::uint16_t> pesos;
  std::vector<std::size_t> desde(n + 1);
  struct Fila {
    std::uint64_t alto;
    std::uint64_t bajo;
    int carga;
  };
  std::vector<Fila> filas(n);
  pesos.reserve(n * kPrefijo);
  for (std::size_t i = 0; i < n; ++i) {
    desde[i] = pesos.size();
    if (tieneColumna) {
      const Tramo& t =
          celdas_[i * static_cast<std::size_t>(porFila_) + static_cast<std::size_t>(claveOrden_)];
      AgregarClaveOrden(QStringView(textos_).sliced(t.inicio, t.largo), pesos);
    }
    std::uint64_t partes[2] = {0, 0};
    for (std::size_t k = 0; k < kPrefijo; ++k) {
      const std::size_t p = desde[i] + k;
      partes[k / 4] = (partes[k / 4] << 16) | (p < pesos.size() ? pesos[p] : 0u);
    }
    filas[i] = {partes[0], partes[1], static_cast<int>(i)};
  }
  desde[n] = pesos.size();
  const auto resto = [&](const Fila& a, const Fila& b) {
    const std::size_t ia = static_cast<std::size_t>(a.carga),
                      ib = static_cast<std::size_t>(b.carga);
    const std::uint16_t* pa = pesos.data() + std::min(desde[ia] + kPrefijo, desde[ia + 1]);
    const std::uint16_t* fa = pesos.data() + desde[ia + 1];
    const std::uint16_t* pb = pesos.data() + std::min(desde[ib] + kPrefijo, desde[ib + 1]);
    const std::uint16_t* fb = pesos.data() + desde[ib + 1];
    for (; pa != fa && pb != fb; ++pa, ++pb)
      if (*pa != *pb) return *pa < *pb ? -1 : 1;
    if (pa != fa) return 1;
    if (pb != fb) return -1;
    return 0;
  };
  const auto compara = [&](const Fila& a, const Fila& b) {
    if (a.alto != b.alto) return a.alto < b.alto ? -1 : 1;
    if (a.bajo != b.bajo) return a.bajo < b.bajo ? -1 : 1;
    return resto(a, b);
  };
  // Equal texts keep the order in which they were loaded, in either direction.
  if (descendente_)
    std::sort(filas.begin(), filas.end(), [&](const Fila& a, const Fila& b) {
      const int c = compara(a, b);
      return c != 0 ? c > 0 : a.carga < b.carga;
    });
  else
    std::sort(filas.begin(), filas.end(), [&](const Fila& a, const Fila& b) {
      const int c = compara(a, b);
      return c != 0 ? c < 0 : a.carga < b.carga;
    });

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList antes = persistentIndexList();
  std::vector<int> cargaDe;
  cargaDe.reserve(static_cast<std::size_t>(antes.size()));
  for (const QModelIndex& i : antes) cargaDe.push_back(orden_[static_cast<std::size_t>(i.row())]);

  for (std::size_t p = 0; p < n; ++p) orden_[p] = filas[p].carga;

  std::vector<int> posicion(n);
  for (std::size_t p = 0; p < n; ++p)
    posicion[static_cast<std::size_t>(orden_[p])] = static_cast<int>(p);
  QModelIndexList despues;
  despues.reserve(antes.size());
  for (qsizetype k = 0; k < antes.size(); ++k) {
    despues.append(index(posicion[static_cast<std::size_t>(cargaDe[static_cast<std::size_t>(k)])],
                         antes.at(k).column()));
  }
  changePersistentIndexList(antes, despues);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModeloConsulta::rowCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : Filas();
}

int ModeloConsulta::columnCount(const QModelIndex& padre) const {
  return padre.isValid() ? 0 : static_cast<int>(columnas_.size());
}

QVariant ModeloConsulta::data(const QModelIndex& indice, int rol) const {
  if (!indice.isValid()) return {};
  const int fila = indice.row();
  switch (rol) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
      const Tramo* c = Celda(fila, indice.column());
      return c ? QVariant(QStringView(textos_).sliced(c->inicio, c->largo).toString()) : QVariant();
    }
    case Qt::CheckStateRole:
      if (!muestraMarcas_ || indice.column() != 0) return {};
      return Marcada(fila) ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole: {
      // Bold needs no role of its own: the whole list is shown in bold.
      const Estilo& e = EstiloFila(fila);
      return e.Color ? QVariant(*e.Color) : QVariant();
    }
    default:
      return {};
  }
}

bool ModeloConsulta::setData(const QModelIndex& indice, const QVariant& valor, int rol) {
  if (rol != Qt::CheckStateRole || !muestraMarcas_ || indice.column() != 0) return false;
  Marcar(indice.row(), valor.toInt() == Qt::Checked);
  return true;
}

QVariant ModeloConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  if (seccion < 0 || seccion >= static_cast<int>(columnas_.size())) return {};
  return columnas_[static_cast<std::size_t>(seccion)].Texto;
}

Qt::ItemFlags ModeloConsulta::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (muestraMarcas_ && indice.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

}  // namespace lookup
