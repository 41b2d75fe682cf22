/*
 * Carries the Motor interface over ODBC. CadenaOdbc rewrites an ADO connection string into a
 * driver string. Abrir then connects and reads the server's name, which chooses how native error
 * numbers are read, how identifiers are quoted and how an inserted row's autonumber comes back.
 * Every statement is run on its own statement handle, and all of its results are read whole before
 * the next ODBC call on the link. Driver diagnostics become FalloMotor through FalloOdbc, with
 * ADO's numbers and the password masked. Primary keys and autonumbered columns are cached per
 * table until Cerrar, and every operation but Abrir needs an open link.
 */
#include "platform/ado/MotorOdbc.h"

#include "platform/ado/Esquemas.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "platform/vb/Error.h"

namespace ado {

// W and DeW hand QString's UTF-16 storage to ODBC and back by reinterpreting pointers, with no
// conversion, which holds only when the two unit sizes match.
static_assert(sizeof(SQLWCHAR) == sizeof(char16_t), "unixODBC's SQLWCHAR must be UTF-16");

namespace {

// The DefinedSize given to long types and to columns whose size is unknown (0) or does not fit in
// it.
constexpr long kSinLimite = 2147483647;
constexpr long kProveedorNoEncontrado = 3706;
constexpr long kOperacionNoAdmitida = 3251;
constexpr long kDatosTruncados = vb::err::Hr(0x80040E57);
constexpr long kConversionFallida = vb::err::Hr(0x80040E07);

// Built once, on first use; the Source of every entry this file creates.
const QString& Origen() {
  static const QString o = QStringLiteral("Microsoft OLE DB Provider for ODBC Drivers");
  return o;
}

// Points into s's own storage, so it is valid only while s lives unchanged; used for input
// arguments only, which ODBC's W functions take as non-const pointers.
SQLWCHAR* W(const QString& s) {
  return const_cast<SQLWCHAR*>(reinterpret_cast<const SQLWCHAR*>(s.utf16()));
}

// caracteres counts UTF-16 units, not bytes; callers halve ODBC's byte counts before calling.
QString DeW(const SQLWCHAR* p, qsizetype caracteres) {
  return QString::fromUtf16(reinterpret_cast<const char16_t*>(p), caracteres);
}

// A closing brace inside the value is doubled so that the braces stay balanced: "a}b" becomes
// "{a}}b}".
QString Llaves(const QString& valor) {
  QString v = valor;
  v.replace(QLatin1String("}"), QLatin1String("}}"));
  return QLatin1Char('{') + v + QLatin1Char('}');
}

QString Par(const char* clave, const QString& valor) {
  return QLatin1String(clave) + QLatin1Char('=') + Llaves(valor) + QLatin1Char(';');
}

// Braces only where the grammar needs them: some drivers (PostgreSQL's) take braces around a
// login literally, and the road to any ODBC source must suit them all.
QString ParSiHaceFalta(const char* clave, const QString& valor) {
  // "p;w" gives "PWD={p;w};", "secreto" gives "PWD=secreto;", and an empty value still gets
  // braces: "UID={};".
  const bool hace = valor.isEmpty() || valor.front() == QLatin1Char(' ') ||
                    valor.back() == QLatin1Char(' ') ||
                    valor.contains(QRegularExpression(QStringLiteral("[;{}=]")));
  if (hace) return Par(clave, valor);
  return QLatin1String(clave) + QLatin1Char('=') + valor + QLatin1Char(';');
}

// A failure raised by this engine itself, with one entry whose native number is 0.
FalloMotor FalloPropio(long numero, const QString& descripcion, const QString& estado = {}) {
  return FalloMotor(numero, {Error{numero, 0, estado, descripcion, Origen()}});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Connection strings

AjustesOdbc AjustesOdbc::DelEntorno() {
  // The SQL Server driver is replaced only by a non-empty variable, so the struct's default stays
  // otherwise; the Access driver stays empty when the variable is unset, and CadenaOdbc then
  // refuses Access strings with 3706.
  AjustesOdbc a;
  const QString sqlServer = qEnvironmentVariable("ASISTENTE_DRIVER_SQLSERVER").trimmed();
  if (!sqlServer.isEmpty()) a.driverSqlServer = sqlServer;
  a.driverAccess = qEnvironmentVariable("ASISTENTE_DRIVER_ACCESS").trimmed();
  return a;
}

namespace {

// SQL Server names a server as host, host\instance, host,port or host:port (tcp: in front
// allowed). FreeTDS takes the host and the port apart, and finds an instance by "host\instance".
struct DireccionServidor {
  QString host;
  QString puerto;
};

DireccionServidor LeerServidor(QString s) {
  s = s.trimmed();
  if (s.startsWith(QLatin1String("tcp:"), Qt::CaseInsensitive)) s = s.mid(4).trimmed();
  DireccionServidor r;
  qsizetype corte = s.indexOf(QLatin1Char(','));
  // A colon splits host and port only when the text holds exactly one; with more the text is taken
  // whole as the host.
  if (corte < 0 && s.count(QLatin1Char(':')) == 1) corte = s.indexOf(QLatin1Char(':'));
  // Without a separator the whole text, instance included, is the host: "srv\inst" goes to the
  // driver as it stands.
  if (corte < 0) {
    r.host = s;
    return r;
  }
  // "tcp:srv,1433" gives host "srv" and port "1433"; "srv\inst,1500" gives host "srv" and port
  // "1500".
  r.host = s.left(corte).trimmed();
  r.puerto = s.mid(corte + 1).trimmed();
  // With a port the instance plays no part: the port already names it.
  const qsizetype barra = r.host.indexOf(QLatin1Char('\\'));
  if (barra >= 0) r.host = r.host.left(barra);
  return r;
}

QString UsuarioDe(const CadenaConexion& c, const QString& usuario,
                  std::initializer_list<const char*> claves) {
  // An explicit user or password given to Open wins over the one in the string; the keys are the
  // string's names for it.
  return usuario.isEmpty() ? c.Valor(claves) : usuario;
}

}  // namespace

// Builds the driver's string according to the engine class of the ADO string. For SQL Server every
// value is braced and UID and PWD are always written, even empty as "UID={};". For Oracle, Data
// Source is read as a DSN. For Access, user and password appear only when non-empty. An embedded
// or unknown string is refused with 3706.
QString CadenaOdbc(const QString& cadenaConexion, const QString& usuario, const QString& clave,
                   const AjustesOdbc& ajustes) {
  const CadenaConexion c(cadenaConexion);
  switch (ClasificarCadena(c)) {
    case TipoMotor::OdbcSqlServer: {
      const DireccionServidor s =
          LeerServidor(c.Valor({"Server", "Data Source", "Address", "Addr", "Network Address"}));
      QString r = Par("Driver", ajustes.driverSqlServer) + Par("Server", s.host);
      if (!s.puerto.isEmpty()) r += Par("Port", s.puerto);
      const QString base = c.Valor({"Database", "Initial Catalog"}).trimmed();
      if (!base.isEmpty()) r += Par("Database", base);
      r += Par("UID", UsuarioDe(c, usuario, {"UID", "User ID"}));
      r += Par("PWD", UsuarioDe(c, clave, {"PWD", "Password"}));
      return r;
    }
    case TipoMotor::OdbcOracle:
      return Par("DSN", c.Valor({"Data Source"}).trimmed()) +
             Par("UID", UsuarioDe(c, usuario, {"User ID", "UID"})) +
             Par("PWD", UsuarioDe(c, clave, {"Password", "PWD"}));
    case TipoMotor::OdbcAccess: {
      if (ajustes.driverAccess.isEmpty())
        throw FalloPropio(kProveedorNoEncontrado,
                          QStringLiteral("No hay instalado ningún controlador ODBC para bases de "
                                         "datos de Microsoft Access: indique uno en la variable "
                                         "ASISTENTE_DRIVER_ACCESS."),
                          QStringLiteral("IM002"));
      QString r = Par("Driver", ajustes.driverAccess) + Par("DBQ", c.Valor({"Data Source"}));
      const QString u = UsuarioDe(c, usuario, {"User ID", "UID"});
      if (!u.isEmpty()) r += Par("UID", u);
      const QString p = UsuarioDe(c, clave, {"Jet OLEDB:Database Password", "Password", "PWD"});
      if (!p.isEmpty()) r += Par("PWD", p);
      return r;
    }
    case TipoMotor::OdbcDirecto: {
      // ADO's road to any ODBC source: the driver reads the rest itself.
      QString r = c.TextoSin({"Provider"});
      // When Open gives a user or password, the string's own is removed first, so the driver never
      // meets the key twice.
      if (!usuario.isEmpty()) r = CadenaConexion(r).TextoSin({"UID", "User ID"});
      if (!clave.isEmpty()) r = CadenaConexion(r).TextoSin({"PWD", "Password"});
      // A separator is added only when something follows it: "DSN=x" with user "u" becomes
      // "DSN=x;UID=u;".
      if ((!usuario.isEmpty() || !clave.isEmpty()) && !r.trimmed().isEmpty() &&
          !r.trimmed().endsWith(QLatin1Char(';')))
        r += QLatin1Char(';');
      if (!usuario.isEmpty()) r += ParSiHaceFalta("UID", usuario);
      if (!clave.isEmpty()) r += ParSiHaceFalta("PWD", clave);
      return r;
    }
    case TipoMotor::Embebido:
    case TipoMotor::Desconocido:
      break;
  }
  // The text goes through OcultarClave so that the message never shows the password.
  throw FalloPropio(kProveedorNoEncontrado,
                    QStringLiteral("La cadena de conexión no nombra ningún origen ODBC: %1")
                        .arg(OcultarClave(cadenaConexion)));
}

// ---------------------------------------------------------------------------------------------
// Types

namespace {
// ODBC's SQL type, ADO's type and its DefinedSize (0: the column's own size).
struct TipoOdbc {
  int sql;
  int ado;
  long tamano;
};
// A DefinedSize of 0 means the column's own size, as the driver reports it, is used.
constexpr TipoOdbc kTipos[] = {
    {SQL_CHAR, adChar, 0},
    {SQL_VARCHAR, adVarChar, 0},
    {SQL_LONGVARCHAR, adLongVarChar, kSinLimite},
    {SQL_WCHAR, adWChar, 0},
    {SQL_WVARCHAR, adVarWChar, 0},
    {SQL_WLONGVARCHAR, adLongVarWChar, kSinLimite},
    {SQL_DECIMAL, adNumeric, 19},
    {SQL_NUMERIC, adNumeric, 19},
    {SQL_SMALLINT, adSmallInt, 2},
    {SQL_INTEGER, adInteger, 4},
    {SQL_REAL, adSingle, 4},
    {SQL_FLOAT, adDouble, 8},
    {SQL_DOUBLE, adDouble, 8},
    {SQL_BIT, adBoolean, 2},
    {SQL_TINYINT, adUnsignedTinyInt, 1},
    {SQL_BIGINT, adBigInt, 8},
    {SQL_BINARY, adBinary, 0},
    {SQL_VARBINARY, adVarBinary, 0},
    {SQL_LONGVARBINARY, adLongVarBinary, kSinLimite},
    {SQL_TYPE_DATE, adDBDate, 6},
    {SQL_DATE, adDBDate, 6},
    {SQL_TYPE_TIME, adDBTime, 6},
    {SQL_TIME, adDBTime, 6},
    {SQL_TYPE_TIMESTAMP, adDBTimeStamp, 16},
    {SQL_TIMESTAMP, adDBTimeStamp, 16},
    {SQL_GUID, adGUID, 16},
};

const TipoOdbc* BuscarTipo(int tipoSql) {
  for (const TipoOdbc& t : kTipos)
    if (t.sql == tipoSql) return &t;
  // Unknown types fall back to adVarWChar, matching LeerValor, which reads them as text.
  return nullptr;  // a driver's own type: read as text
}
}  // namespace

int TipoAdoDeOdbc(int tipoSql) {
  const TipoOdbc* t = BuscarTipo(tipoSql);
  return t ? t->ado : adVarWChar;
}

// A fixed size from the table wins: SQL_INTEGER gives 4 whatever the driver reports. SQL_VARCHAR
// of size 50 gives 50, and size 0 gives kSinLimite.
long TamanoAdoDeOdbc(int tipoSql, unsigned long long tamanoColumna) {
  const TipoOdbc* t = BuscarTipo(tipoSql);
  if (t && t->tamano != 0) return t->tamano;
  if (tamanoColumna == 0 || tamanoColumna > static_cast<unsigned long long>(kSinLimite))
    return kSinLimite;
  return static_cast<long>(tamanoColumna);
}

namespace {
bool EsTipoFecha(SQLSMALLINT t) {
  return t == SQL_TYPE_DATE || t == SQL_DATE || t == SQL_TYPE_TIME || t == SQL_TIME ||
         t == SQL_TYPE_TIMESTAMP || t == SQL_TIMESTAMP;
}

bool EsTipoTextoOBinario(int t) {
  switch (t) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
      return true;
    default:
      return false;
  }
}
}  // namespace

// ---------------------------------------------------------------------------------------------
// Diagnostics

namespace {

// Only applied while connected: during Abrir these states are reported as they come.
bool EsEnlacePerdido(const QString& estado) {
  // 57P0x: the server ended the session (administrator command, crash, shutdown).
  return estado == QLatin1String("08S01") || estado == QLatin1String("08003") ||
         estado == QLatin1String("08007") || estado.startsWith(QLatin1String("57P0"));
}

// The native number SQL Server would give for a standard state, used when the driver's own natives
// are not SQL Server's; 0 when the state is not in the table.
long NativoDeEstado(const QString& e) {
  static const std::pair<const char*, long> tabla[] = {
      {"23505", 2627}, {"23000", 2627}, {"23503", 547}, {"23514", 547}, {"23502", 515},
      {"22001", 8152}, {"42P01", 208},  {"42S02", 208}, {"42703", 207}, {"42S22", 207},
      {"42P07", 2714}, {"42S01", 2714}, {"42601", 102}, {"42000", 102}, {"22007", 241},
      {"22008", 241},  {"22P02", 245},  {"22018", 245},
  };
  for (const auto& [estado, nativo] : tabla)
    if (e == QLatin1String(estado)) return nativo;
  return 0;
}

// PostgreSQL cancels a statement that outlives its time-out with 57014.
bool EsTiempoAgotado(const QString& estado) {
  return estado == QLatin1String("HYT00") || estado == QLatin1String("HYT01") ||
         estado == QLatin1String("57014");
}

// The reverse direction: SQL Server's state for a native number, and "42000" for any native not
// listed.
QString EstadoSqlServer(long nativo) {
  switch (nativo) {
    case 515:
    case 547:
    case 2627:
      return QStringLiteral("23000");
    case 8152:
      return QStringLiteral("22001");
    case 208:
      return QStringLiteral("42S02");
    case 207:
      return QStringLiteral("42S22");
    case 2714:
      return QStringLiteral("42S01");
    case 241:
      return QStringLiteral("22007");
    case 245:
      return QStringLiteral("22018");
    default:
      return QStringLiteral("42000");
  }
}

// SQLite's driver reports every failure as HY000 with SQLite's own code; its messages say which.
long NativoDeSqlite(const QString& m) {
  // Substring tests ignoring case, tried in order; the first message that matches decides.
  const auto tiene = [&](const char* t) {
    return m.contains(QLatin1String(t), Qt::CaseInsensitive);
  };
  if (tiene("UNIQUE constraint failed") || tiene("PRIMARY KEY constraint failed") ||
      tiene("is not unique"))
    return 2627;
  if (tiene("NOT NULL constraint failed") || tiene("may not be NULL")) return 515;
  if (tiene("FOREIGN KEY constraint failed") || tiene("CHECK constraint failed")) return 547;
  if (tiene("no such table")) return 208;
  if (tiene("no such column")) return 207;
  if (tiene("already exists")) return 2714;
  if (tiene("syntax error") || tiene("incomplete input")) return 102;
  return 0;
}

// ADO's number for SQL Server's native, as its SQL Server provider gives them.
long NumeroAdo(long nativo, const QString& estado) {
  // The native number decides first; only a native with no case here lets the state mark a
  // time-out, and anything else is a provider failure.
  switch (nativo) {
    case 102:
    case 105:
    case 156:
    case 170:
    case 195:
    case 207:
    case 2714:
      return vb::err::AdoErrorSintaxis;
    case 208:
      return vb::err::AdoObjetoNoExiste;
    case 515:
    case 547:
    case 2601:
    case 2627:
      return vb::err::AdoViolacionIntegridad;
    case 8152:
      return kDatosTruncados;
    case 241:
    case 245:
      return kConversionFallida;
    default:
      break;
  }
  if (EsTiempoAgotado(estado)) return vb::err::AdoTiempoAgotado;
  return vb::err::AdoFalloProveedor;
}

// Masks the password only where it stands as a whole word. With clave "abc", "login abc failed"
// becomes "login **** failed" while "abcd" stays; the search goes on past the four stars, so they
// are never searched again.
QString SinClave(QString texto, const QString& clave) {
  if (clave.isEmpty()) return texto;
  qsizetype desde = 0;
  for (;;) {
    const qsizetype i = texto.indexOf(clave, desde);
    if (i < 0) break;
    const qsizetype fin = i + clave.size();
    const bool pegadoAntes = i > 0 && texto[i - 1].isLetterOrNumber();
    const bool pegadoDespues = fin < texto.size() && texto[fin].isLetterOrNumber();
    if (pegadoAntes || pegadoDespues) {
      desde = i + 1;
      continue;
    }
    texto.replace(i, clave.size(), QStringLiteral("****"));
    desde = i + 4;
  }
  return texto;
}

}  // namespace

// Turns a driver's diagnostic records into provider entries. A lost link on an open connection
// gets native 11, the provider-failure number and, outside SQL Server, state "08S01". Any other
// record gets a native by the server's rule, a SQL Server state when that native is known, and
// ADO's number from NumeroAdo. The password is masked in every message. The FalloMotor takes its
// number from the first entry.
FalloMotor FalloOdbc(std::vector<DiagnosticoOdbc> registros, NativosOdbc nativos, bool conectado,
                     const QString& clave) {
  std::vector<Error> entradas;
  std::size_t perdido = registros.size();
  for (std::size_t i = 0; i < registros.size(); ++i) {
    const DiagnosticoOdbc& r = registros[i];
    Error e;
    e.SQLState = r.estado;
    e.Description = SinClave(r.mensaje, clave);
    e.Source = Origen();
    if (conectado && EsEnlacePerdido(r.estado)) {
      e.NativeError = 11;
      e.Number = vb::err::AdoFalloProveedor;
      if (nativos != NativosOdbc::SqlServer) e.SQLState = QStringLiteral("08S01");
      if (perdido == registros.size()) perdido = i;
    } else {
      switch (nativos) {
        case NativosOdbc::SqlServer:
          e.NativeError = r.nativo > 0 ? r.nativo : NativoDeEstado(r.estado);
          break;
        case NativosOdbc::Sqlite:
          e.NativeError = NativoDeSqlite(r.mensaje);
          break;
        case NativosOdbc::Otros:
          e.NativeError = NativoDeEstado(r.estado);
          break;
      }
      // Another server's condition that SQL Server knows reads as SQL Server's: number and state.
      if (nativos != NativosOdbc::SqlServer && e.NativeError != 0)
        e.SQLState = EstadoSqlServer(e.NativeError);
      if (nativos != NativosOdbc::SqlServer && EsTiempoAgotado(r.estado))
        e.SQLState = QStringLiteral("HYT00");
      e.Number = NumeroAdo(e.NativeError, r.estado);
    }
    entradas.push_back(std::move(e));
  }
  // The callers decide on the first entry alone.
  if (perdido > 0 && perdido < entradas.size())
    std::rotate(entradas.begin(), entradas.begin() + static_cast<std::ptrdiff_t>(perdido),
                entradas.begin() + static_cast<std::ptrdiff_t>(perdido) + 1);
  // A failure with no diagnostics still yields one entry, so that callers can always read the
  // front.
  if (entradas.empty())
    entradas.push_back(Error{vb::err::AdoFalloProveedor, 0, QString(),
                             QStringLiteral("Error no especificado del controlador ODBC"),
                             Origen()});
  const long numero = entradas.front().Number;
  return FalloMotor(numero, std::move(entradas));
}

// ---------------------------------------------------------------------------------------------
// The engine

namespace {

std::vector<DiagnosticoOdbc> LeerDiagnosticos(SQLSMALLINT tipo, SQLHANDLE h) {
  std::vector<DiagnosticoOdbc> v;
  if (h == SQL_NULL_HANDLE) return v;
  std::vector<SQLWCHAR> mensaje(1024);
  // At most 63 records; the first call that does not succeed, SQL_NO_DATA included, ends the list.
  for (SQLSMALLINT i = 1; i < 64; ++i) {
    SQLWCHAR estado[6] = {};
    SQLINTEGER nativo = 0;
    SQLSMALLINT largo = 0;
    SQLRETURN r = SQLGetDiagRecW(tipo, h, i, estado, &nativo, mensaje.data(),
                                 static_cast<SQLSMALLINT>(mensaje.size()), &largo);
    // A message longer than the buffer is read again for the same record into a buffer one unit
    // past its reported length.
    if (r == SQL_SUCCESS_WITH_INFO && largo >= static_cast<SQLSMALLINT>(mensaje.size())) {
      mensaje.resize(static_cast<std::size_t>(largo) + 1);
      r = SQLGetDiagRecW(tipo, h, i, estado, &nativo, mensaje.data(),
                         static_cast<SQLSMALLINT>(mensaje.size()), &largo);
    }
    if (!SQL_SUCCEEDED(r)) break;
    // Never more units than the buffer holds, keeping the terminator's place.
    largo = std::min<SQLSMALLINT>(largo, static_cast<SQLSMALLINT>(mensaje.size() - 1));
    v.push_back({DeW(estado, 5), static_cast<long>(nativo), DeW(mensaje.data(), largo)});
  }
  return v;
}

// A statement handle that frees itself.
class Sentencia {
 public:
  Sentencia() = default;
  Sentencia(const Sentencia&) = delete;
  Sentencia& operator=(const Sentencia&) = delete;
  ~Sentencia() {
    if (h != SQL_NULL_HSTMT) SQLFreeHandle(SQL_HANDLE_STMT, h);
  }
  SQLHSTMT h = SQL_NULL_HSTMT;
};

// The storage of one bound parameter, alive until the statement has run.
struct Parametro {
  SQLSMALLINT tipoC = SQL_C_WCHAR;
  SQLSMALLINT tipoSql = SQL_WVARCHAR;
  SQLULEN tamano = 1;
  SQLSMALLINT decimales = 0;
  QString texto;
  std::int32_t entero = 0;
  std::int64_t largo = 0;
  double doble = 0;
  unsigned char bit = 0;
  SQL_TIMESTAMP_STRUCT fecha{};
  SQLLEN indicador = 0;
};

// Decides how Insertar reads back an autonumbered value.
enum class Servidor { SqlServer, PostgreSql, Sqlite, Otro };

}  // namespace

class MotorOdbc final : public Motor {
 public:
  explicit MotorOdbc(AjustesOdbc ajustes) : ajustes_(std::move(ajustes)) {}
  ~MotorOdbc() override { Cerrar(); }

