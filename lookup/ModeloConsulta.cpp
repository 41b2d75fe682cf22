/*
 * Holds the lookup list's rows for a Qt table view. All cell texts sit in one string block, and
 * each cell is a start and a length in it. Cells are stored row after row in load order, with one
 * check mark and one style per row. A separate order vector maps each shown row to its load row,
 * so Celda, Marcada, Marcar and EstiloFila read through it and sorting moves only indexes. Ordenar
 * sorts by one column with a stable radix sort on the packed weights of each text's first eight
 * units, breaks ties by the rest of the text, and moves persistent indexes so that selections
 * follow their rows.
 */
#include "lookup/ModeloConsulta.h"

#include <algorithm>
#include <array>
#include <bit>
#include <memory>
#include <numeric>
#include <utility>

#include "lookup/OrdenTexto.h"
#include "platform/vb/Error.h"

namespace lookup {

namespace {

// Sorts `valores` by `ancho` bits of their keys, eleven bits a pass from the last, `digito(valor,
// desde, bits)` reading them: each pass keeps the order of equal digits, so values with equal
// keys keep the order they had.
template <typename T, typename Digito>
void OrdenarPorBits(std::unique_ptr<T[]>& valores, std::size_t n, int ancho, Digito digito) {
  constexpr int kBits = 11;
  // Passes round up: a 24-bit key takes three passes, of 11, 11 and 2 bits (bitsDe). A width of
  // zero leaves the values as they are.
  const int pasos = (ancho + kBits - 1) / kBits;
  if (pasos == 0) return;
  const auto bitsDe = [&](int paso) { return std::min(kBits, ancho - paso * kBits); };
  // One table of 2048 counters per pass, all filled in a single sweep before any pass moves a
  // value.
  std::vector<std::array<std::uint32_t, 1 << kBits>> desde(static_cast<std::size_t>(pasos));
  for (std::size_t i = 0; i < n; ++i)
    for (int k = 0; k < pasos; ++k)
      ++desde[static_cast<std::size_t>(k)][digito(valores[i], k * kBits, bitsDe(k))];
  std::unique_ptr<T[]> otros(new T[n]);
  for (int k = 0; k < pasos; ++k) {
    auto& d = desde[static_cast<std::size_t>(k)];
    std::uint32_t suma = 0;
    // Turns the counts into each digit's first slot: counts {2, 0, 3} become {0, 2, 2}.
    for (std::uint32_t& x : d) suma += std::exchange(x, suma);
    // Scattering in input order keeps equal digits in their order, so each later pass, on higher
    // bits, takes precedence over the earlier ones.
    for (std::size_t i = 0; i < n; ++i)
      otros[d[digito(valores[i], k * kBits, bitsDe(k))]++] = valores[i];
    // After the swap `valores` holds this pass's output, whatever the number of passes, and the
    // old buffer becomes the next pass's target.
    valores.swap(otros);
  }
}

}  // namespace

ModeloConsulta::ModeloConsulta(QObject* padre) : QAbstractTableModel(padre) {}

void ModeloConsulta::LimpiarColumnas() {
  // beginRemoveColumns needs a valid range, which an empty list lacks.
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
  // A column outside the list raises the subscript-out-of-range error.
  if (columna < 0 || columna >= static_cast<int>(columnas_.size()))
    vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  columnas_[static_cast<std::size_t>(columna)].Ancho = ancho;
  emit headerDataChanged(Qt::Horizontal, columna, columna);
}

void ModeloConsulta::LimpiarFilas() {
  // A reset also drops the loader's prefixes; porFila_ is left for the next load to set.
  beginResetModel();
  textos_.clear();
  celdas_.clear();
  marcas_.clear();
  estilos_.clear();
  orden_.clear();
  columnaPrefijos_ = -1;
  prefijos_.clear();
  endResetModel();
}

// Takes a whole load at once: `celdas` holds `porFila` cells per row, row after row, and the
// number of rows is the size of `marcas`. `estilos` may be shorter, because EstiloFila gives rows
// past its end the default style.
void ModeloConsulta::CargarFilas(QString&& textos, std::vector<Tramo>&& celdas, int porFila,
                                 std::vector<bool>&& marcas, std::vector<Estilo>&& estilos,
                                 int columnaPrefijos, std::vector<Prefijo>&& prefijos) {
  beginResetModel();
  textos_ = std::move(textos);
  celdas_ = std::move(celdas);
  porFila_ = porFila;
  marcas_ = std::move(marcas);
  estilos_ = std::move(estilos);
  // The loader's prefixes are kept only for a column that exists and only with one per row;
  // otherwise Ordenar works them out itself.
  const bool validos =
      columnaPrefijos >= 0 && columnaPrefijos < porFila_ && prefijos.size() == marcas_.size();
  columnaPrefijos_ = validos ? columnaPrefijos : -1;
  prefijos_ = validos ? std::move(prefijos) : std::vector<Prefijo>();
  // The shown order starts as the load order: row i shows load row i.
  orden_.resize(marcas_.size());
  std::iota(orden_.begin(), orden_.end(), 0);
  endResetModel();
  // The sort runs after the reset, as a layout change, so a sorted list stays sorted across loads.
  if (ordenado_) Ordenar();
}

void ModeloConsulta::AgregarFila(const QString& texto, bool marcada) {
  // A row added this way has no prefix, so the loader's prefixes no longer cover every row.
  columnaPrefijos_ = -1;
  prefijos_.clear();
  // On an empty list the block restarts with one cell per row, and the row's text is column 0.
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
  // The new row shows last; Ordenar is not run here.
  orden_.push_back(n);
  endInsertRows();
}

// Packs the weights of the first eight UTF-16 units, 16 bits each, first unit highest, so
// comparing (alto, bajo) as numbers compares the texts' starts; units past the end weigh 0. For
// "AB", alto is the weight of 'A' shifted 48 bits or'd with that of 'B' shifted 32, and bajo is 0.
ModeloConsulta::Prefijo ModeloConsulta::PrefijoOrden(QStringView texto) {
  const std::uint16_t* pesos = PesosOrden();
  std::uint64_t w[8] = {};
  for (qsizetype k = 0, largo = std::min<qsizetype>(texto.size(), 8); k < largo; ++k)
    w[k] = pesos[texto[k].unicode()];
  return {w[0] << 48 | w[1] << 32 | w[2] << 16 | w[3], w[4] << 48 | w[5] << 32 | w[6] << 16 | w[7]};
}

const ModeloConsulta::Tramo* ModeloConsulta::Celda(int fila, int columna) const {
  // Outside the rows or columns it gives null, which Vista turns into an empty view.
  if (fila < 0 || fila >= Filas() || columna < 0 || columna >= porFila_) return nullptr;
  // The shown row goes through orden_ to its load row, whose cells start at that row times
  // porFila_.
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
  // When the column is the one the loader gave prefixes for, its prefix is redone, so a later sort
  // on it sees the new text.
  if (columna == columnaPrefijos_)
    prefijos_[static_cast<std::size_t>(orden_[static_cast<std::size_t>(fila)])] =
        PrefijoOrden(texto);
  // The text is appended only after the span is set, so the span starts at the block's old length.
  textos_ += texto;
  emit dataChanged(index(fila, columna), index(fila, columna), {Qt::DisplayRole});
}

bool ModeloConsulta::Marcada(int fila) const {
  if (fila < 0 || fila >= Filas()) vb::Raise(vb::err::SubindiceFueraDeIntervalo);
  // Marks are kept by load row, so a mark follows its row through sorts.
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
  // Rows past the end of estilos_ get this default style.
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
  // Switching sorting off keeps the current order; only a call with sorting on sorts again.
  if (ordenado_) Ordenar();
}

void ModeloConsulta::Ordenar() {
  if (orden_.size() < 2) return;
  // One mark per load row, so n also counts the shown rows.
  const std::size_t n = marcas_.size();
  const std::size_t porFila = static_cast<std::size_t>(porFila_);
  // Without a valid key column every prefix is zero, and enOrden keeps the load order.
  const bool tieneColumna = claveOrden_ >= 0 && claveOrden_ < porFila_;
  const std::uint16_t* pesos = PesosOrden();
  const char16_t* unidades = reinterpret_cast<const char16_t*>(textos_.constData());
  const auto clave = [&](std::size_t carga) -> const Tramo& {
    return celdas_[carga * porFila + static_cast<std::size_t>(claveOrden_)];
  };

  // Each row's key starts with the weights of its first eight units (PrefijoOrden), unless the
  // loader worked them out already. In a descending sort they are inverted, so that one
  // ascending sort serves both directions. Without the column every row has the same key.
  std::vector<Prefijo> propios;
  const Prefijo* prefijos = nullptr;
  if (tieneColumna && columnaPrefijos_ == claveOrden_ && prefijos_.size() == n) {
    prefijos = prefijos_.data();
  } else if (tieneColumna) {
    propios.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
      // Rows lie far apart in memory: the cells of rows further on, and their texts, are
      // fetched while this one is worked out.
      if (i + 32 < n) __builtin_prefetch(&clave(i + 32));
      if (i + 16 < n) __builtin_prefetch(unidades + clave(i + 16).inicio);
      const Tramo& t = clave(i);
      propios[i] = PrefijoOrden(QStringView(unidades + t.inicio, t.largo));
    }
    prefijos = propios.data();
  }
  const std::uint64_t invertir = descendente_ ? ~std::uint64_t{0} : 0;
  const auto prefijo = [&](std::size_t i) -> Prefijo {
    return prefijos ? Prefijo{prefijos[i].alto ^ invertir, prefijos[i].bajo ^ invertir} : Prefijo{};
  };

