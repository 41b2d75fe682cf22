#pragma once
// The header of a definition as its controls hold it and as its table stores it: the separator
// options, the values a save takes from the controls, and the values a loaded header gives them.
// No widget here: the window collects and sets values, these decide what they mean.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "wizard/Modelo.h"

namespace asistente {

// ---- Separators --------------------------------------------------------------------------------

// One standard separator: the character stored, the index of its OptSeparadores option and the
// option's caption. Its Tag is the character's code.
struct SeparadorEstandar {
  QChar caracter;
  int opcion;
  const char* titulo;
  QString Tag() const { return QString::number(caracter.unicode()); }
};
const std::array<SeparadorEstandar, 3>& SeparadoresEstandar();
// The option of the separator whose character is `c`; -1 for any other.
int OpcionDeSeparador(QChar c);

// ---- Updated tables ----------------------------------------------------------------------------

// "|" followed by each non-blank entry, trimmed and followed by "|".
QString CadenaDeTablas(const std::vector<QString>& aTablasActualiza);

// ---- Header controls -> stored header ----------------------------------------------------------

// What the window's header controls hold when a definition is saved.
struct ValoresCabecera {
  struct Caja {  // an element of txtFields, or CmbCalificador
    QString DataField;
    QString Text;
    bool Visible = true;
  };
  std::vector<Caja> cajas;          // in the order of the window's controls
  QString tagTipoArchivo;           // Tag of the selected OptTipoDatos ("D" or "F"); "" when none
  QString tagSeparador;             // Tag of the selected OptSeparadores ("9", "59", "44"); "" none
  bool exporta = false;             // OptExporta(0)
  int chkAvanzado = 0;              // 1 ticked
  QString txtAvanzado;              // TXTAVANZADO
  QStringList tablasSeleccionadas;  // aTablas(j).Tabla of each selected LstTablas row, in order

  // The window's list of updated tables: the selected ones and, last, the empty entry the list
  // always ended with.
  QStringList TablasActualiza() const { return tablasSeleccionadas + QStringList{QString()}; }
};

// The header row a save writes. A selected standard separator prevails over the free box; the
// free box (when visible) fills the separator only with no standard option selected. The SQL text
// is the advanced box's in advanced mode, else the filter step's clause, as TextoSQL gives it.
CabeceraInterface ArmarCabecera(const ValoresCabecera& v);

// ---- Stored header -> header controls ----------------------------------------------------------

// The values the window gives its header controls for a loaded definition.
struct EstadoCabecera {
  bool anchoFijo = false;      // OptTipoDatos(1), else OptTipoDatos(0)
  bool exporta = false;        // OptExporta(0), else OptExporta(1)
  bool otroSeparador = false;  // ChkOtroSeparador
  int opcionSeparador = -1;    // OptSeparadores index set True (0 tab, 1 ";", 2 ","); -1 none
  QString textoSeparador;      // the free separator box
  int chkAvanzado = 0;
  QString txtAvanzado;  // TXTAVANZADO: the stored WHERE clause, "" otherwise
  QStringList tablas;   // parsed TABLAS_QUE_ACTUALIZA, blanks dropped

  // The OptTipoDatos option selected: 1 fixed width, 0 delimited.
  int OpcionTipoDatos() const { return anchoFijo ? 1 : 0; }
  // The window's list of updated tables: the stored ones, or one empty entry when none is.
  QStringList TablasActualiza() const { return tablas.isEmpty() ? QStringList{QString()} : tablas; }
};

bool EsAnchoFijo(const QString& tipoArchivo);
bool EsExporta(const vb::Variant& exporta);  // Null and False: import
// Separator choice from the stored separator.
void ElegirSeparador(const QString& separador, EstadoCabecera& e);
// ---- The SQL text -------------------------------------------------------------------------------

// The SQL text as the save stores it and as its kind is judged: without the white space of every
// kind around it (blanks, tabs, line breaks, and the rest of Unicode's white space, as
// QChar::isSpace has it), which a press of Enter at the head of a box or a paste leaves there.
QString TextoSQL(const QString& sql);
// What an SQL text is, its surrounding white space aside: longer than six characters, a WHERE
// clause when its first five are "WHERE" (case ignored), else a whole statement; nothing shorter.
enum class TipoSQL { Ninguno, Clausula, Sentencia };
TipoSQL TipoDeSQL(const QString& sql);
// Advanced mode from the stored SQL text: a whole statement ticks it; a clause goes, whole as
// stored, to the filter step's box.
void InferirAvanzado(const QString& sqlAvanzado, EstadoCabecera& e);
// The table names of "|T1|T2|" (also without the leading bar, or without the closing one).
QStringList TablasDeCadena(const QString& tablasQueActualiza);
// Which catalogue rows to select: the first stored name equal (trimmed, case ignored) to the row.
std::vector<bool> SeleccionTablas(const QStringList& catalogo, const QStringList& tablas);
EstadoCabecera EstadoDeCabecera(const CabeceraInterface& c);

// The stored header column a header box shows, by its DataField ("" for any other box).
QString ValorDeColumna(const CabeceraInterface& c, const QString& dataField);

}  // namespace asistente
