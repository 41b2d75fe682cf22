// Start-up end to end on the embedded demo databases, started as the suite's menu starts the
// program; the access dialog when no login comes; the entry record.

#include <fcntl.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSysInfo>
#include <cerrno>
#include <optional>

#include "core/ModGlobal.h"
#include "data/BaseDemo.h"
#include "db/frmAcceso.h"
#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
#include "tests/core/Apoyo.h"
#include "tests/support/ArgumentosPrueba.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

using apoyo::Q;

// The access dialog as a test drives it: what it was shown, and the answer it was told.
class DialogoGuion : public DialogoAcceso {
 public:
  bool acepta = false;
  DatosAcceso respuesta;
  std::vector<DatosAcceso> mostrados;
  std::function<void()> alMostrar = [] {};
  bool MostrarModal(DatosAcceso& datos) override {
    alMostrar();
    mostrados.push_back(datos);
    if (acepta) datos = respuesta;
    return acepta;
  }
  void Ocultar() override {}
};

class Inicio : public apoyo::PruebaCore {
 protected:
  static void SetUpTestSuite() {
    demo_ = new QTemporaryDir();
    ASSERT_TRUE(demo_->isValid());
    datos::CrearBasesDemo(demo_->path());
  }
  static void TearDownTestSuite() {
    delete demo_;
    demo_ = nullptr;
  }

  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    // A fresh copy of the demo databases in the test's own server folder.
    ASSERT_TRUE(QDir(Carpeta()).mkpath(Q("bases")));
    for (const char* base : {"TARNELO_DEMO.sqlite", "QV_ESTADISTICAS.sqlite"})
      ASSERT_TRUE(QFile::copy(demo_->filePath(Q(base)), Servidor() + Q("/") + Q(base)));
  }

  QString Servidor() const { return Carpeta() + Q("/bases"); }
  // The line the suite's menu hands to the programs it starts.
  QString LineaDelMenu(const char* usuario = "LfuoOec") const {
    return ModGlobal::ArmarColaEtiquetas(Servidor(), Q("TARNELO_DEMO"), Q(usuario), Q("tormilo"),
                                         Q(""), Q("JPEREZ"), Q("3"));
  }
  void Iniciar(const QString& linea, bool pedirIni = false) {
    QString cadena;
    ModGlobal::IniciarAplicacion(pedirIni, linea, cadena, ado::adUseClient);
  }
  // Statements on the demo copies, through a connection of their own.
  QStringList Demo(const QString& sql, const char* base = "TARNELO_DEMO") {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(datos::CadenaConexionDemo(Servidor(), Q(base)));
    const ado::RecordsetPtr rs = c->Execute(sql);
    QStringList filas;
    if (rs->State() == ado::adStateOpen) {
      for (; !rs->EOF(); rs->MoveNext()) {
        QStringList v;
        for (int i = 0; i < rs->GetFields().Count(); ++i)
          v << (rs->Fields(i).Value().IsNull() ? Q("<null>") : rs->Fields(i).Value().ToString());
        filas << v.join(u'|');
      }
      rs->Close();
    }
    c->Close();
    return filas;
  }
  QStringList UltimaEntrada() {
    return Demo(
        Q("SELECT Maquina, Usuario, Formulario, Tarea, Ingreso, NombreUsuario FROM "
          "Control_Acceso WHERE ID = (SELECT MAX(ID) FROM Control_Acceso)"));
  }
  int Entradas() { return Demo(Q("SELECT COUNT(*) FROM Control_Acceso")).at(0).toInt(); }

  static QTemporaryDir* demo_;
};
QTemporaryDir* Inicio::demo_ = nullptr;

