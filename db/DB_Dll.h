#pragma once
// The database class: the system's only road to the database. One instance owns one connection
// and the login data that built it; it opens and re-opens the connection, opens recordsets and runs
// statements (re-opening a lost connection on the way), answers small lookups, formats SQL
// literals, rewrites statements for Oracle and for the confidentiality synonyms, inspects the
// schema, and reports database errors with a dialog and a line in the error log.
//
// Members follow the suite's conventions: they handle their own failures (reconnection, the
// class's dialogs) and return; callers learn of a failure from the result, the open flag or the
// connection's Errors.

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/ado/Ado.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

namespace tarnelo {
class DialogoArchivo;
class Utilidades;
}  // namespace tarnelo

class DB_Dll {
 public:
  DB_Dll();
  ~DB_Dll();
  DB_Dll(const DB_Dll&) = delete;
  DB_Dll& operator=(const DB_Dll&) = delete;

  // Public variables, in the class's declared order.
  std::shared_ptr<tarnelo::DialogoArchivo> CmdDlg;  // file dialog of OpenLocalADODB
  bool gOpenFlag = false;                           // the last open or re-open succeeded
  vb::Variant gIgnoraPassWord;  // Access only: take gUserPassWord instead of asking
  ado::ConnectionPtr gCnn;      // the connection
  ado::RecordsetPtr glrcs;
  vb::Variant gCursorLocation;
  QString gProveedor;  // OLE DB provider name
  QString gDsn;
  QString gServidor;  // server (and instance); a "#" marks an Oracle data source
  QString gDBName;    // database; the Oracle data source; the Access file
  QString gUsuario;
  bool gEsAdmin = false;  // administrators get no synonyms
  QString gUserPassWord;
  QString gConnString;  // connection string last built or given
  QString gExtended;    // appended to the built SQL Server and Access strings
  QString gLogErr;      // error-log path; "" is the default log
  std::int16_t ParametrosSQL = 0;
  std::int16_t gQVTimeOut = 0;

  // Public members, in the class's declared order.

  // Largest value of a column (Empty at no row); on V_MA_ARTICULOS a code beginning with "0" is
  // excluded by extending `Condicion`. Raises the provider's errors.
  vb::Variant BuscaMaximo(const QString& QueTabla, const QString& QueCampo,
                          const std::optional<vb::Variant>& Tipo = std::nullopt,
                          vb::Variant* Condicion = nullptr);
  vb::Variant BuscaMinimo(const QString& QueTabla, const QString& QueCampo,
                          const std::optional<vb::Variant>& Tipo = std::nullopt,
                          const std::optional<vb::Variant>& Condicion = std::nullopt);

  // Opens gCnn on SQL Server or Oracle; `PideParametrosSQL` asks the access dialog first, a
  // non-blank `ConnString` replaces the built string, `ValidaAdmin` reads the administrator flag,
  // `MuestraError` lets the operator correct a failing login. Outcome in gOpenFlag.
  void OpenServerADODB(bool PideParametrosSQL, long lCursor, const QString& ConnString,
                       bool ValidaAdmin, bool MuestraError);
  // Re-opens gCnn with its own connection string and this instance's login; outcome in gOpenFlag.
  void ReintentaConectar();
  // Opens a Microsoft Access file (chosen in a file dialog when gDBName is blank).
  void OpenLocalADODB(const QString& ConnString, const QString& CadenaID, const QString& CadenaPWD);

  // Is there a row: with `Condicion` the condition decides, otherwise `Campo` = `ValorBuscado`
  // read as `Tipodato` (8 text, 7 date, 3/4/5 number, other bare). With `Lrcs` the recordset is
  // left open on the row for the caller.
  bool ExisteEnTablaST(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                       const ado::RecordsetPtr& Lrcs, const vb::Variant& Tipodato,
                       const QString& Condicion, bool SoloLectura);
  bool ExisteEnTabla(const QString& Tabla, const QString& ValorBuscado, const QString& Campo,
                     const ado::RecordsetPtr& Lrcs, const vb::Variant& Tipodato,
                     const QString& Condicion, bool SoloLectura);
  // Column `CampoDevuelto` of the first row found, as text; "" when there is none, Empty when
  // the connection could not be used.
  vb::Variant DatosTabla(const QString& Tabla, const QString& ValorBuscado,
                         const QString& CampoDevuelto, const QString& Campo,
                         const vb::Variant& Tipodato, const QString& Condicion, bool UsaTrim,
                         bool IgnoraError);

  // Classifiers of ADO field types.
  bool adodate(const vb::Variant& Qtype) const;
  QString ADOComilla(const vb::Variant& Qtype) const;  // "'" for dates and texts
  bool ADOText(const vb::Variant& Qtype) const;
  bool ADONumeric(const vb::Variant& Qtype) const;
  bool ADOCurrency(const vb::Variant& Qtype) const;
  bool ADOBoolean(const vb::Variant& Qtype) const;

  // Closes the recordset when it is open.
  void CierraRecordset(ado::RecordsetPtr& LRCSTEMP);

  void QConsulta(const QString& TB, const QString& Rsp, const QString& Cl1, const QString& Cl2,
                 const QString& CmpDisplay, const QString& SQLWHERE);
  void QGridConsulta(const QString& Sentencia, const QString& CampoDevuelto1,
                     const QString& gCnnString, const QString& CampoDevuelto2,
                     const QString& CampoDevuelto3);

