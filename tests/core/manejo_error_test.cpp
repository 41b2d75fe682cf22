// The core's error report: the dialog, the answer, and its line in QVERR.LOG in TEMP.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRegularExpression>

#include "core/ModGlobal.h"
#include "core/RegistroNucleo.h"
#include "platform/vb/Archivo1252.h"
#include "tests/core/Apoyo.h"
#include "tests/support/AperturasAnotadas.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

using apoyo::Q;
using ManejoError = apoyo::PruebaCore;

const int kBotonesDefecto = ui::vbAbortRetryIgnore + ui::vbCritical;

TEST_F(ManejoError, ShowsTheErrorLogsTheAnswerAndReturnsIt) {
  struct Caso {
    int respuesta;
    const char* palabra;
  };
  const Caso casos[] = {
      {ui::vbRetry, "Reintentar"}, {ui::vbIgnore, "Ignorar"}, {ui::vbAbort, "Abortar"}};
  for (const Caso& c : casos) {
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (-2147217900) No existe la tabla"),
                         kBotonesDefecto, Q("Conector - FORM_LOAD Aviso al operador!!! - 2 "),
                         c.respuesta);
    const vb::Error e(-2147217900, Q("  No existe la tabla "), Q("Conector"));
    EXPECT_EQ(ModGlobal::ManejoError(e, std::nullopt, Q("FORM_LOAD")), c.respuesta);
  }
  const QStringList lineas = vb::De1252(Contenido(RegistroErrores())).split(Q("\r\n"));
  ASSERT_EQ(lineas.size(), 4);
  EXPECT_EQ(lineas.last(), Q(""));
  const QRegularExpression forma(
      Q("^\\d\\d-\\d\\d-\\d{4} \\d\\d:\\d\\d:\\d\\d Rutina: - FORM_LOAD Mensaje Ha ocurrido el "
        "Siguiente Error \\(-2147217900\\) No existe la tabla Respondió : (\\w+)$"));
  for (int i = 0; i < 3; ++i) {
    const auto m = forma.match(lineas[i]);
    ASSERT_TRUE(m.hasMatch()) << lineas[i].toStdString();
    EXPECT_EQ(m.captured(1), Q(casos[i].palabra));
  }
}

TEST_F(ManejoError, WithoutARoutineTheTitleIsTheSourceAlone) {
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (53) Archivo no encontrado"), ui::vbOKOnly,
                       Q("Asistente Aviso al operador!!! - 2 "), ui::vbOK);
  EXPECT_EQ(ModGlobal::ManejoError(vb::Error(53, Q("Archivo no encontrado"), Q("Asistente")),
                                   ui::vbOKOnly),
            ui::vbOK);
  // OK has no word; no routine leaves two blanks between "Rutina:" and "Mensaje".
  const QString linea = vb::De1252(Contenido(RegistroErrores()));
  EXPECT_TRUE(linea.contains(Q(" Rutina:  Mensaje Ha ocurrido")));
  EXPECT_TRUE(linea.endsWith(Q("Respondió : \r\n")));
}

TEST_F(ManejoError, ErrorZeroShowsNothingAndLeavesAnEmptyLog) {
  GuionPrueba guion;  // any dialog would fail the test
  EXPECT_EQ(ModGlobal::ManejoError(vb::Error(0, {}, {}), std::nullopt, Q("X")), 0);
  EXPECT_TRUE(QFile::exists(RegistroErrores()));
  EXPECT_EQ(Contenido(RegistroErrores()), QByteArray());
}

// An operator that looks at the log while its dialog is up.
class OperadorQueMiraElRegistro : public ui::OperadorGuion {
 public:
  explicit OperadorQueMiraElRegistro(QString ruta) : ruta_(std::move(ruta)) {}
  int MsgBox(const QString&, int, const QString&) override {
    existiaDuranteElDialogo = QFile::exists(ruta_);
    return ui::vbAbort;
  }
  bool existiaDuranteElDialogo = false;

