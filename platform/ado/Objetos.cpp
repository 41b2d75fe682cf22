// Connection, Recordset, Fields, Errors and the ADOX Catalog over an engine (Motor.h).

#include <QRegularExpression>

#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Internos.h"

namespace ado {

// --- Errors ------------------------------------------------------------------------------

const Error& Errors::Item(int i) const {
  // An index outside 0..Count()-1 raises AdoNoEncontradoEnColeccion instead of reading outside the
  // vector.
  if (i < 0 || i >= Count()) ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kErrores);
  return items_[static_cast<std::size_t>(i)];
}

// --- Connection --------------------------------------------------------------------------

Connection::Connection() : d_(std::make_unique<Impl>()) {
  d_->self = this;
}
Connection::~Connection() {
  // Closes the engine whenever one exists, whether or not abierto is set.
  if (d_->motor) d_->motor->Cerrar();
}

const QString& Connection::ConnectionString() const {
  return d_->cadena;
}
void Connection::SetConnectionString(const QString& s) {
  // The string is fixed while open; it changes only between Close and the next Open.
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kConexion);
  d_->cadena = s;
}
long Connection::CursorLocation() const {
  return d_->cursorLocation;
}
void Connection::SetCursorLocation(long v) {
  d_->cursorLocation = v;
}
long Connection::CommandTimeout() const {
  return d_->commandTimeout;
}
void Connection::SetCommandTimeout(long segundos) {
  d_->commandTimeout = segundos;
}
long Connection::ConnectionTimeout() const {
  return d_->connectionTimeout;
}
void Connection::SetConnectionTimeout(long segundos) {
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kConexion);
  d_->connectionTimeout = segundos;
}
long Connection::IsolationLevel() const {
  return d_->aislamiento;
}
void Connection::SetIsolationLevel(long v) {
  // While open, the engine takes the level first, so a failure raised by Llamar leaves the stored
  // level unchanged. While closed, it is only stored, and Open applies it.
  if (d_->abierto) d_->Llamar(std::nullopt, [&] { d_->motor->EstablecerAislamiento(v); });
  d_->aislamiento = v;
}
QString Connection::DefaultDatabase() const {
  // While open, the engine's current database is reported; otherwise it is the value last set
  // here.
  return d_->abierto && d_->motor && d_->motor->Abierto() ? d_->motor->BaseDefecto()
                                                          : d_->baseDefecto;
}
void Connection::SetDefaultDatabase(const QString& base) {
  if (d_->abierto) d_->Llamar(std::nullopt, [&] { d_->motor->EstablecerBaseDefecto(base); });
  d_->baseDefecto = base;
}
long Connection::State() const {
  return d_->abierto ? adStateOpen : adStateClosed;
}
ado::Errors& Connection::Errors() {
  return d_->errores;
}

void Connection::Open(const QString& cadena, const QString& usuario, const QString& clave, long) {
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kConexion);
  // An empty argument keeps the string set before, so Open() after SetConnectionString uses that
  // string.
  if (!cadena.isEmpty()) d_->cadena = cadena;
  d_->secretos = {clave, CadenaConexion(d_->cadena).Valor({"Pwd", "Password"})};
  d_->Llamar(Operacion::Abrir, [&] {
    // A blank string fails with IM002 before any engine is made.
    if (d_->cadena.trimmed().isEmpty())
      throw FalloMotor(
          vb::err::AdoFalloProveedor,
          {Error{vb::err::AdoFalloProveedor, 0, QStringLiteral("IM002"),
                 QStringLiteral("Data source name not found and no default driver specified"),
                 kConexion}});
    std::unique_ptr<Motor> motor = CrearMotor(d_->cadena);
    motor->Abrir(d_->cadena, usuario, clave, d_->connectionTimeout);
    // Read committed is not sent to the engine; any other stored level is set right after Abrir.
    if (d_->aislamiento != adXactReadCommitted) motor->EstablecerAislamiento(d_->aislamiento);
    // The engine is kept, and the connection marked open, only after Abrir and the isolation level
    // succeed, so a failure leaves it closed with no engine.
    d_->motor = std::move(motor);
    d_->abierto = true;
  });
}

void Connection::Close() {
  if (!d_->abierto) ErrorAdo(vb::err::AdoObjetoCerrado, kConexion);
  std::optional<FalloGuionado> fallo =
      d_->guion ? d_->guion->Consultar(Operacion::Cerrar) : std::nullopt;
  // A scripted failure that is not marked tras fires before anything closes, so the connection
  // stays open. One marked tras fires after the engine is released.
  if (fallo && !fallo->tras) d_->Disparar(*fallo);
  if (d_->motor) d_->motor->Cerrar();
  d_->motor.reset();
  d_->abierto = false;
  if (fallo) d_->Disparar(*fallo);
}

RecordsetPtr Connection::Execute(const QString& sql, long* registrosAfectados, long) {
  d_->ExigirAbierta();
  std::vector<Resultado> resultados =
      d_->Llamar(Operacion::Ejecutar, [&] { return d_->motor->Ejecutar(sql, d_->commandTimeout); });
  // Starts at -1 and stays there when no result reports a count; otherwise the counts are summed.
  // For example, results with -1, 3 and 2 give 5.
  long afectados = -1;
  for (const Resultado& r : resultados)
    if (r.afectados >= 0) afectados = (afectados < 0 ? 0 : afectados) + r.afectados;
  if (registrosAfectados) *registrosAfectados = afectados;
  RecordsetPtr rs = Recordset::Crear();
  // Only the first result with rows is loaded, forward-only and read-only. With none, the returned
  // recordset is never loaded and stays closed.
  for (Resultado& r : resultados)
    if (r.tieneFilas) {
      // Gives the recordset shared ownership of this connection; the pointer is empty when the
      // connection is not held by a shared_ptr.
      rs->impl().Cargar(std::move(r), sql, weak_from_this().lock(), adOpenForwardOnly,
                        adLockReadOnly);
      break;
    }
  return rs;
}

long Connection::BeginTrans() {
  d_->ExigirAbierta();
  d_->Llamar(Operacion::IniciarTransaccion, [&] { d_->motor->IniciarTransaccion(); });
  // Returns the new nesting depth, e.g. 1 for the first BeginTrans and 2 for a nested one.
  return ++d_->nivel;
}

void Connection::CommitTrans() {
  d_->ExigirAbierta();
  d_->Llamar(Operacion::ConfirmarTransaccion, [&] { d_->motor->ConfirmarTransaccion(); });
  // Lowers the depth by one and never below 0.
  if (d_->nivel > 0) --d_->nivel;
}

void Connection::RollbackTrans() {
  d_->ExigirAbierta();
  d_->Llamar(Operacion::DeshacerTransaccion, [&] { d_->motor->DeshacerTransaccion(); });
  // A rollback clears the depth to 0 whatever it was.
  d_->nivel = 0;
}

RecordsetPtr Connection::OpenSchema(long esquema, const std::vector<Variant>& restricciones) {
  d_->ExigirAbierta();
  Resultado r =
      d_->Llamar(Operacion::Esquema, [&] { return d_->motor->Esquema(esquema, restricciones); });
  RecordsetPtr rs = Recordset::Crear();
  // A schema result is always treated as having rows, so the recordset opens even when it is
  // empty.
  r.tieneFilas = true;
  rs->impl().Cargar(std::move(r), QString(), weak_from_this().lock(), adOpenStatic, adLockReadOnly);
  return rs;
}

void InstalarGuion(Connection& conexion, GuionFallosPtr guion) {
  conexion.impl().guion = std::move(guion);
}

}  // namespace ado