  void Abrir(const QString& cadenaConexion, const QString& usuario, const QString& clave,
             long tiempoConexion) override;
  void Cerrar() override;
  bool Abierto() const override { return conectado_; }
  std::vector<Resultado> Ejecutar(const QString& sql, long tiempoEspera) override;
  void IniciarTransaccion() override;
  void ConfirmarTransaccion() override { TerminarTransaccion(SQL_COMMIT); }
  void DeshacerTransaccion() override { TerminarTransaccion(SQL_ROLLBACK); }
  Resultado Esquema(long esquema, const std::vector<Variant>& restricciones) override;
  Variant Insertar(const QString& tabla, const std::vector<QString>& columnas,
                   const std::vector<Variant>& valores) override;
  long Actualizar(const QString& tabla, const std::vector<QString>& columnas,
                  const std::vector<Variant>& valores, const std::vector<QString>& claves,
                  const std::vector<Variant>& valoresClave) override;
  void EstablecerAislamiento(long nivel) override;
  void EstablecerBaseDefecto(const QString& base) override;
  QString BaseDefecto() const override;

 private:
  // Reads the diagnostics of the handle that failed; the caller passes the statement or connection
  // handle the failed call was made on.
  [[noreturn]] void Fallar(SQLSMALLINT tipo, SQLHANDLE h) const {
    throw FalloOdbc(LeerDiagnosticos(tipo, h), nativos_, conectado_, clave_);
  }
  void Comprobar(SQLRETURN r, SQLSMALLINT tipo, SQLHANDLE h) const {
    if (!SQL_SUCCEEDED(r)) Fallar(tipo, h);
  }
  void ExigirAbierto() const {
    // No entries: FalloOdbc's description and entry list stay empty.
    if (!conectado_) throw FalloMotor(vb::err::AdoConexionNoValida, {});
  }
  void NuevaSentencia(Sentencia& s, long tiempoEspera) const;
  QString InfoTexto(SQLUSMALLINT tipo) const;
  void AplicarAislamiento();
  void TerminarTransaccion(SQLSMALLINT como);
  std::vector<Resultado> LeerResultados(SQLHSTMT st, SQLRETURN r);
  void LeerFilas(SQLHSTMT st, SQLSMALLINT columnas, Resultado& res);
  Variant LeerValor(SQLHSTMT st, SQLUSMALLINT columna, SQLSMALLINT tipoSql);
  QString LeerTexto(SQLHSTMT st, SQLUSMALLINT columna, bool& nulo);
  void MarcarClaves(std::vector<Resultado>& resultados);
  std::vector<QString> ClavesPrimarias(const QString& catalogo, const QString& esquema,
                                       const QString& tabla);
  QString ColumnaAutonumerica(const QString& tabla);
  QString Nombre(const QString& columna) const;
  void Enlazar(SQLHSTMT st, std::deque<Parametro>& ps, const std::vector<Variant>& valores);
  std::vector<Resultado> EjecutarConParametros(const QString& sql,
                                               const std::vector<Variant>& valores);
  Resultado Catalogo(long esquema, const QString& catalogo, const QString& esquemaBd,
                     const QString& tabla, const QString& ultimo);

