// Recordset, Fields and Field: rows fetched whole on the client, so that every cursor movement,
// the record count and GetRows work whatever cursor type was asked for.

#include <QRegularExpression>
#include <algorithm>

#include "platform/ado/Internos.h"

namespace ado {
namespace {

// The recordset was opened read-only, or on more than one table.
constexpr long kNoActualizable = 3251;

// A bare table name ("V_TA_INTERFACES", "dbo.[Mi Tabla]") rather than a statement.
bool EsNombreDeTabla(const QString& origen) {
  // Matches one or more name parts joined by dots, each in brackets, in double quotes, or made of
  // word characters and #$@, with blanks allowed around. "dbo.[Mi Tabla]" matches; "SELECT * FROM
  // t" does not, because of its blanks.
  static const QRegularExpression re(
      QStringLiteral(
          R"(^\s*(?:(?:\[[^\]]+\]|"[^"]+"|[\w#$@]+)\s*\.\s*)*(?:\[[^\]]+\]|"[^"]+"|[\w#$@]+)\s*$)"),
      QRegularExpression::UseUnicodePropertiesOption);
  // Single words that fit the pattern but are statements on their own, such as "COMMIT" or "GO",
  // are not table names.
  static const QStringList palabras = {"SELECT", "EXEC",     "EXECUTE", "BEGIN",
                                       "COMMIT", "ROLLBACK", "GO"};
  return re.match(origen).hasMatch() && !palabras.contains(origen.trimmed(), Qt::CaseInsensitive);
}

}  // namespace

// --- Recordset::Impl ---------------------------------------------------------------------

void Recordset::Impl::Cargar(Resultado r, const QString& origen, ConnectionPtr c, long cursor,
                             long lock) {
  columnas = std::move(r.columnas);
  // Rows arrive either as separate Variants, which are appended one by one, or as a compact store,
  // which is moved in whole.
  if (!r.valores.empty()) {
    valores.clear();
    for (const Variant& v : r.valores) valores.Agregar(v);
  } else {
    valores = std::move(r.compactos);
  }
  // Rows are values divided by columns, e.g. 12 values over 3 columns give 4 rows; with no columns
  // there are none.
  filas = columnas.empty() ? 0 : valores.size() / columnas.size();
  pos = 0;
  fuente = origen;
  conexion = std::move(c);
  cursorType = cursor;
  lockType = lock;
  editMode = 0;
  pendiente.clear();
  asignado.clear();
  // Writable when not read-only and every column that comes from a table comes from one.
  tabla.clear();
  // The first non-empty tablaBase becomes the table, and any column naming a different one (by
  // Igual) clears it. Columns with no table are ignored: columns of A, A and a computed one give
  // A, while A and B give none. An empty table makes Asignar and AddNew raise 3251.
  if (lock != adLockReadOnly && lock != adLockUnspecified) {
    bool una = true;
    for (const Columna& col : columnas) {
      if (col.tablaBase.isEmpty()) continue;
      if (tabla.isEmpty()) tabla = col.tablaBase;
      una = una && Igual(tabla, col.tablaBase);
    }
    if (!una) tabla.clear();
  }
  // The collection and each Field point back to the recordset with their index, and every Field
  // reads its column through it.
  campos.rs_ = self;
  campos.campos_.assign(columnas.size(), Field());
  for (std::size_t i = 0; i < columnas.size(); ++i) {
    campos.campos_[i].rs_ = self;
    campos.campos_[i].indice_ = static_cast<int>(i);
  }
  abierto = true;
}

void Recordset::Impl::Traer() {
  // A no-op unless the open deferred the table's rows; it then runs the kept SELECT * once.
  if (!diferido) return;
  if (!conexion || conexion->State() != adStateOpen)
    ErrorAdo(vb::err::AdoConexionNoValida, kRecordset);
  Connection::Impl& c = conexion->impl();
  // Part of the open, not an operation of its own for a test's script of failures.
  std::vector<Resultado> resultados = c.Llamar(
      std::nullopt, [&] { return c.motor->Ejecutar(sentenciaDiferida, c.commandTimeout); });
  // Cleared only after the statement succeeded, so a failure raised by Llamar leaves the fetch to
  // be tried again.
  diferido = false;
  Resultado* r = nullptr;
  for (Resultado& x : resultados)
    if (x.tieneFilas) {
      r = &x;
      break;
    }
  // Any rows present before the fetch were added with AddNew, since the open read none; actual is
  // the current row before the fetch.
  const std::size_t agregadas = filas;
  const long actual = pos;
  // No rowset, or a different column count, empties the recordset, including the rows added with
  // AddNew.
  if (r == nullptr || r->columnas.size() != columnas.size()) {
    valores.clear();
    filas = 0;
    pos = 0;
    return;
  }
  columnas = std::move(r->columnas);
  if (!r->valores.empty()) {
    valores.clear();
    for (const Variant& v : r->valores) valores.Agregar(v);
  } else {
    valores = std::move(r->compactos);
  }
  filas = columnas.empty() ? 0 : valores.size() / columnas.size();
  // The rows appended before are in the table now, after the rows it had: the current row
  // stays the one it was.
  if (agregadas == 0 || actual < 0) {
    // A recordset before its first row stays there; with no rows added, the first fetched row
    // becomes current.
    pos = actual < 0 ? -1 : 0;
  } else {
    // Added rows are taken to be the last ones fetched. With 2 added and the second current (pos
    // 1), a fetch of 10 rows gives primera 8 and pos 9.
    const long primera = static_cast<long>(filas) - static_cast<long>(agregadas);
    pos = std::clamp<long>(primera + actual, 0, static_cast<long>(filas));
  }
}

void Recordset::Impl::Liberar() {
  // Clears the rows and the deferred statement, while fuente, conexion, the cursor and lock types
  // and tabla stay as they were.
  diferido = false;
  sentenciaDiferida.clear();
  abierto = false;
  columnas.clear();
  valores.clear();
  filas = 0;
  pos = 0;
  campos.campos_.clear();
  pendiente.clear();
  asignado.clear();
  editMode = 0;
}

Variant Recordset::Impl::Valor(int c) {
  ExigirAbierto();
  if (c < 0 || c >= static_cast<int>(columnas.size()))
    ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCampos);
  // During an edit an assigned value is read back; in AddNew any unassigned field reads Null;
  // otherwise the stored row is read.
  if (editMode != 0 && asignado[c]) return pendiente[c];
  if (editMode == 2) return Variant::Null();
  // Deferred rows are fetched first unless EnAgregada holds.
  if (diferido && !EnAgregada()) Traer();
  if (EnBOF() || EnEOF()) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  // Values are stored row after row: row 2, column 1 of 3 columns is at 2*3+1 = 7.
  return valores.Leer(static_cast<std::size_t>(pos) * columnas.size() + c);
}

void Recordset::Impl::Asignar(int c, const Variant& v) {
  ExigirAbierto();
  if (c < 0 || c >= static_cast<int>(columnas.size()))
    ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCampos);
  if (tabla.isEmpty()) ErrorAdo(kNoActualizable, kRecordset);
  // The first assignment starts editing the current row (mode 1), so there must be one. The
  // pending and assigned arrays get one slot per column.
  if (editMode == 0) {
    if (diferido && !EnAgregada()) Traer();
    if (EnBOF() || EnEOF()) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
    editMode = 1;
    pendiente.assign(columnas.size(), Variant());
    asignado.assign(columnas.size(), false);
  }
  // A computed column has nowhere to go.
  if (columnas[c].columnaBase.isEmpty()) ErrorAdo(vb::err::AdoOperacionNoPermitida, kRecordset);
  pendiente[c] = v;
  asignado[c] = true;
}

// --- Recordset ---------------------------------------------------------------------------

Recordset::Recordset() : d_(std::make_unique<Impl>()) {
  d_->self = this;
  d_->campos.rs_ = this;
}
Recordset::~Recordset() = default;

void Recordset::Open(const QString& origen, const ConnectionPtr& conexion, long cursorType,
                     long lockType, long) {
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kRecordset);
  if (!conexion || conexion->State() != adStateOpen)
    ErrorAdo(vb::err::AdoConexionNoValida, kRecordset);
  // A table opened by its name shows its columns at once and reads its rows when they are first
  // asked for: the statement that opens it reads none.
  const bool tabla = EsNombreDeTabla(origen);
  // A table name is opened with WHERE 1 = 0 to get only its columns; the full SELECT is kept for
  // Traer.
  const QString todas = QStringLiteral("SELECT * FROM ") + origen.trimmed();
  const QString sql = tabla ? todas + QStringLiteral(" WHERE 1 = 0") : origen;
  Connection::Impl& c = conexion->impl();
  std::vector<Resultado> resultados =
      c.Llamar(Operacion::AbrirRecordset, [&] { return c.motor->Ejecutar(sql, c.commandTimeout); });
  // These are set even when no result has rows, so a closed recordset still reports its Source and
  // ActiveConnection.
  d_->fuente = origen;
  d_->conexion = conexion;
  d_->cursorType = cursorType;
  d_->lockType = lockType;
  // A statement without rows leaves the recordset closed, as ADO does.
  for (Resultado& r : resultados)
    if (r.tieneFilas) {
      d_->Cargar(std::move(r), origen, conexion, cursorType, lockType);
      if (tabla) {
        d_->diferido = true;
        d_->sentenciaDiferida = todas;
      }
      return;
    }
}

void Recordset::Close() {
  d_->ExigirAbierto();
  // Close is refused during an edit until Update or CancelUpdate ends it.
  if (d_->editMode != 0) ErrorAdo(vb::err::AdoOperacionNoPermitida, kRecordset);
  d_->Liberar();
}

long Recordset::State() const {
  return d_->abierto ? adStateOpen : adStateClosed;
}

bool Recordset::BOF() const {
  d_->ExigirAbierto();
  // During AddNew, BOF and EOF are false without a fetch, because the new row is current.
  if (d_->editMode != 2) d_->Traer();
  return d_->editMode != 2 && d_->EnBOF();
}

bool Recordset::EOF() const {
  d_->ExigirAbierto();
  if (d_->editMode != 2) d_->Traer();
  return d_->editMode != 2 && d_->EnEOF();
}

void Recordset::MoveFirst() {
  d_->ExigirAbierto();
  // Each move first saves a pending edit through Update; if Update raises, the move does not
  // happen.
  if (d_->editMode != 0) Update();
  d_->Traer();
  // Both MoveFirst and MoveLast raise on an empty recordset.
  if (d_->filas == 0) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  d_->pos = 0;
}

void Recordset::MoveLast() {
  d_->ExigirAbierto();
  if (d_->editMode != 0) Update();
  d_->Traer();
  if (d_->filas == 0) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  d_->pos = static_cast<long>(d_->filas) - 1;
}

void Recordset::MoveNext() {
  d_->ExigirAbierto();
  if (d_->editMode != 0) Update();
  d_->Traer();
  // Raises only when already at EOF; otherwise it steps one row.
  if (d_->EnEOF()) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  ++d_->pos;
}

void Recordset::MovePrevious() {
  d_->ExigirAbierto();
  if (d_->editMode != 0) Update();
  d_->Traer();
  if (d_->EnBOF()) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  --d_->pos;
}

long Recordset::RecordCount() const {
  // A closed recordset counts -1; an open one fetches deferred rows, so the count covers them.
  if (!d_->abierto) return -1;
  d_->Traer();
  return static_cast<long>(d_->filas);
}

long Recordset::AbsolutePosition() const {
  if (!d_->abierto) return -1;
  d_->Traer();
  if (d_->EnBOF() || d_->EnEOF()) return -1;
  // Positions are 1-based, so pos 0 reports 1.
  return d_->pos + 1;
}

std::vector<std::vector<Variant>> Recordset::GetRows(long filas) {
  d_->ExigirAbierto();
  if (d_->editMode != 0) Update();
  d_->Traer();
  if (d_->EnBOF() || d_->EnEOF()) ErrorAdo(vb::err::AdoSinRegistroActual, kRecordset);
  // Takes every remaining row when filas is negative, else at most filas. With 10 rows, pos 7 and
  // GetRows(5), n is 3.
  const std::size_t restantes = d_->filas - static_cast<std::size_t>(d_->pos);
  const std::size_t n =
      filas < 0 ? restantes : std::min(restantes, static_cast<std::size_t>(filas));
  const std::size_t columnas = d_->columnas.size();
  // The result is indexed column first, r[c][f], with one vector per column, even when n is 0.
  std::vector<std::vector<Variant>> r(columnas);
  for (auto& col : r) col.reserve(n);
  for (std::size_t f = 0; f < n; ++f) {
    const std::size_t base = (static_cast<std::size_t>(d_->pos) + f) * columnas;
    for (std::size_t c = 0; c < columnas; ++c) r[c].push_back(d_->valores.Leer(base + c));
  }
  // The current row moves past the rows returned, so reading all the rest leaves pos equal to the
  // row count.
  d_->pos += static_cast<long>(n);
  return r;
}

Fields& Recordset::GetFields() {
  return d_->campos;
}
long Recordset::CursorType() const {
  return d_->cursorType;
}
long Recordset::LockType() const {
  return d_->lockType;
}
void Recordset::SetCursorType(long v) {
  // The cursor and lock types can change only while the recordset is closed.
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kRecordset);
  d_->cursorType = v;
}
void Recordset::SetLockType(long v) {
  if (d_->abierto) ErrorAdo(vb::err::AdoObjetoAbierto, kRecordset);
  d_->lockType = v;
}
const QString& Recordset::Source() const {
  return d_->fuente;
}
ConnectionPtr Recordset::ActiveConnection() const {
  return d_->conexion;
}
long Recordset::EditMode() const {
  return d_->editMode;
}

