// Files in folders that the suite's programs and operators share: their permissions decide who
// reads or writes them, not their owner; only a regular file is read or written, nothing is
// written through a link, an existing file is never opened asking to create it, nothing in a
// file's place can hold the program, and a refusal says what is wrong with the file.

#include "platform/vb/ArchivoCompartido.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QTemporaryDir>
#include <vector>

#include "tests/support/AperturasAnotadas.h"
#include "tests/support/CarpetaPrueba.h"
#include "tests/support/OtroUsuario.h"
#include "tests/support/SinBloqueo.h"

namespace {

class ArchivoCompartido : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(carpeta_.isValid());
    // Another user may enter it, as the suite's shared folders.
    ASSERT_TRUE(QFile::setPermissions(
        carpeta_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
  }
  QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
  QString Carpeta() const { return carpeta_.path(); }

  static mode_t Modo(const QString& ruta) {
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(ruta).constData(), &info), 0) << ruta.toStdString();
    return info.st_mode & 07777;
  }
  static void CambiarModo(const QString& ruta, mode_t modo) {
    ASSERT_EQ(::chmod(QFile::encodeName(ruta).constData(), modo), 0) << ruta.toStdString();
  }

 private:
  QTemporaryDir carpeta_;
};

TEST_F(ArchivoCompartido, LoQueNoEsUnArchivoNormalSeRechazaSinEsperarYSeDiceQueEs) {
  const QString archivo = Ruta("archivo.txt");
  CarpetaPrueba::Escribir(archivo, "uno\r\n");
  const QString fifo = Ruta("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  const QString enlace = Ruta("enlace");
  ASSERT_TRUE(QFile::link(archivo, enlace));
  const QString enlaceFifo = Ruta("enlace_fifo");
  ASSERT_TRUE(QFile::link(fifo, enlaceFifo));
  // A file that never ends.
  const QString sinFin = Ruta("sin_fin");
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), sinFin));
  // One byte beyond what is read whole (sparse: it takes no room on the disk).
  const QString enorme = Ruta("enorme");
  {
    QFile f(enorme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(vb::kTopeLectura + 1));
  }

  const QString enlaceTexto = QStringLiteral("enlace simbólico");
  struct Caso {
    QString ruta;
    QString leer, anexar;  // what each refusal says of the file; "" when it is accepted
  };
  const Caso casos[] = {
      {archivo, {}, {}},
      {fifo, QStringLiteral("tubería (FIFO)"), QStringLiteral("tubería (FIFO)")},
      {enlaceFifo, QStringLiteral("tubería (FIFO)"), enlaceTexto},
      {enlace, {}, enlaceTexto},  // a link is followed for reading only
      {Carpeta(), QStringLiteral("carpeta"), QStringLiteral("carpeta")},
      {QStringLiteral("/dev/null"), QStringLiteral("dispositivo"), QStringLiteral("dispositivo")},
      {sinFin, QStringLiteral("dispositivo"), enlaceTexto},
      {enorme, QStringLiteral("demasiado grande"), {}},
      {Ruta("nuevo.log"), QStringLiteral("no existe"), {}},  // appending creates it
  };
  sin_bloqueo::TopeMemoria tope;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    std::optional<QByteArray> leido;
    bool anexado = false;
    QString motivoLeer, motivoAnexar;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(c.ruta, [&] {
      leido = vb::LeerArchivoCompartido(c.ruta, &motivoLeer);
      anexado = vb::AnexarArchivoCompartido(c.ruta, "dos\r\n", &motivoAnexar);
    }));
    EXPECT_EQ(leido.has_value(), c.leer.isEmpty());
    EXPECT_EQ(anexado, c.anexar.isEmpty());
    EXPECT_TRUE(motivoLeer.contains(c.leer)) << motivoLeer.toStdString();
    EXPECT_TRUE(motivoAnexar.contains(c.anexar)) << motivoAnexar.toStdString();
  }
  EXPECT_EQ(CarpetaPrueba::Contenido(archivo), QByteArray("uno\r\ndos\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("nuevo.log")), QByteArray("dos\r\n"));
}

TEST_F(ArchivoCompartido, UnArchivoNuevoTomaElModoQueDaLaMascaraDelUsuario) {
  // Created readable by its owner only, the log and BASES.TXT were lost to the next operator.
  for (const mode_t mascara : {mode_t{022}, mode_t{002}, mode_t{077}}) {
    const QString ruta = Ruta(QStringLiteral("nuevo_%1.log").arg(mascara, 3, 8, QLatin1Char('0')));
    const mode_t anterior = ::umask(mascara);
    const bool anexado = vb::AnexarArchivoCompartido(ruta, "uno\r\n");
    ::umask(anterior);
    EXPECT_TRUE(anexado) << ruta.toStdString();
    EXPECT_EQ(Modo(ruta), 0666 & ~mascara) << ruta.toStdString();
  }
}

TEST_F(ArchivoCompartido, LosPermisosDelArchivoDecidenNoSuDueno) {
  // The files are this test's; the other user is the next operator of the suite.
  struct Caso {
    const char* nombre;
    mode_t modo;
    QString leer, anexar;  // what each refusal says; "" when it is accepted
  };
  const QString sinLeer = QStringLiteral("no se puede leer: permiso denegado");
  const QString sinEscribir = QStringLiteral("no se puede escribir: permiso denegado");
  const Caso casos[] = {
      {"lectura.txt", 0644, {}, sinEscribir},
      {"escritura.log", 0666, {}, {}},
      {"privado.txt", 0600, sinLeer, sinEscribir},
      {"solo_anexar.log", 0622, sinLeer, {}},
  };
  for (const Caso& c : casos) {
    CarpetaPrueba::Escribir(Ruta(c.nombre), "uno\r\n");
    CambiarModo(Ruta(c.nombre), c.modo);
  }
  // TEMP: every user creates files there.
  const QString comun = Ruta("comun");
  ASSERT_TRUE(QDir().mkpath(comun));
  CambiarModo(comun, 01777);

  const bool hayOtro = otro_usuario::Como([&] {
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.nombre);
      QString motivoLeer, motivoAnexar;
      EXPECT_EQ(vb::LeerArchivoCompartido(Ruta(c.nombre), &motivoLeer).has_value(),
                c.leer.isEmpty());
      EXPECT_EQ(vb::AnexarArchivoCompartido(Ruta(c.nombre), "dos\r\n", &motivoAnexar),
                c.anexar.isEmpty());
      EXPECT_TRUE(motivoLeer.contains(c.leer)) << motivoLeer.toStdString();
      EXPECT_TRUE(motivoAnexar.contains(c.anexar)) << motivoAnexar.toStdString();
    }
    // A folder it may not write: nothing is created, and the refusal says so.
    QString motivo;
    EXPECT_FALSE(vb::AnexarArchivoCompartido(Ruta("nuevo.log"), "uno\r\n", &motivo));
    EXPECT_TRUE(motivo.contains(QStringLiteral("no se puede crear: su carpeta no permite")))
        << motivo.toStdString();
    EXPECT_TRUE(vb::AnexarArchivoCompartido(comun + QStringLiteral("/QVERR.LOG"), "uno\r\n"));
  });
  if (!hayOtro) GTEST_SKIP() << "this machine gives no second user";

  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("escritura.log")), QByteArray("uno\r\ndos\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("solo_anexar.log")), QByteArray("uno\r\ndos\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("lectura.txt")), QByteArray("uno\r\n"));
  EXPECT_FALSE(QFile::exists(Ruta("nuevo.log")));
  struct stat info {};
  ASSERT_EQ(::stat(QFile::encodeName(comun + QStringLiteral("/QVERR.LOG")).constData(), &info), 0);
  EXPECT_EQ(info.st_uid, otro_usuario::kId);
}

