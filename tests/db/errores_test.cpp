// The database error dialog and its line in QVERR.LOG.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "db/DB_Dll.h"
#include "platform/vb/Programa.h"
#include "tests/db/Apoyo.h"
#include "tests/support/GuionPrueba.h"
#include "tests/support/SinBloqueo.h"

namespace {

// Fixture that gives each test a fresh temporary folder as the program folder, so QVERR.LOG and
// any other file a test names are created there and removed along with the folder when the fixture
// is destroyed.
class TratamientoDeErrores : public apoyo::PruebaDB {
 protected:
  // Base setup runs first, then the folder check, then the program folder is pointed at it; a
  // fatal failure in SetUp stops gtest from running the test body.
  void SetUp() override {
    apoyo::PruebaDB::SetUp();
    ASSERT_TRUE(carpeta_.isValid());
    vb::EstablecerCarpetaPrograma(carpeta_.path());
  }
  // Builds a path inside the temporary folder from a UTF-8 name, e.g. "mi.log" gives
  // <folder>/mi.log.
  QString Ruta(const char* nombre) const { return carpeta_.filePath(QString::fromUtf8(nombre)); }
  // Reads raw bytes with no decoding, so the byte \xF3 and the CR before each LF stay comparable;
  // a missing or unreadable file gives an empty array, which lets tests check contains or endsWith
  // without checking existence first.
  static QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir carpeta_;
};

// Two dialogs are scripted in order; each answer must come back to the caller and be logged.
TEST_F(TratamientoDeErrores, MuestraElErrorYAnotaLaRespuestaJuntoAlPrograma) {
  GuionPrueba guion;
  // 0x80004005 shows as its signed 32-bit value -2147467259; the description's surrounding spaces
  // are gone, and the title joins source, routine and the fixed suffix.
  guion->EsperarMsgBox(
      QStringLiteral("Ha ocurrido el Siguiente Error (-2147467259) Falló el proveedor"),
      ui::vbAbortRetryIgnore + ui::vbCritical,
      QStringLiteral("Proveedor - FORM_LOAD Aviso al operador!!! - 5 "), ui::vbRetry);
  guion->EsperarMsgBox(QStringLiteral("Ha ocurrido el Siguiente Error (5) Argumento"), ui::vbOKOnly,
                       QStringLiteral("Prog Aviso al operador!!! - 5 "), ui::vbOK);

  DB_Dll& db = gDB_Dll();
  const vb::Error ado(vb::err::Hr(0x80004005), QStringLiteral("  Falló el proveedor "),
                      QStringLiteral("Proveedor"));
  // std::nullopt for the buttons gives the default Abort/Retry/Ignore with critical icon that the
  // first scripted dialog expects; the return value is the button pressed.
  EXPECT_EQ(db.TratamientoErrores(ado, std::nullopt, QStringLiteral("FORM_LOAD")), ui::vbRetry);
  EXPECT_EQ(db.TratamientoErrores(vb::Error(5, QStringLiteral("Argumento"), QStringLiteral("Prog")),
                                  ui::vbOKOnly),
            ui::vbOK);

  // Windows-1252, CR LF, one line per report, appended.
  const QByteArray bytes = Leer(Ruta("QVERR.LOG"));
  // Splitting on LF gives two lines plus an empty tail after the final LF, hence size 3; each line
  // keeps its CR.
  const QList<QByteArray> lineas = bytes.split('\n');
  ASSERT_EQ(lineas.size(), 3) << bytes.toStdString();
  EXPECT_TRUE(lineas[2].isEmpty());
  // The date is checked only as dd-dd-dddd plus a time; \r before $ checks that the CR is kept.
  const QRegularExpression primera(QStringLiteral(
      R"(^\d\d-\d\d-\d{4} \d\d:\d\d:\d\d Rutina: - FORM_LOAD Mensaje Ha ocurrido el Siguiente )"
      R"(Error \(-2147467259\) Fall\x{F3} el proveedor Respondi\x{F3} : Reintentar\r$)"));
  // Latin-1 decoding maps the single byte F3 to U+00F3, so the regex can match it.
  EXPECT_TRUE(primera.match(QString::fromLatin1(lineas[0])).hasMatch()) << lineas[0].toStdString();
  // Checks for the raw byte, so ó must be written as one byte, not as UTF-8.
  EXPECT_TRUE(lineas[0].contains("Respondi\xF3 : Reintentar\r"));
  // No routine leaves two spaces after "Rutina:", and vbOK has no answer text, so nothing follows
  // "Respondió : ".
  EXPECT_TRUE(
      lineas[1].endsWith(" Rutina:  Mensaje Ha ocurrido el Siguiente Error (5) Argumento "
                         "Respondi\xF3 : \r"))
      << lineas[1].toStdString();
}

// Error number zero returns 0, shows nothing and creates no log.
TEST_F(TratamientoDeErrores, ErrorCeroNoMuestraNiAnota) {
  GuionPrueba guion;  // any prompt fails
  EXPECT_EQ(gDB_Dll().TratamientoErrores(vb::Error(0, {}, {})), 0);
  EXPECT_FALSE(QFile::exists(Ruta("QVERR.LOG")));
}

TEST_F(TratamientoDeErrores, RutaPropiaExactaYRegistroInalcanzable) {
  GuionPrueba guion;
  // Both dialogs match only on "(3021)", so the order of answers matters: Ignore first, then
  // Abort.
  guion->EsperarMsgBoxQueContiene(QStringLiteral("(3021)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  QStringLiteral("X Aviso al operador!!! - 5 "), ui::vbIgnore);
  guion->EsperarMsgBoxQueContiene(QStringLiteral("(3021)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  QStringLiteral("X Aviso al operador!!! - 5 "), ui::vbAbort);
  DB_Dll& db = gDB_Dll();
  const vb::Error e(3021, QStringLiteral("Sin registro"), QStringLiteral("X"));

  // The path set through the Variant is read back unchanged, and reports then go there instead of
  // QVERR.LOG.
  db.SetArchivoErrores(vb::Variant(Ruta("mi.log")));
  EXPECT_EQ(db.ArchivoErrores(), Ruta("mi.log"));
  EXPECT_EQ(db.TratamientoErrores(e), ui::vbIgnore);
  EXPECT_TRUE(Leer(Ruta("mi.log")).endsWith("Respondi\xF3 : Ignorar\r\n"));
  EXPECT_FALSE(QFile::exists(Ruta("QVERR.LOG")));

  // A folder that does not exist loses the line, not the answer.
  db.gLogErr = Ruta("no/existe.log");
  // gLogErr is written directly, bypassing the setter; the scripted Abort is still returned.
  EXPECT_EQ(db.TratamientoErrores(e), ui::vbAbort);
}

TEST_F(TratamientoDeErrores, NoSigueUnEnlaceEnLugarDelRegistro) {
  // Someone who can write the shared folder must not be able to aim our log at another file.
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(QStringLiteral("(3021)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  QStringLiteral("X Aviso al operador!!! - 5 "), ui::vbAbort);
  QFile otro(Ruta("otro.txt"));
  ASSERT_TRUE(otro.open(QIODevice::WriteOnly));
  otro.write("intacto");
  otro.close();
  // symlink returns 0 on success; the first argument is the target, the second the link created as
  // QVERR.LOG.
  ASSERT_EQ(::symlink(QFile::encodeName(Ruta("otro.txt")).constData(),
                      QFile::encodeName(Ruta("QVERR.LOG")).constData()),
            0);
  EXPECT_EQ(gDB_Dll().TratamientoErrores(vb::Error(3021, QStringLiteral("x"), QStringLiteral("X"))),
            ui::vbAbort);
  // The target keeps exactly its seven bytes, so nothing was written through the link.
  EXPECT_EQ(Leer(Ruta("otro.txt")), QByteArray("intacto"));
}

TEST_F(TratamientoDeErrores, NoMuestraNiAnotaLaClaveDeUnaCadenaDeConexion) {
  GuionPrueba guion;
  // The password value in the connection string shows masked as ****.
  guion->EsperarMsgBox(
      QStringLiteral(
          "Ha ocurrido el Siguiente Error (-2147467259) No abre Server=s;UId=sa;Pwd=****;"),
      ui::vbAbortRetryIgnore + ui::vbCritical, QStringLiteral("P Aviso al operador!!! - 5 "),
      ui::vbAbort);
  gDB_Dll().TratamientoErrores(vb::Error(vb::err::Hr(0x80004005),
                                         QStringLiteral("No abre Server=s;UId=sa;Pwd=secreta;"),
                                         QStringLiteral("P")));
  // An absent log reads as empty, so this holds whether or not a line was written, as long as the
  // clear value is absent.
  EXPECT_FALSE(Leer(Ruta("QVERR.LOG")).contains("secreta"));
}

TEST_F(TratamientoDeErrores, UnFifoEnLugarDelRegistroNoDetieneElPrograma) {
  // Anybody who can write the program folder could otherwise hold every error dialog for ever.
  GuionPrueba guion;
  guion->EsperarMsgBoxQueContiene(QStringLiteral("(3021)"), ui::vbAbortRetryIgnore + ui::vbCritical,
                                  QStringLiteral("X Aviso al operador!!! - 5 "), ui::vbRetry);
  // A named pipe replaces the log; a plain write-only open of a FIFO waits until a reader opens
  // it.
  ASSERT_TRUE(sin_bloqueo::CrearFifo(Ruta("QVERR.LOG")));
  int respuesta = 0;
  EXPECT_TRUE(sin_bloqueo::TerminaAtiempo(Ruta("QVERR.LOG"), [&] {
    respuesta =
        gDB_Dll().TratamientoErrores(vb::Error(3021, QStringLiteral("x"), QStringLiteral("X")));
  }));
  // Retry still comes back even though the line could not be written.
  EXPECT_EQ(respuesta, ui::vbRetry);
}

}  // namespace
