// Files in folders that the suite's programs and operators share: their permissions decide who
// reads or appends them, not their owner; only a regular file is read or appended, nothing is
// written through a link, nothing in a file's place can hold the program, and a refusal says what
// is wrong with the file.

#include "platform/vb/ArchivoCompartido.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>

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

}  // namespace