TEST_F(Inicio, StartedFromTheMenusTagLineTheProgramIsReadyToWork) {
  Demo(Q("UPDATE TA_CONFIGURACION SET VALOR = '120' WHERE CLAVE = 'TIMEOUT'"), "QV_ESTADISTICAS");
  const int antes = Entradas();
  apoyo::AnotadorPrueba operador;
  QStringList cartel;  // what the sign showed while start-up let events through
  operador->alEsperar = [&] {
    if (const Lbf_CtrlDisplay* v = gDisplay().Ventana(); v && v->isVisible())
      cartel << v->windowTitle() << v->LblCtrol[0]->text() << v->LblCtrol[1]->text()
             << v->LblCtrol[2]->text();
  };
  const QDateTime desde = QDateTime::currentDateTime();
  Iniciar(LineaDelMenu());
  const QDateTime hasta = QDateTime::currentDateTime();
  EXPECT_TRUE(operador->cajas.empty());

  // The sign, shown with its lines and closed at the end.
  EXPECT_EQ(cartel.mid(0, 4), (QStringList{Q("Conectando Base de Datos"), Q("Iniciando Aplicacion"),
                                           Q("asistente_interfaces"), Q("Espere por favor")}));
  EXPECT_EQ(gDisplay().Ventana(), nullptr);

  // Main connection with the tags' login, tuned.
  DB_Dll& principal = gDB_Dll();
  ASSERT_TRUE(principal.gOpenFlag);
  EXPECT_EQ(principal.gServidor, Servidor());
  EXPECT_EQ(principal.gDBName, Q("TARNELO_DEMO"));
  EXPECT_EQ(principal.gUsuario, Q("LfuoOec"));
  EXPECT_EQ(principal.gCnn->State(), ado::adStateOpen);
  EXPECT_EQ(principal.gCnn->CursorLocation(), ado::adUseClient);
  EXPECT_EQ(principal.gCnn->CommandTimeout(), 120);
  EXPECT_EQ(principal.gCnn->IsolationLevel(), ado::adXactReadUncommitted);
  EXPECT_EQ(ModGlobal::gTimeOut, 120);

  // Statistics connection with the suite's statistics login.
  DB_Dll& estadisticas = gDB_DllEstadisticas();
  EXPECT_TRUE(estadisticas.gOpenFlag);
  EXPECT_EQ(estadisticas.gDBName, Q("QV_ESTADISTICAS"));
  EXPECT_EQ(estadisticas.gUsuario, Q("QV_ESTADISTICAS"));
  EXPECT_EQ(estadisticas.gUserPassWord, Q("KD_VORTELANISMO"));

  // The tags; the logged-in user is the connection's login whatever the line said.
  EXPECT_EQ(ModGlobal::gCaja, Q("3"));
  EXPECT_EQ(ModGlobal::gUsuarioLogeado, Q("LfuoOec"));
  EXPECT_EQ(ModGlobal::gArchivoAyuda, Carpeta() + Q("/htmlhelp/tarneloplus.chm"));
  EXPECT_EQ(tarnelo::gEntorno().Carpeta(), Carpeta() + Q("/"));

  // The lookup service's configuration and the default masks.
  const ModGlobal::DatosConsultas& consultas = ModGlobal::ConfiguracionConsultas();
  EXPECT_EQ(consultas.gConnString, principal.gConnString);
  EXPECT_TRUE(consultas.gUsarMascarasConsultas);
  EXPECT_EQ(consultas.gRutaMascaraConsultas, Carpeta() + Q("/consultas.zrk"));
  EXPECT_EQ(QFileInfo(consultas.gRutaMascaraConsultas).size(), 11 * 1202);

  // Settings of the demo database.
  const ModGlobal::AjustesCargados& a = ModGlobal::Ajustes;
  EXPECT_EQ(a.TituloClientes, Q("Clientes"));
  EXPECT_TRUE(gConfidencialidad());
  EXPECT_TRUE(a.UsaFacturaProforma);
  EXPECT_FALSE(a.MADERERA);
  EXPECT_TRUE(a.ModuloOrdenDeTrabajo);
  EXPECT_EQ(a.PERIODO, 2025);
  EXPECT_EQ(a.MaxDto.escalado, 150000);
  EXPECT_EQ(ModGlobal::gColorFondo, 16777215);
  EXPECT_EQ(a.UNegocio, Q("   1"));
  EXPECT_EQ(a.Top_Default, Q("1000"));

  // The entry, with the menu entry the user has for this program.
  EXPECT_EQ(Entradas(), antes + 1);
  const QStringList fila = UltimaEntrada();
  ASSERT_EQ(fila.size(), 1);
  const QStringList v = fila[0].split(u'|');
  EXPECT_EQ(v[0], QSysInfo::machineHostName().trimmed().toUpper());
  EXPECT_EQ(v[1], Q("LFUOOEC"));
  EXPECT_EQ(v[2], Q("ASISTENTE_INTERFACES"));
  EXPECT_EQ(v[3], Q("ASISTENTE DE INTERFACES"));
  EXPECT_TRUE(v[4] == desde.toString(Q("dd/MM/yy HH:mm")) ||
              v[4] == hasta.toString(Q("dd/MM/yy HH:mm")))
      << v[4].toStdString();
  EXPECT_EQ(v[5], Q("LfuoOec"));
  // Nothing failed on the way.
  EXPECT_FALSE(QFile::exists(RegistroErrores()));
}

