// Start-up of the program: from process start to the wizard's window shown and reset on the demo
// database, against a minimal Qt program that shows an empty window, both started as processes
// in the same run. The same executable is the two programs: "--ventana <tag line>" starts the
// wizard as the program does, "--vacia" the empty window; each ends once its window is shown.
// Each start is measured by the CPU time its process used, not by the wall clock.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/frmAcceso.h"
#include "wizard/FrmTA_Interfaces.h"

namespace {

// Ends the program once the window has been shown and its first events handled.
int MostrarYSalir(QApplication& app, QWidget& ventana) {
  ventana.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return QApplication::exec();
}

int Hijo(int argc, char** argv) {
  QApplication app(argc, argv);
  if (std::strcmp(argv[1], "--vacia") == 0) {
    QWidget vacia;
    vacia.resize(744, 553);
    return MostrarYSalir(app, vacia);
  }
  RegistrarDialogoAcceso();
  asistente::FrmTA_Interfaces ventana;
  ventana.Form_Load();
  return MostrarYSalir(app, ventana);
}

QString gCarpeta;

// The CPU time (user and system) one child used from start to end, in seconds, or a negative
// value when it did not start or failed. A start-up of 20-50 ms by wall clock moves with whatever
// else the machine does; the CPU time the child itself spent barely does.
double CpuDeUnHijo(const QStringList& argumentos) {
  std::vector<QByteArray> textos{QCoreApplication::applicationFilePath().toLocal8Bit()};
  for (const QString& a : argumentos) textos.push_back(a.toLocal8Bit());
  std::vector<char*> args;
  for (QByteArray& t : textos) args.push_back(t.data());
  args.push_back(nullptr);
  // The children's chatter (Qt's warnings) would bury the results.
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&acciones, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int error = posix_spawn(&pid, args[0], &acciones, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&acciones);
  if (error != 0) return -1;
  int estado = 0;
  rusage uso{};
  if (wait4(pid, &estado, 0, &uso) != pid || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0)
    return -1;
  const auto segundos = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return segundos(uso.ru_utime) + segundos(uso.ru_stime);
}

// The median of a set of times.
double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0 &&
      std::strncmp(argv[1], "--benchmark", 11) != 0)
    return Hijo(argc, argv);
  QCoreApplication app(argc, argv);
  QTemporaryDir carpeta;
  gCarpeta = carpeta.path();
  // The children inherit this environment.
  qputenv("ASISTENTE_CARPETA_PROGRAMA", QFile::encodeName(gCarpeta));
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  datos::CrearBasesDemo(gCarpeta);
  const QString linea = QStringLiteral("@server=") + gCarpeta +
                        QStringLiteral(
                            "; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; @Password=; "
                            "@UsuarioLogeado = SUPERVISOR; @Caja=1;");
  // The two programs are started in turn, so that whatever the machine does meanwhile weighs on
  // both alike; the first pair only warms the file cache.
  constexpr int kPares = 40;
  std::vector<double> vacia, asistente;
  for (int i = 0; i <= kPares; ++i) {
    const double v = CpuDeUnHijo({QStringLiteral("--vacia")});
    const double a = CpuDeUnHijo({QStringLiteral("--ventana"), linea});
    if (v < 0 || a < 0) {
      std::fprintf(stderr, "the program did not start\n");
      return 1;
    }
    if (i == 0) continue;
    vacia.push_back(v * 1000);
    asistente.push_back(a * 1000);
  }
  std::printf("measured: CPU time (user + system) of each child process, median of %d starts of "
              "each, started in turn\n",
              kPares);
  const double msAsistente = Mediana(asistente), msVacia = Mediana(vacia);
  bench::Figura("arranque_asistente", msAsistente, "ms");
  bench::Figura("arranque_ventana_vacia", msVacia, "ms");
  bench::Razon("arranque_asistente_vs_ventana_vacia", msAsistente, msVacia, 3.0);
  return 0;
}
