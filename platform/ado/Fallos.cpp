/*
 * Builds scripted failures and keeps each script's per-operation call counts. The layer calls
 * Consultar on every call of an operation; it raises that operation's count and returns the first
 * scripted failure whose window covers it. One process-wide script lives in a function-local
 * static pointer: InstalarGuionGlobal replaces it and GuionGlobal returns it.
 */
#include "platform/ado/Fallos.h"

namespace ado {

FalloGuionado GuionFallos::EnlacePerdido(Operacion op, int vez) {
  FalloGuionado f;
  f.operacion = op;
  f.vez = vez;
  f.numero = vb::err::AdoFalloProveedor;
  f.nativo = 11;
  f.sqlState = QStringLiteral("08S01");
  f.descripcion = QStringLiteral(
      "[DBNETLIB][ConnectionWrite (send()).]General network error. "
      "Check your network documentation.");
  f.cierraEnlace = true;
  return f;
}

FalloGuionado GuionFallos::ObjetoAbierto(int vez) {
  FalloGuionado f;
  f.operacion = Operacion::Abrir;
  f.vez = vez;
  f.numero = vb::err::AdoObjetoAbierto;
  // The error is ADO's own rather than a provider entry, and it is raised after the real open, so
  // the connection is left open.
  f.deProveedor = false;
  f.tras = true;
  return f;
}

FalloGuionado GuionFallos::Numero(Operacion op, int vez, long numero, long nativo,
                                  const QString& sqlState, const QString& descripcion) {
  FalloGuionado f;
  f.operacion = op;
  f.vez = vez;
  f.numero = numero;
  f.nativo = nativo;
  f.sqlState = sqlState;
  f.descripcion = descripcion;
  return f;
}

GuionFallos& GuionFallos::Agregar(FalloGuionado f) {
  fallos_.push_back(std::move(f));
  return *this;
}

int GuionFallos::Llamadas(Operacion op) const {
  const auto it = llamadas_.find(op);
  return it == llamadas_.end() ? 0 : it->second;
}

std::optional<FalloGuionado> GuionFallos::Consultar(Operacion op) {
  // The count rises even when nothing matches, so Llamadas counts every call. An entry with vez 2
  // and veces 3 fails calls 2, 3 and 4; the first matching entry, in the order Agregar added them,
  // wins.
  const int n = ++llamadas_[op];
  for (const FalloGuionado& f : fallos_)
    if (f.operacion == op && n >= f.vez && n < f.vez + f.veces) {
      ++disparados_;
      return f;
    }
  return std::nullopt;
}

namespace {
GuionFallosPtr& Global() {
  static GuionFallosPtr g;
  return g;
}
}  // namespace

void InstalarGuionGlobal(GuionFallosPtr guion) {
  Global() = std::move(guion);
}
GuionFallosPtr GuionGlobal() {
  return Global();
}

}  // namespace ado
