// Registering a connection from the access dialog on the embedded engine: the test before the
// line is written, the refusals, the ODBC set-up started beside the program, the desktop
// shortcut and the command runner.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QThread>

#include "db/DB_Dll.h"
#include "db/frmAcceso.h"
#include "platform/ado/Fallos.h"
#include "platform/tarnelo/Tarnelo.h"
#include "tests/db/acceso_Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using acceso_apoyo::Entradas;
using acceso_apoyo::Teclear;

QByteArray Codificada(const char* texto) {
  return tarnelo::gUtil().Codificar(QString::fromUtf8(texto)).toLatin1();
}

class Registrar : public acceso_apoyo::PruebaAcceso {
 protected:
  // Types the connection into a loaded dialog as the operator would.
  static void Escribir(frmAcceso& f, const QString& base, const QString& servidor) {
    f.TxtDbName->selectAll();
    Teclear(f.TxtDbName, base);
    f.TxtServidor->selectAll();
    Teclear(f.TxtServidor, servidor);
  }
};

struct CasoNueva {
  const char* nombre;
  const char* tecleada;  // what the operator types
  bool abridorMarcado;   // the opener marked the main object open, as while it shows the dialog
  bool porConvencion;    // the server accepts the database name as login
};

// The server refuses the first login it is offered (the database name as login), as a server
// without such a login does; the embedded engine itself has no logins.
void RechazarElPrimerLogin() {
  auto guion = std::make_shared<ado::GuionFallos>();
  guion->Agregar(ado::GuionFallos::Numero(ado::Operacion::Abrir, 1, vb::err::AdoFalloProveedor,
                                          18456, QStringLiteral("28000"),
                                          QStringLiteral("Login failed for user 'VENTAS'.")));
  ado::InstalarGuion(*gDB_Dll().gCnn, guion);
}

class RegistrarNueva : public Registrar, public ::testing::WithParamInterface<CasoNueva> {};

TEST_P(RegistrarNueva, ProbadaSeAnotaUnaLineaYSeLista) {
  const CasoNueva& c = GetParam();
  const QString servidor = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
  DB_Dll& principal = gDB_Dll();
  principal.gOpenFlag = c.abridorMarcado;
  if (!c.porConvencion) RechazarElPrimerLogin();

  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("  ") + QString::fromUtf8(c.tecleada) + QStringLiteral(" "), servidor);
  f.CmdRegistrar->click();

  const QByteArray base(c.tecleada);
  const QByteArray clave = base.toUpper() + " / " + servidor.toUpper().toUtf8();
  EXPECT_EQ(LeerBases(), clave + ',' + base + ',' + base + ',' + Codificada(c.tecleada) + ',' +
                             servidor.toUtf8() + "\r\n");
  EXPECT_EQ(Entradas(f.lstBases), QStringList{QString::fromUtf8(clave)});
  EXPECT_NE(principal.gCnn->State(), ado::adStateOpen);
  // The typed-login test leaves its values in the main object; the other one does not.
  EXPECT_EQ(principal.gServidor, c.porConvencion ? QString() : servidor);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RegistrarNueva,
    ::testing::Values(CasoNueva{"ConLoginTecleado", "ventas", false, false},
                      CasoNueva{"ConElNombreDeLaBaseComoLogin", "Ventas", false, true},
                      // A connection that is not open yet must not make the convention test fail.
                      CasoNueva{"ConElAbridorMarcadoAbierto", "ventas", true, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Registrar, UnaClaveYaRegistradaSeRechazaSinEscribir) {
  const QString servidor = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
  const QByteArray linea = "VENTAS / " + servidor.toUpper().toUtf8() + ",ventas,ventas," +
                           Codificada("ventas") + ',' + servidor.toUtf8() + "\r\n";
  EscribirBases(linea);

  GuionPrueba guion;
  guion->EsperarMsgBox(QStringLiteral("La conexion que intenta registrar ya existe "),
                       ui::vbInformation, QStringLiteral("Atencion"), ui::vbOK);
  frmAcceso f;
  f.Cargar();
  // Another letter case, and a port after the server: the same key.
  Escribir(f, QStringLiteral("Ventas"), servidor + QStringLiteral(":1500"));
  f.CmdRegistrar->click();
  EXPECT_EQ(LeerBases(), linea);
}

TEST_F(Registrar, UnaConexionQueNoAbreSeRechazaConSuMensaje) {
  const QString servidor = CrearServidor(QStringLiteral("srv"), {});
  GuionPrueba guion;
  guion
      ->EsperarMsgBoxQueContiene(QStringLiteral("Descripcion: "), ui::vbYesNo + ui::vbCritical,
                                 QStringLiteral(" Error de Conexion a Base de Datos"), ui::vbNo)
      .EsperarMsgBox(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR ") + servidor +
                         QStringLiteral(" VERIFIQUE EL NOMBRE DE USUARIO Y PASSWORD INGRESADO"),
                     ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK);
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("noexiste"), servidor);
  f.CmdRegistrar->click();
  EXPECT_FALSE(ExisteBases());
  EXPECT_FALSE(gDB_Dll().gOpenFlag);
}

