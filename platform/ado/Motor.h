#pragma once
// What a database engine gives the object model: the Connection and Recordset of Ado.h sit on one
// Motor each. Engines: the embedded SQLite engine (MotorSqlite) and ODBC (MotorOdbc).
// Engines report failures by throwing FalloMotor with the provider entries for Errors; the object
// model turns that into vb::Error with ADO's number.

#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/ado/Ado.h"
#include "platform/ado/Valores.h"

namespace ado {

// A result column as ADO's Field shows it, plus what editing needs to write it back.
struct Columna {
  QString nombre;
  int tipo = adVarWChar;  // DataTypeEnum
  long tamano = 0;        // DefinedSize
  QString tablaBase;      // table the column comes from ("" when computed)
  QString columnaBase;    // its name in that table
  bool clave = false;     // part of the table's primary key
  bool autonumerico = false;
};

// One result: its columns and its rows, fetched whole. Rows are kept flat, row after row, either
// as Variants or (better for large results) compact; an engine fills one of the two.
struct Resultado {
  bool tieneFilas = false;  // a statement that returns rows (even none)
  std::vector<Columna> columnas;
  std::vector<Variant> valores;  // columnas.size() values a row
  ValoresCompactos compactos;    // the same, compact
  long afectados = -1;           // records affected by a statement without rows
  std::size_t Valores() const { return valores.empty() ? compactos.size() : valores.size(); }
  std::size_t Filas() const { return columnas.empty() ? 0 : Valores() / columnas.size(); }
};

// One table of the ADOX catalog read at once: the first row the tables rowset gives for the name
// (its name and type) and the columns the column rowset gives for that name, as the catalog
// shows them (ADO's type and DefinedSize).
struct TablaCatalogo {
  bool hallada = false;
  QString nombre;
  QString tipo;
  std::vector<Columna> columnas;
};

// A failure with its provider entries. `numero` is ADO's number for the vb::Error raised.
class FalloMotor : public std::runtime_error {
 public:
  FalloMotor(long numero, std::vector<Error> entradas);
  long numero;
  std::vector<Error> entradas;
};

class Motor {
 public:
  virtual ~Motor() = default;
  virtual void Abrir(const QString& cadenaConexion, const QString& usuario, const QString& clave,
                     long tiempoConexion) = 0;
  virtual void Cerrar() = 0;
  virtual bool Abierto() const = 0;
  // Runs a statement or a batch; every result in order (at least one).
  virtual std::vector<Resultado> Ejecutar(const QString& sql, long tiempoEspera) = 0;
  virtual void IniciarTransaccion() = 0;
  virtual void ConfirmarTransaccion() = 0;
  virtual void DeshacerTransaccion() = 0;
  // Schema rowsets of Connection::OpenSchema, already in ADO's columns.
  virtual Resultado Esquema(long esquema, const std::vector<Variant>& restricciones) = 0;
  // Catalog::Tables in one call (one read of the file instead of two schema rowsets), for an
  // engine that answers it so; the others leave the catalog to read the two rowsets.
  virtual bool LeeTablaCatalogo() const { return false; }
  virtual TablaCatalogo LeerTablaCatalogo(const QString& /*nombre*/) { return {}; }
  // Inserts one row through bound parameters; the value of an autonumbered column comes back.
  virtual Variant Insertar(const QString& tabla, const std::vector<QString>& columnas,
                           const std::vector<Variant>& valores) = 0;
  // Updates the rows whose `claves` columns hold `valoresClave`; the number of rows changed.
  virtual long Actualizar(const QString& tabla, const std::vector<QString>& columnas,
                          const std::vector<Variant>& valores, const std::vector<QString>& claves,
                          const std::vector<Variant>& valoresClave) = 0;
  virtual void EstablecerAislamiento(long nivel) = 0;
  virtual void EstablecerBaseDefecto(const QString& base) = 0;
  virtual QString BaseDefecto() const = 0;
};

// Chooses and creates the engine for a connection string (embedded, ODBC); raises 3706 for a
// string no installed engine can reach.
std::unique_ptr<Motor> CrearMotor(const QString& cadenaConexion);

}  // namespace ado
