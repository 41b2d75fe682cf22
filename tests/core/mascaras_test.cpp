// The query-mask file consultas.zrk, byte for byte, as the suite's other programs read it.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <functional>
#include <optional>

#include "core/ModGlobal.h"
#include "tests/core/Apoyo.h"
#include "tests/support/SinBloqueo.h"

namespace {

using apoyo::Q;
using Mascaras = apoyo::PruebaCore;

// Builds an expected fixed-width field: the text followed by blanks up to largo bytes. For
// example, "DEPOSITO" with 100 gives 8 letters and 92 blanks.
QByteArray Relleno(const char* texto, int largo) {
  QByteArray b(texto);
  b.append(largo - b.size(), ' ');
  return b;
}

// Each record is laid out as the test reads it: title at 0–99, view at 100–199, field list at
// 200–699, filter at 700–1199, and CR LF at 1200–1201. Eleven records make 11 × 1202 = 13222
// bytes.
TEST_F(Mascaras, ANewFileHoldsTheElevenDefaultRecordsOf1202Bytes) {
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("consultas.zrk");
  ModGlobal::CrearMascarasConsultas();
  const QByteArray b = Contenido(Ruta("consultas.zrk"));
  ASSERT_EQ(b.size(), 13222);
  // Every default record must end in CR LF and leave its filter all blanks.
  for (int r = 0; r < 11; ++r) {
    const QByteArray registro = b.mid(r * 1202, 1202);
    EXPECT_EQ(registro.mid(1200), QByteArray("\r\n")) << "record " << r + 1;
    EXPECT_EQ(registro.mid(700, 500), QByteArray(500, ' ')) << "record " << r + 1;
  }
  EXPECT_EQ(b.left(200), Relleno("ARTICULOS", 100) + Relleno("V_MA_ARTICULOS", 100));
  EXPECT_EQ(b.mid(200, 500), Relleno("|DESCRIPCION|IDARTICULO|", 500));
  // The ninth record starts at 8 × 1202 = 9616.
  const QByteArray nueve = b.mid(8 * 1202, 1202);
  EXPECT_EQ(nueve.left(200), Relleno("TAREAS", 100) + Relleno("V_TA_Tareas", 100));
  // The field list of the fourth record sits at 3 × 1202 + 200 = 3806.
  EXPECT_EQ(b.mid(3 * 1202 + 200, 500),
            Relleno("|Nombre_y_Apellido|Domicilio|Localidad|Telefono|", 500));
  // The eleventh and last record starts at 10 × 1202 = 12020.
  EXPECT_EQ(b.mid(10 * 1202, 200), Relleno("DEPOSITO", 100) + Relleno("V_TA_DEPOSITO", 100));
}

TEST_F(Mascaras, AppendsAfterTheLastWholeRecordOverwritingStrayBytes) {
  ModGlobal::TipoMascaraConsulta propia{Q("MÍOS"), Q("VT_CLIENTES"), Q("|CODIGO|"), Q("x = 1")};
  const QByteArray dos = ModGlobal::RegistroMascara(propia) + ModGlobal::RegistroMascara(propia);
  // Two whole records (2404 bytes) are followed by 500 bytes that do not make a record.
  Escribir(Ruta("consultas.zrk"), dos + QByteArray(500, 'Z'));
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("consultas.zrk");
  ModGlobal::CrearMascarasConsultas();
  const QByteArray b = Contenido(Ruta("consultas.zrk"));
  // The defaults start at 2404, the end of the last whole record, and overwrite the stray bytes.
  // The size is then 2404 + 13222 = 15626, with none of the 500 bytes left.
  ASSERT_EQ(b.size(), 13 * 1202);
  EXPECT_EQ(b.left(2 * 1202), dos);
  // A fresh file gets the same eleven defaults, so its bytes must equal the appended tail.
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("nuevo.zrk");
  ModGlobal::CrearMascarasConsultas();
  EXPECT_EQ(b.mid(2 * 1202), Contenido(Ruta("nuevo.zrk")));
}

TEST_F(Mascaras, TextsAreWindows1252CutOrPaddedToTheirWidths) {
  // The view name is 150 characters against a 100-byte field, so it must be cut.
  ModGlobal::TipoMascaraConsulta m{Q("CAÑERÍAS"), QString(150, u'T'), Q("|A|"), Q("ñ = 'é'")};
  const QByteArray r = ModGlobal::RegistroMascara(m);
  ASSERT_EQ(r.size(), 1202);
  // The literal is split so that each hex escape is not run on into the letters after it, which
  // C++ would read as one longer escape. In Windows-1252 each accented letter takes one byte, so
  // the 8 characters fill 8 bytes.
  EXPECT_EQ(r.left(8), QByteArray("CA\xD1"
                                  "ER\xCD"
                                  "AS"));
  EXPECT_EQ(r.mid(100, 100), QByteArray(100, 'T'));  // cut to the width
  // The filter is 7 characters and 7 bytes in Windows-1252, so its first 9 bytes end in two
  // padding blanks.
  EXPECT_EQ(r.mid(700, 9), QByteArray("\xF1 = '\xE9'  "));
  // Reading back keeps each field at its full width, which is why the texts are compared trimmed.
  const ModGlobal::TipoMascaraConsulta leida = ModGlobal::MascaraDeRegistro(r);
  EXPECT_EQ(leida.Titulo.trimmed(), Q("CAÑERÍAS"));
  EXPECT_EQ(leida.Filtro.size(), 500);
  EXPECT_EQ(leida.Filtro.trimmed(), Q("ñ = 'é'"));
}

TEST_F(Mascaras, UnArchivoNuevoQueNoSeTerminaDeEscribirNoQuedaAMedias) {
  // A disk that fills up half way (a file size limit stands in for it): a short file would be
  // taken for a whole one at every start-up and never repaired.
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("consultas.zrk");
  // The signal is ignored so that going past the size limit makes the write fail instead of ending
  // the test process. The old handler is kept to restore it.
  const auto senal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit antes{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
  rlimit corto = antes;
  // Only the soft limit is lowered. 5000 bytes is well short of the 13222 needed, and the
  // untouched hard limit lets the test raise it back.
  corto.rlim_cur = 5000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &corto), 0);
  // numero stays 0 when nothing is thrown, which fails the check for 75.
  long numero = 0;
  try {
    ModGlobal::CrearMascarasConsultas();
  } catch (const vb::Error& e) {
    numero = e.Number();
  }
  ::setrlimit(RLIMIT_FSIZE, &antes);
  std::signal(SIGXFSZ, senal);
  EXPECT_EQ(numero, 75);
  // Neither the target nor any temporary file may remain after the failed write.
  EXPECT_FALSE(QFile::exists(Ruta("consultas.zrk")));
  EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList());  // no temporary file left

  // With the limit lifted, the same call must build the whole file, so the failed attempt left
  // nothing in its way.
  ModGlobal::CrearMascarasConsultas();
  EXPECT_EQ(Contenido(Ruta("consultas.zrk")).size(), 13222);
}