TEST_F(Inicio, AMaskFilePresentIsLeftAlone) {
  GuionPrueba guion;
  Escribir(Ruta("consultas.zrk"), "propio");
  Iniciar(LineaDelMenu());
  EXPECT_EQ(Contenido(Ruta("consultas.zrk")), QByteArray("propio"));
}

TEST_F(Inicio, AMaskFileThatCannotBeWrittenIsLoggedAndStartUpGoesOn) {
  GuionPrueba guion;
  // A program folder in which this user may create no file (the tests run as root, whom the
  // folder's permissions do not stop).
  const QString carpeta = Carpeta() + u'/';
  const vb::AbrirSistema anterior =
      vb::EstablecerAbrirSistema([&](const char* nombre, int banderas, unsigned modo) {
        const QString ruta = QFile::decodeName(nombre);
        if ((banderas & O_CREAT) && ruta.startsWith(carpeta) &&
            !ruta.mid(carpeta.size()).contains(u'/')) {
          errno = EACCES;
          return -1;
        }
        return ::open(nombre, banderas, static_cast<mode_t>(modo));
      });
  const int antes = Entradas();
  Iniciar(LineaDelMenu());
  vb::EstablecerAbrirSistema(anterior);
  EXPECT_TRUE(vb::De1252(Contenido(RegistroErrores()))
                  .contains(Q("Rutina: - CrearMascarasConsultas Mensaje Ha ocurrido el Siguiente "
                              "Error (75)")));
  EXPECT_TRUE(
      vb::De1252(Contenido(RegistroErrores()))
          .contains(Ruta("consultas.zrk") +
                    Q(" no se puede crear: su carpeta no permite escribir a este usuario")));
  EXPECT_FALSE(QFile::exists(Ruta("consultas.zrk")));
  EXPECT_EQ(ModGlobal::Ajustes.TituloClientes, Q("Clientes"));
  EXPECT_EQ(Entradas(), antes + 1);
  EXPECT_EQ(gDisplay().Ventana(), nullptr);
}

TEST_F(Inicio, WithoutStatisticsTheTimeOutIs90) {
  GuionPrueba guion;
  QFile::remove(Servidor() + Q("/QV_ESTADISTICAS.sqlite"));
  Iniciar(LineaDelMenu());
  EXPECT_FALSE(gDB_DllEstadisticas().gOpenFlag);
  EXPECT_EQ(ModGlobal::gTimeOut, 90);
  EXPECT_EQ(gDB_Dll().gCnn->CommandTimeout(), 90);
  EXPECT_EQ(ModGlobal::Ajustes.TituloClientes, Q("Clientes"));
}

TEST_F(Inicio, AMissingTimeOutIsWrittenAsZeroAndTheTimeOutIs90) {
  GuionPrueba guion;
  Demo(Q("DELETE FROM TA_CONFIGURACION WHERE CLAVE = 'TIMEOUT'"), "QV_ESTADISTICAS");
  Iniciar(LineaDelMenu());
  EXPECT_EQ(ModGlobal::gTimeOut, 90);
  EXPECT_EQ(Demo(Q("SELECT CLAVE, VALOR, Grupo FROM TA_CONFIGURACION"), "QV_ESTADISTICAS"),
            QStringList{Q("TIMEOUT|0|BaseDeDatos")});
}

