#pragma once
// A test's own folder standing as the program folder, with TEMP pointing into it (where the error
// logs go), and both put back afterwards; plus whole-file helpers for fixtures.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/vb/Programa.h"

class CarpetaPrueba : public QTemporaryDir {
 public:
  QString Temp() const { return filePath(QStringLiteral("temp")); }

  // Makes it the program folder and TEMP's parent.
  void Usar() {
    vb::EstablecerCarpetaPrograma(path());
    temp_ = qgetenv("TEMP");
    teniaTemp_ = qEnvironmentVariableIsSet("TEMP");
    ASSERT_TRUE(QDir(path()).mkpath(QStringLiteral("temp")));
    qputenv("TEMP", Temp().toLocal8Bit());
  }
  void Soltar() {
    vb::EstablecerCarpetaPrograma({});
    if (teniaTemp_)
      qputenv("TEMP", temp_);
    else
      qunsetenv("TEMP");
  }

  static void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
  }
  static QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

 private:
  QByteArray temp_;
  bool teniaTemp_ = false;
};
