#pragma once
// The application core: start-up from the suite's tagged command line, the statistics connection,
// the settings of the configuration table, the entry record, the statement builder and its
// transactional runner, the error report and its log, the look of the windows, the start of the
// suite's other programs and the default query-mask file. The module's state lives for the whole
// run, like the rest of the program's shared objects.
//
// What the lookup service (which stands above the core) takes from start-up is in
// core/ConfiguracionConsultas.h; the query-mask record in core/Def_QConsulta.h; the progress sign
// in core/Dll_Display.h; the command-line tags in core/Etiquetas.h.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/ConfiguracionConsultas.h"
#include "core/Def_QConsulta.h"
#include "core/Dll_Display.h"
#include "core/Etiquetas.h"
#include "platform/vb/Error.h"
#include "platform/vb/Variant.h"

class QWidget;

namespace ModGlobal {

// ---- Module state -----------------------------------------------------------------------------

inline std::int16_t gTimeOut = 0;  // command time-out of the main connection, in seconds
inline QString gUsuarioLogeado;    // after start-up, the main connection's login
inline QString gSeccionIni;        // INI section of this workstation and user (50 characters)
inline double gFlatToolbars = 0;   // INI FlatToolbars: the toolbar style of an MDI window
inline std::int32_t gColorLetra = 0;
inline std::int32_t gColorFondo = 0;
inline QString gParametroAdicional;  // tag values of the command line
inline QString gMenu;
inline QString gCaja;
inline QString gArchivoAyuda;        // the application's help file
inline QString gTablaConfiguracion;  // the settings table the readers use
inline QString gArchivoDocTareas;
inline std::int16_t gSkin = 0;  // the visual style last chosen

// One field/value pair of the statement builder: the value is already an SQL literal, or the bare
// word Null.
struct CampoValor {
  QString Campo;
  QString Valor;
};
inline std::vector<CampoValor> gCampos;
inline std::vector<QString> gSentencias;

// The settings that CargarConfiguracion copies from the configuration table, each named after its
// key. Only SS_CONFIDENCIALIDAD is read by the program itself (db's gConfidencialidad()); the rest
// are loaded with their types and rules for the suite's shared code.
struct AjustesCargados {
  bool MostrarStockenConsultas = false;
  QString TituloClientes;
  QString TituloProveedores;
  bool EXIGECLAVECONSULTALIKEARTICULOS = false;
  bool UsaConsultaLike = false;
  QString CantidadDecimales;
  bool UsaMultilesMonedas = false;
  bool UsaFacturaProforma = false;
  bool USACCOSTO = false;
  bool USA_STK_STOCK_UDKG = false;
  QString UNegocio;  // from the signed-in user's row of ta_usuarios
  QString UNIDADDEMEDIDA_M3;
  QString UNIDADDEMEDIDA_BL;
  QString UNIDADDEMEDIDA_KG;
  std::int16_t PERIODO = 0;
  bool RazonSocialPorUneg = false;
  bool VALIDACODIGOBARRA = false;
  bool ModuloOrdenDeTrabajo = false;
  bool V_ModificaCPrecio = false;
  bool C_ModificaCPrecio = false;
  bool MADERERA = false;
  QString MAD_TIRAS;
  QString MAD_P2;
  QString MAD_ML;
  QString MAD_M2;
  QString MAD_HOJAS;
  QString MAD_ML_P2;
  QString MAD_M2_P2;
  QString MAD_ML_M2;
  QString CuentaCtroDist;
  vb::Moneda MaxDto;
  vb::Moneda MaxDtoProforma;
  bool PideClave_StockNeg = false;
  bool PideClave_MarkUpBase = false;
  bool PideClave_LimiteCredito = false;
  bool SS_BloqueoActivo = false;
  bool UTILIZARFECHADIA = false;
  bool AsignacionAutomaticaDeLoteING = false;
  bool AsignacionAutomaticaDeLoteINGOP = false;
  std::int16_t CONDIVAEMPRESA = 0;
  QString Top_Default;
};
inline AjustesCargados Ajustes;

// The executable's name as the suite records it (no folder). Tests stand in another name; ""
// goes back to the real one.
QString NombreEjecutable();
void EstablecerNombreEjecutable(const QString& nombre);

// Tests: every module variable, the loaded settings, the lookup configuration and the progress
// sign back to their state before start-up.
void ReiniciarModulo();

// ---- Start-up ---------------------------------------------------------------------------------

// Brings the program to a working state: progress sign, help file, login data from `LineaComando`
// ("" takes the process's own command line) or, with `PedirIni` and an empty line, from the
// suite's INI file; the main connection (access dialog when the server or the user is missing),
// the statistics connection, time-out and isolation level, the lookup configuration and the
// query-mask file, the settings, the entry record. The access dialog's readers of BASES.TXT report
// through ManejoError from its start on. When no main connection can be opened the
// program ends here (ui::End). Errors close the sign; error 5 goes on with the next step, any
// other leaves start-up without a message.
void IniciarAplicacion(bool& PedirIni, const QString& LineaComando, QString& CadenaConexion,
                       long UbicacionCursor);
// Opens the statistics database QV_ESTADISTICAS beside the main one with the statistics login
// of the suite's INI file and sets gTimeOut from its "TimeOut" key (90 when it has none). Silent.
void ConectarEstadisticas();
// The server name inside a server value: the text after the first "/", cut at the first ":";
// nothing trimmed. A folder (the embedded engine's server: it starts with "/" or ".") is a server
// name already and comes back unchanged.
QString ExtraerServidor(const QString& Servidor);

// ---- Programs of the suite ---------------------------------------------------------------------

// Starts another program of the suite with the tag line of the current login and context as ONE
// argument (the suite's programs read their whole command line as the tag line), never through a
// shell. `Programa`: "SHELL:" and a program name in the program folder, a path (from its seventh
// character on), or a plain name in the program folder. `Parametros` loses everything up to its
// first blank (written back). `ProcessId` gets the started process's id.
void MenuExes(const QString& Programa, QString& Parametros, long& ProcessId);

// ---- Entry record -----------------------------------------------------------------------------

// Records this start in Control_Acceso: workstation, user, program, its menu entry for the user,
// date and time. `Proceso` "" is the executable's name. Never fails its caller.
void ControlAcceso(const QString& Proceso);

// ---- Settings ---------------------------------------------------------------------------------

// VALOR of the key on the main connection, with valoraux into `ValorAux`; " " (and ValorAux "")
// when the key has no row; "" when the main connection is not open (ValorAux untouched).
QString Cfg(const QString& Clave, QString& ValorAux);
QString Cfg(const QString& Clave);
// The same on the statistics connection.
QString CfgQV(const QString& Clave, QString& ValorAux);
// Inserts the key's row on the statistics connection, or updates its first row.
void GrabaCfgQV(const QString& Clave, const vb::Variant& Valor, const QString& ValorAux,
                bool PoliticaNegocio, const QString& Grupo, bool RecortarValor);
// Loads Ajustes, gColorFondo, gColorLetra, gConfidencialidad and gArchivoDocTareas.
// `Carpeta` is the program folder with its trailing "/".
void CargarConfiguracion(const QString& Carpeta);

// ---- Error report -----------------------------------------------------------------------------

// Shows the error under its routine's name with `Botones` (Abort, Retry, Ignore and the critical
// icon by default), appends the answer to QVERR.LOG in TEMP (else the system folder) and returns
// the answer: 4 repeat the failing step, 5 go on, anything else leave. Error number 0: no dialog,
// result 0.
int ManejoError(const vb::Error& error, std::optional<int> Botones = std::nullopt,
                const std::optional<QString>& Rutina = std::nullopt);
int ManejoError(const vb::ErrObject& error, std::optional<int> Botones = std::nullopt,
                const std::optional<QString>& Rutina = std::nullopt);
// Where the core's error log lies now.
QString RutaRegistroErrores();

// ---- Statement builder and script runner ------------------------------------------------------

QString FormatoFechaHora();  // "dd/mm/yy hh:mm"
QString FormatoFecha();      // "dd/mm/yy"
QString FormatoHora();       // "hh:mm"

// Appends one pair to gCampos (`Nuevo` starts the list again). Quotes are removed from `Valor`
// (written back); "null" in any case becomes Null; otherwise the literal of gDB_Dll().SQLValue.
void AgregarCampoValor(const QString& Campo, QString& Valor, const QString& Tipo, bool Nuevo);
// Appends to `Sentencias` one INSERT (`Modo` 0) or UPDATE built from `Campos`, then one blank
// element. `Where` gets " WHERE " in front unless it holds the word (written back). Without
// `ConservarCampos`, `Campos` becomes one empty pair.
void ArmarSentenciaSQL(std::vector<CampoValor>& Campos, std::vector<QString>& Sentencias,
                       const QString& Tabla, int Modo, QString& Where, bool ConservarCampos);
// Runs the non-blank statements as one transaction on the main connection; on a database error
// rolls back, records the batch in AUX_ERR and shows the error (unless controlled or silenced).
void GActualizarDatoScript(std::vector<QString>& Sentencias, bool& HuboError, long& ErrorNativo,
                           bool ControlarDuplicado, bool ControlarRestriccion,
                           QString& SqlEjecutado, QString& MensajeError, bool MostrarMensaje);
// One AUX_ERR row for a failed batch; `Proceso` "" becomes the executable's name (written back).
void RegistrarErrorEnBase(const QString& Sql, QString& Proceso, long Error,
                          const QString& Descripcion);
// "select top N * from T" written for Oracle when the main connection is an Oracle one.
QString AdaptarTopOracle(const QString& Sql);

// ---- Look and feel ----------------------------------------------------------------------------

// The visual style that the signed-in user chose for this database in the suite's INI file, as a
// Qt style sheet from the program's Styles folder. A missing file leaves the window as it was.
void AplicarSkin(QWidget& Formulario);
// The program's icon; on a window of type FRMMDI also the toolbar style.
void AsignarIconoFormulario(QWidget& Formulario);

// ---- Query-mask file --------------------------------------------------------------------------

// Appends the eleven default masks to the file at ConfiguracionConsultas().gRutaMascaraConsultas,
// after its last whole record; a new file takes the name only once written whole. Raises error 75
// when the file cannot be written, its description naming the file and what is wrong with it (a
// symbolic link, which is never written through, or anything but a regular file).
void CrearMascarasConsultas();
// True when the named file (double quotes removed) is a regular file that can be opened for
// reading; a FIFO or a device in its place answers False at once.
bool ExisteArchivo(const QString& Nombre);

}  // namespace ModGlobal