TEST_F(ArchivoCompartido, UnArchivoQueExisteSeAbreSinPedirQueSeCree) {
  // With fs.protected_regular (systemd's default), asking to create a file that exists and
  // belongs to another user in a sticky folder such as /tmp is refused even when its
  // permissions allow: the second operator's log lines were lost.
  CarpetaPrueba::Escribir(Ruta("QVERR.LOG"), "uno\r\n");
  CarpetaPrueba::Escribir(Ruta("reporte.htm"), "viejo");
  AperturasAnotadas anotadas;
  EXPECT_TRUE(vb::AnexarArchivoCompartido(Ruta("QVERR.LOG"), "dos\r\n"));
  EXPECT_TRUE(vb::AnexarArchivoCompartido(Ruta("nuevo.log"), "uno\r\n"));
  EXPECT_TRUE(vb::EscribirArchivoCompartido(Ruta("reporte.htm"), "nuevo"));
  EXPECT_TRUE(vb::EscribirArchivoCompartido(Ruta("nuevo.htm"), "nuevo"));

  EXPECT_EQ(anotadas.De(Ruta("QVERR.LOG")), QStringList({"abrir"}));
  EXPECT_EQ(anotadas.De(Ruta("nuevo.log")), QStringList({"abrir", "crear exclusivo"}));
  EXPECT_EQ(anotadas.De(Ruta("reporte.htm")), QStringList({"abrir"}));
  // A new whole file is written under a name of its own, created exclusively, which then becomes
  // the file's.
  EXPECT_EQ(anotadas.De(Ruta("nuevo.htm")), QStringList({"abrir"}));
  QStringList aparte;
  for (const auto& a : anotadas.aperturas) {
    if (QFileInfo(a.ruta).fileName().startsWith(u'.')) aparte << anotadas.De(a.ruta);
  }
  EXPECT_EQ(aparte, QStringList({"crear exclusivo"}));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("QVERR.LOG")), QByteArray("uno\r\ndos\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("nuevo.log")), QByteArray("uno\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("reporte.htm")), QByteArray("nuevo"));
  EXPECT_EQ(CarpetaPrueba::Contenido(Ruta("nuevo.htm")), QByteArray("nuevo"));
}

