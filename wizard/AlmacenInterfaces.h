#pragma once
// The stored definitions: the statements that select and remove the rows of one name, the save,
// modification and deletion of a definition in one transaction on the main connection, and its
// load. Also the decisions that turn the window's header controls into a stored header row and a
// stored header row back into control values, so that the window only collects and sets values.
// No widget here: the window calls these and acts on the results.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "wizard/Modelo.h"
#include "wizard/SentenciasInterfaces.h"

class DB_Dll;

namespace asistente {

// ---- Statements -------------------------------------------------------------------------------

// The text without control characters (codes 0 to 31 and 127 to 159).
QString SinCaracteresDeControl(const QString& texto);
// The name a definition is stored, found and removed under: without control characters and
// trimmed, so that every stored name can be typed and reached again.
QString NombreInterface(const QString& nombre);

// "|" followed by each non-blank entry, trimmed and followed by "|".
QString CadenaDeTablas(const std::vector<QString>& aTablasActualiza);

// Splits "table.column" at its first point; no point leaves both outputs "".
void Desgloza_Campo(const QString& TablaCampo, QString& TablaDb, QString& CampoDB);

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
};

// The header row a save writes. A selected standard separator prevails over the free box; the
// free box (when visible) fills the separator only with no standard option selected.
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
};

bool EsAnchoFijo(const QString& tipoArchivo);
bool EsExporta(const vb::Variant& exporta);  // Null and False: import
// Separator choice from the stored separator.
void ElegirSeparador(const QString& separador, EstadoCabecera& e);
// Advanced mode from the stored SQL text.
void InferirAvanzado(const QString& sqlAvanzado, EstadoCabecera& e);
// The table names of "|T1|T2|" (also without the leading bar, or without the closing one).
QStringList TablasDeCadena(const QString& tablasQueActualiza);
// Which catalogue rows to select: the first stored name equal (trimmed, case ignored) to the row.
std::vector<bool> SeleccionTablas(const QStringList& catalogo, const QStringList& tablas);
EstadoCabecera EstadoDeCabecera(const CabeceraInterface& c);

// ---- Save, delete and load ---------------------------------------------------------------------

enum class ModoGrabacion { Nuevo, Modifica, Borra };

struct ResultadoGrabacion {
  bool fallo = false;
  // A new definition found another one stored under its name: nothing was written.
  bool yaExiste = false;
  bool mostrado = false;  // a message was shown to the operator (once, after the rollback)
  QString mensaje;
  QString titulo;
  int botones = 0;
  long numero = 0;   // the error's number (0 without an error)
  QString campo;     // what "En el campo: " named: table/column, or table/line
  QString cajaFoco;  // DataField of the header box that takes the focus; "" none
};

struct ResultadoCarga {
  enum class Estado { Cargada, NoEncontrada, Fallo };
  Estado estado = Estado::NoEncontrada;
  DefinicionInterface definicion;
  // On Fallo: the message the window shows (OK button, the application's title) after it resets
  // itself and leaves modify mode.
  QString mensaje;
  long numero = 0;
};

class AlmacenInterfaces {
 public:
  // On the main connection, as it stands at each call.
  AlmacenInterfaces() = default;
  // On the caller's connection.
  explicit AlmacenInterfaces(DB_Dll& db) : db_(&db) {}
  // Saves `d` as a new definition, replaces the stored one of its name, or deletes it, in one
  // transaction on the connection's gCnn. A failure is rolled back before its message is shown.
  ResultadoGrabacion Grabar(const DefinicionInterface& d, ModoGrabacion modo);
  // Reads the definition of that name: lines renumbered from 1 with one blank line after them,
  // Campo_Base joined from table and column, filter rows trimmed and in saved order.
  ResultadoCarga Cargar(const QString& nombre);
  // A header row of that name is stored (trimmed comparison).
  bool Existe(const QString& nombre);
  // Whether the filter table has the identity key ID (asked once per connection string).
  bool FiltrosConClave();

 private:
  DB_Dll& Db();

  DB_Dll* db_ = nullptr;
  QString cadenaConClave_;
  std::optional<bool> conClave_;
};

}  // namespace asistente