TEST_F(Inicio, TheStatisticsLoginIsASettingOfTheSuitesIni) {
  GuionPrueba guion;
  Escribir(Ruta("kr420mx.ini"), "[Estadisticas]\nUsuario=ESTAD\nUserPassWord=otra\n");
  Iniciar(LineaDelMenu());
  EXPECT_EQ(gDB_DllEstadisticas().gUsuario, Q("ESTAD"));
  EXPECT_EQ(gDB_DllEstadisticas().gUserPassWord, Q("otra"));
}

TEST_F(Inicio, WithoutALoginTheAccessDialogOpensAndCancelEndsTheProgram) {
  auto dialogo = std::make_shared<DialogoGuion>();
  EstablecerFabricaDialogoAcceso([dialogo] { return dialogo; });
  GuionPrueba guion;
  guion->EsperarFin();
  EXPECT_THROW(Iniciar(Q("")), ui::ProgramaTerminado);
  ASSERT_EQ(dialogo->mostrados.size(), 1u);
  EXPECT_EQ(dialogo->mostrados[0].TxtServidor, Q(""));
  EXPECT_EQ(dialogo->mostrados[0].TxtUserId, Q(""));
  EXPECT_FALSE(gDB_Dll().gOpenFlag);
}

TEST_F(Inicio, ALoginGivenInTheAccessDialogIsUsed) {
  auto dialogo = std::make_shared<DialogoGuion>();
  dialogo->acepta = true;
  dialogo->respuesta = {Q("TARNELO_DEMO"), Servidor(), Q("SUPERVISOR"), Q("x"), 0};
  EstablecerFabricaDialogoAcceso([dialogo] { return dialogo; });
  GuionPrueba guion;
  // A line with a server and no user still asks.
  Iniciar(Q("@server=") + Servidor() + Q(";"));
  EXPECT_EQ(dialogo->mostrados.size(), 1u);
  EXPECT_TRUE(gDB_Dll().gOpenFlag);
  EXPECT_EQ(ModGlobal::gUsuarioLogeado, Q("SUPERVISOR"));
  EXPECT_EQ(UltimaEntrada().at(0).section(u'|', 1, 1), Q("SUPERVISOR"));
}

TEST_F(Inicio, AnEmptyLineMayTakeTheLoginOfTheIniFile) {
  GuionPrueba guion;
  const QString seccion = tarnelo::gSistema().NombreMaquina().toUpper() + Q("|") +
                          tarnelo::gSistema().NombreUsuario().toUpper() + Q("BaseDeDatos");
  struct Caso {
    QString ini;
    const char* usuario;
  };
  const Caso casos[] = {
      // No login of its own: the suite's default one.
      {Q("[") + seccion + Q("]\nServidor=") + Servidor() + Q("\nDbName=TARNELO|_DEMO\n"),
       "LfuoOec"},
      // Stored encoded, as the access dialog stores it.
      {Q("[") + seccion + Q("]\nServidor=") + Servidor() + Q("\nDbName=TARNELO_DEMO\nUsuario=") +
           tarnelo::gUtil().Codificar(Q("JPE|REZ")) + Q("\n"),
       "JPEREZ"},
      // The default login is a setting too.
      {Q("[BaseDeDatosPorDefecto]\nUsuario=SUPERVISOR\n[") + seccion + Q("]\nServidor=") +
           Servidor() + Q("\nDbName=TARNELO_DEMO\n"),
       "SUPERVISOR"},
  };
  for (const Caso& c : casos) {
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    Escribir(Ruta("kr420mx.ini"), c.ini.toUtf8());
    Iniciar(Q(""), true);
    EXPECT_TRUE(gDB_Dll().gOpenFlag) << c.usuario;
    EXPECT_EQ(gDB_Dll().gDBName, Q("TARNELO_DEMO"));
    EXPECT_EQ(gDB_Dll().gUsuario, Q(c.usuario));
    EXPECT_EQ(ModGlobal::gCaja, Q("1"));
  }
}

TEST_F(Inicio, ALongWorkstationSectionIsCutTo50) {
  GuionPrueba guion;
  const QByteArray usuario = qgetenv("USER");
  qputenv("USER", QByteArray(60, 'u'));
  Iniciar(LineaDelMenu());
  qputenv("USER", usuario);
  EXPECT_EQ(ModGlobal::gSeccionIni.size(), 50);
  EXPECT_TRUE(ModGlobal::gSeccionIni.startsWith(QSysInfo::machineHostName().toUpper() + Q("|")));
}