  // Name helpers.
  QString stSTF(QString& rsName, bool rnPart);
  QString AddBrackets(const QString& rObjName) const;
  QString StripConnect(const QString& rsTblName) const;
  QString StripBrackets(const QString& rsObjName) const;
  QString StripOwner(QString& rsTblName);
  QString StripFileName(const QString& rsFileName) const;

  // Runs a statement or batch on gCnn; `SentenciaSQL` comes back adapted (markers, synonyms).
  // The records affected are written to `RecordsAffected`; the returned recordset replaces
  // `Lrcs` when `Lrcs` is set. Failures are left in the main connection's Errors; false when a
  // failure left the statement unrun or unfinished, whose error is in vb::Err() (a closed
  // connection fails before any provider entry is made).
  bool EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& Lrcs);
  bool EjecutaConsultaSQL(QString& SentenciaSQL, long& RecordsAffected);
  // The quieter twin: no reconnection; shows unexpected failures in a message box.
  void EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr& Lrcs);
  void EjecutaConsultaRSQL(QString& SentenciaSQL, long& RecordsAffected);
  // Opens `Lrcs` (created when unset) on the statement after the synonym step, which is written
  // back into `SentenciaSQL`; on `Conexionactiva` when given, else on gCnn.
  void AbrirRecordset(QString& SentenciaSQL, ado::RecordsetPtr& Lrcs,
                      const ado::ConnectionPtr& Conexionactiva = nullptr,
                      long CursorType = ado::adOpenForwardOnly, long LockType = ado::adLockReadOnly,
                      long Options = -1, bool ConvOracle = true);

  // The Oracle form of a SQL Server statement (unchanged unless gConnString names Oracle).
  QString ORACLE_Dicc(const QString& Valor);

  vb::Variant BuscaUltimoCodigo(const QString& QueTabla, const QString& QueCampo,
                                const vb::Variant& Tipo, const QString& Condicion);

  QString pJETOLEDB40() const { return QStringLiteral("Microsoft.Jet.OLEDB.4.0"); }
  QString pJETOLEDB35() const { return QStringLiteral("Microsoft.Jet.OLEDB.3.51"); }
  QString pSQLOLEDB() const { return QStringLiteral("SQLOLEDB"); }

  // A value as an SQL literal: Tipo "@" a number with "." as decimal point, "'" a quoted text,
  // anything else the value as it stands; Null is NULL (0 for a number).
  vb::Variant SQLValue(vb::Variant Valor, const QString& Tipo);

  void AddField(const QString& Tabla, const QString& Campo, const QString& Tipo, bool PermiteNulos,
                const std::optional<vb::Variant>& ValorDefault = std::nullopt);
  bool ExisteTablaDB(const QString& Tabla);
  bool ExisteCampoDB(const QString& Tabla, const QString& Campo);
  // Adds the column when the table exists and lacks it (and `Agregar`); always True.
  bool VerCampoDB(const QString& Tabla, const QString& Campo, bool Agregar, const QString& Tipo,
                  bool PermiteNulos, const std::optional<vb::Variant>& ValorDefault = std::nullopt);

  // The statement with the confidentiality synonyms of a non-administrator and without the
  // "@Admin_" markers.
  QString SS_TSinonimos(const QString& SQL) const;

  QString ArchivoErrores() const { return gLogErr; }
  void SetArchivoErrores(const vb::Variant& ruta) { gLogErr = ruta.ToString(); }
  // Shows the error with `Botones` (default Abort/Retry/Ignore, critical) and logs the answer,
  // which it returns; 0 without a dialog when the error's number is 0.
  int TratamientoErrores(const vb::Error& CodErr, std::optional<int> Botones = std::nullopt,
                         const std::optional<QString>& Rutina = std::nullopt);

 private:
  enum class Patron { A, B };

  ado::Connection& Conexion();
  tarnelo::Utilidades& mUtil();
  void ConstruirCadenaConexion();
  bool EntregarAlDialogoAcceso(bool ocultarAntes);
  bool RecuperarConexion(int& contador, Patron patron);
  bool EsOracle(bool despuesDelPrimero);
  bool EjecutarSentencia(QString& SentenciaSQL, long& RecordsAffected, ado::RecordsetPtr* Lrcs,
                         bool silenciosa);
  int AvisoBusqueda(const vb::Error& e, int& contador, Patron patron);

  QString DescartaSentenciaOracle(QString& sentencia);
  // Runs a batch on gCnn statement by statement, consuming it: after a failure `lote` holds the
  // rest in the runner's form, beginning with the failing statement, for ContinuaLoteOracle.
  void EjecutaLoteOracle(QString& lote, long& afectados);
  void ContinuaLoteOracle(QString& lote, long& afectados);

  std::unique_ptr<tarnelo::Utilidades> mUtil_;
};

// The shared instances, each created on first use and kept for the run.
DB_Dll& gDB_Dll();              // the main connection
DB_Dll& gDB_DllEstadisticas();  // the statistics database
DB_Dll& gDB_DllAux();           // error checks of EjecutaConsultaRSQL
DB_Dll& gDB_DllUDBC();          // the list dialog's alternative connection
// Tests: drops the four instances; the next use creates fresh ones.
void ReiniciarInstanciasDB();

// The core's setting SS_CONFIDENCIALIDAD ("SI"): when off, a statement that mentions MV_ASIENTOS
// gets no synonyms at all. Set by the core when it loads its settings.
bool& gConfidencialidad();