TEST_F(Mascaras, AFileThatCannotBeWrittenRaises75) {
  // The parent folders do not exist, so the file cannot be opened for writing.
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = Ruta("no/existe/consultas.zrk");
  try {
    ModGlobal::CrearMascarasConsultas();
    FAIL() << "no error";
  } catch (const vb::Error& e) {
    EXPECT_EQ(e.Number(), 75);
  }
}

// A path in double quotes is accepted. A folder, a missing file and an empty string all give
// false.
TEST_F(Mascaras, ExisteArchivoOnlyForAFileThatOpens) {
  Escribir(Ruta("hay.txt"), "x");
  EXPECT_TRUE(ModGlobal::ExisteArchivo(Ruta("hay.txt")));
  EXPECT_TRUE(ModGlobal::ExisteArchivo(Q("\"") + Ruta("hay.txt") + Q("\"")));
  EXPECT_FALSE(ModGlobal::ExisteArchivo(Ruta("no_hay.txt")));
  EXPECT_FALSE(ModGlobal::ExisteArchivo(Carpeta()));
  EXPECT_FALSE(ModGlobal::ExisteArchivo(Q("")));
}

// The program folder is shared: another operator plants a link named consultas.zrk. The masks
// went into the file it points to, appended to it when it existed, created when it did not.
TEST_F(Mascaras, NuncaSeEscribenAtravesDeUnEnlaceNiEsperanAUnaFifo) {
  const QString ruta = Ruta("consultas.zrk");
  ModGlobal::ConfiguracionConsultas().gRutaMascaraConsultas = ruta;
  const QString victima = Ruta("victima.txt");
  Escribir(victima, "de la víctima");
  const QString fifo = Ruta("fifo");
  // One FIFO serves both as a link target and as the argument TerminaAtiempo is given.
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  struct Caso {
    std::function<void()> poner;
    QString rechazo;  // what the refusal says of the file; "" when the masks are written
  };
  // Each case puts something at the mask path. The first three must be refused with error 75; the
  // dangling link must be replaced by a new regular file.
  const Caso casos[] = {
      {[&] { ASSERT_TRUE(QFile::link(victima, ruta)); },
       Q("es un enlace simbólico: no se escribe a través de un enlace")},
      {[&] { ASSERT_TRUE(QFile::link(fifo, ruta)); },
       Q("es un enlace simbólico: no se escribe a través de un enlace")},
      {[&] { ASSERT_TRUE(sin_bloqueo::CrearFifo(ruta)); },
       Q("es una tubería (FIFO), no un archivo normal")},
      // A link to nothing is no file: a new one takes its place.
      {[&] { ASSERT_TRUE(QFile::link(Ruta("no_hay.zrk"), ruta)); }, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.rechazo.toStdString());
    c.poner();
    // The optional stays empty when the call throws nothing.
    std::optional<vb::Error> error;
    EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(fifo, [&] {
      try {
        ModGlobal::CrearMascarasConsultas();
      } catch (const vb::Error& e) {
        error = e;
      }
    }));
    // The dangling link is replaced, not followed: the path becomes a regular file of 13222 bytes,
    // and no_hay.zrk is never created.
    if (c.rechazo.isEmpty()) {
      EXPECT_FALSE(error.has_value());
      EXPECT_FALSE(QFileInfo(ruta).isSymLink());
      EXPECT_EQ(Contenido(ruta).size(), 13222);
    } else {
      ASSERT_TRUE(error.has_value());
      EXPECT_EQ(error->Number(), 75);
      // The description is the standard text of 75, a colon, the path, a blank and the reason.
      EXPECT_EQ(error->Description(),
                vb::MensajeEstandar(75) + Q(": ") + ruta + Q(" ") + c.rechazo);
    }
    // Removing the path clears the link or FIFO before the next case; the victim file must
    // survive, as checked below.
    ASSERT_TRUE(QFile::remove(ruta));
  }
  EXPECT_EQ(Contenido(victima), QByteArray("de la víctima"));
  EXPECT_FALSE(QFile::exists(Ruta("no_hay.zrk")));
}