TEST_F(Inicio, ASecondStartUpKeepsTheConnectionAndRecordsAgain) {
  GuionPrueba guion;
  Iniciar(LineaDelMenu());
  const int despues = Entradas();
  Iniciar(LineaDelMenu("SUPERVISOR"));
  EXPECT_EQ(gDB_Dll().gUsuario, Q("LfuoOec"));  // no new connection
  EXPECT_EQ(Entradas(), despues + 1);
}

TEST_F(Inicio, ThePasswordLeavesTheProcesssCommandLineOnceReadAndStillReachesTheConnection) {
  // The tag line's password stayed readable by every user of the machine (ps,
  // /proc/<pid>/cmdline) for the whole run.
  const std::string pares =
      "@server=" + Servidor().toStdString() + "; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR;";
  struct Caso {
    const char* nombre;
    std::vector<std::string> args;
    const char* clave;  // what the connection gets
    std::vector<std::string> despues;
  };
  const Caso casos[] = {
      {"AsTheMenuStartsIt",
       {"asistente", pares + " @Password=S3creto; @Caja=2;"},
       "S3creto",
       {"asistente", pares + " @Password=       ; @Caja=2;"}},
      // Typed unquoted into a shell, the line comes as several arguments.
      {"SplitIntoArguments",
       {"asistente", pares, "@Password", "=", "S3creto;", "@Caja=2;"},
       "S3creto",
       {"asistente", pares, "@Password", "=", "       ;", "@Caja=2;"}},
      // The "=" signs the reader drops, and a second pair, which the reader does not take but
      // which is no less a secret.
      {"EqualsSignsAndASecondPair",
       {"asistente", pares + " @Password= ab=cd ; @PASSWORD=otra;"},
       "abcd",
       {"asistente", pares + " @Password=       ; @PASSWORD=    ;"}},
      {"NoClosingSemicolon",
       {"asistente", pares + " @Caja=2; @Password=S3creto"},
       "S3creto",
       {"asistente", pares + " @Caja=2; @Password=       "}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    GuionPrueba guion;
    ArgumentosPrueba argumentos(c.args);
    Iniciar(Q(""));  // the process's own line
    EXPECT_TRUE(gDB_Dll().gOpenFlag);
    EXPECT_EQ(gDB_Dll().gUserPassWord, Q(c.clave));
    EXPECT_EQ(gDB_Dll().gUsuario, Q("SUPERVISOR"));
    EXPECT_EQ(argumentos.Memoria(), c.despues);
  }
}

// Where the progress sign stands while a dialog or a message of the start is shown.
QString LugarDelCartel() {
  const Lbf_CtrlDisplay* v = gDisplay().Ventana();
  if (!v || !v->isVisible()) return Q("sin cartel");
  return v->windowFlags().testFlag(Qt::WindowStaysOnTopHint) ? Q("en la banda superior")
                                                             : Q("entre las ventanas");
}

TEST_F(Inicio, TheSignStaysOutOfTheTopmostBandUnderTheStartsDialogsAndMessages) {
  // Always on top, the sign covered the access dialog's boxes and the connection error's lines.
  QStringList lugares;
  {
    // No login: the access dialog.
    auto dialogo = std::make_shared<DialogoGuion>();
    dialogo->alMostrar = [&] { lugares << LugarDelCartel(); };
    EstablecerFabricaDialogoAcceso([dialogo] { return dialogo; });
    GuionPrueba guion;
    guion->EsperarFin();
    EXPECT_THROW(Iniciar(Q("")), ui::ProgramaTerminado);
  }
  {
    // A server folder that does not exist: the connection error.
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    apoyo::AnotadorPrueba operador;
    operador->responder = [&](const apoyo::OperadorAnotador::Caja&) {
      lugares << LugarDelCartel();
      return ui::vbNo;
    };
    operador->EsperarFin();
    EXPECT_THROW(
        Iniciar(ModGlobal::ArmarColaEtiquetas(Carpeta() + Q("/no_hay"), Q("TARNELO_DEMO"),
                                              Q("LfuoOec"), Q("tormilo"), Q(""), Q(""), Q("1"))),
        ui::ProgramaTerminado);
    EXPECT_EQ(operador->cajas.size(), 1u);
  }
  EXPECT_EQ(lugares, QStringList({Q("entre las ventanas"), Q("entre las ventanas")}));
  // Only the sign's own switch puts it there.
  gDisplay().CartelInicio(Q("Procesando"), false);
  gDisplay().Siempre_Visible(true);
  EXPECT_EQ(LugarDelCartel(), Q("en la banda superior"));
}

TEST_F(Inicio, AMalformedRegisteredConnectionsFileIsReportedByTheCoreAndLogged) {
  // The list's reader failed into the utility library's generic dialog, and the log got nothing;
  // a folder in the file's place gave an empty list without a word; a BASES.TXT line of 15 MB
  // came whole into the list: the dialog showed after seconds and then kept a core busy at rest.
  const QByteArray cod = tarnelo::gUtil().Codificar(Q("x")).toLatin1();
  const struct {
    const char* nombre;
    std::optional<QByteArray> archivo;  // none: a folder in its place
    QString mensaje;
    int respuesta;
    const char* respondio;
    QStringList lista;
    const char* elegida;  // the database of the entry picked when the list is shown
  } casos[] = {
      // Its only record is incomplete: nothing is listed.
      {"RegistroIncompleto",
       QByteArray("SOLO,UNA\r\nOTRA\r\n"),
       Q("Ha ocurrido el Siguiente Error (62) ") + vb::MensajeEstandar(62),
       ui::vbAbort,
       "Abortar",
       {},
       ""},
      {"CampoDeMegabytes",
       "V / S,uno,a," + cod + ",s1\r\n" + QByteArray(15 << 20, 'K') + ",base,u," + cod +
           ",srv\r\nW / T,dos,b," + cod + ",s2\r\n",
       Q("Ha ocurrido el Siguiente Error (59) ") + vb::MensajeEstandar(59) + Q(": ") +
           Ruta("BASES.TXT") +
           Q(", línea 2: un campo pasa de 16384 caracteres, lo que ninguna conexión registrada "
             "tiene; esa línea no se lista"),
       ui::vbIgnore,
       "Ignorar",
       {Q("V / S"), Q("W / T")},
       "uno"},
      {"Carpeta",
       std::nullopt,
       Q("Ha ocurrido el Siguiente Error (75) ") + vb::MensajeEstandar(75) + Q(": ") +
           Ruta("BASES.TXT") + Q(" es una carpeta, no un archivo normal"),
       ui::vbAbort,
       "Abortar",
       {},
       ""},
  };
  RegistrarDialogoAcceso();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    QFile::remove(RegistroErrores());
    QFile::remove(Ruta("BASES.TXT"));
    if (c.archivo)
      Escribir(Ruta("BASES.TXT"), *c.archivo);
    else
      ASSERT_TRUE(QDir().mkdir(Ruta("BASES.TXT")));
    GuionPrueba guion;
    guion
        ->EsperarMsgBox(c.mensaje, ui::vbAbortRetryIgnore + ui::vbCritical,
                        vb::NombrePrograma() + Q(" - FormLoad Aviso al operador!!! - 2 "),
                        c.respuesta)
        .EsperarModal(Q("Control de Acceso"),
                      [&](QDialog& d) {
                        auto& acceso = static_cast<frmAcceso&>(d);
                        QStringList lista;
                        for (int i = 0; i < acceso.lstBases->count(); ++i)
                          lista << acceso.lstBases->item(i)->text();
                        EXPECT_EQ(lista, c.lista);
                        EXPECT_EQ(acceso.Logica().NombreBase(), Q(c.elegida));
                        acceso.bcCancelar->click();
                        return int{QDialog::Rejected};
                      })
        .EsperarFin();
    EXPECT_THROW(Iniciar(Q("")), ui::ProgramaTerminado);
    const QStringList lineas = vb::LeerLineas(RegistroErrores()).value_or(QStringList());
    ASSERT_EQ(lineas.size(), 1);
    EXPECT_TRUE(lineas[0].contains(Q(" Rutina: - FormLoad Mensaje ") + c.mensaje +
                                   Q(" Respondió : ") + Q(c.respondio)))
        << lineas[0].toStdString();
  }
}