 private:
  QString ruta_;
};

TEST_F(ManejoError, TheLogIsCreatedBeforeTheDialogWithTheModeTheUmaskGives) {
  // Created readable by its owner only, the log was lost to the suite's other operators.
  auto operador = std::make_shared<OperadorQueMiraElRegistro>(RegistroErrores());
  const auto anterior = ui::EstablecerOperador(operador);
  const mode_t mascara = ::umask(002);
  EXPECT_EQ(ModGlobal::ManejoError(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R")),
            ui::vbAbort);
  ::umask(mascara);
  ui::EstablecerOperador(anterior);
  EXPECT_TRUE(operador->existiaDuranteElDialogo);
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(RegistroErrores()).constData(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0664u);
}

TEST_F(ManejoError, ALogOfAnotherOperatorThatAllMayWriteGetsTheLine) {
  // Owned by another user, the log lost every line though anyone may write it.
  Escribir(RegistroErrores(), "de otro\r\n");
  const QByteArray ruta = QFile::encodeName(RegistroErrores());
  if (::chown(ruta.constData(), 65534, 65534) != 0) GTEST_SKIP() << "no other owner here";
  ASSERT_EQ(::chmod(ruta.constData(), 0666), 0);
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (5) x"), kBotonesDefecto,
                       Q("s - R Aviso al operador!!! - 2 "), ui::vbIgnore);
  ModGlobal::ManejoError(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R"));
  ModGlobal::AnotarEnRegistro(vb::Error(75, Q("y"), Q("s")), Q("A"));
  const QStringList lineas = vb::LeerLineas(RegistroErrores()).value_or(QStringList());
  ASSERT_EQ(lineas.size(), 3);
  EXPECT_EQ(lineas[0], Q("de otro"));
  EXPECT_TRUE(
      lineas[1].endsWith(Q("Rutina: - R Mensaje Ha ocurrido el Siguiente Error (5) x "
                           "Respondió : Ignorar")))
      << lineas[1].toStdString();
  EXPECT_TRUE(lineas[2].contains(Q("Rutina: - A Mensaje Ha ocurrido el Siguiente Error (75) y")))
      << lineas[2].toStdString();
}

TEST_F(ManejoError, RefusesToWriteThroughASymbolicLink) {
  // Another user could plant the link in the shared TEMP to make the program write elsewhere.
  const QString victima = Ruta("victima.txt");
  Escribir(victima, "intacto");
  ASSERT_EQ(::symlink(QFile::encodeName(victima).constData(),
                      QFile::encodeName(RegistroErrores()).constData()),
            0);
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (5) x"), kBotonesDefecto,
                       Q("s - R Aviso al operador!!! - 2 "), ui::vbIgnore);
  // The operator's answer does not depend on the log.
  EXPECT_EQ(ModGlobal::ManejoError(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R")),
            ui::vbIgnore);
  EXPECT_EQ(Contenido(victima), QByteArray("intacto"));
}

TEST_F(ManejoError, TheLogLiesInTempElseTheSystemFolder) {
  struct Caso {
    QByteArray temp;
    QString ruta;
  };
  const Caso casos[] = {
      {Temp().toLocal8Bit(), Temp() + Q("/QVERR.LOG")},
      {(Temp() + Q("/")).toLocal8Bit(), Temp() + Q("/QVERR.LOG")},
      {QByteArray("   "), tarnelo::gSistema().CarpetaSistema() + Q("/QVERR.LOG")},
      {QByteArray(), tarnelo::gSistema().CarpetaSistema() + Q("/QVERR.LOG")},
  };
  for (const Caso& c : casos) {
    qputenv("TEMP", c.temp);
    EXPECT_EQ(ModGlobal::RutaRegistroErrores(), c.ruta) << c.temp.toStdString();
  }
}

TEST_F(ManejoError, AnotarEnRegistroWritesTheLineWithoutAnAnswer) {
  ModGlobal::AnotarEnRegistro(vb::Error(75, Q("Error de acceso"), Q("s")),
                              Q("CrearMascarasConsultas"));
  const QString linea = vb::De1252(Contenido(RegistroErrores()));
  EXPECT_TRUE(
      linea.contains(Q(" Rutina: - CrearMascarasConsultas Mensaje Ha ocurrido el "
                       "Siguiente Error (75) Error de acceso Respondió : \r\n")))
      << linea.toStdString();
}

TEST_F(ManejoError, UnFifoEnLugarDelRegistroNoDetieneElInforme) {
  // Any user can make a FIFO in the shared TEMP; the report must still reach the operator.
  ASSERT_TRUE(sin_bloqueo::CrearFifo(RegistroErrores()));
  GuionPrueba guion;
  guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (5) x"), kBotonesDefecto,
                       Q("s - R Aviso al operador!!! - 2 "), ui::vbIgnore);
  int respuesta = 0;
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(RegistroErrores(), [&] {
    respuesta = ModGlobal::ManejoError(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R"));
    ModGlobal::AnotarEnRegistro(vb::Error(5, Q("x"), Q("s")), Q("R"));
  }));
  EXPECT_EQ(respuesta, ui::vbIgnore);
}

