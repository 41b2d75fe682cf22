#pragma once
// What the tests that run on the embedded demo database share: the databases built once for the
// whole test program, the main connection opened on a copy, and QString shown readably in
// GoogleTest's messages. A test program that includes this links the demo database library and
// the database class.

#include <gtest/gtest.h>

#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "data/BaseDemo.h"
#include "db/DB_Dll.h"
#include "platform/ado/Ado.h"

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace apoyo {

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

// The main connection on the demo database copied into `carpeta`, as the tagged start-up leaves
// it; a connection that does not open fails the test.
inline DB_Dll& AbrirDemoPrincipal(const QString& carpeta) {
  DB_Dll& d = gDB_Dll();
  d.gServidor = carpeta;
  d.gDBName = Q(datos::kBasePrincipal);
  d.gUsuario = Q("ana");
  d.gUserPassWord = Q("clave");
  d.OpenServerADODB(false, ado::adUseClient, {}, false, false);
  EXPECT_TRUE(d.gOpenFlag);
  return d;
}

}  // namespace apoyo
