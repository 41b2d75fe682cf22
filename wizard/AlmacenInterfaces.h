#pragma once
// The stored definitions: the save, modification and deletion of a definition in one transaction
// on the main connection, and its load. The statements are SentenciasInterfaces'; what the header
// controls hold and show is CabeceraControles'. No widget here: the window calls these and acts on
// the results.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/tarnelo/Utilidades.h"
#include "wizard/CabeceraControles.h"
#include "wizard/Modelo.h"
#include "wizard/SentenciasInterfaces.h"

class DB_Dll;
namespace ui {
class Operador;
}

namespace asistente {

// ---- Names -------------------------------------------------------------------------------------

// The text without control characters (codes 0 to 31 and 127 to 159).
QString SinCaracteresDeControl(const QString& texto);
// The name a definition is stored, found and removed under: without control characters and
// trimmed, so that every stored name can be typed and reached again.
QString NombreInterface(const QString& nombre);

// Splits "table.column" at its first point; no point leaves both outputs "".
void Desgloza_Campo(const QString& TablaCampo, QString& TablaDb, QString& CampoDB);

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
  // On the caller's connection, telling the caller's operator of what goes wrong.
  AlmacenInterfaces(DB_Dll& db, ui::Operador& op) : db_(db), op_(op) {}
  // Saves `d` as a new definition, replaces the stored one of its name, or deletes it, in one
  // transaction on the connection's gCnn. A failure is rolled back before its message is shown.
  ResultadoGrabacion Grabar(const DefinicionInterface& d, ModoGrabacion modo);
  // Reads the definition of that name: lines renumbered from 1 with one blank line after them,
  // Campo_Base joined from table and column, filter rows trimmed and in saved order.
  ResultadoCarga Cargar(const QString& nombre);
  // Whether a header row of the trimmed name is stored, asked through the database class, which
  // tells the operator of a failure and answers "not stored". With `rs` the row is read into it,
  // where the caller keeps it.
  bool NombreGuardado(const QString& nombre, const ado::RecordsetPtr& rs = {});
  // The same for the name a definition is stored under (NombreInterface).
  bool Existe(const QString& nombre);
  // Every predefined header row that is not stored is inserted.
  void GuardarModelosPredefinidos();
  // Whether the filter table has the identity key ID (asked once per connection string).
  bool FiltrosConClave();

 private:
  DB_Dll& db_;
  ui::Operador& op_;
  tarnelo::Utilidades util_;
  QString cadenaConClave_;
  std::optional<bool> conClave_;
};

}  // namespace asistente