// The message boxes of a failed test come over the boxes as registering left them: trimmed.
TEST_F(Registrar, LosMensajesSalenSobreLasCajasYaRecortadas) {
  const QString servidor = CrearServidor(QStringLiteral("srv"), {});
  GuionPrueba guion;
  guion
      ->EsperarMsgBoxQueContiene(QStringLiteral("Descripcion: "), ui::vbYesNo + ui::vbCritical,
                                 QStringLiteral(" Error de Conexion a Base de Datos"), ui::vbNo)
      .EsperarMsgBoxQueContiene(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR "),
                                ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK);
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("noexiste "), servidor);
  f.TxtUserId->setText(QStringLiteral("  pepe  "));
  Testigo testigo([&] { return f.TxtDbName->text() + u'|' + f.TxtUserId->text(); });
  f.CmdRegistrar->click();
  EXPECT_EQ(testigo.Vistos(), QStringList({"noexiste|pepe", "noexiste|pepe"}));
}

// Retrying from the opener's question while the dialog is open: the dialog is not shown a second
// time; the operator corrects the values in the one on screen.
TEST_F(Registrar, ReintentarDesdeElDialogoAbiertoNoLoMuestraDeNuevo) {
  const QString servidor = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
  RegistrarDialogoAcceso();
  GuionPrueba guion;
  guion
      ->EsperarModal(QStringLiteral("Control de Acceso"),
                     [&](QDialog& d) {
                       auto& f = static_cast<frmAcceso&>(d);
                       Escribir(f, QStringLiteral("noexiste"), servidor);
                       f.CmdRegistrar->click();
                       EXPECT_TRUE(f.isVisible());
                       Escribir(f, QStringLiteral("ventas"), servidor);
                       f.CmdRegistrar->click();
                       EXPECT_EQ(Entradas(f.lstBases).size(), 1);
                       f.bcAceptar->click();
                       return 0;
                     })
      .EsperarMsgBoxQueContiene(QStringLiteral(" Estado de Sql: "), ui::vbYesNo + ui::vbCritical,
                                QStringLiteral(" Error de Conexion a Base de Datos"), ui::vbYes)
      .EsperarMsgBoxQueContiene(QStringLiteral("NO SE PUDO CONECTAR AL SERVIDOR "),
                                ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK);

  DB_Dll& db = gDB_Dll();
  db.OpenServerADODB(true, ado::adUseClient, {}, true, true);
  EXPECT_TRUE(db.gOpenFlag);
  EXPECT_EQ(db.gDBName, QStringLiteral("ventas"));
  EXPECT_TRUE(LeerBases().startsWith("VENTAS / "));
}

