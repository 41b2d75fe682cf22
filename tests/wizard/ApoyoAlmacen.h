#pragma once
// The wizard's storage tests, without the window: every test in a folder of its own (program folder
// and TEMP there) with a copy of the embedded demo database opened as the main connection, and
// fresh shared objects; plus readers of the five stored tables row by row.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <ostream>

#include "core/ModGlobal.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "platform/ado/Ado.h"
#include "platform/tarnelo/Tarnelo.h"
#include "tests/support/CarpetaPrueba.h"
#include "tests/support/GuionPrueba.h"
#include "tests/wizard/Apoyo.h"
#include "wizard/Modelo.h"

namespace apoyo {

class PruebaAlmacen : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    ReiniciarWizard();
    carpeta_.Usar();
    const QString base = Q(datos::kBasePrincipal) + Q(".sqlite");
    ASSERT_TRUE(QFile::copy(QDir(CarpetaDemo()).filePath(base), carpeta_.filePath(base)));
    AbrirPrincipal();
  }
  // The main connection on the copy, as start-up leaves it (again, after a test broke it).
  void AbrirPrincipal() {
    ReiniciarInstanciasDB();
    ASSERT_TRUE(AbrirDemoPrincipal(carpeta_.path()).gOpenFlag);
  }
  void TearDown() override {
    ReiniciarWizard();
    carpeta_.Soltar();
  }

  QString Carpeta() const { return carpeta_.path(); }

  void Ejecutar(const QString& s) { gDB_Dll().gCnn->Execute(s); }

  // Every row of a statement on a connection of the test's own (not the main one, which a test
  // may have broken), columns joined by "|", Null shown as "<null>".
  QStringList Filas(const QString& sql) const {
    ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(datos::CadenaConexionDemo(carpeta_.path(), Q(datos::kBasePrincipal)));
    const QStringList filas = FilasTexto(c->Execute(sql));
    return filas;
  }

  // The stored rows of every definition (FilasGuardadas).
  QStringList Guardadas() const { return FilasGuardadas(carpeta_.path()); }

 private:
  CarpetaPrueba carpeta_;
  // Any prompt a test did not expect fails it instead of waiting for an operator.
  GuionPrueba sinAvisos_;
};

}  // namespace apoyo