  // Only the bits that change from row to row decide the order: of each byte that changes, its
  // bits up to the highest that does, packed together in the key's order.
  std::uint64_t algunAlto = 0, algunBajo = 0, todoAlto = ~std::uint64_t{0}, todoBajo = todoAlto;
  for (std::size_t i = 0; i < n; ++i) {
    const Prefijo k = prefijo(i);
    algunAlto |= k.alto;
    algunBajo |= k.bajo;
    todoAlto &= k.alto;
    todoBajo &= k.bajo;
  }
  // These are the bits set in some rows but not in all: if a byte is 0x41 in some rows and 0x43 in
  // others, its mask is 0x02.
  const std::uint64_t cambiaAlto = algunAlto ^ todoAlto, cambiaBajo = algunBajo ^ todoBajo;
  struct Parte {
    int desde;  // the byte's first bit in the key
    int ancho;
  };
  std::vector<Parte> partes;
  int ancho = 0;
  // Bytes go from the top of alto (b = 15) down to the bottom of bajo, so the packed key keeps the
  // full key's order. A mask of 0x06 keeps the byte's low three bits.
  for (int b = 15; b >= 0; --b) {
    const auto cambia =
        static_cast<unsigned>((b < 8 ? cambiaBajo >> (8 * b) : cambiaAlto >> (8 * (b - 8))) & 0xFF);
    if (cambia == 0) continue;
    partes.push_back({8 * b, static_cast<int>(std::bit_width(cambia))});
    ancho += partes.back().ancho;
  }
  const auto compactar = [&](Prefijo k) {
    Prefijo c;
    for (const Parte& p : partes) {
      const std::uint64_t bits =
          (p.desde < 64 ? k.bajo >> p.desde : k.alto >> (p.desde - 64)) & ((1u << p.ancho) - 1);
      // The 128-bit result shifts left across both words before the part goes in at the bottom;
      // the width is at least 1, so bajo's shift stays below 64.
      c.alto = c.alto << p.ancho | c.bajo >> (64 - p.ancho);
      c.bajo = c.bajo << p.ancho | bits;
    }
    return c;
  };

