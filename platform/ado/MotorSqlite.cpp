#include "platform/ado/MotorSqlite.h"

#include "platform/ado/Esquemas.h"

#include <sqlite3.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "platform/ado/CadenaConexion.h"
#include "platform/ado/Dialecto.h"
#include "platform/ado/FuncionesSqlite.h"
#include "platform/ado/Lexico.h"
#include "platform/vb/Error.h"
#include "platform/vb/Texto.h"

namespace ado {
namespace {

using Reloj = std::chrono::steady_clock;

// SQLite calls the progress handler once every this many steps of a statement.
constexpr int kPasosPorAviso = 1000;

// How many of SQLite's steps a statement may take for each second of its command time-out, as
// MedirTiempoEnPasos sets it; 0 (the default) when the time-out is measured by the clock.
std::atomic<long> gPasosPorSegundo{0};

const QString& Fuente() {
  static const QString f = QStringLiteral("Motor embebido (SQLite)");
  return f;
}

QString Utf8(const char* p) {
  return p == nullptr ? QString() : QString::fromUtf8(p);
}

// Column `i` of the row `st` stands on, as text ("" for Null).
QString TextoDe(sqlite3_stmt* st, int i) {
  return Utf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

QString Citar(const QString& nombre) {
  QString s = nombre;
  return u'"' + s.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A database lies in its connection's folder and nowhere else: a statement may not open or
// write another file (ATTACH of a file, VACUUM INTO, which attaches its target), nor a memory
// database other connections share, or it could copy the database where the folder's permissions
// no longer guard it. Only a temporary database ("", which a plain VACUUM attaches) and a private
// in-memory one (":memory:") are attached, both this connection's alone. SQLite tells the name
// only when the statement writes it as a plain literal; a name computed by an expression (a
// concatenation, a blob, a subquery) comes as none and is refused as a named file is.
int SoloSuCarpeta(int accion, const char* archivo) {
  if (accion != SQLITE_ATTACH) return SQLITE_OK;
  if (archivo != nullptr && (archivo[0] == '\0' || std::strcmp(archivo, ":memory:") == 0))
    return SQLITE_OK;
  return SQLITE_DENY;
}

// Whether a statement SQLite prepares, by what its authorizer is told, may change a schema of the
// connection (any of its databases): it makes, drops or alters an object, or attaches or detaches
// a database.
bool CambiaEsquema(int accion) {
  switch (accion) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TEMP_INDEX:
    case SQLITE_DROP_TEMP_TABLE:
    case SQLITE_DROP_TEMP_TRIGGER:
    case SQLITE_DROP_TEMP_VIEW:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_DROP_VTABLE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
      return true;
    default:
      return false;
  }
}

bool Igual(const QString& a, const QString& b) {
  return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name of a table, column, index or database as SQLite compares it: the case of ASCII letters
// folded and nothing else ("Ñ" and "ñ" are two names to it).
QString PlegadoSqlite(const QString& nombre) {
  QString r = nombre;
  for (QChar& c : r)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return r;
}

bool MismoNombre(const QString& a, const QString& b) {
  return PlegadoSqlite(a) == PlegadoSqlite(b);
}

// SQL Server's database names ignore case; file names do not: the file is found either way.
QString BuscarSinCaso(const QString& ruta) {
  if (ruta.isEmpty() || QFileInfo(ruta).isFile()) return ruta;
  const QFileInfo info(ruta);
  for (const QFileInfo& f : QDir(info.absolutePath()).entryInfoList(QDir::Files))
    if (Igual(f.fileName(), info.fileName())) return f.absoluteFilePath();
  return ruta;
}

[[noreturn]] void Lanzar(long numero, long nativo, const QString& estado, const QString& texto,
                         bool terminada = false) {
  std::vector<Error> e{Error{numero, nativo, estado, texto, Fuente()}};
  // SQL Server follows a failed statement with this second message.
  if (terminada)
    e.push_back(Error{numero, 3621, QStringLiteral("01000"),
                      QStringLiteral("The statement has been terminated."), Fuente()});
  throw FalloMotor(numero, std::move(e));
}

// How a column's values are read: from the declared type, or by what each value holds.
enum class Lectura { Libre, Entero32, Entero64, Logico, Moneda, Fecha, Real, Texto };

Lectura LecturaDeTipo(int tipo) {
  switch (tipo) {
    case adSmallInt:
    case adInteger:
    case adTinyInt:
    case adUnsignedTinyInt:
      return Lectura::Entero32;
    case adBigInt:
      return Lectura::Entero64;
    case adBoolean:
      return Lectura::Logico;
    case adCurrency:
      return Lectura::Moneda;
    case adDate:
    case adDBDate:
    case adDBTime:
    case adDBTimeStamp:
      return Lectura::Fecha;
    case adSingle:
    case adDouble:
    case adDecimal:
    case adNumeric:
      return Lectura::Real;
    case adChar:
    case adWChar:
    case adVarChar:
    case adVarWChar:
    case adLongVarChar:
    case adLongVarWChar:
    case adBSTR:
      return Lectura::Texto;
    default:
      return Lectura::Libre;
  }
}

void AgregarEntero(ValoresCompactos& v, sqlite3_int64 x) {
  if (x >= INT32_MIN && x <= INT32_MAX)
    v.AgregarEntero32(static_cast<std::int32_t>(x));
  else
    v.AgregarEntero64(x);
}

void AgregarTextoDe(ValoresCompactos& v, sqlite3_stmt* st, int c) {
  const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
  v.AgregarTexto(p, static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
}

// One value of the current row, as the column's declared type asks.
void LeerValor(sqlite3_stmt* st, int c, Lectura l, ValoresCompactos& v) {
  if (l == Lectura::Texto) {
    // A text column holds text: one call less than asking the kind first.
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
    if (p == nullptr) return v.AgregarNulo();
    return v.AgregarTexto(p, static_cast<std::size_t>(sqlite3_column_bytes(st, c)));
  }
  const int clase = sqlite3_column_type(st, c);
  if (clase == SQLITE_NULL) return v.AgregarNulo();
  switch (l) {
    case Lectura::Texto:
      return AgregarTextoDe(v, st, c);
    case Lectura::Entero32:
    case Lectura::Libre:
      if (clase == SQLITE_INTEGER) return AgregarEntero(v, sqlite3_column_int64(st, c));
      if (clase == SQLITE_FLOAT) return v.AgregarReal(sqlite3_column_double(st, c));
      return AgregarTextoDe(v, st, c);
    case Lectura::Entero64:
      if (clase == SQLITE_INTEGER) return v.AgregarEntero64(sqlite3_column_int64(st, c));
      if (clase == SQLITE_FLOAT) return v.AgregarReal(sqlite3_column_double(st, c));
      return AgregarTextoDe(v, st, c);
    case Lectura::Real:
      if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT)
        return v.AgregarReal(sqlite3_column_double(st, c));
      return AgregarTextoDe(v, st, c);
    case Lectura::Logico:
      if (clase == SQLITE_INTEGER || clase == SQLITE_FLOAT)
        return v.AgregarLogico(sqlite3_column_double(st, c) != 0);
      {
        const QString t = TextoDe(st, c).trimmed();
        if (Igual(t, QStringLiteral("true"))) return v.AgregarLogico(true);
        if (Igual(t, QStringLiteral("false"))) return v.AgregarLogico(false);
      }
      return AgregarTextoDe(v, st, c);
    case Lectura::Moneda:
      if (clase == SQLITE_INTEGER) {
        const sqlite3_int64 x = sqlite3_column_int64(st, c);
        if (std::llabs(x) < 922337203685477LL) return v.AgregarMoneda(x * 10000);
        return v.AgregarReal(static_cast<double>(x));
      }
      if (clase == SQLITE_FLOAT) {
        const double x = sqlite3_column_double(st, c) * 10000.0;
        if (std::fabs(x) < 9.2e18) return v.AgregarMoneda(std::llround(x));
        return v.AgregarReal(sqlite3_column_double(st, c));
      }
      return AgregarTextoDe(v, st, c);
    case Lectura::Fecha:
      if (clase == SQLITE_TEXT) {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        const int n = sqlite3_column_bytes(st, c);
        QDate dia;
        int ms = 0;
        if (sqlite::LeerFechaIso(p, n, &dia, &ms)) return v.AgregarFecha(dia, ms);
        // A date written as text in the workstation's form ("25/12/2003 10:30").
        if (std::optional<QDateTime> f = vb::LeerFecha(QString::fromUtf8(p, n)))
          return v.AgregarFecha(f->date(), f->time().msecsSinceStartOfDay());
        return v.AgregarTexto(p, static_cast<std::size_t>(n));
      }
      if (clase == SQLITE_INTEGER) return AgregarEntero(v, sqlite3_column_int64(st, c));
      if (clase == SQLITE_FLOAT) return v.AgregarReal(sqlite3_column_double(st, c));
      return AgregarTextoDe(v, st, c);
  }
}

// A computed column's type, from what its values hold.
void TipoDeValores(const Resultado& r, std::size_t c, Columna* col) {
  const std::size_t n = r.columnas.size();
  ValoresCompactos::Clase clase = ValoresCompactos::kNulo;
  bool largo = false;
  long mayor = 1;
  for (std::size_t i = c; i < r.compactos.size(); i += n) {
    const ValoresCompactos::Clase k = r.compactos.ClaseDe(i);
    if (k == ValoresCompactos::kNulo) continue;
    if (clase == ValoresCompactos::kNulo) clase = k;
    if (k == ValoresCompactos::kEntero64) largo = true;
    if (k == ValoresCompactos::kTexto) {
      const auto [p, bytes] = r.compactos.Texto(i);
      long caracteres = 0;
      for (std::size_t j = 0; j < bytes; ++j)
        if ((static_cast<unsigned char>(p[j]) & 0xC0) != 0x80) ++caracteres;
      mayor = std::max(mayor, caracteres);
    }
  }
  switch (clase) {
    case ValoresCompactos::kEntero32:
    case ValoresCompactos::kEntero64:
      col->tipo = largo ? adBigInt : adInteger;
      col->tamano = largo ? 8 : 4;
      break;
    case ValoresCompactos::kReal:
      col->tipo = adDouble;
      col->tamano = 8;
      break;
    default:
      col->tipo = adVarWChar;
      col->tamano = mayor;
  }
}

// A prepared statement that finalizes itself.
class Preparada {
 public:
  Preparada() = default;
  ~Preparada() { sqlite3_finalize(st_); }
  Preparada(const Preparada&) = delete;
  Preparada& operator=(const Preparada&) = delete;
  sqlite3_stmt** Direccion() { return &st_; }
  sqlite3_stmt* get() const { return st_; }
  void Soltar() {
    sqlite3_finalize(st_);
    st_ = nullptr;
  }

 private:
  sqlite3_stmt* st_ = nullptr;
};

struct InfoTabla {
  std::vector<QString> claves;  // primary key columns
  QString identidad;            // the IDENTITY column ("" when none)
  // The columns whose values each stand for one row, in one order whatever index a read takes:
  // a unique index of that column alone (not partial, upwards, by the column's own collation),
  // the column NOT NULL, and no index of the table that orders it downwards.
  std::vector<QString> unicas;
};

// "SELECT c FROM t [WHERE ...] GROUP BY c [ORDER BY ...] [LIMIT ...]", also under EXPLAIN: one
// table grouped by the one column it selects, with no aggregate and no HAVING.
struct Agrupacion {
  QString tabla;
  QString columna;
  QString enOrden;  // the same statement with ORDER BY c in place of GROUP BY c
};

std::optional<Agrupacion> LeerAgrupacion(const QString& sql) {
  using lexico::Clase;
  std::vector<lexico::Pieza> p;
  for (const lexico::Pieza& x : lexico::Piezas(sql))
    if (lexico::Significativa(x.clase)) p.push_back(x);
  const auto texto = [&](std::size_t i) { return QStringView(sql).mid(p[i].inicio, p[i].largo); };
  const auto es = [&](std::size_t i, const char* palabra) {
    return i < p.size() && p[i].clase == Clase::Nombre &&
           texto(i).compare(QLatin1String(palabra), Qt::CaseInsensitive) == 0;
  };
  const auto simbolo = [&](std::size_t i, char16_t c) {
    return i < p.size() && p[i].clase == Clase::Simbolo && texto(i) == QChar(c);
  };
  // The name at i, out of its quotes or brackets; empty when there is none.
  const auto nombre = [&](std::size_t i) -> QString {
    if (i >= p.size()) return {};
    if (p[i].clase == Clase::Nombre) return texto(i).toString();
    if (p[i].clase != Clase::Citado) return {};
    const QStringView t = texto(i);
    const QChar cierre = t.front() == u'[' ? u']' : t.front();
    return t.mid(1, t.size() - 2).toString().replace(QString(2, cierre), QString(cierre));
  };
  std::size_t i = 0;
  if (es(i, "EXPLAIN")) i += es(i + 1, "QUERY") && es(i + 2, "PLAN") ? 3 : 1;
  if (!es(i, "SELECT")) return std::nullopt;
  Agrupacion a;
  const QString elegida = nombre(i + 1);
  a.tabla = nombre(i + 3);
  if (elegida.isEmpty() || !es(i + 2, "FROM") || a.tabla.isEmpty()) return std::nullopt;
  i += 4;
  if (es(i, "WHERE")) {
    // The condition, up to the GROUP BY of this SELECT (not one inside a subquery).
    for (int nivel = 0; i < p.size() && !(nivel == 0 && es(i, "GROUP")); ++i) {
      if (nivel == 0 && (simbolo(i, u';') || es(i, "UNION") || es(i, "INTERSECT") ||
                         es(i, "EXCEPT") || es(i, "ORDER") || es(i, "LIMIT")))
        return std::nullopt;
      if (simbolo(i, u'(')) ++nivel;
      if (simbolo(i, u')')) --nivel;
    }
  }
  if (!es(i, "GROUP") || !es(i + 1, "BY")) return std::nullopt;
  a.columna = nombre(i + 2);
  if (!MismoNombre(a.columna, elegida)) return std::nullopt;
  // The end of the statement, or its LIMIT, at k.
  const auto alFinal = [&](std::size_t k) {
    return k == p.size() || (simbolo(k, u';') && k + 1 == p.size()) || es(k, "LIMIT");
  };
  const std::size_t grupo = i;
  std::size_t k = i + 3;
  if (alFinal(k)) {
    a.enOrden = sql.left(p[grupo].inicio) + QStringLiteral("ORDER") +
                sql.mid(p[grupo].inicio + p[grupo].largo);
    return a;
  }
  // An order of its own by the same column decides the order alone: the grouping goes.
  if (!es(k, "ORDER") || !es(k + 1, "BY") || !MismoNombre(nombre(k + 2), a.columna))
    return std::nullopt;
  const std::size_t orden = k;
  k += 3;
  if (es(k, "ASC") || es(k, "DESC")) ++k;
  if (!alFinal(k)) return std::nullopt;
  a.enOrden = sql.left(p[grupo].inicio) + sql.mid(p[orden].inicio);
  return a;
}

class MotorSqlite final : public Motor {
 public:
  ~MotorSqlite() override { Cerrar(); }

  void Abrir(const QString& cadena, const QString&, const QString&, long) override {
    const CadenaConexion c(cadena);
    const QString base = c.Valor({"Database", "Initial Catalog"}).trimmed();
    AbrirArchivo(BuscarSinCaso(ArchivoEmbebido(c)), base);
  }

  void Cerrar() override {
    if (db_ == nullptr) return;
    OlvidarInserciones();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    nivel_ = 0;
    deshechaSola_ = false;
  }

  bool Abierto() const override { return db_ != nullptr; }

  std::vector<Resultado> Ejecutar(const QString& sql, long tiempoEspera) override {
    Comprobar();
    RehusarNul(sql);
    Plazo plazo(this, tiempoEspera);
    std::vector<Resultado> resultados;
    for (const dialecto::Paso& p : dialecto::Traducir(sql)) {
      switch (p.accion) {
        case dialecto::Accion::Iniciar:
          IniciarTransaccion();
          break;
        case dialecto::Accion::Confirmar:
          ConfirmarTransaccion();
          break;
        case dialecto::Accion::Deshacer:
          DeshacerTransaccion();
          break;
        case dialecto::Accion::Sentencia: {
          Resultado r = CorrerSentencia(p.sql);
          if (p.cambiaFilas) r.afectados = static_cast<long>(sqlite3_changes64(db_));
          if (!p.auxiliar) resultados.push_back(std::move(r));
          break;
        }
      }
    }
    if (resultados.empty()) resultados.emplace_back();
    return resultados;
  }

  void IniciarTransaccion() override {
    Comprobar();
    Sincronizar();
    deshechaSola_ = false;
    // The write lock is taken when the transaction begins, waiting for another connection's
    // transaction to end: a deferred one would read first and then fail at its first write
    // when another connection wrote meanwhile, and what it read could be stale.
    sqlite3_busy_timeout(db_, esperaMs_);
    if (nivel_ == 0) Directo("BEGIN IMMEDIATE");
    ++nivel_;
  }

  void ConfirmarTransaccion() override {
    Comprobar();
    Sincronizar();
    if (nivel_ == 0)
      Lanzar(
          vb::err::AdoFalloProveedor, 3902, QStringLiteral("25000"),
          QStringLiteral("The COMMIT TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    sqlite3_busy_timeout(db_, esperaMs_);
    if (nivel_ == 1) Directo("COMMIT");
    --nivel_;
  }

  void DeshacerTransaccion() override {
    Comprobar();
    Sincronizar();
    if (nivel_ == 0 && deshechaSola_) {
      deshechaSola_ = false;
      return;
    }
    if (nivel_ == 0)
      Lanzar(vb::err::AdoFalloProveedor, 3903, QStringLiteral("25000"),
             QStringLiteral(
                 "The ROLLBACK TRANSACTION request has no corresponding BEGIN TRANSACTION."));
    nivel_ = 0;  // as in SQL Server, a rollback ends every nested level
    if (!sqlite3_get_autocommit(db_)) Directo("ROLLBACK");
  }

  Resultado Esquema(long esquema, const std::vector<Variant>& restricciones) override {
    Comprobar();
    const LecturaUnica lectura(*this);
    if (esquema == adSchemaTables) return EsquemaTablas(restricciones);
    if (esquema == adSchemaColumns) return EsquemaColumnas(restricciones);
    Lanzar(vb::err::AdoFalloProveedor, 0, QStringLiteral("HYC00"),
           QStringLiteral("Schema %1 is not supported.").arg(esquema));
  }

  bool LeeTablaCatalogo() const override { return true; }

  TablaCatalogo LeerTablaCatalogo(const QString& nombre) override {
    Comprobar();
    const LecturaUnica lectura(*this);
    TablaCatalogo resultado;
    const std::vector<FilaTabla> filas = FilasTablas({Variant(), Variant(), Variant(nombre)});
    if (filas.empty()) return resultado;
    resultado.hallada = true;
    resultado.nombre = filas.front().nombre;
    resultado.tipo = filas.front().tipo;
    // The column rowset for the name found, as the catalog reads it back: the same type and size
    // whichever way the table is read.
    const std::vector<Variant> r{Variant(), Variant(), Variant(resultado.nombre), Variant()};
    for (const auto& [t, clase] : TablasDelEsquema(r, true)) {
      if (!Restriccion(r, 2, t)) continue;
      ColumnasDe(t.toUtf8(), [&](sqlite3_stmt* st) {
        int tipo = adVarWChar;
        long tamano = 0;
        const char* declarado = TipoDeFilaDeColumnas(st, &tipo, &tamano);
        const bool nulos = sqlite3_column_int(st, 3) == 0;
        const long largo =
            LecturaDeTipo(tipo) == Lectura::Texto ? static_cast<std::int32_t>(tamano) : 0;
        Columna c;
        c.nombre = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                     sqlite3_column_bytes(st, 1));
        c.tipo = TipoAdoDeEsquema(TipoOleDb(tipo), BanderasColumna(tipo, nulos), largo);
        c.tamano =
            largo > 0 ? largo : TamanoFijo(c.tipo, std::max(Precision(tipo, declarado).first, 0));
        resultado.columnas.push_back(std::move(c));
      });
    }
    return resultado;
  }

  Variant Insertar(const QString& tabla, const std::vector<QString>& columnas,
                   const std::vector<Variant>& valores) override {
    Comprobar();
    Insercion& ins = InsercionPara(tabla, columnas);
    sqlite3_stmt* st = ins.insertar.get();
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    for (std::size_t i = 0; i < valores.size(); ++i)
      Vincular(st, static_cast<int>(i) + 1, valores[i]);
    try {
      Paso(st);
    } catch (...) {
      // A kept statement must not hold the failed step's state into a rollback.
      sqlite3_reset(st);
      throw;
    }
    sqlite3_reset(st);
    if (ins.identidad.isEmpty()) return {};
    sqlite3_stmt* id = ins.leerId.get();
    sqlite3_reset(id);
    if (sqlite3_step(id) != SQLITE_ROW) {
      sqlite3_reset(id);
      return {};
    }
    const sqlite3_int64 x = sqlite3_column_int64(id, 0);
    sqlite3_reset(id);
    return x >= INT32_MIN && x <= INT32_MAX ? Variant(static_cast<std::int32_t>(x))
                                            : Variant(static_cast<std::int64_t>(x));
  }

  long Actualizar(const QString& tabla, const std::vector<QString>& columnas,
                  const std::vector<Variant>& valores, const std::vector<QString>& claves,
                  const std::vector<Variant>& valoresClave) override {
    Comprobar();
    if (columnas.empty()) return 0;
    if (claves.empty())
      Lanzar(vb::err::AdoFalloProveedor, 0, QStringLiteral("HY000"),
             QStringLiteral("Insufficient key column information for updating or refreshing."));
    QStringList asignaciones, condiciones;
    for (const QString& c : columnas) asignaciones << Citar(c) + QStringLiteral(" = ?");
    for (const QString& c : claves) condiciones << Citar(c) + QStringLiteral(" IS ?");
    // One row, even when the values found several alike: the row the recordset showed.
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE %3 LIMIT 1)")
            .arg(Citar(tabla), asignaciones.join(QStringLiteral(", ")),
                 condiciones.join(QStringLiteral(" AND ")));
    Preparada st;
    Preparar(sql, st);
    int i = 1;
    for (const Variant& v : valores) Vincular(st.get(), i++, v);
    for (const Variant& v : valoresClave) Vincular(st.get(), i++, v);
    Paso(st.get());
    return static_cast<long>(sqlite3_changes64(db_));
  }

  void EstablecerAislamiento(long nivel) override {
    Comprobar();
    // Only reading uncommitted rows has a meaning for one file shared between connections.
    Directo(nivel == adXactReadUncommitted ? "PRAGMA read_uncommitted = 1"
                                           : "PRAGMA read_uncommitted = 0");
  }

  void EstablecerBaseDefecto(const QString& base) override {
    Comprobar();
    if (Igual(base.trimmed(), base_)) return;
    const QString archivo = BuscarSinCaso(ArchivoEmbebido(
        CadenaConexion(QStringLiteral("Server=%1;Database=%2")
                           .arg(ValorEntreLlaves(carpeta_), ValorEntreLlaves(base.trimmed())))));
    if (archivo.isEmpty() || !QFileInfo::exists(archivo))
      Lanzar(vb::err::AdoFalloProveedor, 911, QStringLiteral("42000"),
             QStringLiteral(
                 "Database '%1' does not exist. Make sure that the name is entered correctly.")
                 .arg(base.trimmed()));
    MotorSqlite otro;
    otro.esperaMs_ = esperaMs_;
    otro.AbrirArchivo(archivo, base.trimmed());
    Cerrar();
    std::swap(db_, otro.db_);
    base_ = otro.base_;
    carpeta_ = otro.carpeta_;
    Enganchar();
  }

  QString BaseDefecto() const override { return base_; }

  void AbrirArchivo(const QString& archivo, const QString& base) {
    if (db_ != nullptr)
      Lanzar(vb::err::AdoObjetoAbierto, 0, QStringLiteral("HY000"),
             QStringLiteral("The connection is already open."));
    const QString noAbre =
        QStringLiteral("Cannot open database \"%1\" requested by the login. The login failed.")
            .arg(base);
    if (archivo.isEmpty() || !QFileInfo(archivo).isFile())
      Lanzar(vb::err::AdoFalloProveedor, 4060, QStringLiteral("42000"), noAbre);
    sqlite3* db = nullptr;
    // One connection is used by one thread: SQLite's own locking of each call is not needed.
    const int rc = sqlite3_open_v2(QFile::encodeName(archivo).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
      // Reading the schema is the first read of the file: it waits for another connection's
      // lock as every statement does, or a program starting while another commits fails.
      sqlite3_busy_timeout(db, esperaMs_);
      // The file may be anything: reading its schema says whether it is a database.
      sqlite3_extended_result_codes(db, 1);
      if (sqlite3_exec(db, "PRAGMA foreign_keys = ON; SELECT count(*) FROM sqlite_master", nullptr,
                       nullptr, nullptr) != SQLITE_OK ||
          !sqlite::Registrar(db)) {
        const QString detalle = Utf8(sqlite3_errmsg(db));
        sqlite3_close_v2(db);
        Lanzar(vb::err::AdoFalloProveedor, 4060, QStringLiteral("42000"), noAbre + u' ' + detalle);
      }
    } else {
      const QString detalle = db != nullptr ? Utf8(sqlite3_errmsg(db)) : QString();
      sqlite3_close_v2(db);
      Lanzar(vb::err::AdoFalloProveedor, 4060, QStringLiteral("42000"), noAbre + u' ' + detalle);
    }
    db_ = db;
    base_ = base;
    carpeta_ = QFileInfo(archivo).absolutePath();
    nivel_ = 0;
    Enganchar();
  }

 private:
  // What SQLite calls back on the connection, pointed at this engine: EstablecerBaseDefecto takes
  // over a connection that another engine opened.
  void Enganchar() {
    sqlite3_set_authorizer(db_, &MotorSqlite::Autorizar, this);
    sqlite3_rollback_hook(db_, &MotorSqlite::Deshecha, this);
    sqlite3_progress_handler(db_, kPasosPorAviso, &MotorSqlite::Progreso, this);
  }

  static int Autorizar(void* p, int accion, const char* detalle, const char*, const char*,
                       const char*) {
    if (CambiaEsquema(accion)) ++static_cast<MotorSqlite*>(p)->cambiosPropios_;
    return SoloSuCarpeta(accion, detalle);
  }

  // Every rollback of a transaction, the ones SQLite makes by itself after some failures
  // included. (A rollback to a savepoint is not seen here, nor can a statement ask for one: the
  // dialect step makes every ROLLBACK the rollback of the transaction.)
  static void Deshecha(void* p) { ++static_cast<MotorSqlite*>(p)->cambiosPropios_; }

  // The command time-out of one call: a statement still running at the limit is interrupted,
  // and a lock is waited for no longer than that.
  class Plazo {
   public:
    Plazo(MotorSqlite* m, long segundos) : m_(m) {
      m_->conLimite_ = segundos > 0;
      if (m_->conLimite_) {
        m_->limite_ = Reloj::now() + std::chrono::seconds(segundos);
        m_->avisosRestantes_ =
            static_cast<std::int64_t>(segundos) * (gPasosPorSegundo / kPasosPorAviso);
      }
      // Kept for the transaction calls, which get no time-out of their own.
      m_->esperaMs_ = segundos > 0
                          ? static_cast<int>(std::min<long>(segundos, INT_MAX / 1000) * 1000)
                          : INT_MAX;
      sqlite3_busy_timeout(m_->db_, m_->esperaMs_);
    }
    ~Plazo() { m_->conLimite_ = false; }

   private:
    MotorSqlite* m_;
  };

  static int Progreso(void* p) {
    auto* m = static_cast<MotorSqlite*>(p);
    if (!m->conLimite_) return 0;
    if (gPasosPorSegundo > 0) return --m->avisosRestantes_ < 0 ? 1 : 0;
    return Reloj::now() > m->limite_ ? 1 : 0;
  }

  void Comprobar() const {
    if (db_ == nullptr)
      Lanzar(vb::err::AdoFalloProveedor, 11, QStringLiteral("08S01"),
             QStringLiteral("The connection to the database is closed."));
  }

  // SQLite ends a transaction by itself after some failures: the count follows it.
  // A timed-out statement takes its transaction with it in SQLite, not in SQL Server: the
  // caller's ROLLBACK that follows is then answered as done.
  void Sincronizar() {
    if (nivel_ > 0 && sqlite3_get_autocommit(db_)) {
      nivel_ = 0;
      deshechaSola_ = true;
    }
  }

  // SQLite takes a NUL for the end of the text: outside a literal it would cut the statement
  // short, inside one it cannot be stored. Nothing of such a batch runs.
  static void RehusarNul(const QString& sql) {
    const qsizetype p = sql.indexOf(QChar());
    if (p < 0) return;
    QString cerca = sql.mid(p + 1, 20);
    cerca.remove(QChar());
    Lanzar(vb::err::AdoErrorSintaxis, 102, QStringLiteral("42000"),
           QStringLiteral("Incorrect syntax near '%1'.").arg(cerca));
  }

  void Directo(const char* sql) {
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) Fallar(rc);
  }

  // What the schema facts the engine keeps (a table's keys, identity and unique columns, the
  // statements of appended rows, the catalogue's names) were read under; they hold while it stays
  // the same. A table can lie only in the file, in the temporary database, or in a temporary or
  // private in-memory database this connection attached (SoloSuCarpeta attaches no other file and
  // no memory database that other connections share). So only the file's schema is another
  // connection's to change, and every such change shows in its schema version, which only grows
  // as changes are committed. The other databases are this connection's alone: its own changes to
  // any of its databases (each of those has a version of its own) and its rollbacks, after which
  // the file's version can be reached again with another schema, are counted in `propios`, which
  // only grows.
  struct Sello {
    std::uint64_t propios = 0;
    int version = -1;  // -1: it could not be read, and nothing read under it holds
    bool operator==(const Sello&) const = default;
  };

  Sello SelloEsquema() { return {cambiosPropios_, VersionEsquema()}; }

  static bool Vigente(const Sello& guardado, const Sello& actual) {
    return actual.version >= 0 && guardado == actual;
  }

  // The statements of the rows a recordset appends, kept while the schema stays as it was: a
  // table filled row by row (a saved definition, an import) does not prepare them again each row.
  struct Insercion {
    Preparada insertar;
    QString identidad;
    Preparada leerId;
    Sello sello;
  };

  // One read of the file for a whole schema call: the schema version's statement is stepped and
  // left unfinished, which keeps the read lock SQLite would otherwise take and drop again for
  // every statement (the version, each table's columns). Nothing when the version cannot be read
  // (the statements then lock each for itself, as before).
  class LecturaUnica {
   public:
    explicit LecturaUnica(MotorSqlite& m) : m_(m) {
      if (m_.retenida_) return;
      m_.versionRetenida_ = m_.VersionEsquema(true);
      propia_ = m_.retenida_ = m_.versionRetenida_ >= 0;
    }
    ~LecturaUnica() {
      if (!propia_) return;
      m_.retenida_ = false;
      sqlite3_reset(m_.versionEsquema_.get());
    }
    bool Retenida() const { return m_.retenida_; }
    LecturaUnica(const LecturaUnica&) = delete;
    LecturaUnica& operator=(const LecturaUnica&) = delete;

   private:
    MotorSqlite& m_;
    bool propia_ = false;
  };

  // `retener`: the statement is left stepped (LecturaUnica).
  int VersionEsquema(bool retener = false) {
    if (retenida_) return versionRetenida_;
    if (versionEsquema_.get() == nullptr)
      Preparar(QStringLiteral("PRAGMA schema_version"), versionEsquema_);
    sqlite3_stmt* st = versionEsquema_.get();
    sqlite3_reset(st);
    const int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    if (!retener || v < 0) sqlite3_reset(st);
    return v;
  }

  Insercion& InsercionPara(const QString& tabla, const std::vector<QString>& columnas) {
    QString clave = tabla;
    for (const QString& c : columnas) clave += u'\n' + c;
    const Sello sello = SelloEsquema();
    std::unique_ptr<Insercion>& hueco = inserciones_[clave];
    if (hueco && Vigente(hueco->sello, sello)) return *hueco;
    auto nueva = std::make_unique<Insercion>();
    QString sql = QStringLiteral("INSERT INTO ") + Citar(tabla);
    if (columnas.empty()) {
      sql += QStringLiteral(" DEFAULT VALUES");
    } else {
      QStringList nombres, marcas;
      for (const QString& c : columnas) {
        nombres << Citar(c);
        marcas << QStringLiteral("?");
      }
      sql += QStringLiteral(" (%1) VALUES (%2)").arg(nombres.join(u','), marcas.join(u','));
    }
    Preparar(sql, nueva->insertar);
    nueva->identidad = Info(QString(), tabla).identidad;
    if (!nueva->identidad.isEmpty())
      Preparar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = last_insert_rowid()")
                   .arg(Citar(nueva->identidad), Citar(tabla)),
               nueva->leerId);
    nueva->sello = sello;
    hueco = std::move(nueva);
    return *hueco;
  }

  void OlvidarInserciones() {
    inserciones_.clear();
    infos_.clear();
    retenida_ = false;
    versionEsquema_.Soltar();
    tablasPorNombre_.clear();
    selloInfos_ = {};
    selloTablas_ = {};
  }

  // TipoDeclarado of a column's declared type, worked out once for each declaration met: every
  // result asks it for every column.
  bool TipoGuardado(const char* declarado, int* tipo, long* tamano) {
    struct Tipo {
      bool declarado;
      int tipo;
      long tamano;
    };
    const QByteArray clave(declarado == nullptr ? "" : declarado);
    auto it = tipos_.find(clave);
    if (it == tipos_.end()) {
      Tipo t{false, *tipo, *tamano};
      t.declarado = TipoDeclarado(QString::fromUtf8(clave), &t.tipo, &t.tamano);
      it = tipos_.emplace(clave, std::make_tuple(t.declarado, t.tipo, t.tamano)).first;
    }
    const auto& [hay, t, n] = it->second;
    if (hay) {
      *tipo = t;
      *tamano = n;
    }
    return hay;
  }

  // The type and size of a row of a table's columns (its declared type, which it answers, in
  // column 2); a type the engine does not know reads as text of any length.
  const char* TipoDeFilaDeColumnas(sqlite3_stmt* st, int* tipo, long* tamano) {
    const char* declarado = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
    if (!TipoGuardado(declarado, tipo, tamano)) {
      *tipo = adVarWChar;
      *tamano = 2147483647;
    }
    return declarado;
  }

  // The facts of the table `tabla` of the database `esquema` (with no database, of the table the
  // name reaches: EsquemaDeTabla), read once while the schema stays as it was (Sello): a
  // definition's five reads would otherwise ask for them at every load.
  const InfoTabla& InfoGuardada(const QString& esquema, const QString& tabla) {
    const Sello sello = SelloEsquema();
    if (!Vigente(selloInfos_, sello)) {
      infos_.clear();
      selloInfos_ = sello;
    }
    std::pair<QString, QString> clave(PlegadoSqlite(esquema), PlegadoSqlite(tabla));
    auto it = infos_.find(clave);
    if (it == infos_.end()) it = infos_.emplace(std::move(clave), Info(esquema, tabla)).first;
    return it->second;
  }

  void Preparar(const QString& sql, Preparada& st) {
    const QByteArray b = sql.toUtf8();
    const int rc =
        sqlite3_prepare_v2(db_, b.constData(), static_cast<int>(b.size()), st.Direccion(), nullptr);
    if (rc != SQLITE_OK) Fallar(rc);
  }

  void Paso(sqlite3_stmt* st) {
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) Fallar(rc);
  }