TEST_F(Inicio, ASettingsFileThatNeverEndsOrIsTooLargeLeavesTheDefaults) {
  // A link to /dev/zero held the start on the progress sign while the memory grew by gigabytes.
  const QString ini = Ruta("kr420mx.ini");
  const QString fifo = Ruta("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  const std::function<void()> casos[] = {
      [&] { ASSERT_TRUE(QFile::link(Q("/dev/zero"), ini)); },
      [&] { ASSERT_TRUE(QFile::link(fifo, ini)); },
      // Its own statistics login, which a file beyond what is read whole does not give.
      [&] {
        Escribir(ini, "[Estadisticas]\r\nUsuario=ESTAD\r\n");
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(vb::kTopeLectura + 1));
      },
  };
  for (std::size_t i = 0; i < std::size(casos); ++i) {
    SCOPED_TRACE(i);
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    casos[i]();
    GuionPrueba guion;
    {
      sin_bloqueo::TopeMemoria tope;
      EXPECT_TRUE(sin_bloqueo::TerminaAtiempoEnEsteHilo(fifo, [&] { Iniciar(LineaDelMenu()); }));
    }
    EXPECT_TRUE(gDB_Dll().gOpenFlag);
    EXPECT_TRUE(gDB_DllEstadisticas().gOpenFlag);
    EXPECT_EQ(gDB_DllEstadisticas().gUsuario, Q("QV_ESTADISTICAS"));
    EXPECT_EQ(ModGlobal::gFlatToolbars, 1);
    EXPECT_EQ(ModGlobal::Ajustes.TituloClientes, Q("Clientes"));
    EXPECT_EQ(gDisplay().Ventana(), nullptr);
    ASSERT_TRUE(QFile::remove(ini));
  }
}

