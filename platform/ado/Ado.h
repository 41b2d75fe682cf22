#pragma once
// The object model of ADO that the suite's code is written against: Connection, Recordset,
// Fields/Field, Errors/Error, and the ADOX Catalog. Connections reach the embedded engine
// (SQLite) or ODBC servers, chosen from the connection string. Results are fetched whole on the
// client. Failures raise vb::Error with ADO's numbers and fill the connection's Errors, whose
// native numbers are SQL Server's on every engine.

#include <QString>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/vb/Variant.h"

// ADO's Recordset has a member EOF; the C library's macro of that name would turn every
// rs->EOF() into nonsense. Code that includes this header reads end of file with std::feof.
#undef EOF

namespace ado {

using vb::Variant;

enum ObjectStateEnum : long { adStateClosed = 0, adStateOpen = 1 };
enum CursorLocationEnum : long { adUseServer = 2, adUseClient = 3 };
enum CursorTypeEnum : long {
  adOpenUnspecified = -1,
  adOpenForwardOnly = 0,
  adOpenKeyset = 1,
  adOpenDynamic = 2,
  adOpenStatic = 3
};
enum LockTypeEnum : long {
  adLockUnspecified = -1,
  adLockReadOnly = 1,
  adLockPessimistic = 2,
  adLockOptimistic = 3,
  adLockBatchOptimistic = 4
};
enum SchemaEnum : long { adSchemaColumns = 4, adSchemaTables = 20 };
enum IsolationLevelEnum : long {
  adXactUnspecified = -1,
  adXactReadUncommitted = 256,
  adXactBrowse = 256,
  adXactReadCommitted = 4096,
  adXactCursorStability = 4096,
  adXactRepeatableRead = 65536,
  adXactSerializable = 1048576,
};
// DataTypeEnum.
enum DataTypeEnum : int {
  adEmpty = 0,
  adSmallInt = 2,
  adInteger = 3,
  adSingle = 4,
  adDouble = 5,
  adCurrency = 6,
  adDate = 7,
  adBSTR = 8,
  adBoolean = 11,
  adVariant = 12,
  adDecimal = 14,
  adTinyInt = 16,
  adUnsignedTinyInt = 17,
  adBigInt = 20,
  adGUID = 72,
  adBinary = 128,
  adChar = 129,
  adWChar = 130,
  adNumeric = 131,
  adDBDate = 133,
  adDBTime = 134,
  adDBTimeStamp = 135,
  adVarChar = 200,
  adLongVarChar = 201,
  adVarWChar = 202,
  adLongVarWChar = 203,
  adVarBinary = 204,
  adLongVarBinary = 205,
};

// One provider entry of a connection's Errors collection.
struct Error {
  long Number = 0;
  long NativeError = 0;
  QString SQLState;
  QString Description;
  QString Source;
};

// The provider's entries of the last call the provider failed. As in ADO, a failure of the object
// model itself (3704, 3705, 3021, 3265...) raises its error without touching them; a failed
// statement on the embedded engine adds SQL Server's second entry "The statement has been
// terminated." (native 3621) after a constraint, null or truncation error.
class Errors {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const Error& Item(int i) const;  // 0-based; raises 3265 out of range
  void Clear() { items_.clear(); }
  // The layer's own use: replace the entries after a failing call.
  void Establecer(std::vector<Error> e) { items_ = std::move(e); }

 private:
  std::vector<Error> items_;
};

class Connection;
class Recordset;
using ConnectionPtr = std::shared_ptr<Connection>;
using RecordsetPtr = std::shared_ptr<Recordset>;

class Field {
 public:
  const QString& Name() const;
  int Type() const;          // DataTypeEnum
  long DefinedSize() const;  // declared size; 2147483647 for unbounded text
  Variant Value() const;     // raises 3021 without a current record
  // Only on an updatable recordset (3251 otherwise); a computed column raises 3219.
  void SetValue(const Variant& v);
  bool EsNulo() const { return Value().IsNull(); }

 private:
  friend class Recordset;
  Recordset* rs_ = nullptr;
  int indice_ = 0;
};

class Fields {
 public:
  int Count() const;
  Field& Item(int i);                  // raises 3265 when out of range
  Field& Item(const QString& nombre);  // case ignored; raises 3265 when absent
  Field& operator[](int i) { return Item(i); }
  Field& operator[](const QString& nombre) { return Item(nombre); }
  Field& operator[](const char* nombre) { return Item(QString::fromUtf8(nombre)); }

 private:
  friend class Recordset;
  Recordset* rs_ = nullptr;
  std::vector<Field> campos_;
};

class ValoresCompactos;

class Recordset : public std::enable_shared_from_this<Recordset> {
 public:
  Recordset();
  ~Recordset();
  Recordset(const Recordset&) = delete;
  Recordset& operator=(const Recordset&) = delete;
  static RecordsetPtr Crear() { return std::make_shared<Recordset>(); }