  // The driver names CadenaOdbc fills in.
  AjustesOdbc ajustes_;
  SQLHENV env_ = SQL_NULL_HENV;
  SQLHDBC dbc_ = SQL_NULL_HDBC;
  bool conectado_ = false;
  bool enTransaccion_ = false;
  // Which rule FalloOdbc uses for native numbers; set from the string before connecting and from
  // the server's name after.
  NativosOdbc nativos_ = NativosOdbc::Otros;
  Servidor servidor_ = Servidor::Otro;
  // The password of the last open, masked in every diagnostic message.
  QString clave_;
  // The database named in the string, answered by BaseDefecto while closed and accepted by
  // EstablecerBaseDefecto without a call.
  QString baseCadena_;
  // The driver's identifier quote, used by Nombre; a double quote when the driver gives none.
  QString comilla_ = QStringLiteral("\"");
  bool catalogos_ = false;
  // The wanted level, kept while closed and applied by Abrir.
  long aislamiento_ = adXactUnspecified;
  // The time-out of the last Ejecutar, reused by the statements this engine runs on its own.
  long tiempoEspera_ = 30;
  // LeerTexto's chunk buffer, shared by every read so that none allocates.
  std::vector<SQLWCHAR> bufer_ = std::vector<SQLWCHAR>(8192);
  // Keyed by the lower-cased table name, so that "Clientes" and "CLIENTES" share one entry.
  std::map<QString, std::vector<QString>> clavesPorTabla_;
  std::map<QString, QString> autonumericaPorTabla_;
};

void MotorOdbc::Abrir(const QString& cadenaConexion, const QString& usuario, const QString& clave,
                      long tiempoConexion) {
  // Reopening first releases the previous link and its caches.
  Cerrar();
  const CadenaConexion c(cadenaConexion);
  const TipoMotor tipo = ClasificarCadena(c);
  // Taken before anything can fail, so that diagnostics of a failed connect are already masked.
  clave_ = !clave.isEmpty() ? clave : c.Valor({"PWD", "Password", "Jet OLEDB:Database Password"});
  baseCadena_ = c.Valor({"Database", "Initial Catalog"}).trimmed();
  nativos_ = tipo == TipoMotor::OdbcSqlServer ? NativosOdbc::SqlServer : NativosOdbc::Otros;
  const QString odbc = CadenaOdbc(cadenaConexion, usuario, clave, ajustes_);

  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &env_))) {
    env_ = SQL_NULL_HENV;
    throw FalloPropio(vb::err::AdoFalloProveedor,
                      QStringLiteral("No se pudo iniciar el gestor de controladores ODBC."));
  }
  // Set on the environment before the connection handle is allocated, so that the driver behaves
  // as ODBC 3.
  SQLSetEnvAttr(env_, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  if (!SQL_SUCCEEDED(SQLAllocHandle(SQL_HANDLE_DBC, env_, &dbc_))) {
    dbc_ = SQL_NULL_HDBC;
    // The diagnostics are read before Cerrar frees the handle that holds them.
    const FalloMotor f = FalloOdbc(LeerDiagnosticos(SQL_HANDLE_ENV, env_), nativos_, false, clave_);
    Cerrar();
    throw f;
  }
  // A negative time-out leaves the driver's default.
  if (tiempoConexion >= 0)
    SQLSetConnectAttrW(dbc_, SQL_ATTR_LOGIN_TIMEOUT,
                       reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(tiempoConexion)), 0);
  const SQLRETURN r =
      SQLDriverConnectW(dbc_, nullptr, W(odbc), SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
  if (!SQL_SUCCEEDED(r)) {
    const FalloMotor f = FalloOdbc(LeerDiagnosticos(SQL_HANDLE_DBC, dbc_), nativos_, false, clave_);
    Cerrar();
    throw f;
  }
  conectado_ = true;

  // The server's name decides the native rule, replacing the guess made from the string.
  const QString dbms = InfoTexto(SQL_DBMS_NAME);
  if (dbms.contains(QLatin1String("SQL Server"), Qt::CaseInsensitive)) {
    servidor_ = Servidor::SqlServer;
    nativos_ = NativosOdbc::SqlServer;
  } else if (dbms.contains(QLatin1String("SQLite"), Qt::CaseInsensitive)) {
    servidor_ = Servidor::Sqlite;
    nativos_ = NativosOdbc::Sqlite;
  } else {
    servidor_ = dbms.contains(QLatin1String("PostgreSQL"), Qt::CaseInsensitive)
                    ? Servidor::PostgreSql
                    : Servidor::Otro;
    nativos_ = NativosOdbc::Otros;
  }
  const QString comilla = InfoTexto(SQL_IDENTIFIER_QUOTE_CHAR).trimmed();
  comilla_ = comilla.isEmpty() ? QStringLiteral("\"") : comilla;
  // "Y" when the driver supports catalogs; Esquema drops a catalog restriction otherwise.
  catalogos_ = InfoTexto(SQL_CATALOG_NAME) == QLatin1String("Y");
  // Applies a level set through EstablecerAislamiento before the open.
  AplicarAislamiento();
}

