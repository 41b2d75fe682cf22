// The entry record: one row in Control_Acceso for every start of the program.

#include "core/ModGlobal.h"
#include "db/DB_Dll.h"
#include "platform/ado/Lexico.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/vb/Formato.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {
// The suite's supervisor, who like a login named after its database sees every program.
const QString kUsuarioSupervisor = QStringLiteral("SUPERVISOR");
// Every AgregarCampoValor call below passes this single quote as its third argument.
const QString kCampoTexto = QStringLiteral("'");
}  // namespace

// The function finds the task name that matches the process, collects the entry's fields into
// gCampos, has ArmarSentenciaSQL build the statement for Control_Acceso, and runs it through
// GActualizarDatoScript.
void ControlAcceso(const QString& Proceso) {
  DB_Dll& principal = gDB_Dll();
  QString nombre;
  QString tarea;
  QString sql;
  ado::RecordsetPtr rs;
  bool hayFilas = false;
  // The executable name is read once and used both as the default process and in the fallbacks.
  const QString ejecutable = NombreEjecutable();

  vb::EjecutarSaltando({
      [&] { nombre = Proceso.isEmpty() ? ejecutable : Proceso; },
      [&] { gUsuarioLogeado = principal.gUsuario; },
      [&] {
        // The user's value carries a trailing blank inside its quotes, which servers ignore in
        // text comparisons.
        sql = QStringLiteral(
                  "SELECT TA_TAREAS.USUARIO, TA_MENU.Proceso, TA_MENU.Clave , TA_MENU.Nombre ") +
              QStringLiteral(
                  " FROM TA_TAREAS  with(nolock) INNER JOIN TA_MENU ON TA_TAREAS.TAREA = "
                  "TA_MENU.Clave ") +
              QStringLiteral(" WHERE (TA_TAREAS.USUARIO = '") +
              ado::lexico::DoblarComillas(gUsuarioLogeado) +
              QStringLiteral(" ') AND (TA_MENU.Proceso LIKE '%") +
              ado::lexico::DoblarComillas(nombre) + QStringLiteral("%')");
        // The recordset is forward-only and read-only because only the first matching row is read.
        principal.AbrirRecordset(sql, rs, nullptr, ado::adOpenForwardOnly, ado::adLockReadOnly, -1,
                                 true);
      },
      [&] { hayFilas = rs && rs->State() == ado::adStateOpen && !rs->EOF(); },
      [&] {
        // The Nombre of the first matching row is used. Without a match, KR420MX gets "Menu
        // Principal", a login named after its database or SUPERVISOR gets the executable name, and
        // anyone else leaves Tarea empty.
        if (hayFilas) {
          tarea = tarnelo::gUtil().ValorCampo(rs->Fields("Nombre").Value());
        } else if (vb::Iguales(ejecutable, QStringLiteral("KR420MX"))) {
          tarea = QStringLiteral("Menu Principal");
        } else if (vb::Iguales(principal.gDBName, principal.gUsuario) ||
                   vb::Iguales(principal.gUsuario, kUsuarioSupervisor)) {
          tarea = ejecutable;
        }
      },
      [&] { principal.CierraRecordset(rs); },
      [&] { gSentencias.assign(1, QString()); },
      [&] {
        QString v = vb::UCase(vb::Trim(tarnelo::gSistema().NombreMaquina()));
        // Maquina is the only field added with true as the last argument. Every later field passes
        // false.
        AgregarCampoValor(QStringLiteral("Maquina"), v, kCampoTexto, true);
      },
      [&] {
        QString v = vb::UCase(vb::Trim(gUsuarioLogeado));
        AgregarCampoValor(QStringLiteral("Usuario"), v, kCampoTexto, false);
      },
      [&] {
        QString v = vb::UCase(vb::Trim(nombre));
        AgregarCampoValor(QStringLiteral("Formulario"), v, kCampoTexto, false);
      },
      [&] {
        QString v = vb::UCase(vb::Trim(tarea));
        AgregarCampoValor(QStringLiteral("Tarea"), v, kCampoTexto, false);
      },
      [&] {
        const QDateTime ahora = vb::Now();
        // The date and the time are formatted separately with FormatoFecha and FormatoHora, then
        // joined by one blank.
        QString v = vb::Format(ahora, FormatoFecha()) + QStringLiteral(" ") +
                    vb::Format(ahora, FormatoHora());
        AgregarCampoValor(QStringLiteral("Ingreso"), v, kCampoTexto, false);
      },
      [&] {
        // NombreUsuario keeps the login exactly as it is. Usuario, by contrast, is stored trimmed
        // and upper-cased.
        QString v = gUsuarioLogeado;
        AgregarCampoValor(QStringLiteral("NombreUsuario"), v, kCampoTexto, false);
      },
      [&] {
        QString where;
        ArmarSentenciaSQL(gCampos, gSentencias, QStringLiteral("Control_Acceso"), 0, where, false);
      },
      [&] {
        // The error flag, native code, statement and message returned here are never read.
        bool huboError = false;
        long errorNativo = 0;
        QString sqlEjecutado, mensaje;
        GActualizarDatoScript(gSentencias, huboError, errorNativo, false, false, sqlEjecutado,
                              mensaje, true);
      },
  });
}

}  // namespace ModGlobal