// A step that fails is reported and registering goes on with starting the ODBC set-up; a failure
// there is reported once and registering ends as usual.
TEST_F(Registrar, UnFalloAlAnotarOAlIniciarElOdbcSeAvisaUnaVezYSigue) {
  const QString servidor = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
  QDir().mkpath(RutaBases());  // a folder where the file should be: the line cannot be written
  QFile odbc(Ruta(QStringLiteral("ODBC.exe")));  // there, but not a program that can start
  ASSERT_TRUE(odbc.open(QIODevice::WriteOnly));
  odbc.close();

  GuionPrueba guion;
  // The file's refusal is told about the file, by each reading of it as by the writing; the
  // failed start of the set-up as the platform's.
  const QString rechazo = vb::MensajeEstandar(75) + QStringLiteral(": ") + RutaBases() +
                          QStringLiteral(" es una carpeta, no un archivo normal");
  const QString lista = QStringLiteral("Se produjo el error 75 en la rutina FormLoad.\n") +
                        rechazo + QStringLiteral("\nOrigen: ") + vb::NombrePrograma();
  guion
      ->EsperarMsgBox(lista, ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                      ui::vbAbort)
      .EsperarMsgBox(QStringLiteral("Se produjo el error 75.\n") + rechazo +
                         QStringLiteral("\nOrigen: ") + vb::NombrePrograma(),
                     ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(), ui::vbAbort)
      .EsperarMsgBox(QStringLiteral("No se pudo registrar la conexion. ") + rechazo,
                     ui::vbExclamation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK)
      .EsperarMsgBox(QStringLiteral("SQL Server start failed.  \rSQL-DMO error:   75 Error de "
                                    "acceso a la ruta o el archivo"),
                     ui::vbOKOnly, ui::TituloAplicacion(), ui::vbOK)
      .EsperarMsgBox(lista, ui::vbAbortRetryIgnore + ui::vbCritical, ui::TituloAplicacion(),
                     ui::vbAbort);
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("ventas"), servidor);
  f.CmdRegistrar->click();
  EXPECT_NE(gDB_Dll().gCnn->State(), ado::adStateOpen);
  EXPECT_EQ(f.lstBases->count(), 0);
}

TEST_F(Registrar, SobreUnEnlaceDiceQueElArchivoEsUnEnlaceYNoEscribeAtravesDeEl) {
  // The refusal came as "SQL Server start failed. SQL-DMO error: 75", as if the server had failed.
  const QString servidor = CrearServidor(QStringLiteral("srv"), {QStringLiteral("ventas")});
  const QString otro = Ruta(QStringLiteral("otro.txt"));
  const QByteArray registrada = "OTRA / S,otra,a," + Codificada("x") + ",s\r\n";
  {
    QFile f(otro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(registrada);
  }
  ASSERT_TRUE(QFile::link(otro, RutaBases()));

  GuionPrueba guion;
  guion->EsperarMsgBox(QStringLiteral("No se pudo registrar la conexion. Error de acceso a la ruta "
                                      "o el archivo: ") +
                           RutaBases() +
                           QStringLiteral(" es un enlace simbólico: no se escribe a través de un "
                                          "enlace"),
                       ui::vbExclamation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK);
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("ventas"), servidor);
  f.CmdRegistrar->click();
  QFile leido(otro);
  ASSERT_TRUE(leido.open(QIODevice::ReadOnly));
  EXPECT_EQ(leido.readAll(), registrada);
  // Read through the link, the list still shows what the file holds.
  EXPECT_EQ(Entradas(f.lstBases), QStringList{QStringLiteral("OTRA / S")});
}

// Waits for a file that another process writes.
QByteArray EsperarArchivo(const QString& ruta) {
  QElapsedTimer reloj;
  reloj.start();
  while (reloj.elapsed() < 10000) {
    QFile f(ruta);
    if (f.open(QIODevice::ReadOnly)) {
      const QByteArray datos = f.readAll();
      if (datos.endsWith("fin\n")) return datos;
    }
    QThread::msleep(20);
  }
  return {};
}

