// Files in folders others write: only a regular file of the user is read or appended, and
// nothing in its place can hold the program.

#include "platform/vb/ArchivoPropio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QTemporaryDir>

#include "tests/support/CarpetaPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

TEST(ArchivoPropio, LoQueNoEsUnArchivoNormalDelUsuarioSeRechazaSinEsperar) {
  QTemporaryDir carpeta;
  const QString archivo = carpeta.filePath("archivo.txt");
  CarpetaPrueba::Escribir(archivo, "uno\r\n");
  const QString fifo = carpeta.filePath("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  const QString enlace = carpeta.filePath("enlace");
  ASSERT_TRUE(QFile::link(archivo, enlace));
  const QString enlaceFifo = carpeta.filePath("enlace_fifo");
  ASSERT_TRUE(QFile::link(fifo, enlaceFifo));

  struct Caso {
    QString ruta;
    bool leer, anexar;  // accepted for reading, for appending
  };
  const Caso casos[] = {
      {archivo, true, true},
      {fifo, false, false},
      {enlaceFifo, false, false},
      {enlace, true, false},  // a link is followed for reading only
      {carpeta.path(), false, false},
      {QStringLiteral("/dev/null"), false, false},
      {carpeta.filePath("nuevo.log"), false, true},  // appending creates it
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ruta.toStdString());
    std::optional<QByteArray> leido;
    bool anexado = false;
    QString motivoLeer, motivoAnexar;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(c.ruta, [&] {
      leido = vb::LeerArchivoPropio(c.ruta, &motivoLeer);
      anexado = vb::AnexarArchivoPropio(c.ruta, "dos\r\n", &motivoAnexar);
    }));
    EXPECT_EQ(leido.has_value(), c.leer);
    EXPECT_EQ(anexado, c.anexar);
    if (!c.leer) {
      EXPECT_FALSE(motivoLeer.isEmpty());
    }
    if (!c.anexar) {
      EXPECT_FALSE(motivoAnexar.isEmpty());
    }
  }
  EXPECT_EQ(CarpetaPrueba::Contenido(archivo), QByteArray("uno\r\ndos\r\n"));
  EXPECT_EQ(CarpetaPrueba::Contenido(carpeta.filePath("nuevo.log")), QByteArray("dos\r\n"));
  EXPECT_EQ(QFile(carpeta.filePath("nuevo.log")).permissions(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

}  // namespace
