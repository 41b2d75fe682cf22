#pragma once
// The wizard's in-memory state of one interface definition: the line records of the three paged
// editors, the line arrays, the catalogue row and the stored form of a whole definition. Plain
// data with no widget, so that storage, validation and the report can be tested without a display.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/vb/Texto.h"
#include "platform/vb/Variant.h"

namespace asistente {

// The suite's blank test (the maker's EsVacio): the text holds no character but blanks and the
// fill characters 0 and 255.
bool SinValor(const QString& texto);

// A member of fixed width: it holds exactly `Ancho` characters, the value left-aligned, padded
// with blanks and cut at the width. A member never written holds blanks only.
template <int Ancho>
class CampoFijo {
 public:
  static constexpr int ancho = Ancho;

  // Every blank field shares one padded text: an array grown by thousands of lines allocates none.
  CampoFijo() : valor_(Blanco()) {}
  CampoFijo(const QString& texto) { *this = texto; }  // NOLINT: assigned like the text it holds
  CampoFijo& operator=(const QString& texto) {
    valor_ = texto.left(Ancho).leftJustified(Ancho, QLatin1Char(' '));
    return *this;
  }

  // The value as held, padded to the width.
  const QString& Texto() const { return valor_; }
  // The value as readers take it: blanks at both ends removed.
  QString Recortado() const { return vb::Trim(valor_); }
  // Holds no value by the blank test (SinValor), so a NUL or a "ÿ" alone is blank as well: one
  // rule for a line's key wherever it is asked (the boxes a structure line enables, the file
  // fields offered, the check before a save and the save, which pass such a line over).
  bool EnBlanco() const { return SinValor(valor_); }

  friend bool operator==(const CampoFijo& a, const CampoFijo& b) { return a.valor_ == b.valor_; }

 private:
  static const QString& Blanco() {
    static const QString blanco(Ancho, QLatin1Char(' '));
    return blanco;
  }
  QString valor_;
};

// Digits of a valid length: the stored column's width.
inline constexpr int kDigitosLongitud = 4;

// One line of the file-structure editor. The length member is as wide as its box takes typing,
// so that a length too long to be valid stays in the line as typed and is refused before a save,
// never cut into a valid one.
struct TDetalleCampo {
  CampoFijo<100> Nombre_Campo;
  CampoFijo<20> Tipo_Dato;
  CampoFijo<8> Longitud;
  CampoFijo<20> Formato;
  friend bool operator==(const TDetalleCampo&, const TDetalleCampo&) = default;
};

// One value equivalence.
struct TEquivalencia {
  CampoFijo<200> Campo_Origen;
  CampoFijo<200> Nuevo_Valor;
  CampoFijo<200> Campo;
  CampoFijo<4> Operador;
  QString Valor;  // any length
  friend bool operator==(const TEquivalencia&, const TEquivalencia&) = default;
};

// One field assignment; Campo_Base is "table.column".
struct TAsignacionCampo {
  CampoFijo<100> Campo_Origen;
  CampoFijo<100> Campo_Base;
  CampoFijo<100> Campo;
  CampoFijo<4> Operador;
  QString Valor;  // any length
  friend bool operator==(const TAsignacionCampo&, const TAsignacionCampo&) = default;
};

// One row of the catalogue of tables offered for update.
struct TTablaSistema {
  QString Tabla;
  QString Descripcion;
};

// Line arrays are numbered from 0; element 0 is never a line, line n is element n. A reset leaves
// element 0 only, so the upper bound is size() - 1.
template <typename T>
using ArregloLineas = std::vector<T>;

template <typename T>
int UBound(const ArregloLineas<T>& a) {
  return static_cast<int>(a.size()) - 1;
}

// ReDim Preserve to bounds 0..ultimo: new elements are blank, existing ones kept.
template <typename T>
void RedimPreserve(ArregloLineas<T>& a, int ultimo) {
  a.resize(static_cast<std::size_t>(ultimo < 0 ? 0 : ultimo) + 1);
}

// ReDim to bounds 0..ultimo with every element blank.
template <typename T>
void Redim(ArregloLineas<T>& a, int ultimo) {
  a.assign(static_cast<std::size_t>(ultimo < 0 ? 0 : ultimo) + 1, T{});
}

// One row of the filter grid (grid rows from 1; row 0 is the heading).
struct FilaFiltro {
  QString Campo;
  QString Operador;
  QString Valor;
  QString Operador_Logico;
  friend bool operator==(const FilaFiltro&, const FilaFiltro&) = default;
};

// The logical link that ends the filter conditions; the last row of the grid must carry it.
inline const QString kFinCondicion = QStringLiteral("(Fin Condición)");

// The header row of a stored definition as the table holds it (columns of V_TA_INTERFACES).
struct CabeceraInterface {
  QString Nombre;
  QString Tipo_Archivo;  // "D" delimited, "F" fixed width
  QString Separador;     // the separator itself: tab, ";", "," or the free text
  QString Nombre_Archivo;
  QString Calificador;
  vb::Variant Exporta;           // Boolean; Null reads as an import
  QString Tablas_Que_Actualiza;  // "|T1|T2|", "|" with none
  QString SQLAvanzado;
  friend bool operator==(const CabeceraInterface&, const CabeceraInterface&) = default;
};

// A whole definition as the five tables hold it: what the save writes, the load reads and the
// report shows. The line arrays keep the wizard's numbering (element 0 unused).
struct DefinicionInterface {
  CabeceraInterface cabecera;
  ArregloLineas<TDetalleCampo> aDetalle{1};
  ArregloLineas<TEquivalencia> aEquivalencias{1};
  ArregloLineas<TAsignacionCampo> aAsignaciones{1};
  std::vector<FilaFiltro> filtros;  // grid rows 1..n, in grid order
};

// Names of the stored definition's tables.
inline const QString kTablaInterfaces = QStringLiteral("V_TA_INTERFACES");
// The characters the name columns of the five tables hold (NOMBRE and its twins, varchar(100)):
// no stored definition has a longer name, and the name box takes no more.
inline constexpr int kLargoNombre = 100;

}  // namespace asistente