// Can be called at any time and more than once: each handle is freed only when held, in the order
// transaction, link, connection, environment. The caches go with the link they were read on.
void MotorOdbc::Cerrar() {
  if (dbc_ != SQL_NULL_HDBC) {
    if (conectado_) {
      // A link already lost refuses all of this; closing must still succeed.
      if (enTransaccion_) SQLEndTran(SQL_HANDLE_DBC, dbc_, SQL_ROLLBACK);
      SQLDisconnect(dbc_);
    }
    SQLFreeHandle(SQL_HANDLE_DBC, dbc_);
    dbc_ = SQL_NULL_HDBC;
  }
  if (env_ != SQL_NULL_HENV) {
    SQLFreeHandle(SQL_HANDLE_ENV, env_);
    env_ = SQL_NULL_HENV;
  }
  conectado_ = false;
  enTransaccion_ = false;
  clavesPorTabla_.clear();
  autonumericaPorTabla_.clear();
}

QString MotorOdbc::InfoTexto(SQLUSMALLINT tipo) const {
  SQLWCHAR buf[256] = {};
  SQLSMALLINT bytes = 0;
  // Empty on failure; the byte count is halved to units and held below the buffer so the
  // terminator keeps its place.
  if (!SQL_SUCCEEDED(SQLGetInfoW(dbc_, tipo, buf, sizeof buf, &bytes))) return {};
  return DeW(buf, std::min<qsizetype>(bytes / 2, 255));
}

void MotorOdbc::NuevaSentencia(Sentencia& s, long tiempoEspera) const {
  ExigirAbierto();
  // A failed allocation is diagnosed on the connection handle, since no statement handle exists
  // yet.
  Comprobar(SQLAllocHandle(SQL_HANDLE_STMT, dbc_, &s.h), SQL_HANDLE_DBC, dbc_);
  // Drivers without a query time-out say so with a warning or an error; neither stops the query.
  if (tiempoEspera >= 0)
    SQLSetStmtAttrW(s.h, SQL_ATTR_QUERY_TIMEOUT,
                    reinterpret_cast<SQLPOINTER>(static_cast<SQLULEN>(tiempoEspera)), 0);
}

std::vector<Resultado> MotorOdbc::Ejecutar(const QString& sql, long tiempoEspera) {
  tiempoEspera_ = tiempoEspera;
  Sentencia st;
  NuevaSentencia(st, tiempoEspera);
  const SQLRETURN r = SQLExecDirectW(st.h, W(sql), SQL_NTS);
  // SQL_NO_DATA is no failure: a searched UPDATE or DELETE that met no row.
  if (r != SQL_NO_DATA) Comprobar(r, SQL_HANDLE_STMT, st.h);
  std::vector<Resultado> resultados = LeerResultados(st.h, r);
  // Keys are asked only now, because the statement's results must be read whole before another
  // call uses the link.
  MarcarClaves(resultados);
  return resultados;
}

// Reads each result of the statement in turn through SQLMoreResults. A result with columns brings
// its rows, and one without brings its affected count (-1 when the driver cannot tell). The vector
// always holds at least one result.
std::vector<Resultado> MotorOdbc::LeerResultados(SQLHSTMT st, SQLRETURN r) {
  std::vector<Resultado> resultados;
  for (;;) {
    Resultado res;
    if (r == SQL_NO_DATA) {
      res.afectados = 0;  // a searched UPDATE or DELETE that met no row
    } else {
      SQLSMALLINT columnas = 0;
      Comprobar(SQLNumResultCols(st, &columnas), SQL_HANDLE_STMT, st);
      if (columnas > 0) {
        LeerFilas(st, columnas, res);
      } else {
        SQLLEN afectados = -1;
        SQLRowCount(st, &afectados);
        res.afectados = static_cast<long>(afectados);
      }
    }
    resultados.push_back(std::move(res));
    r = SQLMoreResults(st);
    if (r == SQL_NO_DATA) break;
    Comprobar(r, SQL_HANDLE_STMT, st);
  }
  return resultados;
}