  // `origen` is a statement or a bare table name. Raises 3705 when already open, 3709 when the
  // connection is not open.
  void Open(const QString& origen, const ConnectionPtr& conexion,
            long cursorType = adOpenForwardOnly, long lockType = adLockReadOnly, long options = -1);
  void Close();  // raises 3704 when closed
  long State() const;
  bool BOF() const;
  bool EOF() const;
  void MoveFirst();
  void MoveLast();
  void MoveNext();  // raises 3021 past the end
  void MovePrevious();
  long RecordCount() const;       // -1 when closed
  long AbsolutePosition() const;  // 1-based; -1 outside the rows
  // Values indexed by column, then row, from the current record on (at most `filas` rows; -1 all).
  std::vector<std::vector<Variant>> GetRows(long filas = -1);
  ado::Fields& GetFields();
  Field& Fields(int i) { return GetFields().Item(i); }
  Field& Fields(const QString& nombre) { return GetFields().Item(nombre); }
  Field& Fields(const char* nombre) { return GetFields().Item(QString::fromUtf8(nombre)); }
  long CursorType() const;
  long LockType() const;
  void SetCursorType(long v);  // while closed (3705 when open)
  void SetLockType(long v);
  const QString& Source() const;
  ConnectionPtr ActiveConnection() const;

  // Editing, on a recordset opened on a table name or a one-table SELECT with a lock type other
  // than read-only (3251 otherwise). Values are written through bound parameters: a new row with
  // the fields that were given (the others take the table's defaults; an IDENTITY column shows
  // its number after Update), a changed row found by its primary key when the recordset shows
  // it, else by all the values it showed. Moving, AddNew or GetRows while editing updates first;
  // Close while editing raises 3219 (CancelUpdate first). A failed Update leaves the edit open.
  void AddNew();
  void Update();
  void CancelUpdate();
  long EditMode() const;  // 0 none, 1 in progress, 2 adding

  // Every value of the open recordset, row after row (platform/ado/Valores.h), for readers that
  // copy whole results and cannot afford a Variant per value.
  const ValoresCompactos& ValoresGuardados() const;

  struct Impl;
  Impl& impl() { return *d_; }
  const Impl& impl() const { return *d_; }

 private:
  std::unique_ptr<Impl> d_;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection();
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  static ConnectionPtr Crear() { return std::make_shared<Connection>(); }

  const QString& ConnectionString() const;
  void SetConnectionString(const QString& s);  // raises 3705 while open
  long CursorLocation() const;
  void SetCursorLocation(long v);
  long CommandTimeout() const;  // seconds; 30 by default
  void SetCommandTimeout(long segundos);
  long ConnectionTimeout() const;  // seconds; 15 by default
  void SetConnectionTimeout(long segundos);
  long IsolationLevel() const;
  void SetIsolationLevel(long v);
  QString DefaultDatabase() const;
  void SetDefaultDatabase(const QString& base);
  long State() const;

  // Opens with `cadena` (or the ConnectionString already set). Raises 3705 when open.
  void Open(const QString& cadena = {}, const QString& usuario = {}, const QString& clave = {},
            long options = -1);
  void Close();  // raises 3704 when closed
  // A statement or a batch. The first result with rows comes back as an open recordset
  // (closed recordset when there is none).
  RecordsetPtr Execute(const QString& sql, long* registrosAfectados = nullptr, long options = -1);
  long BeginTrans();
  void CommitTrans();
  void RollbackTrans();
  // adSchemaTables: TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE ("TABLE", "VIEW",
  // "SYSTEM TABLE"); restrictions catalog, schema, table, type. adSchemaColumns: TABLE_CATALOG,
  // TABLE_SCHEMA, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION, COLUMN_HASDEFAULT, COLUMN_DEFAULT,
  // COLUMN_FLAGS, IS_NULLABLE, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION,
  // NUMERIC_SCALE; restrictions catalog, schema, table, column. As OLE DB gives them, DATA_TYPE
  // has no "var" or "long" kinds (varchar and text are 129, nvarchar 130): COLUMN_FLAGS tells
  // them apart (&H10 fixed length, &H80 long, &H20 nullable). An Empty restriction matches
  // everything; the others are compared without regard to case.
  RecordsetPtr OpenSchema(long esquema, const std::vector<Variant>& restricciones = {});
  ado::Errors& Errors();

  struct Impl;
  Impl& impl() { return *d_; }

 private:
  std::unique_ptr<Impl> d_;
};

// ADOX.
namespace adox {

struct Column {
  QString Name;
  int Type = adEmpty;
  long DefinedSize = 0;
};

class Columns {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const Column& Item(int i) const;                  // raises 3265
  const Column& Item(const QString& nombre) const;  // case ignored; raises 3265
  std::vector<Column> items_;
};

class Table {
 public:
  QString Name;
  QString Type;  // "TABLE", "VIEW", "SYSTEM TABLE"
  const adox::Columns& Columns() const { return columnas_; }
  adox::Columns columnas_;
};

class Catalog {
 public:
  void SetActiveConnection(const ConnectionPtr& c);
  // Opens a connection of its own (kept while the same string is given again).
  void SetActiveConnection(const QString& cadena);
  // The table or view by name (case ignored), with its columns in declared order; raises 3265.
  // Column types as ADO's fields give them (varchar 200, text 201, nvarchar 202...).
  Table Tables(const QString& nombre);
  std::vector<QString> NombresTablas();

 private:
  ConnectionPtr conexion_;
  bool propia_ = false;
};

}  // namespace adox
}  // namespace ado