TEST_F(Registrar, IniciaElOdbcDelProgramaConUnSoloArgumentoSinShell) {
  // A server name a shell would run part of.
  const QString servidor =
      CrearServidor(QStringLiteral("srv $(touch hecho)"), {QStringLiteral("ventas")});
  const QString odbc = Ruta(QStringLiteral("ODBC.exe"));
  {
    QFile f(odbc);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "#!/bin/sh\n"
        "d=$(dirname \"$0\")\n"
        "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; echo fin; } > \"$d/args.tmp\"\n"
        "mv \"$d/args.tmp\" \"$d/args.txt\"\n");
  }
  QFile::setPermissions(odbc, QFile::permissions(odbc) | QFileDevice::ExeOwner);

  RechazarElPrimerLogin();  // so that the database typed is the one handed on
  GuionPrueba guion;
  frmAcceso f;
  f.Cargar();
  Escribir(f, QStringLiteral("ventas"), servidor);
  f.CmdRegistrar->click();

  const QByteArray args = EsperarArchivo(Ruta(QStringLiteral("args.txt")));
  EXPECT_EQ(QString::fromUtf8(args),
            QStringLiteral("1\nServer=") + servidor + QStringLiteral(";DB=ventas;\nfin\n"));
  EXPECT_FALSE(QFile::exists(Ruta(QStringLiteral("hecho"))));
  EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("hecho"))));
  EXPECT_EQ(Entradas(f.lstBases).size(), 1);
}

// The desktop lives under a home of the test's own.
class AccesoDirecto : public acceso_apoyo::PruebaAcceso {
 protected:
  void SetUp() override {
    acceso_apoyo::PruebaAcceso::SetUp();
    home_ = qgetenv("HOME");
    config_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", Ruta(QStringLiteral("casa")).toUtf8());
    qputenv("XDG_CONFIG_HOME", Ruta(QStringLiteral("casa/.config")).toUtf8());
    QDir().mkpath(Ruta(QStringLiteral("casa")));
  }
  void TearDown() override {
    qputenv("HOME", home_);
    if (config_.isEmpty())
      qunsetenv("XDG_CONFIG_HOME");
    else
      qputenv("XDG_CONFIG_HOME", config_);
    acceso_apoyo::PruebaAcceso::TearDown();
  }
  QByteArray home_;
  QByteArray config_;
};

TEST_F(AccesoDirecto, SinEscritorioAvisaYConEscritorioApuntaAlPrograma) {
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(QStringLiteral("No se puede crear el acceso directo"),
                                  ui::vbInformation, QStringLiteral("AVISO AL OPERADOR"), ui::vbOK);
  frmAcceso f;
  f.Cargar();
  f.CmdLineaComando->click();

  QDir().mkpath(Ruta(QStringLiteral("casa/Desktop")));
  f.CmdLineaComando->click();
  QFile acceso(Ruta(QStringLiteral("casa/Desktop/Vevez Adazir.desktop")));
  ASSERT_TRUE(acceso.open(QIODevice::ReadOnly));
  const QString texto = QString::fromUtf8(acceso.readAll());
  const QString programa =
      vb::CarpetaPrograma() + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  EXPECT_TRUE(texto.contains(QStringLiteral("\nExec=") + programa)) << texto.toStdString();
  EXPECT_TRUE(texto.contains(QStringLiteral("\nIcon=") + programa)) << texto.toStdString();
}

TEST_F(Registrar, EjecutarCmdRegDBEsperaAlComandoOAvisaQueNoArranco) {
  GuionPrueba guion;
  frmAcceso f;
  QString error;
  const QString marca = Ruta(QStringLiteral("hecho.txt"));
  EXPECT_TRUE(f.Logica().EjecutarCmdRegDB(
      QStringLiteral("sh -c \"sleep 0.2; echo > '%1'\"").arg(marca), error));
  EXPECT_TRUE(QFile::exists(marca));  // waited for the end
  EXPECT_EQ(error, QString());

  EXPECT_FALSE(f.Logica().EjecutarCmdRegDB(Ruta(QStringLiteral("no-existe")), error));
  EXPECT_EQ(error, QStringLiteral("Error al ejecutar el comando"));
}

}  // namespace
