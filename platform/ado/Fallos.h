#pragma once
// Failures scripted for tests, on a real engine: the n-th call of an operation of a connection
// fails with the given ADO number, native number, SQLSTATE and description, instead of reaching
// the engine (or, for a failure marked `tras`, right after the engine did its work). A lost link
// really closes the engine, so that only closing and opening the connection again brings it back,
// as with a server that went away. A script is installed on one connection, or globally for the
// connections created from then on (the database class's shared instances create theirs later).

#include <QString>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/vb/Error.h"

namespace ado {

class Connection;

enum class Operacion {
  Abrir,
  Cerrar,
  Ejecutar,        // Connection::Execute
  AbrirRecordset,  // Recordset::Open
  IniciarTransaccion,
  ConfirmarTransaccion,
  DeshacerTransaccion,
  Esquema,     // Connection::OpenSchema
  Insertar,    // Recordset::Update of a new row
  Actualizar,  // Recordset::Update of an edited row
};

struct FalloGuionado {
  Operacion operacion = Operacion::Ejecutar;
  int vez = 1;    // the call, counted from 1 since the script was installed
  int veces = 1;  // how many calls in a row fail from that one on
  long numero = vb::err::AdoFalloProveedor;  // ADO's number of the error raised
  long nativo = 0;
  QString sqlState;
  QString descripcion;
  bool deProveedor = true;    // a provider entry fills Errors; false: ADO's own error (3705)
  bool cierraEnlace = false;  // the engine is closed: the connection must be opened again
  bool tras = false;          // the real call is made first, the error raised after it
};

class GuionFallos {
 public:
  // Lost link: &H80004005, native 11, SQLSTATE 08S01, the engine closed.
  static FalloGuionado EnlacePerdido(Operacion op, int vez = 1);
  // "Object already open" on Open: the connection does open, and 3705 is raised.
  static FalloGuionado ObjetoAbierto(int vez = 1);
  // Any provider failure.
  static FalloGuionado Numero(
      Operacion op, int vez, long numero, long nativo = 0,
      const QString& sqlState = QStringLiteral("HY000"),
      const QString& descripcion = QStringLiteral("Error scripted for a test."));

  GuionFallos& Agregar(FalloGuionado f);
  int Llamadas(Operacion op) const;  // calls seen since installed
  int Disparados() const { return disparados_; }

  // The layer's own use: counts the call and gives the failure scripted for it.
  std::optional<FalloGuionado> Consultar(Operacion op);

 private:
  std::vector<FalloGuionado> fallos_;
  std::map<Operacion, int> llamadas_;
  int disparados_ = 0;
};

using GuionFallosPtr = std::shared_ptr<GuionFallos>;

// nullptr removes the script.
void InstalarGuion(Connection& conexion, GuionFallosPtr guion);
void InstalarGuionGlobal(GuionFallosPtr guion);
GuionFallosPtr GuionGlobal();

}  // namespace ado