TEST_F(ArchivoCompartido, UnRegistroQueOtroProgramaCreaEntreTantoRecibeLaLinea) {
  // The log is missing when this program looks and created by another one before this one
  // creates it: the exclusive creation fails, and the other program's file is appended to.
  const QString ruta = Ruta("QVERR.LOG");
  AperturasAnotadas anotadas([&](const QString& abierta, int banderas) {
    if (abierta == ruta && (banderas & O_CREAT)) CarpetaPrueba::Escribir(ruta, "del otro\r\n");
  });
  QString motivo;
  EXPECT_TRUE(vb::AnexarArchivoCompartido(ruta, "mía\r\n", &motivo)) << motivo.toStdString();
  EXPECT_EQ(anotadas.De(ruta), QStringList({"abrir", "crear exclusivo", "abrir"}));
  EXPECT_EQ(CarpetaPrueba::Contenido(ruta), QByteArray("del otro\r\nmía\r\n"));
}

TEST_F(ArchivoCompartido, UnArchivoEscritoEnteroNuncaSeEscribeAtravesDeUnEnlaceNiEspera) {
  // Another operator plants a link under a report's name: the report overwrote the file it
  // points to. A FIFO of that name held the program for ever.
  const QString victima = Ruta("victima.txt");
  CarpetaPrueba::Escribir(victima, "de la víctima\r\n");
  const QString fifo = Ruta("fifo.htm");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  const QString existente = Ruta("existente.htm");
  CarpetaPrueba::Escribir(existente, "un informe anterior, más largo que el nuevo");
  CambiarModo(existente, 0604);
  struct stat antes {};
  ASSERT_EQ(::stat(QFile::encodeName(existente).constData(), &antes), 0);
  ASSERT_TRUE(QFile::link(victima, Ruta("enlace.htm")));
  ASSERT_TRUE(QFile::link(Ruta("no_hay.txt"), Ruta("colgante.htm")));
  ASSERT_TRUE(QFile::link(fifo, Ruta("enlace_fifo.htm")));
  ASSERT_TRUE(QDir().mkpath(Ruta("carpeta.htm")));

  struct Caso {
    const char* nombre;
    QString rechazo;  // what the refusal says of the file; "" when it is written
  };
  const Caso casos[] = {
      {"existente.htm", {}},
      {"nuevo.htm", {}},
      // A link is replaced by the new file; what it points to stays as it was.
      {"enlace.htm", {}},
      {"colgante.htm", {}},
      {"enlace_fifo.htm", {}},
      {"fifo.htm", QStringLiteral("es una tubería (FIFO), no un archivo normal")},
      {"carpeta.htm", QStringLiteral("es una carpeta, no un archivo normal")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const QString ruta = Ruta(c.nombre);
    bool escrito = false;
    QString motivo;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(
        fifo, [&] { escrito = vb::EscribirArchivoCompartido(ruta, "nuevo\r\n", &motivo); }));
    EXPECT_EQ(escrito, c.rechazo.isEmpty());
    EXPECT_EQ(motivo, c.rechazo);
    if (escrito) {
      EXPECT_FALSE(QFileInfo(ruta).isSymLink());
      EXPECT_EQ(CarpetaPrueba::Contenido(ruta), QByteArray("nuevo\r\n"));
    }
  }
  EXPECT_EQ(CarpetaPrueba::Contenido(victima), QByteArray("de la víctima\r\n"));
  EXPECT_FALSE(QFile::exists(Ruta("no_hay.txt")));
  struct stat info {};
  ASSERT_EQ(::lstat(QFile::encodeName(fifo).constData(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  // An existing file is written in place: its permissions decided, and its mode stays.
  ASSERT_EQ(::stat(QFile::encodeName(existente).constData(), &info), 0);
  EXPECT_EQ(info.st_ino, antes.st_ino);
  EXPECT_EQ(info.st_mode & 07777, 0604u);
  // Nothing of the work is left beside them.
  EXPECT_EQ(QDir(Carpeta()).entryList({".*"}, QDir::Files | QDir::Hidden), QStringList());
}

}  // namespace