namespace {
QString AtributoTexto(SQLHSTMT st, SQLUSMALLINT columna, SQLUSMALLINT campo) {
  SQLWCHAR buf[512] = {};
  SQLSMALLINT bytes = 0;
  if (!SQL_SUCCEEDED(SQLColAttributeW(st, columna, campo, buf, sizeof buf, &bytes, nullptr)))
    return {};
  // Empty when the driver does not report the attribute; the byte count is halved and held within
  // the buffer.
  return DeW(buf, std::clamp<qsizetype>(bytes / 2, 0, 511));
}

SQLLEN AtributoNumero(SQLHSTMT st, SQLUSMALLINT columna, SQLUSMALLINT campo) {
  SQLLEN v = 0;
  if (!SQL_SUCCEEDED(SQLColAttributeW(st, columna, campo, nullptr, 0, nullptr, &v))) return 0;
  return v;
}
}  // namespace

// Describes every column first, then fetches rows, reading the values of each row in column order
// from 1 up.
void MotorOdbc::LeerFilas(SQLHSTMT st, SQLSMALLINT columnas, Resultado& res) {
  res.tieneFilas = true;
  std::vector<SQLSMALLINT> tipos(static_cast<std::size_t>(columnas));
  for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columnas); ++c) {
    std::vector<SQLWCHAR> nombre(256);
    SQLSMALLINT largo = 0, tipo = 0, decimales = 0, nulos = 0;
    SQLULEN tamano = 0;
    Comprobar(SQLDescribeColW(st, c, nombre.data(), static_cast<SQLSMALLINT>(nombre.size()), &largo,
                              &tipo, &tamano, &decimales, &nulos),
              SQL_HANDLE_STMT, st);
    // A name longer than the buffer is described again into one large enough.
    if (largo >= static_cast<SQLSMALLINT>(nombre.size())) {
      nombre.resize(static_cast<std::size_t>(largo) + 1);
      Comprobar(SQLDescribeColW(st, c, nombre.data(), static_cast<SQLSMALLINT>(nombre.size()),
                                &largo, &tipo, &tamano, &decimales, &nulos),
                SQL_HANDLE_STMT, st);
    }
    Columna col;
    col.nombre = DeW(nombre.data(), largo);
    col.tipo = TipoAdoDeOdbc(tipo);
    col.tamano = TamanoAdoDeOdbc(tipo, tamano);
    col.tablaBase = AtributoTexto(st, c, SQL_DESC_BASE_TABLE_NAME);
    col.columnaBase = AtributoTexto(st, c, SQL_DESC_BASE_COLUMN_NAME);
    // When the driver gives the base table but not the base column, the result's column name
    // stands for it.
    if (col.columnaBase.isEmpty() && !col.tablaBase.isEmpty()) col.columnaBase = col.nombre;
    col.autonumerico = AtributoNumero(st, c, SQL_DESC_AUTO_UNIQUE_VALUE) == SQL_TRUE;
    tipos[c - 1] = tipo;
    res.columnas.push_back(std::move(col));
  }
  for (;;) {
    const SQLRETURN f = SQLFetch(st);
    if (f == SQL_NO_DATA) break;
    Comprobar(f, SQL_HANDLE_STMT, st);
    for (SQLUSMALLINT c = 1; c <= static_cast<SQLUSMALLINT>(columnas); ++c)
      res.valores.push_back(LeerValor(st, c, tipos[c - 1]));
  }
}

// Reads a text value in chunks of the shared buffer until the driver reports the rest fits. With
// 8192 units, a 20000-unit text comes as 8191, then 8191, then a final SQL_SUCCESS of 3618. nulo
// is set for SQL NULL, which returns an empty text.
QString MotorOdbc::LeerTexto(SQLHSTMT st, SQLUSMALLINT columna, bool& nulo) {
  nulo = false;
  QString texto;
  const SQLLEN capacidad = static_cast<SQLLEN>(bufer_.size() * sizeof(SQLWCHAR));
  for (;;) {
    SQLLEN indicador = 0;
    const SQLRETURN r = SQLGetData(st, columna, SQL_C_WCHAR, bufer_.data(), capacidad, &indicador);
    if (r == SQL_NO_DATA) break;  // a long value read to its end
    Comprobar(r, SQL_HANDLE_STMT, st);
    if (indicador == SQL_NULL_DATA) {
      nulo = true;
      return {};
    }
    // One unit of the buffer is kept for the terminator the driver writes.
    const qsizetype caben = static_cast<qsizetype>(bufer_.size()) - 1;
    if (r == SQL_SUCCESS) {
      // The last chunk: indicador is the bytes left, halved to units.
      texto += DeW(bufer_.data(), std::min<qsizetype>(indicador / 2, caben));
      break;
    }
    // SQL_SUCCESS_WITH_INFO: the buffer is full and more follows.
    if (indicador != SQL_NO_TOTAL && indicador / 2 <= caben) {
      texto += DeW(bufer_.data(), indicador / 2);
      break;
    }
    // Truncated: the full buffer less the terminator is kept, and the next call returns what
    // follows.
    texto += DeW(bufer_.data(), caben);
  }
  return texto;
}

// Chooses the C type by the column's SQL type: small integer types as a 32-bit Long, BIGINT as
// LongLong, floating types as Double, decimals as text parsed to Double, and date and time types
// as a timestamp. Any other type is read as text. Every branch returns Null for SQL NULL.
Variant MotorOdbc::LeerValor(SQLHSTMT st, SQLUSMALLINT c, SQLSMALLINT tipoSql) {
  SQLLEN indicador = 0;
  switch (tipoSql) {
    case SQL_BIT: {
      unsigned char v = 0;
      Comprobar(SQLGetData(st, c, SQL_C_BIT, &v, sizeof v, &indicador), SQL_HANDLE_STMT, st);
      if (indicador == SQL_NULL_DATA) return Variant::Null();
      return Variant(v != 0);
    }
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER: {
      SQLINTEGER v = 0;
      Comprobar(SQLGetData(st, c, SQL_C_SLONG, &v, sizeof v, &indicador), SQL_HANDLE_STMT, st);
      if (indicador == SQL_NULL_DATA) return Variant::Null();
      return Variant(static_cast<std::int32_t>(v));
    }
    case SQL_BIGINT: {
      SQLBIGINT v = 0;
      Comprobar(SQLGetData(st, c, SQL_C_SBIGINT, &v, sizeof v, &indicador), SQL_HANDLE_STMT, st);
      if (indicador == SQL_NULL_DATA) return Variant::Null();
      return Variant(static_cast<std::int64_t>(v));
    }
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: {
      double v = 0;
      Comprobar(SQLGetData(st, c, SQL_C_DOUBLE, &v, sizeof v, &indicador), SQL_HANDLE_STMT, st);
      if (indicador == SQL_NULL_DATA) return Variant::Null();
      return Variant(v);
    }
    case SQL_DECIMAL:
    case SQL_NUMERIC: {
      // Read as text: the driver keeps every digit, and "." is always the point.
      bool nulo = false;
      const QString t = LeerTexto(st, c, nulo);
      if (nulo) return Variant::Null();
      bool ok = false;
      const double v = t.trimmed().toDouble(&ok);
      // A text that does not parse as a number comes back as the text itself.
      return ok ? Variant(v) : Variant(t);
    }
    default:
      break;
  }
  if (EsTipoFecha(tipoSql)) {
    SQL_TIMESTAMP_STRUCT v{};
    Comprobar(SQLGetData(st, c, SQL_C_TYPE_TIMESTAMP, &v, sizeof v, &indicador), SQL_HANDLE_STMT,
              st);
    if (indicador == SQL_NULL_DATA) return Variant::Null();
    QDate fecha(v.year, v.month, v.day);
    // A time-only value takes the fixed date 1899-12-30 in place of the driver's date part.
    if (tipoSql == SQL_TYPE_TIME || tipoSql == SQL_TIME) fecha = QDate(1899, 12, 30);
    // ODBC's fraction is in nanoseconds; dividing by 1000000 keeps whole milliseconds.
    return Variant(QDateTime(
        fecha, QTime(v.hour, v.minute, v.second, static_cast<int>(v.fraction / 1000000))));
  }
  bool nulo = false;
  QString t = LeerTexto(st, c, nulo);
  if (nulo) return Variant::Null();
  // A GUID without braces is upper-cased and braced: "abc-..." becomes "{ABC-...}".
  if (tipoSql == SQL_GUID && !t.startsWith(QLatin1Char('{')))
    t = QLatin1Char('{') + t.toUpper() + QLatin1Char('}');
  return Variant(t);
}