  // Rows whose first eight weights are equal and one of which goes on: by the rest of their
  // texts, unit by unit (the weight only where the units differ), equal rests in load order.
  constexpr std::size_t kPrefijo = 8;
  const auto resto = [&](std::size_t a, std::size_t b) {
    const Tramo& ta = clave(a);
    const Tramo& tb = clave(b);
    const char16_t* pa = unidades + ta.inicio + std::min<std::size_t>(ta.largo, kPrefijo);
    const char16_t* fa = unidades + ta.inicio + ta.largo;
    const char16_t* pb = unidades + tb.inicio + std::min<std::size_t>(tb.largo, kPrefijo);
    const char16_t* fb = unidades + tb.inicio + tb.largo;
    for (; pa != fa && pb != fb; ++pa, ++pb) {
      if (*pa == *pb) continue;
      // Units that differ but weigh the same count as equal, and the scan goes on.
      const std::uint16_t wa = pesos[*pa], wb = pesos[*pb];
      if (wa != wb) return wa < wb ? -1 : 1;
    }
    // When one rest is the start of the other, the longer one sorts after.
    if (pa != fa) return 1;
    if (pb != fb) return -1;
    return 0;
  };
  const auto porElResto = [&](auto* filas, auto mismaClave, auto carga) {
    if (!tieneColumna) return;
    // If no text in a run is longer than eight units, every rest is empty and all compare equal,
    // so only runs with a longer text are sorted.
    const auto larga = [&](const auto& f) { return clave(carga(f)).largo > kPrefijo; };
    for (std::size_t i = 0; i < n;) {
      std::size_t j = i + 1;
      while (j < n && mismaClave(filas[i], filas[j])) ++j;
      if (j - i > 1 && std::any_of(filas + i, filas + j, larga)) {
        std::stable_sort(filas + i, filas + j, [&](const auto& a, const auto& b) {
          const int c = resto(carga(a), carga(b));
          // The inverted prefixes do not reach the rest, so the direction is applied here; ties
          // still keep load order.
          return descendente_ ? c > 0 : c < 0;
        });
      }
      i = j;
    }
  };