  static void Vincular(sqlite3_stmt* st, int i, const Variant& v) {
    switch (v.Tipo()) {
      case vb::VarType::Empty:
      case vb::VarType::Null:
        sqlite3_bind_null(st, i);
        return;
      case vb::VarType::Long:
      case vb::VarType::LongLong:
        sqlite3_bind_int64(st, i, v.ToLongLong());
        return;
      case vb::VarType::Double:
        sqlite3_bind_double(st, i, v.ToDouble());
        return;
      case vb::VarType::Currency: {
        const std::int64_t e = v.ToMoneda().escalado;
        if (e % 10000 == 0)
          sqlite3_bind_int64(st, i, e / 10000);
        else
          sqlite3_bind_double(st, i, v.ToMoneda().ADouble());
        return;
      }
      case vb::VarType::Boolean:
        sqlite3_bind_int(st, i, v.ToBool() ? 1 : 0);
        return;
      case vb::VarType::Date: {
        const QByteArray b = sqlite::TextoFecha(v.ToDate()).toUtf8();
        sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
      }
      case vb::VarType::String: {
        const QByteArray b = v.ToString().toUtf8();
        sqlite3_bind_text(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
      }
    }
  }

  // The database whose table an unqualified name reaches, as SQLite resolves the name: a
  // temporary table first, then the main database's, then the attached databases' in their
  // order. Empty when the name reaches no table (nothing, or a view first).
  QString EsquemaDeTabla(const QString& tabla) {
    Preparada st;
    const QByteArray b = QStringLiteral("PRAGMA table_list(%1)").arg(Citar(tabla)).toUtf8();
    if (sqlite3_prepare_v2(db_, b.constData(), -1, st.Direccion(), nullptr) != SQLITE_OK) return {};
    // schema, name, type, ...: one row for each database holding the name, in the databases'
    // order (main, temp, then the attached ones).
    QString esquema, tipo;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
      const QString s = TextoDe(st.get(), 0);
      if (!esquema.isEmpty() && s != QLatin1String("temp")) continue;
      esquema = s;
      tipo = TextoDe(st.get(), 2);
    }
    return tipo == QLatin1String("table") ? esquema : QString();
  }

