// The program run as a process, started as the suite's menu starts it: what every user of the
// machine can read of it.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "data/BaseDemo.h"
#include "platform/ado/Ado.h"
#include "platform/vb/Error.h"

namespace {

// The rows of Control_Acceso: the program records its entry at the end of its start, long after
// it read its tag line. -1 while the database cannot be read (the program writing it).
int Entradas(const QString& servidor) {
  try {
    const ado::ConnectionPtr c = ado::Connection::Crear();
    c->Open(datos::CadenaConexionDemo(servidor, QStringLiteral("TARNELO_DEMO")));
    const ado::RecordsetPtr rs = c->Execute(QStringLiteral("SELECT COUNT(*) FROM Control_Acceso"));
    const int n = rs->Fields(0).Value().ToString().toInt();
    rs->Close();
    c->Close();
    return n;
  } catch (const vb::Error&) {
    return -1;
  }
}

TEST(Programa, ThePasswordOfItsTagLineIsNotLeftInTheProcessList) {
  // "@Password=S3creto" stayed in /proc/<pid>/cmdline, which every user of the machine reads
  // (ps -ef), for the whole run.
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString servidor = carpeta.filePath(QStringLiteral("demo"));
  datos::CrearBasesDemo(servidor);
  ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("temp")));
  const int antes = Entradas(servidor);
  ASSERT_GT(antes, 0);

  const QString pares = QStringLiteral("@server=") + servidor +
                        QStringLiteral("; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; ");
  const QString resto = QStringLiteral("; @UsuarioLogeado = SUPERVISOR; @Caja=1;");
  QProcess programa;
  QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
  entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  entorno.insert(QStringLiteral("ASISTENTE_CARPETA_PROGRAMA"), carpeta.path());
  entorno.insert(QStringLiteral("TEMP"), carpeta.filePath(QStringLiteral("temp")));
  programa.setProcessEnvironment(entorno);
  programa.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  programa.start(QStringLiteral(PROGRAMA_ASISTENTE),
                 {pares + QStringLiteral("@Password=S3creto") + resto});
  ASSERT_TRUE(programa.waitForStarted());

  QElapsedTimer reloj;
  reloj.start();
  while (Entradas(servidor) <= antes && programa.state() == QProcess::Running &&
         reloj.elapsed() < 60000)
    QThread::msleep(50);
  QFile linea(QStringLiteral("/proc/%1/cmdline").arg(programa.processId()));
  ASSERT_TRUE(linea.open(QIODevice::ReadOnly));
  const QByteArray leida = linea.readAll();
  const bool enMarcha = programa.state() == QProcess::Running;
  programa.kill();
  programa.waitForFinished();
  ASSERT_TRUE(enMarcha) << "the program ended during its start";
  ASSERT_GT(Entradas(servidor), antes) << "the start did not finish";

  EXPECT_FALSE(leida.contains("S3creto"));
  // The rest of the line stays as the program was started with it.
  EXPECT_EQ(leida, QFile::encodeName(QStringLiteral(PROGRAMA_ASISTENTE)) + '\0' +
                       (pares + QStringLiteral("@Password=       ") + resto).toUtf8() + '\0');
}

}  // namespace
