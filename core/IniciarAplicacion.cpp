// Start-up: from the tag line (or the INI file's login) to an open main connection, the statistics
// connection, the lookup configuration, the settings and the entry record.

#include <QCoreApplication>
#include <QFileInfo>

#include "core/ModGlobal.h"
#include "core/RegistroNucleo.h"
#include "db/DB_Dll.h"
#include "db/LBM_Common.h"
#include "platform/tarnelo/Tarnelo.h"
#include "platform/ui/Operador.h"
#include "platform/vb/LineaComando.h"
#include "platform/vb/Pasos.h"
#include "platform/vb/Programa.h"
#include "platform/vb/Texto.h"

namespace ModGlobal {

namespace {

const QString kArchivoIni = QStringLiteral("KR420mx.INI");
const QString kBaseEstadisticas = QStringLiteral("QV_ESTADISTICAS");

// Logins of the suite that are settings of its INI file (see README, "Settings"): the statistics
// database's own login, and the login the INI fallback proposes when the workstation has none.
QString AjusteIni(const char* seccion, const char* clave, const char* defecto) {
  return tarnelo::gIni().LeerIni(kArchivoIni, QString::fromLatin1(seccion),
                                 QString::fromLatin1(clave), QString::fromLatin1(defecto));
}
QString UsuarioEstadisticas() {
  return AjusteIni("Estadisticas", "Usuario", "QV_ESTADISTICAS");
}
QString ClaveEstadisticas() {
  return AjusteIni("Estadisticas", "UserPassWord", "KD_VORTELANISMO");
}
QString UsuarioPorDefecto() {
  return AjusteIni("BaseDeDatosPorDefecto", "Usuario", "LfuoOec");
}
QString ClavePorDefecto() {
  return AjusteIni("BaseDeDatosPorDefecto", "UserPassWord", "tormilo");
}

QString& NombreEjecutableFijado() {
  static QString nombre;
  return nombre;
}

// The login data of this workstation and user in the INI file, as a tag line.
QString LineaDesdeIni() {
  const tarnelo::Utilidades& util = tarnelo::gUtil();
  const tarnelo::Sistema& sistema = tarnelo::gSistema();
  const QString seccion = vb::UCase(sistema.NombreMaquina()) + QStringLiteral("|") +
                          vb::UCase(sistema.NombreUsuario()) + QStringLiteral("BaseDeDatos");
  const auto leer = [&](const char* clave, const QString& defecto) {
    return tarnelo::gIni().LeerIni(kArchivoIni, seccion, QString::fromLatin1(clave), defecto);
  };
  const auto sinBarras = [&](const QString& v) {
    return util.QuitarCaracteres(v, QStringLiteral("|"));
  };
  const QString servidor = sinBarras(leer("Servidor", {}));
  const QString base = sinBarras(leer("DbName", {}));
  const QString usuario =
      sinBarras(util.Decodificar(leer("Usuario", util.Codificar(UsuarioPorDefecto()))));
  const QString clave =
      sinBarras(util.Decodificar(leer("UserPassWord", util.Codificar(ClavePorDefecto()))));
  return ArmarLineaIni(servidor, base, usuario, clave);
}

}  // namespace

DatosConsultas& ConfiguracionConsultas() {
  static DatosConsultas datos;
  return datos;
}

QString NombreEjecutable() {
  if (!NombreEjecutableFijado().isEmpty()) return NombreEjecutableFijado();
  if (QCoreApplication::instance())
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  return vb::NombrePrograma();
}

void EstablecerNombreEjecutable(const QString& nombre) {
  NombreEjecutableFijado() = nombre;
}

void ReiniciarModulo() {
  gTimeOut = 0;
  gUsuarioLogeado.clear();
  gSeccionIni.clear();
  gFlatToolbars = 0;
  gColorLetra = 0;
  gColorFondo = 0;
  gParametroAdicional.clear();
  gMenu.clear();
  gCaja.clear();
  gArchivoAyuda.clear();
  gTablaConfiguracion.clear();
  gArchivoDocTareas.clear();
  gSkin = 0;
  gCampos.clear();
  gSentencias.clear();
  Ajustes = {};
  gConfidencialidad() = false;
  ConfiguracionConsultas() = {};
  ReiniciarDisplay();
}

QString ExtraerServidor(const QString& Servidor) {
  // The embedded engine's server is a folder, whose "/" are part of its name.
  if (Servidor.startsWith(u'/') || Servidor.startsWith(u'.')) return Servidor;
  QString servidor = Servidor;
  if (const int barra = vb::InStr(servidor, QStringLiteral("/")); barra > 0)
    servidor = vb::Mid(servidor, barra + 1);
  if (const int puerto = vb::InStr(servidor, QStringLiteral(":")); puerto > 0)
    servidor = vb::Left(servidor, puerto - 1);
  return servidor;
}

void ConectarEstadisticas() {
  DB_Dll& principal = gDB_Dll();
  DB_Dll& estadisticas = gDB_DllEstadisticas();
  vb::EjecutarSaltando({
      [&] { gTimeOut = 90; },
      [&] {
        if (estadisticas.gOpenFlag) estadisticas.gCnn->Close();
      },
      [&] {
        estadisticas.gProveedor = principal.pSQLOLEDB();
        estadisticas.gServidor = principal.gServidor;
        estadisticas.gDBName = kBaseEstadisticas;
        estadisticas.gUsuario = UsuarioEstadisticas();
        estadisticas.gUserPassWord = ClaveEstadisticas();
      },
      [&] { estadisticas.OpenServerADODB(false, ado::adUseClient, QString(), true, false); },
      [&] {
        if (!estadisticas.gOpenFlag) vb::SalirProcedimiento();
      },
      [&] { estadisticas.gCnn->SetDefaultDatabase(kBaseEstadisticas); },
      [&] {
        QString aux;
        gTimeOut = vb::CInt(vb::Val(CfgQV(QStringLiteral("TimeOut"), aux)));
      },
      [&] {
        if (gTimeOut == 0)
          GrabaCfgQV(QStringLiteral("TimeOut"), std::int32_t{0}, QString(), false,
                     QStringLiteral("BaseDeDatos"), true);
      },
  });
  if (gTimeOut == 0) gTimeOut = 90;
}

void IniciarAplicacion(bool& PedirIni, const QString& LineaComando, QString& CadenaConexion,
                       long UbicacionCursor) {
  DB_Dll& principal = gDB_Dll();
  const QString carpeta = tarnelo::gUtil().RutaConBarra(vb::CarpetaPrograma());
  QString linea;
  ValoresEtiquetas tags;
  bool yaConectada = false;

  // From the first dialog of the start on, the access dialog's readers of BASES.TXT report
  // through the core's error report, which also logs the failure.
  LBM_Common::EstablecerReporteErrorBases(
      [](const vb::Error& e, int botones, const QString& rutina) {
        return ManejoError(e, botones, rutina);
      });

  const auto informar = [](const vb::Error& e) {
    gDisplay().CartelCerrar();
    return e.Number() == vb::err::ArgumentoNoValido ? vb::kRespuestaIgnorar : 0;
  };
  vb::EjecutarInformando(
      informar,
      {
          [&] { gDisplay().CartelInicio(QStringLiteral("Conectando Base de Datos"), false); },
          [&] {
            bool cancelado = false;
            gDisplay().CartelMostrar(cancelado, vb::Variant(QStringLiteral("Iniciando Aplicacion")),
                                     vb::Variant(NombreEjecutable()),
                                     vb::Variant(QStringLiteral("Espere por favor")));
          },
          [&] { gArchivoAyuda = carpeta + QStringLiteral("htmlhelp/tarneloplus.chm"); },
          [&] {
            gColorLetra = 0;
            gColorFondo = 0xFFFFFF;
          },
          [&] {
            if (!LineaComando.isEmpty()) {
              linea = LineaComando;
              return;
            }
            linea = vb::LineaComando();
            // Every user of the machine can read a process's command line: the password leaves
            // it as soon as it has been read, as database clients do with theirs.
            for (const Tramo& t : TramosDeClave(linea))
              vb::BlanquearEnLineaComando(t.desde, t.hasta);
          },
          [&] {
            if (vb::Trim(linea).isEmpty() && PedirIni) linea = LineaDesdeIni();
          },
          [&] {
            const tarnelo::Sistema& sistema = tarnelo::gSistema();
            gSeccionIni = vb::UCase(sistema.NombreMaquina()) + QStringLiteral("|") +
                          vb::UCase(sistema.NombreUsuario());
            if (vb::Trim(gSeccionIni).size() > 50) gSeccionIni = vb::Left(gSeccionIni, 50);
          },
          [&] {
            gFlatToolbars = vb::Val(tarnelo::gIni().LeerIni(
                kArchivoIni, gSeccionIni, QStringLiteral("FlatToolbars"), QStringLiteral("1")));
          },
          // Already connected (a second start-up in the same run): no parsing, no new
          // connection.
          [&] { yaConectada = principal.gOpenFlag; },
          [&] {
            if (yaConectada) return;
            tags = LeerEtiquetas(linea);
            gParametroAdicional = tags.ParametroAdicional;
            gMenu = tags.Menu;
            gUsuarioLogeado = tags.UsuarioLogeado;
            gCaja = tags.Caja;
          },
          // An Oracle server keeps its "#": the database class builds the Oracle string from it.
          [&] {
            if (yaConectada) return;
            principal.gUsuario = tags.Usuario;
            principal.gDBName = tags.DbName;
            principal.gUserPassWord = tags.Password;
            principal.gServidor = ExtraerServidor(tags.Servidor);
          },
          [&] {
            if (yaConectada) return;
            const bool pedirDatos =
                vb::Trim(tags.Servidor).isEmpty() || vb::Trim(tags.Usuario).isEmpty();
            principal.OpenServerADODB(pedirDatos, UbicacionCursor, CadenaConexion, true, true);
          },
          [&] {
            // Login cancelled, or the operator gave up retrying: nothing can run without it.
            if (!yaConectada && !principal.gOpenFlag) ui::End();
          },
          [&] {
            if (!yaConectada) ConectarEstadisticas();
          },
          [&] {
            if (!yaConectada) gUsuarioLogeado = principal.gUsuario;
          },
          [&] {
            if (!yaConectada) principal.gCnn->SetCommandTimeout(gTimeOut);
          },
          [&] {
            if (!yaConectada) principal.gCnn->SetIsolationLevel(ado::adXactReadUncommitted);
          },
          [&] {
            if (principal.gDBName.isEmpty()) return;
            tarnelo::gEntorno().CarpetaPrograma(carpeta);
            principal.gCnn->SetDefaultDatabase(principal.gDBName);
          },
          [&] {
            if (principal.gDBName.isEmpty()) return;
            DatosConsultas& consultas = ConfiguracionConsultas();
            consultas.gConnString = principal.gConnString;
            consultas.gUsarMascarasConsultas = true;
            consultas.gRutaMascaraConsultas = carpeta + QStringLiteral("consultas.zrk");
            if (QFileInfo::exists(consultas.gRutaMascaraConsultas)) return;
            try {
              CrearMascarasConsultas();
            } catch (const vb::Error& e) {
              // A program folder the user cannot write: the lookups then list whole tables, and
              // the settings and the entry record must still follow.
              AnotarEnRegistro(e, QStringLiteral("CrearMascarasConsultas"));
            }
          },
          [&] {
            if (!principal.gDBName.isEmpty()) CargarConfiguracion(carpeta);
          },
          [&] { ControlAcceso(QString()); },
          [&] { gDisplay().CartelCerrar(); },
      });
}

}  // namespace ModGlobal