  // The facts of a table (InfoGuardada), read from its own database.
  InfoTabla Info(const QString& esquemaDado, const QString& tabla) {
    InfoTabla info;
    const QString esquema = esquemaDado.isEmpty() ? EsquemaDeTabla(tabla) : esquemaDado;
    if (esquema.isEmpty()) return info;
    Preparada st;
    const QByteArray b =
        QStringLiteral("PRAGMA %1.table_info(%2)").arg(Citar(esquema), Citar(tabla)).toUtf8();
    if (sqlite3_prepare_v2(db_, b.constData(), -1, st.Direccion(), nullptr) != SQLITE_OK)
      return info;
    std::vector<std::pair<int, QString>> claves;
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
      const int pk = sqlite3_column_int(st.get(), 5);
      if (pk > 0) claves.emplace_back(pk, TextoDe(st.get(), 1));
    }
    std::sort(claves.begin(), claves.end());
    for (auto& [orden, nombre] : claves) info.claves.push_back(nombre);
    UnicasDe(esquema, tabla, info);
    Preparada id;
    const QByteArray q = QStringLiteral("SELECT columna FROM %1 WHERE tabla = ?")
                             .arg(QLatin1String(dialecto::kTablaIdentidad))
                             .toUtf8();
    if (sqlite3_prepare_v2(db_, q.constData(), -1, id.Direccion(), nullptr) == SQLITE_OK) {
      const QByteArray t = tabla.toUtf8();
      sqlite3_bind_text(id.get(), 1, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(id.get()) == SQLITE_ROW) info.identidad = TextoDe(id.get(), 0);
    }
    return info;
  }