TEST_F(ManejoError, LaClaveDeUnaCadenaDeConexionNoSeMuestraNiSeAnota) {
  GuionPrueba guion;
  guion->EsperarMsgBox(
      Q("Ha ocurrido el Siguiente Error (-2147467259) No abre Server=s;UId=sa;Pwd=****;"),
      kBotonesDefecto, Q("P - R Aviso al operador!!! - 2 "), ui::vbAbort);
  const vb::Error e(vb::err::Hr(0x80004005), Q("No abre Server=s;UId=sa;Pwd=secreta;"), Q("P"));
  ModGlobal::ManejoError(e, std::nullopt, Q("R"));
  ModGlobal::AnotarEnRegistro(e, Q("R"));
  const QByteArray registro = Contenido(RegistroErrores());
  EXPECT_FALSE(registro.contains("secreta"));
  EXPECT_EQ(registro.count("Pwd=****;"), 2);
}

// Where the system protects sticky shared folders (fs.protected_regular, on by default with
// systemd), an open that asks to create a file that exists and belongs to another user is
// refused, whatever the file's permissions: every line of the second operator was lost. Both logs,
// the core's in TEMP and the database class's in the program folder, open an existing log without
// asking to create it.
TEST_F(ManejoError, BothLogsOpenAnExistingLogWithoutAskingToCreateIt) {
  struct Caso {
    QString log;
    const char* titulo;
    std::function<void()> informar;
  };
  const Caso casos[] = {
      {RegistroErrores(), "s - R Aviso al operador!!! - 2 ",
       [] { ModGlobal::ManejoError(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R")); }},
      {Carpeta() + Q("/QVERR.LOG"), "s - R Aviso al operador!!! - 5 ",
       [] { gDB_Dll().TratamientoErrores(vb::Error(5, Q("x"), Q("s")), std::nullopt, Q("R")); }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.log.toStdString());
    Escribir(c.log, "de otro\r\n");
    GuionPrueba guion;
    guion->EsperarMsgBox(Q("Ha ocurrido el Siguiente Error (5) x"), kBotonesDefecto, Q(c.titulo),
                         ui::vbIgnore);
    AperturasAnotadas anotadas;
    c.informar();
    EXPECT_EQ(anotadas.De(c.log), QStringList({"abrir"}));
    const QStringList lineas = vb::LeerLineas(c.log).value_or(QStringList());
    ASSERT_EQ(lineas.size(), 2);
    EXPECT_EQ(lineas[0], Q("de otro"));
    EXPECT_TRUE(lineas[1].endsWith(Q("Respondió : Ignorar"))) << lineas[1].toStdString();
  }
}

}  // namespace