// Editing needs the key of the table a result comes from; drivers tell it through SQLPrimaryKeys,
// asked once a table and only after every result is read (one statement at a time on a link).
void MotorOdbc::MarcarClaves(std::vector<Resultado>& resultados) {
  for (Resultado& res : resultados) {
    QString tabla;
    bool unaTabla = true;
    // Computed columns are ignored; a result whose named columns come from two tables gets no
    // keys.
    for (const Columna& c : res.columnas) {
      if (c.tablaBase.isEmpty()) continue;
      if (tabla.isEmpty())
        tabla = c.tablaBase;
      else if (tabla.compare(c.tablaBase, Qt::CaseInsensitive) != 0)
        unaTabla = false;
    }
    if (tabla.isEmpty() || !unaTabla) continue;
    const std::vector<QString> claves = ClavesPrimarias({}, {}, tabla);
    // A key is marked only on columns with a base table, compared by base name ignoring case.
    for (Columna& c : res.columnas)
      for (const QString& k : claves)
        if (!c.tablaBase.isEmpty() && c.columnaBase.compare(k, Qt::CaseInsensitive) == 0)
          c.clave = true;
  }
}

// Returns the key columns of a table, from the cache or from one SQLPrimaryKeys call whose column
// 4 holds the column name. A failed call is not raised and its empty answer is cached too, so the
// table is not asked again until Cerrar.
std::vector<QString> MotorOdbc::ClavesPrimarias(const QString& catalogo, const QString& esquema,
                                                const QString& tabla) {
  const QString llave = tabla.toLower();
  const auto it = clavesPorTabla_.find(llave);
  if (it != clavesPorTabla_.end()) return it->second;
  std::vector<QString> claves;
  Sentencia st;
  NuevaSentencia(st, tiempoEspera_);
  // An empty catalog or schema goes as a null pointer with length 0, so it restricts nothing.
  const auto arg = [](const QString& s) { return s.isEmpty() ? nullptr : W(s); };
  const SQLRETURN r = SQLPrimaryKeysW(
      st.h, arg(catalogo), static_cast<SQLSMALLINT>(catalogo.isEmpty() ? 0 : SQL_NTS), arg(esquema),
      static_cast<SQLSMALLINT>(esquema.isEmpty() ? 0 : SQL_NTS), W(tabla), SQL_NTS);
  // A driver that cannot tell leaves the result without a key; editing then finds rows by
  // every column.
  if (SQL_SUCCEEDED(r)) {
    while (SQL_SUCCEEDED(SQLFetch(st.h))) {
      bool nulo = false;
      const QString columna = LeerTexto(st.h, 4, nulo);
      if (!nulo) claves.push_back(columna);
    }
  }
  clavesPorTabla_[llave] = claves;
  return claves;
}

// The driver's quote around the name, doubled inside it: with a double quote, a"b becomes "a""b".
QString MotorOdbc::Nombre(const QString& columna) const {
  QString c = columna;
  c.replace(comilla_, comilla_ + comilla_);
  return comilla_ + c + comilla_;
}

// Binds each value as the next parameter, numbered from 1 by the deque's size after each
// emplace_back. The ODBC type follows the value's VarType; Empty and Null bind as a NULL text.
// Texts and money go as UTF-16 with their byte length as indicator. Dates go as a timestamp.
void MotorOdbc::Enlazar(SQLHSTMT st, std::deque<Parametro>& ps,
                        const std::vector<Variant>& valores) {
  for (const Variant& v : valores) {
    Parametro& p = ps.emplace_back();
    switch (v.Tipo()) {
      case vb::VarType::Empty:
      case vb::VarType::Null:
        p.tipoC = SQL_C_WCHAR;
        p.tipoSql = SQL_WVARCHAR;
        p.indicador = SQL_NULL_DATA;
        break;
      case vb::VarType::Long:
        p.tipoC = SQL_C_SLONG;
        p.tipoSql = SQL_INTEGER;
        p.entero = v.ToLong();
        break;
      case vb::VarType::LongLong:
        p.tipoC = SQL_C_SBIGINT;
        p.tipoSql = SQL_BIGINT;
        p.largo = v.ToLongLong();
        break;
      case vb::VarType::Double:
        p.tipoC = SQL_C_DOUBLE;
        p.tipoSql = SQL_DOUBLE;
        p.doble = v.ToDouble();
        break;
      case vb::VarType::Boolean:
        p.tipoC = SQL_C_BIT;
        p.tipoSql = SQL_BIT;
        p.bit = v.ToBool() ? 1 : 0;
        break;
      case vb::VarType::Currency: {
        // Money goes as its exact decimal text.
        const std::int64_t e = v.ToMoneda().escalado;
        // The magnitude through unsigned arithmetic, so that the most negative value still has
        // one.
        const std::uint64_t a =
            e < 0 ? 0ULL - static_cast<std::uint64_t>(e) : static_cast<std::uint64_t>(e);
        // Four decimals from the scaled integer: escalado -123450 gives "-12.3450".
        p.texto = QStringLiteral("%1%2.%3")
                      .arg(e < 0 ? QStringLiteral("-") : QString())
                      .arg(a / 10000)
                      .arg(a % 10000, 4, 10, QLatin1Char('0'));
        p.tipoC = SQL_C_WCHAR;
        p.tipoSql = SQL_DECIMAL;
        p.tamano = 19;
        p.decimales = 4;
        p.indicador = p.texto.size() * 2;
        break;
      }
      case vb::VarType::Date: {
        const QDateTime d = v.ToDate();
        p.tipoC = SQL_C_TYPE_TIMESTAMP;
        p.tipoSql = SQL_TYPE_TIMESTAMP;
        p.tamano = 23;
        p.decimales = 3;
        p.fecha.year = static_cast<SQLSMALLINT>(d.date().year());
        p.fecha.month = static_cast<SQLUSMALLINT>(d.date().month());
        p.fecha.day = static_cast<SQLUSMALLINT>(d.date().day());
        p.fecha.hour = static_cast<SQLUSMALLINT>(d.time().hour());
        p.fecha.minute = static_cast<SQLUSMALLINT>(d.time().minute());
        p.fecha.second = static_cast<SQLUSMALLINT>(d.time().second());
        // Milliseconds to ODBC's nanosecond fraction.
        p.fecha.fraction = static_cast<SQLUINTEGER>(d.time().msec()) * 1000000U;
        p.indicador = sizeof p.fecha;
        break;
      }
      case vb::VarType::String:
      default:
        p.texto = v.ToString();
        p.tipoC = SQL_C_WCHAR;
        // Texts over 4000 units go as a long type.
        p.tipoSql = p.texto.size() > 4000 ? SQL_WLONGVARCHAR : SQL_WVARCHAR;
        // The column size is never 0, even for an empty text.
        p.tamano = static_cast<SQLULEN>(std::max<qsizetype>(p.texto.size(), 1));
        p.indicador = p.texto.size() * 2;
        break;
    }
    SQLPOINTER dato = nullptr;
    SQLLEN largo = 0;
    switch (p.tipoC) {
      case SQL_C_SLONG:
        dato = &p.entero;
        largo = sizeof p.entero;
        break;
      case SQL_C_SBIGINT:
        dato = &p.largo;
        largo = sizeof p.largo;
        break;
      case SQL_C_DOUBLE:
        dato = &p.doble;
        largo = sizeof p.doble;
        break;
      case SQL_C_BIT:
        dato = &p.bit;
        largo = sizeof p.bit;
        break;
      case SQL_C_TYPE_TIMESTAMP:
        dato = &p.fecha;
        largo = sizeof p.fecha;
        break;
      default:
        dato = W(p.texto);
        largo = p.texto.size() * 2;
        break;
    }
    Comprobar(SQLBindParameter(st, static_cast<SQLUSMALLINT>(ps.size()), SQL_PARAM_INPUT, p.tipoC,
                               p.tipoSql, p.tamano, p.decimales, dato, largo, &p.indicador),
              SQL_HANDLE_STMT, st);
  }
}

// Prepares, binds, executes and reads all results while the parameter storage in ps is still
// alive; it dies only when this returns.
std::vector<Resultado> MotorOdbc::EjecutarConParametros(const QString& sql,
                                                        const std::vector<Variant>& valores) {
  Sentencia st;
  NuevaSentencia(st, tiempoEspera_);
  Comprobar(SQLPrepareW(st.h, W(sql), SQL_NTS), SQL_HANDLE_STMT, st.h);
  std::deque<Parametro> ps;
  Enlazar(st.h, ps, valores);
  const SQLRETURN r = SQLExecute(st.h);
  if (r != SQL_NO_DATA) Comprobar(r, SQL_HANDLE_STMT, st.h);
  return LeerResultados(st.h, r);
}

// The autonumbered column of a table, from the columns of an empty result on it (asked once).
QString MotorOdbc::ColumnaAutonumerica(const QString& tabla) {
  const QString llave = tabla.toLower();
  const auto it = autonumericaPorTabla_.find(llave);
  if (it != autonumericaPorTabla_.end()) return it->second;
  QString columna;
  for (const Resultado& r :
       Ejecutar(QStringLiteral("SELECT * FROM %1 WHERE 1=0").arg(tabla), tiempoEspera_))
    for (const Columna& c : r.columnas)
      if (c.autonumerico && columna.isEmpty())
        columna = c.columnaBase.isEmpty() ? c.nombre : c.columnaBase;
  autonumericaPorTabla_[llave] = columna;
  return columna;
}