  // InfoTabla::unicas, from the indexes of the table `tabla` of the database `esquema` (an index
  // is named within its database: another database may hold one of the same name).
  void UnicasDe(const QString& esquema, const QString& tabla, InfoTabla& info) {
    struct Indice {
      QString nombre;
      bool unico;
    };
    const QString en = Citar(esquema) + u'.';
    std::vector<Indice> indices;
    Preparada lista;
    const QByteArray l = QStringLiteral("PRAGMA %1index_list(%2)").arg(en, Citar(tabla)).toUtf8();
    if (sqlite3_prepare_v2(db_, l.constData(), -1, lista.Direccion(), nullptr) != SQLITE_OK) return;
    // seq, name, unique, origin, partial
    while (sqlite3_step(lista.get()) == SQLITE_ROW)
      indices.push_back({TextoDe(lista.get(), 1), sqlite3_column_int(lista.get(), 2) != 0 &&
                                                      sqlite3_column_int(lista.get(), 4) == 0});
    // Columns by their number in the table: two names SQLite tells apart stay apart.
    std::vector<std::pair<int, QString>> candidatas;
    std::vector<int> descendentes;
    const QByteArray t = tabla.toUtf8();
    const QByteArray e = esquema.toUtf8();
    for (const Indice& indice : indices) {
      Preparada columnas;
      const QByteArray x =
          QStringLiteral("PRAGMA %1index_xinfo(%2)").arg(en, Citar(indice.nombre)).toUtf8();
      if (sqlite3_prepare_v2(db_, x.constData(), -1, columnas.Direccion(), nullptr) != SQLITE_OK)
        continue;
      // seqno, cid, name, desc, coll, key
      int claves = 0;
      std::pair<int, QString> unica(-1, QString());
      while (sqlite3_step(columnas.get()) == SQLITE_ROW) {
        sqlite3_stmt* c = columnas.get();
        if (sqlite3_column_int(c, 5) == 0) continue;
        ++claves;
        const int numero = sqlite3_column_int(c, 1);
        if (sqlite3_column_int(c, 3) != 0) {
          descendentes.push_back(numero);
          continue;
        }
        const QString columna = TextoDe(c, 2);
        const char* colacion = nullptr;
        int noNula = 0;
        if (indice.unico && numero >= 0 &&
            sqlite3_table_column_metadata(db_, e.constData(), t.constData(),
                                          columna.toUtf8().constData(), nullptr, &colacion, &noNula,
                                          nullptr, nullptr) == SQLITE_OK &&
            noNula && colacion != nullptr && MismoNombre(Utf8(colacion), TextoDe(c, 4)))
          unica = {numero, columna};
      }
      if (claves == 1 && unica.first >= 0) candidatas.push_back(unica);
    }
    for (const auto& [numero, nombre] : candidatas)
      if (std::find(descendentes.begin(), descendentes.end(), numero) == descendentes.end())
        info.unicas.push_back(nombre);
  }

