#pragma once
// What the tests of the database layer share: the number of the error a call raises, and an
// embedded database in a temporary folder of its own, made and removed with the test.

#include <QString>
#include <QTemporaryDir>
#include <functional>

#include "platform/vb/Error.h"

#include "platform/ado/MotorSqlite.h"

namespace ado::prueba {

// The number of the runtime error that `f` raises; 0 when it raises none.
inline long NumeroDeError(const std::function<void()>& f) {
  try {
    f();
  } catch (const vb::Error& e) {
    return e.Number();
  }
  return 0;
}

// An embedded database in a temporary folder of its own.

class BaseTemporal {
 public:
  explicit BaseTemporal(const QString& nombre = QStringLiteral("PRUEBA")) : nombre_(nombre) {
    CrearBaseEmbebida(Archivo());
  }
  QString Carpeta() const { return dir_.path(); }
  QString Archivo() const { return dir_.filePath(nombre_ + QStringLiteral(".sqlite")); }
  // The SQL Server string as the suite builds it, with a folder for server.
  QString Cadena(const QString& clave = QStringLiteral("Secreto123")) const {
    return QStringLiteral("PROVIDER=SQLOLEDB;Server=%1;Database =%2;UId=sa;Pwd=%3;")
        .arg(Carpeta(), nombre_, clave);
  }

 private:
  QTemporaryDir dir_;
  QString nombre_;
};

}  // namespace ado::prueba
