// Starting another program of the suite with the tag line of the current login.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"
#include "tests/support/GuionPrueba.h"

namespace {

using apoyo::Q;

class MenuExes : public apoyo::PruebaCore {
 protected:
  void SetUp() override {
    apoyo::PruebaCore::SetUp();
    DB_Dll& d = gDB_Dll();
    d.gServidor = Q("SRV01");
    d.gDBName = Q("TARNELO");
    d.gUsuario = Q("ana");
    d.gUserPassWord = Q("s3creto; rm -rf x");
    ModGlobal::gUsuarioLogeado = Q("JPEREZ");
    ModGlobal::gCaja = Q("2");
  }
  // A program of the suite that writes down how many arguments it got and the first one.
  void CrearPrograma(const char* nombre) {
    const QString ruta = Ruta(nombre);
    Escribir(ruta, QByteArray("#!/bin/sh\nprintf '%s' \"$#\" > \"$0.n.tmp\"\n"
                              "printf '%s' \"$1\" > \"$0.args\"\nmv \"$0.n.tmp\" \"$0.n\"\n"));
    QFile(ruta).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QByteArray Esperar(const QString& ruta) {
    QElapsedTimer reloj;
    reloj.start();
    while (!QFile::exists(ruta) && reloj.elapsed() < 10000) QThread::msleep(20);
    return Contenido(ruta);
  }
  const int kBotones = ui::vbAbortRetryIgnore + ui::vbCritical;
  QString MensajeNoHay() const {
    return Q("Ha ocurrido el Siguiente Error (53) ") + vb::MensajeEstandar(53);
  }
};

TEST_F(MenuExes, StartsTheProgramWithTheTagLineAsOneArgumentWithoutAShell) {
  GuionPrueba guion;
  CrearPrograma("V_TA_TABLAS");
  QString parametros = Q("uno dos tres");
  long pid = 0;
  ModGlobal::MenuExes(Q("SHELL:V_TA_TABLAS"), parametros, pid);
  EXPECT_GT(pid, 0);
  EXPECT_EQ(parametros, Q("dos tres"));  // written back
  EXPECT_EQ(Esperar(Ruta("V_TA_TABLAS.n")), QByteArray("1"));
  EXPECT_EQ(QString::fromUtf8(Contenido(Ruta("V_TA_TABLAS.args"))),
            Q(" ; @server=SRV01; @dbname=TARNELO; @usuario=ana; @Password=s3creto; rm -rf x; "
              "@ParametroAdicional=dos tres; mepu@ ; @UsuarioLogeado = JPEREZ; @Caja=2;"));
}

TEST_F(MenuExes, APlainNameOrAPathAfterTheMarker) {
  GuionPrueba guion;
  CrearPrograma("Llano");
  CrearPrograma("Camino");
  QString parametros = Q("1");
  long pid = 0;
  ModGlobal::MenuExes(Q("Llano"), parametros, pid);
  EXPECT_EQ(parametros, Q("1"));
  EXPECT_EQ(Esperar(Ruta("Llano.n")), QByteArray("1"));
  // Whatever the first six characters, a path starts at the seventh.
  ModGlobal::MenuExes(Q("XXXXXX") + Ruta("Camino"), parametros, pid);
  EXPECT_EQ(Esperar(Ruta("Camino.n")), QByteArray("1"));
}

TEST_F(MenuExes, AProgramThatCannotStartIsReportedAndFollowsTheAnswer) {
  QString parametros;
  long pid = 0;
  {
    // Retry starts again; Ignore goes on to the notice.
    GuionPrueba guion;
    // The source is the program, as for every error the runtime raises.
    const QString titulo = vb::NombrePrograma() + Q(" - MenuExes Aviso al operador!!! - 2 ");
    guion->EsperarMsgBox(MensajeNoHay(), kBotones, titulo, ui::vbRetry)
        .EsperarMsgBox(MensajeNoHay(), kBotones, titulo, ui::vbIgnore)
        .EsperarMsgBox(Q("Opcion no Implementada!\rComuniquese con su proveedor de sistemas"),
                       ui::vbCritical, Q("Atención"), ui::vbOK);
    ModGlobal::MenuExes(Q("SHELL:NO_EXISTE"), parametros, pid);
    EXPECT_EQ(pid, 0);
  }
  {
    GuionPrueba guion;  // Abort leaves quietly
    guion->EsperarMsgBox(MensajeNoHay(), kBotones,
                         vb::NombrePrograma() + Q(" - MenuExes Aviso al operador!!! - 2 "),
                         ui::vbAbort);
    ModGlobal::MenuExes(Q("SHELL:NO_EXISTE"), parametros, pid);
  }
  // The log has the three answers, and never the tag line with its password.
  const QByteArray registro = Contenido(RegistroErrores());
  EXPECT_EQ(registro.count("Rutina: - MenuExes"), 3);
  EXPECT_FALSE(registro.contains("s3creto"));
}

}  // namespace