void Recordset::AddNew() {
  d_->ExigirAbierto();
  if (d_->tabla.isEmpty()) ErrorAdo(kNoActualizable, kRecordset);
  if (d_->editMode != 0) Update();
  // The row current before AddNew is saved so CancelUpdate can go back to it. Every pending value
  // starts as Null and none is assigned.
  d_->posAntes = d_->pos;
  d_->editMode = 2;
  d_->pendiente.assign(d_->columnas.size(), Variant::Null());
  d_->asignado.assign(d_->columnas.size(), false);
}

void Recordset::Update() {
  d_->ExigirAbierto();
  if (d_->editMode == 0) return;
  if (!d_->conexion || d_->conexion->State() != adStateOpen)
    ErrorAdo(vb::err::AdoConexionNoValida, kRecordset);
  Connection::Impl& c = d_->conexion->impl();
  const std::size_t n = d_->columnas.size();
  std::vector<QString> nombres;
  std::vector<Variant> valores;
  // Only assigned columns are sent, each under its base column name.
  for (std::size_t i = 0; i < n; ++i)
    if (d_->asignado[i]) {
      nombres.push_back(d_->columnas[i].columnaBase);
      valores.push_back(d_->pendiente[i]);
    }
  if (d_->editMode == 2) {
    // The engine's result fills an autonumbered column left unassigned; an empty result fills it
    // with Null instead.
    const Variant numero = c.Llamar(Operacion::Insertar,
                                    [&] { return c.motor->Insertar(d_->tabla, nombres, valores); });
    for (std::size_t i = 0; i < n; ++i) {
      if (d_->asignado[i])
        d_->valores.Agregar(d_->pendiente[i]);
      else if (d_->columnas[i].autonumerico && !numero.IsEmpty())
        d_->valores.Agregar(numero);
      else
        d_->valores.AgregarNulo();
    }
    // The new row is appended locally and becomes current, and the table is not read again. Other
    // unassigned columns show Null, whatever the table put there.
    ++d_->filas;
    d_->pos = static_cast<long>(d_->filas) - 1;
  } else {
    // The row is found by its key when the recordset shows it, else by every value it showed.
    std::vector<QString> claves;
    std::vector<Variant> valoresClave;
    const std::size_t base = static_cast<std::size_t>(d_->pos) * n;
    // Key columns are tried first, and when none is shown, every column with a base column. A
    // recordset showing key id locates the row by id alone; computed columns never count.
    for (bool soloClave : {true, false}) {
      for (std::size_t i = 0; i < n; ++i) {
        const Columna& col = d_->columnas[i];
        if (col.columnaBase.isEmpty() || (soloClave && !col.clave)) continue;
        claves.push_back(col.columnaBase);
        valoresClave.push_back(d_->valores.Leer(base + i));
      }
      if (!claves.empty()) break;
    }
    const long cambiadas = c.Llamar(Operacion::Actualizar, [&] {
      const long k = c.motor->Actualizar(d_->tabla, nombres, valores, claves, valoresClave);
      // Zero rows changed raises 0x80040E38 only when something was assigned; an edit with no
      // assignment passes with zero.
      if (k == 0 && !nombres.empty())
        throw FalloMotor(
            vb::err::Hr(0x80040E38),
            {Error{vb::err::Hr(0x80040E38), 0, QStringLiteral("HY000"),
                   QStringLiteral("Row cannot be located for updating. Some values may "
                                  "have been changed since it was last read."),
                   kRecordset}});
      return k;
    });
    (void)cambiadas;
    // The local row changes only after the engine accepted the update.
    for (std::size_t i = 0; i < n; ++i)
      if (d_->asignado[i]) d_->valores.Establecer(base + i, d_->pendiente[i]);
  }
  d_->editMode = 0;
  d_->pendiente.clear();
  d_->asignado.clear();
}

