/*
 * Finds the program folder in order of priority: a folder fixed with EstablecerCarpetaPrograma,
 * then the environment variable, then the application's folder once a QCoreApplication exists,
 * then the current directory. Each result ends in "/".
 */
#include "platform/vb/Programa.h"

#include <QCoreApplication>
#include <QDir>

namespace vb {
namespace {
QString& carpetaFijada() {
  static QString carpeta;
  return carpeta;
}

QString conBarra(QString c) {
  if (!c.endsWith(QLatin1Char('/'))) c += QLatin1Char('/');
  return c;
}
}  // namespace

QString CarpetaPrograma() {
  if (!carpetaFijada().isEmpty()) return conBarra(carpetaFijada());
  const QString entorno = qEnvironmentVariable("ASISTENTE_CARPETA_PROGRAMA");
  if (!entorno.isEmpty()) return conBarra(QDir(entorno).absolutePath());
  if (QCoreApplication::instance()) return conBarra(QCoreApplication::applicationDirPath());
  return conBarra(QDir::currentPath());
}

void EstablecerCarpetaPrograma(const QString& carpeta) {
  carpetaFijada() = carpeta.isEmpty() ? QString() : QDir(carpeta).absolutePath();
}

}  // namespace vb