// ---- The entry record on its own ----

TEST_F(Inicio, TheTaskNameFollowsTheMenuOrTheFallbacks) {
  struct Caso {
    const char* usuario;
    const char* ejecutable;
    const char* tarea;
  };
  const Caso casos[] = {
      {"LfuoOec", "asistente_interfaces", "ASISTENTE DE INTERFACES"},
      {"MGONZALEZ", "asistente_interfaces", ""},  // no such entry for the user
      {"SUPERVISOR", "OTRO_PROGRAMA", "OTRO_PROGRAMA"},
      {"TARNELO_DEMO", "OTRO_PROGRAMA", "OTRO_PROGRAMA"},  // a login named after its database
      {"PASANTE", "kr420mx", "MENU PRINCIPAL"},
      {"JPEREZ", "V_MA_ARTICULOS", "MAESTRO DE ARTÍCULOS"},
  };
  for (const Caso& c : casos) {
    GuionPrueba guion;
    ReiniciarInstanciasDB();
    DB_Dll& d = gDB_Dll();
    d.gServidor = Servidor();
    d.gDBName = Q("TARNELO_DEMO");
    d.gUsuario = Q(c.usuario);
    d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
    ModGlobal::EstablecerNombreEjecutable(Q(c.ejecutable));
    ModGlobal::ControlAcceso(Q(""));
    const QStringList v = UltimaEntrada().at(0).split(u'|');
    EXPECT_EQ(v[2], Q(c.ejecutable).toUpper()) << c.usuario;
    EXPECT_EQ(v[3], Q(c.tarea)) << c.usuario;
    EXPECT_EQ(v[5], Q(c.usuario));
  }
}

TEST_F(Inicio, AQuoteInAValueIsStoredWithoutIt) {
  GuionPrueba guion;
  DB_Dll& d = gDB_Dll();
  d.gServidor = Servidor();
  d.gDBName = Q("TARNELO_DEMO");
  d.gUsuario = Q("o'hara");
  d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
  ModGlobal::ControlAcceso(Q("Mi'Programa"));
  const QStringList v = UltimaEntrada().at(0).split(u'|');
  EXPECT_EQ(v[1], Q("OHARA"));
  EXPECT_EQ(v[2], Q("MIPROGRAMA"));
  EXPECT_EQ(v[5], Q("ohara"));
}

}  // namespace