void Recordset::CancelUpdate() {
  d_->ExigirAbierto();
  // Nothing reaches the engine: pending values are dropped, and an AddNew also restores the row
  // that was current. With no edit, this changes nothing.
  if (d_->editMode == 2) d_->pos = d_->posAntes;
  d_->editMode = 0;
  d_->pendiente.clear();
  d_->asignado.clear();
}

// --- Fields and Field --------------------------------------------------------------------

int Fields::Count() const {
  return static_cast<int>(campos_.size());
}

Field& Fields::Item(int i) {
  if (i < 0 || i >= Count()) ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCampos);
  return campos_[static_cast<std::size_t>(i)];
}

Field& Fields::Item(const QString& nombre) {
  for (Field& f : campos_)
    if (Igual(f.Name(), nombre)) return f;
  ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCampos);
}

namespace {
const Columna& ColumnaDe(const Recordset* rs, int i) {
  // After Close the columns are empty, so every Field raises AdoNoEncontradoEnColeccion.
  const std::vector<Columna>& c = rs->impl().columnas;
  if (i < 0 || i >= static_cast<int>(c.size()))
    ErrorAdo(vb::err::AdoNoEncontradoEnColeccion, kCampos);
  return c[static_cast<std::size_t>(i)];
}
}  // namespace

const QString& Field::Name() const {
  return ColumnaDe(rs_, indice_).nombre;
}
int Field::Type() const {
  return ColumnaDe(rs_, indice_).tipo;
}
long Field::DefinedSize() const {
  return ColumnaDe(rs_, indice_).tamano;
}
Variant Field::Value() const {
  // Reading goes through Valor, so it can trigger the deferred fetch and sees pending edits.
  return rs_->impl().Valor(indice_);
}
void Field::SetValue(const Variant& v) {
  rs_->impl().Asignar(indice_, v);
}

const ValoresCompactos& Recordset::ValoresGuardados() const {
  // Deferred rows are fetched only while open; a closed recordset gives its empty store.
  if (d_->abierto) d_->Traer();
  return d_->valores;
}

}  // namespace ado