// ExisteArchivo gives false for a FIFO and for a link to one without waiting, and true for a link
// to a regular file.
TEST_F(Mascaras, ExisteArchivoNoEsperaALoQueNoEsUnArchivoNormal) {
  // The file test opened a FIFO and waited for a writer: F3 on a table name froze.
  const QString fifo = Ruta("fifo");
  ASSERT_TRUE(sin_bloqueo::CrearFifo(fifo));
  ASSERT_TRUE(QFile::link(fifo, Ruta("enlace_fifo")));
  Escribir(Ruta("hay.txt"), "x");
  ASSERT_TRUE(QFile::link(Ruta("hay.txt"), Ruta("enlace")));
  // Each flag starts opposite to its expected value, so a body that never ran cannot pass.
  bool fifoExiste = true, enlaceFifoExiste = true, enlaceExiste = false;
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(fifo, [&] {
    fifoExiste = ModGlobal::ExisteArchivo(fifo);
    enlaceFifoExiste = ModGlobal::ExisteArchivo(Ruta("enlace_fifo"));
    enlaceExiste = ModGlobal::ExisteArchivo(Ruta("enlace"));  // a link is read through
  }));
  EXPECT_FALSE(fifoExiste);
  EXPECT_FALSE(enlaceFifoExiste);
  EXPECT_TRUE(enlaceExiste);
}

}  // namespace
