#pragma once
// The editing tests: each in a folder of its own (program folder and TEMP there) with a copy of
// the embedded demo database opened as the main connection, and fresh shared objects.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <initializer_list>
#include <ostream>

#include "core/ModGlobal.h"
#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "db/DialogoAcceso.h"
#include "platform/ado/Ado.h"
#include "platform/tarnelo/Tarnelo.h"
#include "tests/support/CarpetaPrueba.h"
#include "wizard/Modelo.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace edicion {

inline QString Q(const char* s) {
  return QString::fromUtf8(s);
}

// The demo databases, built once for the whole test program.
inline QString CarpetaDemo() {
  static QTemporaryDir carpeta;
  static const bool hecha = [] {
    datos::CrearBasesDemo(carpeta.path());
    return true;
  }();
  (void)hecha;
  return carpeta.path();
}

class PruebaBaseDemo : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    Reiniciar();
    carpeta_.Usar();
    const QString base = Q(datos::kBasePrincipal) + Q(".sqlite");
    ASSERT_TRUE(QFile::copy(QDir(CarpetaDemo()).filePath(base), carpeta_.filePath(base)));
  }
  void TearDown() override {
    Reiniciar();
    carpeta_.Soltar();
  }

  // The main connection on the demo database, as start-up leaves it.
  DB_Dll& AbrirDemo() {
    DB_Dll& d = gDB_Dll();
    d.gServidor = carpeta_.path();
    d.gDBName = Q(datos::kBasePrincipal);
    d.gUsuario = Q("ana");
    d.gUserPassWord = Q("clave");
    d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
    EXPECT_TRUE(d.gOpenFlag);
    return d;
  }
  void Ejecutar(std::initializer_list<QString> sentencias) {
    for (const QString& s : sentencias) gDB_Dll().gCnn->Execute(s);
  }

 private:
  static void Reiniciar() {
    ModGlobal::ReiniciarModulo();
    ReiniciarInstanciasDB();
    tarnelo::ReiniciarObjetos();
    EstablecerFabricaDialogoAcceso({});
  }

  CarpetaPrueba carpeta_;
};

// A structure of lines 1..n with the given names (element 0 unused).
inline asistente::ArregloLineas<asistente::TDetalleCampo> Estructura(
    std::initializer_list<const char*> nombres) {
  asistente::ArregloLineas<asistente::TDetalleCampo> a(1);
  for (const char* n : nombres) {
    asistente::TDetalleCampo d;
    d.Nombre_Campo = Q(n);
    a.push_back(d);
  }
  return a;
}

}  // namespace edicion