  // The statement, run as SQLite is to run it. A grouping by a column whose values each stand for
  // one row has one row a group: it is the ordered read of those rows from the column's index, the
  // same rows in the same order, where SQLite's grouping would compare every row with the one
  // before and copy each value twice (most of the time of a list of 100,000 stored names). The
  // facts are those of the table the statement's name reaches, read within the same read of the
  // file as the statement runs in: no other connection's commit comes between them. When that
  // read cannot be held, the statement runs as written.
  Resultado CorrerSentencia(const QString& sql) {
    if (!sql.contains(QLatin1String("GROUP"), Qt::CaseInsensitive)) return Correr(sql);
    const std::optional<Agrupacion> a = LeerAgrupacion(sql);
    if (!a) return Correr(sql);
    const LecturaUnica lectura(*this);
    if (!lectura.Retenida()) return Correr(sql);
    const std::vector<QString>& unicas = InfoGuardada(QString(), a->tabla).unicas;
    const bool ordenada = std::any_of(unicas.begin(), unicas.end(),
                                      [&](const QString& c) { return MismoNombre(c, a->columna); });
    return Correr(ordenada ? a->enOrden : sql);
  }

  Resultado Correr(const QString& sql) {
    const QByteArray b = sql.toUtf8();
    const char* resto = b.constData();
    const char* fin = resto + b.size();
    Resultado r;
    while (resto < fin) {
      Preparada st;
      const char* siguiente = nullptr;
      const int rc =
          sqlite3_prepare_v2(db_, resto, static_cast<int>(fin - resto), st.Direccion(), &siguiente);
      if (rc != SQLITE_OK) Fallar(rc);
      // A text that SQLite stops reading before its end would be read again for ever.
      if (siguiente == nullptr || siguiente <= resto)
        Lanzar(vb::err::AdoErrorSintaxis, 102, QStringLiteral("42000"),
               QStringLiteral("Incorrect syntax near '%1'.")
                   .arg(QString::fromUtf8(resto, std::min<qsizetype>(fin - resto, 20))
                            .remove(QChar())));
      resto = siguiente;
      if (st.get() == nullptr) continue;  // only blanks or comments
      r = Leer(st.get());
    }
    return r;
  }

