#pragma once
// The rows of the list dialog as a table model: one text per field and row (the first is the
// row's main text), a check mark, and the stock look (bold, colour) of article rows. Built for
// large results: the texts sit in one flat block, the view asks only for what it paints, and the
// list's own sort reorders an index, not the rows.

#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace lookup {

class ModeloConsulta : public QAbstractTableModel {
  Q_OBJECT

 public:
  struct Columna {
    QString Texto;
    double Ancho = 0;  // twips
  };
  struct Estilo {
    bool Negrita = false;
    std::optional<QColor> Color;
  };
  // Where a cell's text lies in the block of all texts.
  struct Tramo {
    quint32 inicio = 0;
    quint32 largo = 0;
  };
  // The start of a text's sort key: the weights of its first eight units, packed in two numbers
  // (a shorter text padded with zeros). Most texts differ there.
  struct Prefijo {
    std::uint64_t alto = 0;
    std::uint64_t bajo = 0;
  };
  static Prefijo PrefijoOrden(QStringView texto);

  explicit ModeloConsulta(QObject* padre = nullptr);

  // Columns (headers). Changing them does not touch the rows.
  const std::vector<Columna>& Columnas() const { return columnas_; }
  void LimpiarColumnas();
  void AgregarColumna(const QString& texto, double ancho);
  void EstablecerAnchoColumna(int columna, double ancho);

  // Rows, addressed in the list's current order (0-based).
  int Filas() const { return static_cast<int>(orden_.size()); }
  void LimpiarFilas();
  // Replaces every row: `celdas` holds `porFila` cells per row, row after row, each a stretch of
  // `textos`. Rows without an entry in `estilos` (all of them, in lists without stock colours)
  // keep the list's look. The loader may give the key starts of column `columnaPrefijos` (one a
  // row, PrefijoOrden of its text), worked out while the texts were at hand: a sort on that
  // column then starts from them.
  void CargarFilas(QString&& textos, std::vector<Tramo>&& celdas, int porFila,
                   std::vector<bool>&& marcas, std::vector<Estilo>&& estilos,
                   int columnaPrefijos = -1, std::vector<Prefijo>&& prefijos = {});
  void AgregarFila(const QString& texto, bool marcada);
  // "" for a cell the row does not have.
  QString Texto(int fila, int columna) const;
  // The same without a copy; valid until the rows change.
  QStringView Vista(int fila, int columna) const;
  // Raises error 9 for a cell the row does not have.
  void EstablecerTexto(int fila, int columna, const QString& texto);
  int CeldasPorFila() const { return porFila_; }
  bool Marcada(int fila) const;
  void Marcar(int fila, bool marcada);
  void InvertirMarcas();
  const Estilo& EstiloFila(int fila) const;

  // Check boxes on the rows (the list's Checkboxes).
  bool MuestraMarcas() const { return muestraMarcas_; }
  void MostrarMarcas(bool si);

  // The list's own sort: by the text of one column, ignoring case, in one direction for the whole
  // list. While Ordenado is on, every load comes out sorted.
  bool Ordenado() const { return ordenado_; }
  int ClaveOrden() const { return claveOrden_; }
  bool Descendente() const { return descendente_; }
  void EstablecerOrden(bool ordenado, int clave, bool descendente);

  // QAbstractTableModel.
  int rowCount(const QModelIndex& padre = {}) const override;
  int columnCount(const QModelIndex& padre = {}) const override;
  QVariant data(const QModelIndex& indice, int rol = Qt::DisplayRole) const override;
  bool setData(const QModelIndex& indice, const QVariant& valor, int rol) override;
  QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override;
  Qt::ItemFlags flags(const QModelIndex& indice) const override;

 private:
  const Tramo* Celda(int fila, int columna) const;
  void Ordenar();

  std::vector<Columna> columnas_;
  QString textos_;             // every cell's text, one after another
  std::vector<Tramo> celdas_;  // row after row, in load order
  int porFila_ = 0;
  std::vector<bool> marcas_;     // by load order
  std::vector<Estilo> estilos_;  // by load order; may be shorter than the rows
  std::vector<int> orden_;       // list position -> load order
  int columnaPrefijos_ = -1;
  std::vector<Prefijo> prefijos_;  // by load order, of column columnaPrefijos_
  bool muestraMarcas_ = false;
  bool ordenado_ = false;
  int claveOrden_ = 0;
  bool descendente_ = false;
};

}  // namespace lookup
