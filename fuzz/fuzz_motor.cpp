// The embedded engine behind the dialect step, on a fresh copy of a small database each time.
// Any batch: it ends (the command time-out stops a long statement, the run's time-out catches a
// hang), raises nothing but the runtime's error, creates no file outside the database's folder
// and changes no other database. A typed value placed by the database class's lookups inside
// quotes: the lookup runs and changes nothing. A database name given to SetDefaultDatabase: it
// never leaves the folder of the connection.
// Fields: a batch, a value, a database name.

#include <QDir>
#include <QFile>
#include <cstddef>
#include <cstdint>

#include "db/SentenciasDB.h"
#include "fuzz/Apoyo.h"
#include "platform/ado/Ado.h"
#include "platform/ado/MotorSqlite.h"

namespace {

struct Bases {
  QString carpeta;  // the connection's folder
  QString archivo;  // its database
  QString fuera;    // the working folder: relative paths land here, outside the database's
  QByteArray plantilla;
  QString otra;  // another folder's database, which no statement of the connection reaches
  QByteArray otraPlantilla;
};

QByteArray LeerArchivo(const QString& ruta) {
  QFile f(ruta);
  fuzz::Exigir(f.open(QIODevice::ReadOnly), "la base se lee");
  return f.readAll();
}

void Crear(const QString& ruta, std::initializer_list<const char*> sentencias) {
  ado::CrearBaseEmbebida(ruta);
  const QFileInfo info(ruta);
  const ado::ConnectionPtr c = ado::Connection::Crear();
  c->Open(db::CadenaSqlServer(QStringLiteral("SQLOLEDB"), info.absolutePath(),
                              info.completeBaseName(), QStringLiteral("u"), QStringLiteral("p"),
                              {}));
  for (const char* s : sentencias) c->Execute(QString::fromUtf8(s));
  c->Close();
}

// The command time-out of each connection, and the steps of SQLite it allows a second: counted in
// steps, where a long statement stops, and with it the code a run reaches, is the same on every
// machine and under any load (about what one second of the clock allowed here).
constexpr long kTiempoDeEspera = 2;
constexpr long kPasosPorSegundo = 50'000'000;

const Bases& Preparar() {
  static const Bases b = [] {
    ado::MedirTiempoEnPasos(kPasosPorSegundo);
    Bases b;
    const QDir raiz(fuzz::Carpeta());
    for (const char* sub : {"base", "otra", "fuera"}) raiz.mkpath(QString::fromLatin1(sub));
    b.carpeta = raiz.filePath(QStringLiteral("base"));
    b.archivo = b.carpeta + QStringLiteral("/FZ.sqlite");
    b.fuera = raiz.filePath(QStringLiteral("fuera"));
    Crear(b.archivo,
          {
              "CREATE TABLE MA_CLIENTES (CODIGO varchar(10) NOT NULL PRIMARY KEY, "
              "NOMBRE varchar(30) NULL, SALDO money NULL, ID int IDENTITY(1,1))",
              "INSERT INTO MA_CLIENTES (CODIGO, NOMBRE, SALDO) VALUES ('1', 'Ana', 10)",
              "INSERT INTO MA_CLIENTES (CODIGO, NOMBRE, SALDO) VALUES ('o''h', 'Bea', 0)",
          });
    // Another folder's database of the same name: a connection of this folder never sees it.
    b.otra = raiz.filePath(QStringLiteral("otra/FZ.sqlite"));
    Crear(b.otra, {"CREATE TABLE MARCA (x int)"});
    b.otraPlantilla = LeerArchivo(b.otra);
    b.plantilla = LeerArchivo(b.archivo);
    QDir::setCurrent(b.fuera);
    return b;
  }();
  return b;
}

ado::ConnectionPtr Abrir(const Bases& b) {
  for (const QString& resto : {QStringLiteral("-journal"), QStringLiteral("-wal")})
    QFile::remove(b.archivo + resto);
  QFile f(b.archivo);
  fuzz::Exigir(f.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   f.write(b.plantilla) == b.plantilla.size(),
               "la base se copia");
  f.close();
  ado::ConnectionPtr c = ado::Connection::Crear();
  c->SetCommandTimeout(kTiempoDeEspera);
  fuzz::Exigir(
      fuzz::Correr([&] {
        c->Open(db::CadenaSqlServer(QStringLiteral("SQLOLEDB"), b.carpeta, QStringLiteral("FZ"),
                                    QStringLiteral("u"), QStringLiteral("p"), {}));
      }),
      "la base se abre");
  return c;
}

void Cerrar(const ado::ConnectionPtr& c) {
  if (c->State() == ado::adStateOpen) fuzz::Correr([&] { c->Close(); });
}

void Lote(const Bases& b, const QString& lote) {
  const ado::ConnectionPtr c = Abrir(b);
  fuzz::Correr([&] { (void)c->Execute(lote); });
  Cerrar(c);
  const QStringList fuera =
      QDir(b.fuera).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  if (!fuera.isEmpty()) {
    for (const QString& n : fuera) QFile::remove(QDir(b.fuera).filePath(n));
    fuzz::Romper("una sentencia no crea archivos fuera de la carpeta de la base", fuera.join(u' '));
  }
  fuzz::Exigir(LeerArchivo(b.otra) == b.otraPlantilla, "una sentencia no cambia otra base", lote);
}

void Valor(const Bases& b, const QString& valor) {
  const vb::Variant texto(static_cast<std::int32_t>(db::kTipoTexto));
  const QString tabla = QStringLiteral("MA_CLIENTES");
  const QString campo = QStringLiteral("CODIGO");
  const QString sentencias[] = {
      db::SentenciaExisteEnTabla(tabla, valor, campo, texto, {}),
      db::SentenciaExisteEnTablaST(tabla, valor, campo, texto, {}),
      db::SentenciaDatosTabla(tabla, valor, campo, texto, {}, true),
      db::SentenciaDatosTabla(tabla, valor, campo, texto, {}, false),
  };
  const ado::ConnectionPtr c = Abrir(b);
  for (const QString& s : sentencias) {
    const bool corrio = fuzz::Correr([&] { (void)c->Execute(s); });
    // A NUL in a statement is refused by the engine; any other value is only compared.
    fuzz::Exigir(corrio || valor.contains(QChar(0)), "la búsqueda de un valor corre", s);
  }
  Cerrar(c);
  fuzz::Exigir(LeerArchivo(b.archivo) == b.plantilla, "la búsqueda de un valor no cambia la base");
}

void BaseDefecto(const Bases& b, const QString& base) {
  const ado::ConnectionPtr c = Abrir(b);
  if (fuzz::Correr([&] { c->SetDefaultDatabase(base); }))
    fuzz::Exigir(!fuzz::Correr([&] { (void)c->Execute(QStringLiteral("SELECT x FROM MARCA")); }),
                 "SetDefaultDatabase no sale de la carpeta de la conexión", base);
  Cerrar(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
  const Bases& b = Preparar();
  const auto campos = fuzz::Campos(datos, largo, 3);
  Lote(b, fuzz::Texto(campos[0]));
  Valor(b, fuzz::Texto(campos[1]));
  BaseDefecto(b, fuzz::Texto(campos[2]));
  return 0;
}