  // Rows that come in order already (a statement's GROUP BY or ORDER BY on the column) are left
  // as loaded: the stable sort would give back the load order.
  const auto enOrden = [&] {
    // In a descending sort the prefixes compared are the inverted ones, so one ascending check
    // serves both directions; equal prefixes fall back to the rest, read in the sort's direction.
    for (std::size_t i = 0; i + 1 < n; ++i) {
      const Prefijo a = prefijo(i), b = prefijo(i + 1);
      if (a.alto != b.alto || a.bajo != b.bajo) {
        if (a.alto > b.alto || (a.alto == b.alto && a.bajo > b.bajo)) return false;
        continue;
      }
      if (!tieneColumna) continue;
      const int c = resto(i, i + 1);
      if (descendente_ ? c < 0 : c > 0) return false;
    }
    return true;
  };

  std::vector<int> nuevo(n);
  // Bits to hold a load index up to n - 1: for n = 1000, bit_width(999) is 10.
  const int bitsCarga = static_cast<int>(std::bit_width(n - 1));
  if (enOrden()) {
    std::iota(nuevo.begin(), nuevo.end(), 0);
  } else if (ancho + bitsCarga <= 64) {
    // Short keys: each row as one number, its key above its load order, sorted as numbers.
    const std::uint64_t mascaraCarga = (std::uint64_t{1} << bitsCarga) - 1;
    std::unique_ptr<std::uint64_t[]> numeros(new std::uint64_t[n]);
    // Only bajo is taken, because a key at most 64 minus bitsCarga bits wide leaves alto at 0. For
    // example, a 20-bit key and 1000 rows give 30-bit numbers, sorted in two passes of 11 and 9
    // bits.
    for (std::size_t i = 0; i < n; ++i) numeros[i] = compactar(prefijo(i)).bajo << bitsCarga | i;
    OrdenarPorBits(numeros, n, ancho, [&](std::uint64_t v, int desde, int bits) {
      // The digit is read above the load index, which rides along without entering the sort.
      return static_cast<std::size_t>((v >> (bitsCarga + desde)) &
                                      ((std::uint64_t{1} << bits) - 1));
    });
    // Keys are equal when they match once the load index is shifted off.
    porElResto(
        numeros.get(),
        [&](std::uint64_t a, std::uint64_t b) { return a >> bitsCarga == b >> bitsCarga; },
        [&](std::uint64_t v) { return static_cast<std::size_t>(v & mascaraCarga); });
    for (std::size_t p = 0; p < n; ++p) nuevo[p] = static_cast<int>(numeros[p] & mascaraCarga);
  } else {
    struct Fila {
      Prefijo clave;
      int carga;
    };
    std::unique_ptr<Fila[]> filas(new Fila[n]);
    for (std::size_t i = 0; i < n; ++i) filas[i] = {compactar(prefijo(i)), static_cast<int>(i)};
    OrdenarPorBits(filas, n, ancho, [](const Fila& f, int desde, int bits) {
      std::uint64_t d;
      if (desde >= 64) {
        d = f.clave.alto >> (desde - 64);
      } else {
        d = f.clave.bajo >> desde;
        // A digit that straddles the words takes its low bits from bajo and the rest from alto:
        // from bit 55 with 11 bits, 9 come from bajo and 2 from alto.
        if (desde + bits > 64) d |= f.clave.alto << (64 - desde);
      }
      return static_cast<std::size_t>(d & ((std::uint64_t{1} << bits) - 1));
    });
    porElResto(
        filas.get(),
        [](const Fila& a, const Fila& b) {
          return a.clave.alto == b.clave.alto && a.clave.bajo == b.clave.bajo;
        },
        [](const Fila& f) { return static_cast<std::size_t>(f.carga); });
    for (std::size_t p = 0; p < n; ++p) nuevo[p] = filas[p].carga;
  }

  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Persistent indexes, which hold the selection, still name rows in the old order, so each is
  // turned into its load row before the swap.
  const QModelIndexList antes = persistentIndexList();
  std::vector<int> cargaDe;
  cargaDe.reserve(static_cast<std::size_t>(antes.size()));
  for (const QModelIndex& i : antes) cargaDe.push_back(orden_[static_cast<std::size_t>(i.row())]);

