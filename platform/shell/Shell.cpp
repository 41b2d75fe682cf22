#include "platform/shell/Shell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace shell {

long IniciarPrograma(const QString& programa, const QStringList& argumentos) {
  qint64 pid = 0;
  if (!QProcess::startDetached(programa, argumentos, QString(), &pid)) return 0;
  return static_cast<long>(pid);
}

bool AbrirDocumento(const QString& ruta) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(ruta));
}

namespace {

// Quoting of one argument of Exec (the freedesktop Desktop Entry standard, "The Exec key"): an
// argument holding a reserved character goes between double quotes, with ", `, $ and \ escaped by a
// backslash inside them; a literal % is written %%, which is not a field code.
QString ArgumentoExec(const QString& argumento) {
  static const QString reservados = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
  bool citar = argumento.isEmpty();
  for (QChar c : argumento) {
    if (reservados.contains(c)) {
      citar = true;
      break;
    }
  }
  QString a = argumento;
  a.replace(QLatin1Char('%'), QStringLiteral("%%"));
  if (!citar) return a;
  QString citado = QStringLiteral("\"");
  for (QChar c : a) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\')) {
      citado += QLatin1Char('\\');
    }
    citado += c;
  }
  return citado + QLatin1Char('"');
}

// Escapes of a string value in the file itself, applied after the Exec quoting.
QString ValorCadena(const QString& valor) {
  QString v;
  for (QChar c : valor) {
    if (c == QLatin1Char('\\')) {
      v += QStringLiteral("\\\\");
    } else if (c == QLatin1Char('\n')) {
      v += QStringLiteral("\\n");
    } else if (c == QLatin1Char('\r')) {
      v += QStringLiteral("\\r");
    } else if (c == QLatin1Char('\t')) {
      v += QStringLiteral("\\t");
    } else {
      v += c;
    }
  }
  return v;
}

// Sets `clave` of the [Desktop Entry] group to `valor`, adding the group or the key if missing.
void FijarClave(QStringList& lineas, const QString& clave, const QString& valor) {
  const QString linea = clave + QLatin1Char('=') + valor;
  qsizetype grupo = -1;
  for (qsizetype i = 0; i < lineas.size(); ++i) {
    if (lineas[i].trimmed() == QLatin1String("[Desktop Entry]")) {
      grupo = i;
      break;
    }
  }
  if (grupo < 0) {
    lineas.prepend(QStringLiteral("[Desktop Entry]"));
    grupo = 0;
  }
  qsizetype fin = grupo + 1;
  for (; fin < lineas.size(); ++fin) {
    const QString l = lineas[fin].trimmed();
    if (l.startsWith(QLatin1Char('['))) break;
    const qsizetype igual = l.indexOf(QLatin1Char('='));
    if (igual > 0 && l.left(igual).trimmed() == clave) {
      lineas[fin] = linea;
      return;
    }
  }
  // After the group's last non-blank line.
  while (fin > grupo + 1 && lineas[fin - 1].trimmed().isEmpty()) --fin;
  lineas.insert(fin, linea);
}

}  // namespace

QString LineaExec(const QString& programa, const QStringList& argumentos) {
  QStringList partes{ArgumentoExec(programa)};
  for (const QString& a : argumentos) partes << ArgumentoExec(a);
  return partes.join(QLatin1Char(' '));
}

bool CrearAccesoDirecto(const QString& nombre, const QString& destino,
                        const QStringList& argumentos, const QString& icono, QString* error) {
  auto fallar = [error](const QString& mensaje) {
    if (error) *error = mensaje;
    return false;
  };
  const QString escritorio = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (escritorio.isEmpty() || !QFileInfo(escritorio).isDir()) {
    return fallar(
        QStringLiteral(
            "No se puede crear el acceso directo: no existe la carpeta del escritorio%1.")
            .arg(escritorio.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(escritorio)));
  }
  // The name becomes a file name: it must stay inside the desktop folder.
  QString archivo = nombre;
  archivo.replace(QLatin1Char('/'), QLatin1Char('-'));
  archivo.remove(QChar(0));
  const QString ruta = QDir(escritorio).filePath(archivo + QStringLiteral(".desktop"));

  QStringList lineas;
  QFile existente(ruta);
  if (existente.open(QIODevice::ReadOnly | QIODevice::Text)) {
    lineas = QString::fromUtf8(existente.readAll()).split(QLatin1Char('\n'));
    existente.close();
    while (!lineas.isEmpty() && lineas.constLast().isEmpty()) lineas.removeLast();
  } else {
    lineas = {QStringLiteral("[Desktop Entry]"), QStringLiteral("Type=Application"),
              QStringLiteral("Name=") + ValorCadena(nombre), QStringLiteral("Terminal=false")};
  }
  FijarClave(lineas, QStringLiteral("Exec"), ValorCadena(LineaExec(destino, argumentos)));
  FijarClave(lineas, QStringLiteral("Icon"), ValorCadena(icono));

  QSaveFile salida(ruta);
  if (!salida.open(QIODevice::WriteOnly)) {
    return fallar(QStringLiteral("No se puede crear el acceso directo %1: %2")
                      .arg(ruta, salida.errorString()));
  }
  salida.write((lineas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
  if (!salida.commit()) {
    return fallar(QStringLiteral("No se puede crear el acceso directo %1: %2")
                      .arg(ruta, salida.errorString()));
  }
  // Desktops refuse to run a launcher that is not marked executable.
  QFile::setPermissions(ruta,
                        QFile::permissions(ruta) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
  return true;
}

}  // namespace shell
