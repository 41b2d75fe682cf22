/*
 * Checks the shared tarnelo objects and the system helpers. Each g-accessor gives one object until
 * ReiniciarObjetos. DialogoArchivo reports a scripted choice or a cancel. Sistema gives the user
 * name and a folder only its owner writes to.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileInfo>

#include "platform/tarnelo/Tarnelo.h"
#include "tests/support/GuionPrueba.h"

namespace {

TEST(ObjetosCompartidos, OneOfEachUntilReset) {
  tarnelo::gEntorno().CarpetaPrograma("/opt/suite/");
  EXPECT_EQ(&tarnelo::gUtil(), &tarnelo::gUtil());
  EXPECT_EQ(tarnelo::gEntorno().Carpeta(), "/opt/suite/");
  tarnelo::ReiniciarObjetos();
  // After the reset, gEntorno starts again with an empty folder.
  EXPECT_EQ(tarnelo::gEntorno().Carpeta(), "");
}

TEST(DialogoArchivo, GivesTheChosenFileOrTellsItWasCancelled) {
  GuionPrueba guion;
  const QString filtro = "Base de Datos de Microsoft Access |*.MDB";
  // GuionPrueba answers the two dialogs in turn: a path first, then std::nullopt, which means a
  // cancel.
  guion->EsperarArchivo("Buscar Base de Datos", filtro, QStringLiteral("/datos/Ventas.mdb"))
      .EsperarArchivo("Buscar Base de Datos", filtro, std::nullopt);

  tarnelo::DialogoArchivo dlg;
  dlg.Titulo = "Buscar Base de Datos";
  dlg.Filtro = filtro;
  dlg.MostrarAbrir();
  EXPECT_FALSE(dlg.Cancelado);
  EXPECT_EQ(dlg.NombreArchivo, "/datos/Ventas.mdb");
  dlg.MostrarAbrir();
  EXPECT_TRUE(dlg.Cancelado);
  // A cancel also empties NombreArchivo rather than keeping the earlier choice.
  EXPECT_EQ(dlg.NombreArchivo, "");
}

TEST(Sistema, UserNameFromTheEnvironmentElseTheAccount) {
  const QByteArray user = qgetenv("USER"), logname = qgetenv("LOGNAME");
  qputenv("USER", "operador1");
  EXPECT_EQ(tarnelo::gSistema().NombreUsuario(), "operador1");
  qunsetenv("USER");
  qputenv("LOGNAME", "operador2");
  EXPECT_EQ(tarnelo::gSistema().NombreUsuario(), "operador2");
  qunsetenv("LOGNAME");
  EXPECT_FALSE(tarnelo::gSistema().NombreUsuario().isEmpty());
  // Restores the caller's environment; a null value means the variable was unset.
  user.isNull() ? qunsetenv("USER") : qputenv("USER", user);
  logname.isNull() ? qunsetenv("LOGNAME") : qputenv("LOGNAME", logname);

  EXPECT_FALSE(tarnelo::gSistema().NombreMaquina().isEmpty());
}

TEST(Sistema, LaCarpetaDeRespaldoEsDelUsuarioYNadieMasEscribeEnElla) {
  // Where the error log goes without TEMP: another user must not be able to plant a file there.
  const QFileInfo carpeta(tarnelo::gSistema().CarpetaSistema());
  EXPECT_TRUE(carpeta.isDir());
  EXPECT_EQ(carpeta.ownerId(), ::geteuid()) << carpeta.filePath().toStdString();
  EXPECT_FALSE(carpeta.permissions() & QFileDevice::WriteOther);
}

}  // namespace