namespace {
// Returns the first value of the first result that has rows, or an empty Variant. A whole Double
// turns into an integer: 42.0 gives Long 42 and 3000000000.0 gives LongLong.
Variant PrimerValor(const std::vector<Resultado>& resultados) {
  for (const Resultado& r : resultados)
    if (r.tieneFilas && r.Filas() > 0) {
      const Variant& v = r.valores.front();
      // SQL Server hands the identity back as a decimal; the column is an integer.
      if (v.Tipo() == vb::VarType::Double) {
        const double d = v.ToDouble();
        if (std::floor(d) == d && std::abs(d) < 9.0e15) {
          const auto n = static_cast<std::int64_t>(d);
          if (n >= std::numeric_limits<std::int32_t>::min() &&
              n <= std::numeric_limits<std::int32_t>::max())
            return Variant(static_cast<std::int32_t>(n));
          return Variant(n);
        }
      }
      return v;
    }
  return {};
}
}  // namespace

// Writes one row through bound parameters, with DEFAULT VALUES when no column is given. The
// autonumbered value comes back only from SQL Server, PostgreSQL and SQLite; otherwise, or for a
// table without such a column, the result is empty.
Variant MotorOdbc::Insertar(const QString& tabla, const std::vector<QString>& columnas,
                            const std::vector<Variant>& valores) {
  ExigirAbierto();
  const QString autonumerica = ColumnaAutonumerica(tabla);
  QString sql = QStringLiteral("INSERT INTO ") + tabla;
  if (columnas.empty()) {
    sql += QStringLiteral(" DEFAULT VALUES");
  } else {
    QStringList nombres, marcas;
    for (const QString& c : columnas) {
      nombres << Nombre(c);
      marcas << QStringLiteral("?");
    }
    sql += QStringLiteral(" (%1) VALUES (%2)")
               .arg(nombres.join(QLatin1Char(',')), marcas.join(QLatin1Char(',')));
  }
  if (autonumerica.isEmpty()) {
    EjecutarConParametros(sql, valores);
    return {};
  }
  switch (servidor_) {
    case Servidor::PostgreSql:
      return PrimerValor(EjecutarConParametros(
          sql + QStringLiteral(" RETURNING ") + Nombre(autonumerica), valores));
    case Servidor::SqlServer:
      // The batch gives two results, the insert's count and the SELECT's row, and PrimerValor
      // takes the one with rows.
      return PrimerValor(
          EjecutarConParametros(sql + QStringLiteral("; SELECT SCOPE_IDENTITY()"), valores));
    case Servidor::Sqlite:
      EjecutarConParametros(sql, valores);
      // Asked on the same link right after the insert, so it reads the id of that row.
      return PrimerValor(Ejecutar(QStringLiteral("SELECT last_insert_rowid()"), tiempoEspera_));
    case Servidor::Otro:
      break;
  }
  EjecutarConParametros(sql, valores);
  return {};
}

// Builds "UPDATE t SET a=?,b=? WHERE k=? AND j IS NULL" and returns the rows changed. The
// parameters are the new values followed by the non-null key values in key order. A key with no
// value counts as Null, and with no keys the statement has no WHERE. Negative, unknown counts are
// left out of the total.
long MotorOdbc::Actualizar(const QString& tabla, const std::vector<QString>& columnas,
                           const std::vector<Variant>& valores, const std::vector<QString>& claves,
                           const std::vector<Variant>& valoresClave) {
  ExigirAbierto();
  // Nothing to set: no statement runs and 0 rows changed.
  if (columnas.empty()) return 0;
  QStringList asignaciones, condiciones;
  for (const QString& c : columnas) asignaciones << Nombre(c) + QStringLiteral("=?");
  std::vector<Variant> parametros = valores;
  for (std::size_t i = 0; i < claves.size(); ++i) {
    const Variant& v = i < valoresClave.size() ? valoresClave[i] : Variant::Null();
    if (v.IsNull() || v.IsEmpty()) {
      condiciones << Nombre(claves[i]) + QStringLiteral(" IS NULL");
    } else {
      condiciones << Nombre(claves[i]) + QStringLiteral("=?");
      parametros.push_back(v);
    }
  }
  QString sql = QStringLiteral("UPDATE %1 SET %2").arg(tabla, asignaciones.join(QLatin1Char(',')));
  if (!condiciones.isEmpty())
    sql += QStringLiteral(" WHERE ") + condiciones.join(QStringLiteral(" AND "));
  long total = 0;
  for (const Resultado& r : EjecutarConParametros(sql, parametros))
    if (!r.tieneFilas && r.afectados > 0) total += r.afectados;
  return total;
}

void MotorOdbc::IniciarTransaccion() {
  ExigirAbierto();
  // With autocommit off, later statements stay in one transaction until SQLEndTran; the flag lets
  // Cerrar roll it back.
  Comprobar(SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT,
                               reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_OFF), 0),
            SQL_HANDLE_DBC, dbc_);
  enTransaccion_ = true;
}

void MotorOdbc::TerminarTransaccion(SQLSMALLINT como) {
  ExigirAbierto();
  const SQLRETURN r = SQLEndTran(SQL_HANDLE_DBC, dbc_, como);
  std::vector<DiagnosticoOdbc> fallo;
  // Read before the next call, which would replace the handle's diagnostics.
  if (!SQL_SUCCEEDED(r)) fallo = LeerDiagnosticos(SQL_HANDLE_DBC, dbc_);
  // Autocommit comes back on and the flag clears even when ending failed, so the link leaves
  // transaction mode either way.
  SQLSetConnectAttrW(dbc_, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
  enTransaccion_ = false;
  if (!SQL_SUCCEEDED(r)) throw FalloOdbc(std::move(fallo), nativos_, true, clave_);
}

void MotorOdbc::EstablecerAislamiento(long nivel) {
  aislamiento_ = nivel;
  // While closed the level is only kept; Abrir applies it.
  if (conectado_) AplicarAislamiento();
}

void MotorOdbc::AplicarAislamiento() {
  // ADO's levels in rising order, each with ODBC's; a level the driver lacks is served by the
  // next stricter one it has.
  static const std::pair<long, SQLULEN> niveles[] = {
      {adXactReadUncommitted, SQL_TXN_READ_UNCOMMITTED},
      {adXactReadCommitted, SQL_TXN_READ_COMMITTED},
      {adXactRepeatableRead, SQL_TXN_REPEATABLE_READ},
      {adXactSerializable, SQL_TXN_SERIALIZABLE},
  };
  // Picks the first level, from the wanted one upward, that the driver reports supporting. Wanting
  // RepeatableRead from a driver with ReadCommitted and Serializable sets Serializable. When the
  // driver reports no options, the wanted level itself is set; when no level at or above it is
  // supported, nothing is set.
  if (aislamiento_ == adXactUnspecified) return;
  SQLUINTEGER admitidos = 0;
  SQLGetInfoW(dbc_, SQL_TXN_ISOLATION_OPTION, &admitidos, sizeof admitidos, nullptr);
  bool alcanzado = false;
  for (const auto& [ado, odbc] : niveles) {
    if (ado == aislamiento_) alcanzado = true;
    if (!alcanzado || (admitidos != 0 && (admitidos & odbc) == 0)) continue;
    Comprobar(
        SQLSetConnectAttrW(dbc_, SQL_ATTR_TXN_ISOLATION, reinterpret_cast<SQLPOINTER>(odbc), 0),
        SQL_HANDLE_DBC, dbc_);
    return;
  }
}

// The current catalog attribute first, then the database name the driver reports, then the one in
// the string.
QString MotorOdbc::BaseDefecto() const {
  if (!conectado_) return baseCadena_;
  SQLWCHAR buf[256] = {};
  SQLINTEGER bytes = 0;
  if (SQL_SUCCEEDED(SQLGetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, buf, sizeof buf, &bytes)) &&
      bytes > 0)
    return DeW(buf, std::min<qsizetype>(bytes / 2, 255));
  const QString info = InfoTexto(SQL_DATABASE_NAME);
  return info.isEmpty() ? baseCadena_ : info;
}

void MotorOdbc::EstablecerBaseDefecto(const QString& base) {
  ExigirAbierto();
  const QString b = base.trimmed();
  // Servers that cannot change database (PostgreSQL, a file) accept the one they are on.
  if (b.compare(baseCadena_, Qt::CaseInsensitive) == 0 ||
      b.compare(BaseDefecto(), Qt::CaseInsensitive) == 0)
    return;
  Comprobar(SQLSetConnectAttrW(dbc_, SQL_ATTR_CURRENT_CATALOG, W(b), SQL_NTS), SQL_HANDLE_DBC,
            dbc_);
}