  Resultado Leer(sqlite3_stmt* st) {
    Resultado r;
    const int n = sqlite3_column_count(st);
    std::vector<Lectura> lecturas;
    std::vector<bool> calculadas;
    // The first step before the columns are described: while it has a row the statement holds
    // its read of the database, and what the description asks of the schema is read within it
    // instead of taking and leaving the file's lock once more.
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fallar(rc);
    if (n > 0) {
      r.tieneFilas = true;
      for (int c = 0; c < n; ++c) {
        Columna col;
        col.nombre = Utf8(sqlite3_column_name(st, c));
        col.tablaBase = Utf8(sqlite3_column_table_name(st, c));
        col.columnaBase = Utf8(sqlite3_column_origin_name(st, c));
        const bool declarada = TipoGuardado(sqlite3_column_decltype(st, c), &col.tipo, &col.tamano);
        calculadas.push_back(!declarada);
        lecturas.push_back(declarada ? LecturaDeTipo(col.tipo) : Lectura::Libre);
        if (!col.tablaBase.isEmpty()) {
          const InfoTabla& info =
              InfoGuardada(Utf8(sqlite3_column_database_name(st, c)), col.tablaBase);
          for (const QString& k : info.claves)
            col.clave = col.clave || MismoNombre(k, col.columnaBase);
          col.autonumerico =
              MismoNombre(info.identidad, col.columnaBase) && !col.columnaBase.isEmpty();
        }
        r.columnas.push_back(std::move(col));
      }
    }
    for (; rc == SQLITE_ROW; rc = sqlite3_step(st))
      for (int c = 0; c < n; ++c) LeerValor(st, c, lecturas[c], r.compactos);
    if (rc != SQLITE_DONE) Fallar(rc);
    for (int c = 0; c < n; ++c)
      if (calculadas[c]) TipoDeValores(r, static_cast<std::size_t>(c), &r.columnas[c]);
    return r;
  }

  // The failure of the last call, as SQL Server would have reported it.
  [[noreturn]] void Fallar(int rc) {
    const int extendido = sqlite3_extended_errcode(db_);
    const QString m = Utf8(sqlite3_errmsg(db_));
    const int primario = rc & 0xFF;
    auto tras = [&](const char* prefijo) {
      return m.mid(m.indexOf(QLatin1String(prefijo)) + int(std::strlen(prefijo))).trimmed();
    };
    auto sinComillas = [](QString s) {
      if (s.size() >= 2 && (s.startsWith(u'"') || s.startsWith(u'\''))) s = s.mid(1, s.size() - 2);
      return s;
    };
    if (primario == SQLITE_INTERRUPT || primario == SQLITE_BUSY || primario == SQLITE_LOCKED)
      Lanzar(vb::err::AdoTiempoAgotado, 0, QStringLiteral("HYT00"),
             QStringLiteral("Query timeout expired"));
    if (primario == SQLITE_CONSTRAINT) {
      const long integridad = vb::err::AdoViolacionIntegridad;
      if (extendido == SQLITE_CONSTRAINT_PRIMARYKEY || extendido == SQLITE_CONSTRAINT_UNIQUE) {
        const QString columnas = tras("failed:");
        const QString tabla = columnas.section(u'.', 0, 0);
        Lanzar(
            integridad, 2627, QStringLiteral("23000"),
            QStringLiteral(
                "Violation of %1 constraint. Cannot insert duplicate key in object 'dbo.%2'. (%3)")
                .arg(extendido == SQLITE_CONSTRAINT_PRIMARYKEY ? QStringLiteral("PRIMARY KEY")
                                                               : QStringLiteral("UNIQUE KEY"),
                     tabla, columnas),
            true);
      }
      if (extendido == SQLITE_CONSTRAINT_NOTNULL) {
        const QString columna = tras("failed:");
        Lanzar(integridad, 515, QStringLiteral("23000"),
               QStringLiteral("Cannot insert the value NULL into column '%1', table '%2.dbo.%3'; "
                              "column does not allow nulls.")
                   .arg(columna.section(u'.', 1), base_, columna.section(u'.', 0, 0)),
               true);
      }
      if (extendido == SQLITE_CONSTRAINT_CHECK &&
          tras("failed:").startsWith(QLatin1String(dialecto::kPrefijoLongitud)))
        Lanzar(vb::err::Hr(0x80040E57), 8152, QStringLiteral("22001"),
               QStringLiteral("String or binary data would be truncated."), true);
      if (extendido == SQLITE_CONSTRAINT_FOREIGNKEY)
        Lanzar(integridad, 547, QStringLiteral("23000"),
               QStringLiteral("The statement conflicted with a FOREIGN KEY constraint."), true);
      Lanzar(integridad, 547, QStringLiteral("23000"),
             QStringLiteral("The statement conflicted with the CHECK constraint \"%1\".")
                 .arg(tras("failed:")),
             true);
    }
    if (primario == SQLITE_ERROR) {
      if (m.startsWith(QLatin1String("no such table:")))
        Lanzar(vb::err::AdoObjetoNoExiste, 208, QStringLiteral("42S02"),
               QStringLiteral("Invalid object name '%1'.").arg(tras("no such table:")));
      if (m.startsWith(QLatin1String("no such column:")))
        Lanzar(vb::err::AdoErrorSintaxis, 207, QStringLiteral("42S22"),
               QStringLiteral("Invalid column name '%1'.").arg(tras("no such column:")));
      if (m.contains(QLatin1String("syntax error")) ||
          m.startsWith(QLatin1String("incomplete input")))
        Lanzar(vb::err::AdoErrorSintaxis, 102, QStringLiteral("42000"),
               QStringLiteral("Incorrect syntax near '%1'.")
                   .arg(m.startsWith(QLatin1String("near "))
                            ? sinComillas(m.mid(5).section(QLatin1String(": syntax error"), 0, 0))
                            : QString()));
      if (m.startsWith(QLatin1String("unrecognized token:")))
        Lanzar(vb::err::AdoErrorSintaxis, 105, QStringLiteral("42000"),
               QStringLiteral("Unclosed quotation mark after the character string %1.")
                   .arg(tras("unrecognized token:")));
      static const QRegularExpression existe(
          QStringLiteral(R"(^(?:table|view|index|trigger) (.+) already exists$)"));
      if (const QRegularExpressionMatch e = existe.match(m); e.hasMatch())
        Lanzar(vb::err::AdoErrorSintaxis, 2714, QStringLiteral("42S01"),
               QStringLiteral("There is already an object named '%1' in the database.")
                   .arg(sinComillas(e.captured(1))));
      if (m.startsWith(QLatin1String("no such function:")))
        Lanzar(vb::err::AdoErrorSintaxis, 195, QStringLiteral("42000"),
               QStringLiteral("'%1' is not a recognized built-in function name.")
                   .arg(tras("no such function:")));
      if (m.startsWith(QLatin1String("Conversion failed")))
        Lanzar(vb::err::Hr(0x80040E07), m.contains(QLatin1String("date")) ? 241 : 245,
               QStringLiteral("22018"), m);
    }
    if (primario == SQLITE_READONLY)
      Lanzar(vb::err::AdoFalloProveedor, 3906, QStringLiteral("25000"),
             QStringLiteral("Failed to update database \"%1\" because the database is read-only.")
                 .arg(base_));
    Lanzar(vb::err::AdoFalloProveedor, 0, QStringLiteral("HY000"), m);
  }

