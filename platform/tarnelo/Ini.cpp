#include "platform/tarnelo/Ini.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "platform/vb/Archivo1252.h"
#include "platform/vb/ArchivoCompartido.h"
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

// The bytes that Windows-1252 decodes to white space (QChar::isSpace): what QString::trimmed
// takes off a decoded line.
bool EsBlanco(char c) {
  return c == ' ' || (c >= '\t' && c <= '\r') || c == '\xA0';
}

QByteArrayView SinBlancos(QByteArrayView linea) {
  qsizetype inicio = 0;
  qsizetype fin = linea.size();
  while (inicio < fin && EsBlanco(linea.at(inicio))) ++inicio;
  while (fin > inicio && EsBlanco(linea.at(fin - 1))) --fin;
  return linea.sliced(inicio, fin - inicio);
}
}  // namespace

QString Ini::LeerIni(const QString& archivo, const QString& seccion, const QString& clave,
                     const QString& defecto) const {
  const QString ruta = UbicarArchivo(archivo);
  if (ruta.isEmpty()) return defecto;
  QString motivo;
  const auto bytes = vb::LeerArchivoCompartido(ruta, &motivo);
  if (!bytes) {
    // The start goes on with the defaults; what is wrong with the file is said where it holds
    // nobody up.
    qWarning("No se lee %s, se toman los valores por defecto: %s", qPrintable(ruta),
             qPrintable(motivo));
    return defecto;
  }

  // Only the section headers and the lines of the section sought are decoded: a file of millions
  // of comments, blank lines or other sections' keys costs its bytes and nothing per line.
  const QString seccionBuscada = seccion.trimmed();
  const QString claveBuscada = clave.trimmed();
  bool enSeccion = false;
  std::optional<QString> valor;
  vb::RecorrerLineas(*bytes, [&](QByteArrayView linea) {
    const QByteArrayView l = SinBlancos(linea);
    if (l.isEmpty() || l.front() == ';') return true;
    if (l.front() == '[') {
      qsizetype cierre = l.indexOf(']');
      if (cierre < 0) cierre = l.size();
      enSeccion = vb::De1252(l.sliced(1, cierre - 1))
                      .trimmed()
                      .compare(seccionBuscada, Qt::CaseInsensitive) == 0;
      return true;
    }
    if (!enSeccion) return true;
    const qsizetype igual = l.indexOf('=');
    if (igual < 0) return true;
    if (vb::De1252(l.first(igual)).trimmed().compare(claveBuscada, Qt::CaseInsensitive) != 0)
      return true;
    valor = SinComillas(vb::De1252(l.sliced(igual + 1)).trimmed());
    return false;
  });
  return valor.value_or(defecto);
}

}  // namespace tarnelo