  orden_.swap(nuevo);

  // The inverse of the new order, from load row to shown row, is built only when there are
  // persistent indexes to move.
  std::vector<int> posicion(antes.isEmpty() ? 0 : n);
  for (std::size_t p = 0; p < posicion.size(); ++p)
    posicion[static_cast<std::size_t>(orden_[p])] = static_cast<int>(p);
  QModelIndexList despues;
  despues.reserve(antes.size());
  for (qsizetype k = 0; k < antes.size(); ++k) {
    despues.append(index(posicion[static_cast<std::size_t>(cargaDe[static_cast<std::size_t>(k)])],
                         antes.at(k).column()));
  }
  // Each index moves to the shown row its load row now has, in the same column.
  changePersistentIndexList(antes, despues);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int ModeloConsulta::rowCount(const QModelIndex& padre) const {
  // A flat table: no item has children.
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
    // A tooltip shows the same text as the cell.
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
  // A view can only set the check of column 0, and only while marks are shown; cell texts change
  // only through EstablecerTexto.
  if (rol != Qt::CheckStateRole || !muestraMarcas_ || indice.column() != 0) return false;
  Marcar(indice.row(), valor.toInt() == Qt::Checked);
  return true;
}

QVariant ModeloConsulta::headerData(int seccion, Qt::Orientation orientacion, int rol) const {
  // Only column headers have text; widths are not served here.
  if (orientacion != Qt::Horizontal || rol != Qt::DisplayRole) return {};
  if (seccion < 0 || seccion >= static_cast<int>(columnas_.size())) return {};
  return columnas_[static_cast<std::size_t>(seccion)].Texto;
}

Qt::ItemFlags ModeloConsulta::flags(const QModelIndex& indice) const {
  if (!indice.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // No cell is editable; column 0 is checkable while marks are shown.
  if (muestraMarcas_ && indice.column() == 0) f |= Qt::ItemIsUserCheckable;
  return f;
}

}  // namespace lookup
