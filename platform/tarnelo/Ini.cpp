#include "platform/tarnelo/Ini.h"

#include <QDir>
#include <QFileInfo>

#include "platform/vb/Archivo1252.h"
#include "platform/vb/Programa.h"

namespace tarnelo {

QString Ini::UbicarArchivo(const QString& archivo) {
  QString ruta = archivo;
  ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
  if (ruta.isEmpty() || ruta.endsWith(QLatin1Char('/'))) return {};
  const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
  const QString nombre = ruta.mid(barra + 1);
  QString carpeta = barra < 0 ? QString() : ruta.left(barra + 1);
  if (QDir::isRelativePath(carpeta)) carpeta = vb::CarpetaPrograma() + carpeta;

  const QDir dir(carpeta);
  if (QFileInfo(dir.filePath(nombre)).isFile()) return dir.filePath(nombre);
  // Failing a regular file, whatever else stands under the name (a FIFO, a folder, a link to a
  // device) goes to the reader, which refuses it and says why, rather than the defaults holding
  // without a word.
  QString otra = QFileInfo::exists(dir.filePath(nombre)) ? dir.filePath(nombre) : QString();
  const QStringList entradas =
      dir.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
  for (const QString& a : entradas) {
    if (a.compare(nombre, Qt::CaseInsensitive) != 0) continue;
    const QFileInfo info(dir.filePath(a));
    if (info.isFile()) return dir.filePath(a);
    if (otra.isEmpty() && info.exists()) otra = dir.filePath(a);
  }
  return otra;
}

namespace {
QString SinComillas(const QString& valor) {
  if (valor.size() >= 2 &&
      (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\'')) &&
      valor.back() == valor.front()) {
    return valor.mid(1, valor.size() - 2);
  }
  return valor;
}
}  // namespace

QString Ini::LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                     const QString& defecto) const {
  const QString ruta = UbicarArchivo(archivo);
  if (ruta.isEmpty()) return defecto;
  QString motivo;
  const auto lineas = vb::LeerLineas(ruta, &motivo);
  if (!lineas) {
    // The start goes on with the defaults; what is wrong with the file is said where it holds
    // nobody up.
    qWarning("No se lee %s, se toman los valores por defecto: %s", qPrintable(ruta),
             qPrintable(motivo));
    return defecto;
  }

  const QString seccionBuscada = seccion.trimmed();
  const QString claveBuscada = clave.trimmed();
  bool enSeccion = false;
  for (const QString& linea : *lineas) {
    const QString l = linea.trimmed();
    if (l.isEmpty() || l.startsWith(QLatin1Char(';'))) continue;
    if (l.startsWith(QLatin1Char('['))) {
      qsizetype cierre = l.indexOf(QLatin1Char(']'));
      if (cierre < 0) cierre = l.size();
      enSeccion = l.mid(1, cierre - 1).trimmed().compare(seccionBuscada, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (!enSeccion) continue;
    const qsizetype igual = l.indexOf(QLatin1Char('='));
    if (igual < 0) continue;
    if (l.left(igual).trimmed().compare(claveBuscada, Qt::CaseInsensitive) == 0) {
      return SinComillas(l.mid(igual + 1).trimmed());
    }
  }
  return defecto;
}

}  // namespace tarnelo
