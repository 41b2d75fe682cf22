/*
 * Builds the embedded demo databases from their SQL scripts. For each name in BasesDemo, CrearBase
 * derives the connection string and the engine's file from it, deletes the old file and its
 * companions, and creates an empty one. EjecutarGuiones then runs the scripts of GuionesDe, cut
 * into batches by Lotes, inside one transaction. A failure deletes the partial file and re-raises
 * the error, naming the database, the script and the batch's starting line.
 */
#include "data/BaseDemo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ado/Ado.h"
#include "platform/ado/CadenaConexion.h"
#include "platform/ado/MotorSqlite.h"
#include "platform/vb/Error.h"

namespace datos {
namespace {

const QString& Origen() {
  static const QString o = QStringLiteral("crear_base_demo");
  return o;
}

// Blank lines count as comments too, so "-- header\n\n" yields true and that batch is dropped.
bool SoloComentarios(const QString& texto) {
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    const QString l = linea.trimmed();
    if (!l.isEmpty() && !l.startsWith(QLatin1String("--"))) return false;
  }
  return true;
}

QString LeerGuion(const QString& ruta) {
  QFile archivo(ruta);
  if (!archivo.open(QIODevice::ReadOnly))
    vb::Raise(vb::err::ArchivoNoEncontrado, Origen(),
              QStringLiteral("No se encuentra el guion %1").arg(ruta));
  // Scripts are read as UTF-8; their paths are Qt resource paths under ":/demo/".
  return QString::fromUtf8(archivo.readAll());
}

// The database file and the companions SQLite may leave beside it.
void BorrarBase(const QString& archivo) {
  // The empty suffix stands for the database file itself. A file that exists but cannot be removed
  // raises an error, so the build never starts over an old file.
  for (const char* sufijo : {"", "-journal", "-wal", "-shm"}) {
    const QString ruta = archivo + QLatin1String(sufijo);
    if (QFileInfo::exists(ruta) && !QFile::remove(ruta))
      vb::Raise(vb::err::AccesoDenegado, Origen(),
                QStringLiteral("No se puede borrar %1").arg(QDir::toNativeSeparators(ruta)));
  }
}

void EjecutarGuiones(const QString& cadena, const QString& base) {
  ado::ConnectionPtr conexion = ado::Connection::Crear();
  conexion->Open(cadena);
  // One transaction for the whole database: thousands of rows are written once, not row by row.
  conexion->BeginTrans();
  for (const QString& guion : GuionesDe(base)) {
    for (const Lote& lote : Lotes(LeerGuion(guion))) {
      try {
        conexion->Execute(lote.texto);
      } catch (const vb::Error& e) {
        // The original error number is kept. The description gains the context, for example
        // "TARNELO_DEMO: TARNELO_DEMO_filas.sql, lote de la línea 12: ...". The transaction is
        // never committed.
        vb::Raise(e.Number(), Origen(),
                  QStringLiteral("%1: %2, lote de la línea %3: %4")
                      .arg(base, QFileInfo(guion).fileName())
                      .arg(lote.linea)
                      .arg(e.Description()));
      }
    }
  }
  conexion->CommitTrans();
  conexion->Close();
}

void CrearBase(const QString& carpeta, const QString& base) {
  const QString cadena = CadenaConexionDemo(carpeta, base);
  const QString archivo = ado::ArchivoEmbebido(ado::CadenaConexion(cadena));
  BorrarBase(archivo);
  ado::CrearBaseEmbebida(archivo);
  try {
    EjecutarGuiones(cadena, base);
  } catch (...) {
    // Half a database would pass for a built one at the next start of the program.
    QFile::remove(archivo);
    QFile::remove(archivo + QLatin1String("-journal"));
    throw;
  }
}

}  // namespace

QStringList BasesDemo() {
  return {QString::fromLatin1(kBasePrincipal), QString::fromLatin1(kBaseEstadisticas)};
}

std::vector<Lote> Lotes(const QString& guion) {
  std::vector<Lote> lotes;
  QString actual;
  int inicio = 1;
  const QStringList lineas = guion.split(QLatin1Char('\n'));
  // `siguiente` is the 1-based line after the GO line, hence i + 2 for the zero-based i.
  auto cerrar = [&](int siguiente) {
    if (!SoloComentarios(actual)) lotes.push_back({inicio, actual});
    actual.clear();
    inicio = siguiente;
  };
  for (int i = 0; i < lineas.size(); ++i) {
    QString linea = lineas[i];
    // The CR of a CRLF script is dropped, so the batch text keeps only "\n" line ends.
    if (linea.endsWith(QLatin1Char('\r'))) linea.chop(1);
    if (linea.trimmed().compare(QLatin1String("GO"), Qt::CaseInsensitive) == 0) {
      cerrar(i + 2);
      continue;
    }
    if (actual.isEmpty()) inicio = i + 1;
    actual += linea + QLatin1Char('\n');
  }
  // The last batch needs no GO. A final newline leaves an empty last line, which SoloComentarios
  // drops.
  cerrar(lineas.size() + 1);
  return lotes;
}

QStringList GuionesDe(const QString& base) {
  if (base.compare(QLatin1String(kBasePrincipal), Qt::CaseInsensitive) == 0)
    return {QStringLiteral(":/demo/TARNELO_DEMO.sql"),
            QStringLiteral(":/demo/TARNELO_DEMO_filas.sql")};
  if (base.compare(QLatin1String(kBaseEstadisticas), Qt::CaseInsensitive) == 0)
    return {QStringLiteral(":/demo/QV_ESTADISTICAS.sql")};
  return {};
}

QString CadenaConexionDemo(const QString& carpeta, const QString& base) {
  // Quoted, so that a folder holding ";" or "=" stays one value of the string.
  QString servidor = QDir(carpeta).absolutePath();
  // Quotes are doubled inside the quoted value, so the folder a"b becomes "a""b".
  servidor.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QStringLiteral("PROVIDER=SQLOLEDB;Server=\"%1\";Database =%2;UId=x;Pwd=x;")
      .arg(servidor, base);
}

void CrearBasesDemo(const QString& carpeta) {
  const QString absoluta = QDir(carpeta).absolutePath();
  // mkpath also succeeds when the folder already exists.
  if (!QDir().mkpath(absoluta))
    vb::Raise(
        vb::err::ErrorAccesoRuta, Origen(),
        QStringLiteral("No se puede crear la carpeta %1").arg(QDir::toNativeSeparators(absoluta)));
  for (const QString& base : BasesDemo()) CrearBase(absoluta, base);
}

}  // namespace datos
