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

// Forgets the answers of FiltrosConClave, kept for the run (tests).
void OlvidarFiltrosConClave();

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

// What a name reaches: the name as stored of its definition, or none; a look-up that could not be
// made reaches none and says so (the database class told the operator why).
struct NombreResuelto {
  std::optional<QString> guardado;
  bool fallido = false;
  // Whether a stored definition was reached; nothing when the look-up failed.
  std::optional<bool> Alcanzado() const {
    if (fallido) return std::nullopt;
    return guardado.has_value();
  }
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
  // Saves `d` as a new definition, modifies the one a load read, or deletes one, in one
  // transaction on the connection's gCnn; which stored definition that is, is decided inside the
  // transaction. A modification replaces exactly the definition stored under `cargada` (the
  // header's name as Cargar read it; by default the cleaned name itself); when that one was
  // deleted meanwhile it is saved as a new one is. A delete given `cargada` removes exactly that
  // definition, and finds none when it was deleted meanwhile; without it, the one the name
  // reaches, under its name as stored. Neither touches another definition the name reaches by
  // now. A new one is stored under the cleaned name, and refused when the name reaches one. A
  // name longer than the name column is refused naming the column, before any statement. A delete
  // runs only its statements (the check of the name, the five removals, the commit). A failure is
  // rolled back before its message is shown.
  ResultadoGrabacion Grabar(const DefinicionInterface& d, ModoGrabacion modo,
                            const QString& cargada = {});
  // Reads the definition the name reaches (BuscarNombre), its header's name as stored: lines
  // renumbered from 1 with one blank line after them, Campo_Base joined from table and column,
  // filter rows trimmed and in saved order. Given `cargada` (a header's name as an earlier load
  // read it), exactly the definition stored under that name, none when it is gone, whatever else
  // the name reaches by now.
  ResultadoCarga Cargar(const QString& nombre, const QString& cargada = {});
  // The one resolver of a name: the definition that `nombre`, cleaned (NombreInterface), reaches
  // is the header whose trimmed name equals it, else one whose name holds control characters
  // (written by an earlier version or another program) and cleans to it, the first in text order
  // when several do. Exact first, so a header stored exactly under the name wins over one that
  // only cleans to it. A name that cleans to nothing or is longer than the name column reaches
  // none, and no statement is built from it. Each look is indexed, the miss of a new name too.
  // Asked through the database class, which tells the operator of a failure. With `rs` the header
  // row is read into it and left current, where the caller keeps it.
  NombreResuelto BuscarNombre(const QString& nombre, const ado::RecordsetPtr& rs = {});
  // Whether `nombre` reaches a stored definition (BuscarNombre).
  bool NombreGuardado(const QString& nombre, const ado::RecordsetPtr& rs = {});
  // Every predefined header row that is not stored is inserted.
  void GuardarModelosPredefinidos();
  // Whether the filter table has the identity key ID: asked once per connection string in the
  // run, whichever store asks.
  bool FiltrosConClave();

 private:
  // The header stored exactly under `nombre`, read into `rs` and left current there: its NOMBRE,
  // or none; nothing when the read failed (the database class told the operator why).
  std::optional<QStringList> LeerExacto(const QString& nombre, const ado::RecordsetPtr& rs);

  DB_Dll& db_;
  ui::Operador& op_;
  tarnelo::Utilidades util_;
};

}  // namespace asistente