// ---------------------------------------------------------------------------------------------
// Schema rowsets

namespace {

Variant Texto(const Variant& v) {
  // Null for an empty or null value; anything else becomes its text.
  if (v.IsNull() || v.IsEmpty()) return Variant::Null();
  return Variant(v.ToString());
}

QString Restriccion(const std::vector<Variant>& r, std::size_t i) {
  // Empty for a restriction not given, empty or null.
  if (i >= r.size() || r[i].IsEmpty() || r[i].IsNull()) return {};
  return r[i].ToString();
}

// The name as written, then as servers that fold unquoted names store it.
std::vector<QString> Variantes(const QString& nombre) {
  // "Clientes" gives Clientes, CLIENTES and clientes; "abc" gives only abc and ABC, since the
  // lower-case form repeats the first.
  std::vector<QString> v{nombre};
  for (const QString& otra : {nombre.toUpper(), nombre.toLower()})
    if (std::find(v.begin(), v.end(), otra) == v.end()) v.push_back(otra);
  return v;
}

}  // namespace

// Answers only the tables and columns rowsets, 3251 for any other. The fourth restriction is the
// table type for tables and goes to the driver; for columns it is a column name filtered here. A
// table restriction is tried in each of its variants until one yields rows, then rows are kept
// only where the names match exactly, ignoring case.
Resultado MotorOdbc::Esquema(long esquema, const std::vector<Variant>& r) {
  ExigirAbierto();
  if (esquema != adSchemaTables && esquema != adSchemaColumns)
    throw FalloPropio(kOperacionNoAdmitida, vb::MensajeEstandar(kOperacionNoAdmitida));
  QString catalogo = Restriccion(r, 0);
  if (!catalogos_) catalogo.clear();  // a driver without catalogs refuses any
  const QString esquemaBd = Restriccion(r, 1);
  const QString tabla = Restriccion(r, 2);
  const QString ultimo = Restriccion(r, 3);
  // OLE DB matches restrictions as names; SQL Server's own compare ignores case. Servers that
  // fold unquoted names are asked again with the folded name. A table's columns are few: the
  // column restriction is applied here, so that its case needs no second question.
  Resultado res;
  // Without a table restriction there is one question with no table.
  for (const QString& t : tabla.isEmpty() ? std::vector<QString>{QString()} : Variantes(tabla)) {
    res = Catalogo(esquema, catalogo, esquemaBd, t, esquema == adSchemaTables ? ultimo : QString());
    if (res.Filas() > 0) break;
  }
  // The names are search patterns for the driver ("_" matches any letter): keep exact names.
  const std::size_t n = res.columnas.size();
  std::vector<Variant> filtrados;
  for (std::size_t f = 0; f < res.Filas(); ++f) {
    const Variant* fila = &res.valores[f * n];
    const auto igual = [](const Variant& v, const QString& s) {
      return s.isEmpty() || (!v.IsNull() && v.ToString().compare(s, Qt::CaseInsensitive) == 0);
    };
    // fila[2] is the table name in both rowsets, and fila[3] the column name in the columns
    // rowset.
    if (!igual(fila[2], tabla)) continue;
    if (esquema == adSchemaColumns && !igual(fila[3], ultimo)) continue;
    filtrados.insert(filtrados.end(), fila, fila + n);
  }
  res.valores = std::move(filtrados);
  return res;
}

// Runs SQLTables or SQLColumns and rewrites their rows into the columns ResultadoEsquema gives. A
// tables row is the four names, a null, the driver's REMARKS and three nulls: nine values. A
// columns row holds eighteen values. Rows are left out when the driver returns fewer columns than
// these read.
Resultado MotorOdbc::Catalogo(long esquema, const QString& catalogo, const QString& esquemaBd,
                              const QString& tabla, const QString& ultimo) {
  Sentencia st;
  NuevaSentencia(st, tiempoEspera_);
  const auto arg = [](const QString& s) { return s.isEmpty() ? nullptr : W(s); };
  const auto largo = [](const QString& s) {
    return static_cast<SQLSMALLINT>(s.isEmpty() ? 0 : SQL_NTS);
  };
  SQLRETURN r;
  if (esquema == adSchemaTables)
    r = SQLTablesW(st.h, arg(catalogo), largo(catalogo), arg(esquemaBd), largo(esquemaBd),
                   arg(tabla), largo(tabla), arg(ultimo), largo(ultimo));
  else
    r = SQLColumnsW(st.h, arg(catalogo), largo(catalogo), arg(esquemaBd), largo(esquemaBd),
                    arg(tabla), largo(tabla), arg(ultimo), largo(ultimo));
  Comprobar(r, SQL_HANDLE_STMT, st.h);
  const std::vector<Resultado> leidos = LeerResultados(st.h, r);
  const Resultado& crudo = leidos.front();
  const std::size_t n = crudo.columnas.size();

  Resultado res = ResultadoEsquema(esquema);
  if (esquema == adSchemaTables) {
    for (std::size_t f = 0; f < crudo.Filas() && n >= 5; ++f) {
      const Variant* fila = &crudo.valores[f * n];
      for (int i = 0; i < 4; ++i) res.valores.push_back(Texto(fila[i]));
      res.valores.push_back(Variant::Null());
      res.valores.push_back(Texto(fila[4]));
      for (int i = 0; i < 3; ++i) res.valores.push_back(Variant::Null());
    }
    return res;
  }
  // SQLColumns: 5 DATA_TYPE, 7 COLUMN_SIZE, 9 DECIMAL_DIGITS, 11 NULLABLE, 13 COLUMN_DEF,
  // 17 ORDINAL_POSITION (1-based).
  const auto entero = [](const Variant& v) {
    return v.IsNull() || v.IsEmpty() ? Variant::Null() : Variant(v.ToLong());
  };
  for (std::size_t f = 0; f < crudo.Filas() && n >= 17; ++f) {
    const Variant* fila = &crudo.valores[f * n];
    // A null data type is read as a wide text type.
    const int tipoSql = fila[4].IsNull() ? SQL_WVARCHAR : fila[4].ToLong();
    const int tipo = TipoAdoDeOdbc(tipoSql);
    const unsigned long long tamanoSql =
        fila[6].IsNull()
            ? 0ULL
            : static_cast<unsigned long long>(std::max<std::int64_t>(0, fila[6].ToLongLong()));
    // Nullable unless the driver says SQL_NO_NULLS, so an unknown answer counts as nullable.
    const bool nulos = fila[10].IsNull() || fila[10].ToLong() != SQL_NO_NULLS;
    const bool defecto = !fila[12].IsNull();
    for (int i = 0; i < 4; ++i) res.valores.push_back(Texto(fila[i]));
    res.valores.push_back(Variant::Null());
    res.valores.push_back(Variant::Null());
    res.valores.push_back(entero(fila[16]));
    res.valores.push_back(Variant(defecto));
    res.valores.push_back(Texto(fila[12]));
    res.valores.push_back(Variant(static_cast<std::int32_t>(BanderasColumna(tipo, nulos))));
    res.valores.push_back(Variant(nulos));
    res.valores.push_back(Variant(static_cast<std::int32_t>(TipoOleDb(tipo))));
    res.valores.push_back(Variant::Null());
    // Lengths only for text and binary types; wide texts double the character length into octets,
    // except at the largest sizes.
    if (EsTipoTextoOBinario(tipoSql)) {
      const long tamano = TamanoAdoDeOdbc(tipoSql, tamanoSql);
      const bool ancho = tipo == adWChar || tipo == adVarWChar || tipo == adLongVarWChar;
      res.valores.push_back(Variant(static_cast<std::int32_t>(tamano)));
      res.valores.push_back(
          Variant(static_cast<std::int32_t>(ancho && tamano < 1073741823 ? tamano * 2 : tamano)));
    } else {
      res.valores.push_back(Variant::Null());
      res.valores.push_back(Variant::Null());
    }
    const bool numerico = tipo == adNumeric || tipo == adTinyInt || tipo == adUnsignedTinyInt ||
                          tipo == adSmallInt || tipo == adInteger || tipo == adBigInt ||
                          tipo == adSingle || tipo == adDouble;
    // Precision from COLUMN_SIZE only for numeric types; scale from DECIMAL_DIGITS only for
    // adNumeric, and DECIMAL_DIGITS again as precision for date and time types.
    res.valores.push_back(numerico ? entero(fila[6]) : Variant::Null());
    res.valores.push_back(tipo == adNumeric ? entero(fila[8]) : Variant::Null());
    res.valores.push_back(EsTipoFecha(static_cast<SQLSMALLINT>(tipoSql)) ? entero(fila[8])
                                                                         : Variant::Null());
  }
  return res;
}

std::unique_ptr<Motor> CrearMotorOdbc(const AjustesOdbc& ajustes) {
  return std::make_unique<MotorOdbc>(ajustes);
}

}  // namespace ado
