/*
 * Creates each database object with a fresh connection and rebuilds that connection or the
 * utilities helper when they are missing. It keeps four process-wide instances in one
 * function-local struct, each made on its first request; resetting the struct destroys all four
 * together.
 */
#include "db/DB_Dll.h"

#include "platform/tarnelo/Utilidades.h"
#include "platform/vb/Texto.h"

DB_Dll::DB_Dll() : gCnn(ado::Connection::Crear()) {}

DB_Dll::~DB_Dll() = default;

ado::Connection& DB_Dll::Conexion() {
  // A holder may have dropped the connection; the class's members then start a new one.
  if (!gCnn) gCnn = ado::Connection::Crear();
  return *gCnn;
}

tarnelo::Utilidades& DB_Dll::mUtil() {
  if (!mUtil_) mUtil_ = std::make_unique<tarnelo::Utilidades>();
  return *mUtil_;
}

bool DB_Dll::EsOracle(bool despuesDelPrimero) {
  const int p = vb::InStr(Conexion().ConnectionString(), QStringLiteral("ORACLE"));
  // With despuesDelPrimero a match at position 1 is rejected; otherwise any positive position
  // counts.
  return despuesDelPrimero ? p > 1 : p > 0;
}

namespace {

struct Instancias {
  std::unique_ptr<DB_Dll> principal, estadisticas, aux, udbc;
};

Instancias& instancias() {
  static Instancias i;
  return i;
}

DB_Dll& crearSiFalta(std::unique_ptr<DB_Dll>& p) {
  if (!p) p = std::make_unique<DB_Dll>();
  return *p;
}

}  // namespace

DB_Dll& gDB_Dll() {
  return crearSiFalta(instancias().principal);
}
DB_Dll& gDB_DllEstadisticas() {
  return crearSiFalta(instancias().estadisticas);
}
DB_Dll& gDB_DllAux() {
  return crearSiFalta(instancias().aux);
}
DB_Dll& gDB_DllUDBC() {
  return crearSiFalta(instancias().udbc);
}

void ReiniciarInstanciasDB() {
  // Assigning an empty struct destroys the old instances and their connections; the next accessor
  // call builds a new one.
  instancias() = Instancias{};
}

bool& gConfidencialidad() {
  static bool activa = false;
  return activa;
}