  struct FilaTabla {
    QString tipo, nombre;
  };

  // The rows of the tables rowset, in its order.
  std::vector<FilaTabla> FilasTablas(const std::vector<Variant>& r) {
    std::vector<FilaTabla> filas;
    if (!CoincideCatalogo(r)) return filas;
    if (Restriccion(r, 2, QStringLiteral("sqlite_master")))
      filas.push_back({QStringLiteral("SYSTEM TABLE"), QStringLiteral("sqlite_master")});
    for (const auto& [nombre, tipo] : TablasDelEsquema(r, false)) {
      const bool sistema = nombre.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive) ||
                           Igual(nombre, QLatin1String(dialecto::kTablaIdentidad));
      filas.push_back({sistema ? QStringLiteral("SYSTEM TABLE")
                               : (tipo == QLatin1String("view") ? QStringLiteral("VIEW")
                                                                : QStringLiteral("TABLE")),
                       nombre});
    }
    // SQL Server's provider orders by type, then name.
    std::sort(filas.begin(), filas.end(), [](const FilaTabla& a, const FilaTabla& b) {
      if (a.tipo != b.tipo) return a.tipo < b.tipo;
      return a.nombre.compare(b.nombre, Qt::CaseInsensitive) < 0;
    });
    std::erase_if(filas, [&r](const FilaTabla& f) {
      return !Restriccion(r, 2, f.nombre) || !Restriccion(r, 3, f.tipo);
    });
    return filas;
  }

  Resultado EsquemaTablas(const std::vector<Variant>& r) {
    Resultado res = ResultadoEsquema(adSchemaTables);
    for (const FilaTabla& f : FilasTablas(r)) {
      for (const Variant& v : {Variant(base_), Variant("dbo"), Variant(f.nombre), Variant(f.tipo)})
        res.valores.push_back(v);
      for (int i = 0; i < 5; ++i) res.valores.push_back(Variant::Null());
    }
    return res;
  }

  Resultado EsquemaColumnas(const std::vector<Variant>& r) {
    Resultado res = ResultadoEsquema(adSchemaColumns);
    if (!CoincideCatalogo(r)) return res;
    std::vector<QString> tablas;
    for (const auto& [nombre, tipo] : TablasDelEsquema(r, true))
      if (Restriccion(r, 2, nombre)) tablas.push_back(nombre);
    // Written straight into compact values, with the texts as the engine gives them: a catalog
    // of many tables asks for this rowset once per table.
    const QByteArray base = base_.toUtf8();
    ValoresCompactos& v = res.compactos;
    for (const QString& tabla : tablas) {
      const QByteArray t = tabla.toUtf8();
      ColumnasDe(t, [&](sqlite3_stmt* fila) { ColumnaEnEsquema(r, base, t, fila, v); });
    }
    return res;
  }

  // Every row of PRAGMA table_info of the table `t` (UTF-8): cid, name, type, notnull,
  // dflt_value, pk. The pragma itself, as a statement of its own: its table-valued form prepares
  // the same pragma inside at every call and copies each value out again.
  template <typename F>
  void ColumnasDe(const QByteArray& t, F&& fila) {
    QByteArray sql("PRAGMA table_info(\"");
    sql.reserve(sql.size() + t.size() + 4);
    for (const char c : t) {
      sql += c;
      if (c == '"') sql += '"';
    }
    sql += "\")";
    Preparada st;
    const int rc = sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()),
                                      st.Direccion(), nullptr);
    if (rc != SQLITE_OK) Fallar(rc);
    while (sqlite3_step(st.get()) == SQLITE_ROW) fila(st.get());
  }

  // One row of the column rowset from a row of ColumnasDe.
  void ColumnaEnEsquema(const std::vector<Variant>& r, const QByteArray& base, const QByteArray& t,
                        sqlite3_stmt* st, ValoresCompactos& v) {
    const auto texto = [&v](const char* p, std::size_t n) { v.AgregarTexto(p, n); };
    const auto entero = [&v](bool hay, std::int32_t x) {
      if (hay)
        v.AgregarEntero32(x);
      else
        v.AgregarNulo();
    };
    const char* nombre = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    const auto largoNombre = static_cast<std::size_t>(sqlite3_column_bytes(st, 1));
    if (r.size() > 3 && !r[3].IsEmpty() && !r[3].IsNull() &&
        !Restriccion(r, 3, QString::fromUtf8(nombre, static_cast<qsizetype>(largoNombre))))
      return;
    int tipo = adVarWChar;
    long tamano = 0;
    const char* declarado = TipoDeFilaDeColumnas(st, &tipo, &tamano);
    const bool nulos = sqlite3_column_int(st, 3) == 0;
    const bool defecto = sqlite3_column_type(st, 4) != SQLITE_NULL;
    texto(base.constData(), static_cast<std::size_t>(base.size()));
    texto("dbo", 3);
    texto(t.constData(), static_cast<std::size_t>(t.size()));
    texto(nombre, largoNombre);
    v.AgregarNulo();
    v.AgregarNulo();
    v.AgregarEntero32(sqlite3_column_int(st, 0) + 1);
    v.AgregarLogico(defecto);
    if (defecto)
      texto(reinterpret_cast<const char*>(sqlite3_column_text(st, 4)),
            static_cast<std::size_t>(sqlite3_column_bytes(st, 4)));
    else
      v.AgregarNulo();
    v.AgregarEntero32(static_cast<std::int32_t>(BanderasColumna(tipo, nulos)));
    v.AgregarLogico(nulos);
    v.AgregarEntero32(static_cast<std::int32_t>(TipoOleDb(tipo)));
    v.AgregarNulo();
    const bool esTexto = LecturaDeTipo(tipo) == Lectura::Texto;
    const bool ancho = tipo == adWChar || tipo == adVarWChar || tipo == adLongVarWChar;
    entero(esTexto, static_cast<std::int32_t>(tamano));
    entero(esTexto, static_cast<std::int32_t>(ancho && tamano < 1073741823 ? tamano * 2 : tamano));
    const auto [precision, escala] = Precision(tipo, declarado);
    entero(precision > 0, precision);
    entero(escala >= 0, escala);
    entero(LecturaDeTipo(tipo) == Lectura::Fecha, 3);
  }

  // A statement prepared at its first use and kept: reset, its values cleared, ready to bind.
  void Reusar(Preparada& st, const QString& sql) {
    if (st.get() == nullptr) Preparar(sql, st);
    sqlite3_reset(st.get());
    sqlite3_clear_bindings(st.get());
  }

  // The tables and views of the schema (name, type), in the catalogue's order or by name. Asked
  // for one name, only the entries whose name folds to it, from a map kept while the schema stays
  // as it was: the ADOX catalog asks for one table at a time, and the catalogue is not read for
  // each (the restriction still decides; this only leaves out names that cannot match).
  std::vector<std::pair<QString, QString>> TablasDelEsquema(const std::vector<Variant>& r,
                                                            bool porNombre) {
    std::vector<std::pair<QString, QString>> t;
    if (r.size() > 2 && !r[2].IsEmpty() && !r[2].IsNull()) {
      const Sello sello = SelloEsquema();
      if (!Vigente(selloTablas_, sello)) {
        tablasPorNombre_.clear();
        for (const auto& e : TablasDelEsquema({}, false))
          tablasPorNombre_.emplace(vb::Plegado(e.first), e);
        selloTablas_ = sello;
      }
      const auto [desde, hasta] = tablasPorNombre_.equal_range(vb::Plegado(r[2].ToString()));
      for (auto it = desde; it != hasta; ++it) t.push_back(it->second);
      return t;
    }
    Preparada st;
    Preparar(
        QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view')") +
            (porNombre ? QStringLiteral(" ORDER BY name COLLATE NOCASE") : QString()),
        st);
    while (sqlite3_step(st.get()) == SQLITE_ROW)
      t.emplace_back(TextoDe(st.get(), 0), TextoDe(st.get(), 1));
    return t;
  }

  bool CoincideCatalogo(const std::vector<Variant>& r) const {
    return Restriccion(r, 0, base_) && Restriccion(r, 1, QStringLiteral("dbo"));
  }

  static bool Restriccion(const std::vector<Variant>& r, std::size_t i, const QString& valor) {
    if (i >= r.size() || r[i].IsEmpty() || r[i].IsNull()) return true;
    return Igual(r[i].ToString(), valor);
  }

  static std::pair<int, int> Precision(int tipo, const char* declarado) {
    switch (tipo) {
      case adTinyInt:
      case adUnsignedTinyInt:
        return {3, -1};
      case adSmallInt:
        return {5, -1};
      case adInteger:
        return {10, -1};
      case adBigInt:
        return {19, -1};
      case adCurrency:
        return {19, 4};
      case adDouble:
        return {15, -1};
      case adSingle:
        return {7, -1};
      case adDecimal:
      case adNumeric: {
        static const QRegularExpression re(QStringLiteral(R"(\(\s*(\d+)\s*(?:,\s*(\d+)\s*)?\))"));
        const QRegularExpressionMatch m = re.match(Utf8(declarado));
        if (!m.hasMatch()) return {18, 0};
        return {m.captured(1).toInt(), m.captured(2).isEmpty() ? 0 : m.captured(2).toInt()};
      }
      default:
        return {0, -1};
    }
  }

  sqlite3* db_ = nullptr;
  std::map<QString, std::unique_ptr<Insercion>> inserciones_;
  std::map<std::pair<QString, QString>, InfoTabla> infos_;  // by database and table, folded
  std::map<QByteArray, std::tuple<bool, int, long>> tipos_;
  Sello selloInfos_;
  Preparada versionEsquema_;
  bool retenida_ = false;  // versionEsquema_ stepped and held (LecturaUnica)
  int versionRetenida_ = -1;
  std::multimap<QString, std::pair<QString, QString>> tablasPorNombre_;  // by folded name
  Sello selloTablas_;
  std::uint64_t cambiosPropios_ = 0;  // Sello::propios
  QString base_;
  QString carpeta_;
  int nivel_ = 0;
  bool deshechaSola_ = false;
  bool conLimite_ = false;
  Reloj::time_point limite_;
  std::int64_t avisosRestantes_ = 0;  // of the progress handler, with MedirTiempoEnPasos
  // How long a call waits for another connection's lock, the open's reads included: the command
  // time-out of the last statement, ADO's default of 30 seconds before the first.
  int esperaMs_ = 30000;
};

}  // namespace

