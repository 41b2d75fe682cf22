#pragma once
// What the tests that run on the embedded demo database share: the databases built once for the
// whole test program, and QString shown readably in GoogleTest's messages. A test program that
// includes this links the demo database library.

#include <QString>
#include <QTemporaryDir>
#include <ostream>

#include "data/BaseDemo.h"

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

}  // namespace apoyo
