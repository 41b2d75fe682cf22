// Start-up of the program: from process start to the wizard's window shown and reset on the demo
// database, against a minimal Qt program that shows an empty window, both started as processes
// in the same run. The same executable is the two programs: "--ventana <tag line>" starts the
// wizard as the program does, "--vacia" the empty window; each ends once its window is shown.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstring>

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

void Lanzar(benchmark::State& estado, const QStringList& argumentos) {
  for (auto _ : estado) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("ASISTENTE_CARPETA_PROGRAMA"), gCarpeta);
    if (!entorno.contains(QStringLiteral("DISPLAY")))
      entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    p.start(QCoreApplication::applicationFilePath(), argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) {
      estado.SkipWithError("the program did not start");
      break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0 &&
      std::strncmp(argv[1], "--benchmark", 11) != 0)
    return Hijo(argc, argv);
  QCoreApplication app(argc, argv);
  QTemporaryDir carpeta;
  gCarpeta = carpeta.path();
  datos::CrearBasesDemo(gCarpeta);
  const QString linea = QStringLiteral("@server=") + gCarpeta +
                        QStringLiteral(
                            "; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; @Password=; "
                            "@UsuarioLogeado = SUPERVISOR; @Caja=1;");
  std::map<std::string, double> ms = bench::Medianas(
      argc, argv,
      {{"ventana_vacia", [](benchmark::State& s) { Lanzar(s, {QStringLiteral("--vacia")}); }},
       {"asistente",
        [linea](benchmark::State& s) {
          Lanzar(s, {QStringLiteral("--ventana"), linea});
        }}},
      bench::Reloj::Real);
  bench::Figura("arranque_asistente", ms["asistente"], "ms");
  bench::Figura("arranque_ventana_vacia", ms["ventana_vacia"], "ms");
  bench::Razon("arranque_asistente_vs_ventana_vacia", ms["asistente"], ms["ventana_vacia"], 3.0);
  return 0;
}