void MedirTiempoEnPasos(long pasosPorSegundo) {
  gPasosPorSegundo = std::max(pasosPorSegundo, 0L);
}

std::unique_ptr<Motor> CrearMotorEmbebido() {
  return std::make_unique<MotorSqlite>();
}

void CrearBaseEmbebida(const QString& ruta) {
  if (QFileInfo(ruta).isFile()) return;
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // An empty file is a database already; writing its header makes it one for every reader.
  const bool ok = rc == SQLITE_OK && sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM", nullptr,
                                                  nullptr, nullptr) == SQLITE_OK;
  const QString detalle = db != nullptr ? Utf8(sqlite3_errmsg(db)) : QString();
  sqlite3_close_v2(db);
  if (!ok)
    vb::Raise(vb::err::AdoFalloProveedor, Fuente(),
              QStringLiteral("Cannot create the database \"%1\": %2")
                  .arg(QFileInfo(ruta).completeBaseName(), detalle));
}

bool TipoDeclarado(const QString& declarado, int* tipo, long* tamano) {
  const QString d = declarado.simplified().toLower();
  if (d.isEmpty()) return false;
  static const QRegularExpression re(
      QStringLiteral(R"(^([a-z_ ]+?)\s*(?:\(\s*(\d+|max)\s*(?:,\s*\d+\s*)?\))?$)"));
  const QRegularExpressionMatch m = re.match(d);
  const QString base = m.hasMatch() ? m.captured(1).trimmed() : d;
  const QString arg = m.hasMatch() ? m.captured(2) : QString();
  const bool hayLongitud = !arg.isEmpty();
  const long longitud = arg == QLatin1String("max") ? 2147483647 : (hayLongitud ? arg.toLong() : 1);
  auto poner = [&](int t, long s) {
    *tipo = t;
    *tamano = s;
    return true;
  };
  if (base == QLatin1String("int") || base == QLatin1String("integer") ||
      base == QLatin1String("int4"))
    return poner(adInteger, 4);
  if (base == QLatin1String("smallint")) return poner(adSmallInt, 2);
  if (base == QLatin1String("tinyint")) return poner(adUnsignedTinyInt, 1);
  if (base == QLatin1String("bigint")) return poner(adBigInt, 8);
  if (base == QLatin1String("bit") || base == QLatin1String("boolean")) return poner(adBoolean, 2);
  if (base == QLatin1String("money")) return poner(adCurrency, 8);
  if (base == QLatin1String("smallmoney")) return poner(adCurrency, 4);
  if (base == QLatin1String("datetime") || base == QLatin1String("smalldatetime") ||
      base == QLatin1String("datetime2"))
    return poner(adDBTimeStamp, 16);
  if (base == QLatin1String("date")) return poner(adDBDate, 6);
  if (base == QLatin1String("time")) return poner(adDBTime, 6);
  if (base == QLatin1String("float") || base == QLatin1String("double") ||
      base == QLatin1String("double precision"))
    return poner(adDouble, 8);
  if (base == QLatin1String("real")) return poner(adSingle, 4);
  if (base == QLatin1String("decimal") || base == QLatin1String("numeric") ||
      base == QLatin1String("dec"))
    return poner(adNumeric, hayLongitud ? longitud : 18);
  if (base == QLatin1String("char") || base == QLatin1String("character"))
    return poner(adChar, longitud);
  if (base == QLatin1String("nchar")) return poner(adWChar, longitud);
  if (base == QLatin1String("varchar"))
    return longitud >= 2147483647 ? poner(adLongVarChar, 2147483647) : poner(adVarChar, longitud);
  if (base == QLatin1String("nvarchar"))
    return longitud >= 1073741823 ? poner(adLongVarWChar, 1073741823) : poner(adVarWChar, longitud);
  if (base == QLatin1String("text") || base == QLatin1String("clob"))
    return poner(adLongVarChar, 2147483647);
  if (base == QLatin1String("ntext")) return poner(adLongVarWChar, 1073741823);
  if (base == QLatin1String("sysname")) return poner(adVarWChar, 128);
  if (base == QLatin1String("uniqueidentifier")) return poner(adGUID, 16);
  if (base == QLatin1String("binary")) return poner(adBinary, longitud);
  if (base == QLatin1String("varbinary"))
    return longitud >= 2147483647 ? poner(adLongVarBinary, 2147483647)
                                  : poner(adVarBinary, longitud);
  if (base == QLatin1String("image") || base == QLatin1String("blob"))
    return poner(adLongVarBinary, 2147483647);
  // Any other name, by SQLite's rules of affinity.
  if (d.contains(QLatin1String("int"))) return poner(adInteger, 4);
  if (d.contains(QLatin1String("char")) || d.contains(QLatin1String("clob")) ||
      d.contains(QLatin1String("text")))
    return poner(adLongVarWChar, 1073741823);
  if (d.contains(QLatin1String("real")) || d.contains(QLatin1String("floa")) ||
      d.contains(QLatin1String("doub")))
    return poner(adDouble, 8);
  return poner(adNumeric, 18);
}

}  // namespace ado
