// Start-up of the program, started as processes in the same run:
// - its CPU time: from process start to the wizard's window shown and reset on the demo database,
//   against a minimal Qt program that shows an empty window;
// - its peak memory with a 15 MB kr420mx.ini of comment lines, of blank lines and of short keys
//   in the program folder, against the same start without the file: at most twice that (the file
//   costs no more than the program itself), which keeps it under 150 MB;
// - the access dialog with a BASES.TXT holding one 15 MB line, against a BASES.TXT of three
//   connections: the time from process start to the dialog drawn, at most three times the
//   baseline's (reading the file and reporting its malformed record come on top; under 2 s), the
//   CPU it uses in the second after (at rest: next to none), its peak memory, at most twice the
//   baseline's, and how long Cancel takes to end it.
// The same executable is the programs: "--ventana <tag line>" starts the wizard as the program
// does, "--vacia" the empty window, "--acceso" the program without a tag line, which shows the
// access dialog; each ends once its window is shown (the dialog: once Cancel ended it).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "bench/Medianas.h"
#include "data/BaseDemo.h"
#include "db/frmAcceso.h"
#include "platform/tarnelo/Tarnelo.h"
#include "wizard/FrmTA_Interfaces.h"

namespace {

// Where each child writes what it measured: one "<name> <value>" a line.
constexpr char kVariableResultado[] = "BENCH_ARRANQUE_RESULTADO";
constexpr qint64 kTamanoGrande = 15 * 1024 * 1024;

qint64 RelojMonotonoNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return qint64{t.tv_sec} * 1000000000 + t.tv_nsec;
}

// The peak resident memory of this process since its program started, in kB. (The children's
// rusage would not do: an exec started by posix_spawn keeps the parent's peak as its own.)
qint64 PicoPropioKb() {
  QFile estado(QStringLiteral("/proc/self/status"));
  if (!estado.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& linea : estado.readAll().split('\n'))
    if (linea.startsWith("VmHWM:")) return linea.mid(6).trimmed().split(' ').value(0).toLongLong();
  return 0;
}

// Writes "<name> <value>" to the file the parent named; every child notes its peak memory as it
// ends, by the program's own End (quick_exit) or by returning.
void Anotar(const char* nombre, qint64 valor) {
  static FILE* archivo = std::fopen(qgetenv(kVariableResultado).constData(), "a");
  if (!archivo) return;
  std::fprintf(archivo, "%s %lld\n", nombre, static_cast<long long>(valor));
  std::fflush(archivo);
}
void AnotarPico() {
  Anotar("pico_kb", PicoPropioKb());
}

double CpuPropioMs() {
  rusage uso{};
  getrusage(RUSAGE_SELF, &uso);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(uso.ru_utime) + ms(uso.ru_stime);
}

// Ends the program once the window has been shown and its first events handled.
int MostrarYSalir(QApplication& app, QWidget& ventana) {
  ventana.show();
  QTimer::singleShot(0, &app, &QApplication::quit);
  return QApplication::exec();
}

// Stands in for the operator of the access dialog's start: answers every message box as the
// operator who goes on would ("Omitir", else the box's default), notes when the dialog is first
// drawn, lets it rest a second, and presses Cancelar, which ends the program.
class OperadorDelAcceso : public QObject {
 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Show) {
      if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
        QTimer::singleShot(0, caja, [caja] {
          QAbstractButton* boton = caja->defaultButton();
          for (QAbstractButton* b : caja->buttons())
            if (b->text() == QStringLiteral("Omitir")) boton = b;
          if (boton) boton->click();
        });
      }
    } else if (evento->type() == QEvent::Paint && !dibujado_ &&
               objeto->objectName() == QStringLiteral("frmAcceso")) {
      dibujado_ = true;
      Anotar("mostrado", RelojMonotonoNs());
      auto* dialogo = static_cast<QWidget*>(objeto);
      const double cpu = CpuPropioMs();
      const qint64 desde = RelojMonotonoNs();
      // A busy event loop runs the timer late: the CPU used is taken over the time that passed.
      QTimer::singleShot(1000, dialogo, [dialogo, cpu, desde] {
        const double segundos = (RelojMonotonoNs() - desde) / 1e9;
        Anotar("reposo_us_por_s", static_cast<qint64>((CpuPropioMs() - cpu) * 1000 / segundos));
        Anotar("cancelar", RelojMonotonoNs());
        if (auto* cancelar = dialogo->findChild<QPushButton*>(QStringLiteral("bcCancelar")))
          cancelar->click();
      });
    }
    return QObject::eventFilter(objeto, evento);
  }

 private:
  bool dibujado_ = false;
};

int Hijo(int argc, char** argv) {
  std::at_quick_exit(AnotarPico);
  std::atexit(AnotarPico);
  QApplication app(argc, argv);
  if (std::strcmp(argv[1], "--vacia") == 0) {
    QWidget vacia;
    vacia.resize(744, 553);
    return MostrarYSalir(app, vacia);
  }
  RegistrarDialogoAcceso();
  asistente::FrmTA_Interfaces ventana;
  if (std::strcmp(argv[1], "--acceso") == 0) {
    OperadorDelAcceso operador;
    app.installEventFilter(&operador);
    // No tag line: the start shows the access dialog, whose Cancel ends the program.
    ventana.Form_Load();
    return 1;
  }
  ventana.Form_Load();
  return MostrarYSalir(app, ventana);
}

QString gCarpeta;

struct Medida {
  double cpuMs = -1;      // CPU time (user and system) the child used; negative when it failed
  double picoMb = 0;      // its peak resident memory
  double mostradoMs = 0;  // "--acceso": from its start to the dialog drawn
  double reposoMs = 0;    // "--acceso": CPU time it used in the second after, per second
  double cancelarMs = 0;  // "--acceso": from Cancel pressed to its end
};

// Starts this executable with `argumentos` on the program folder `carpeta` and waits for it.
Medida UnHijo(const QStringList& argumentos, const QString& carpeta) {
  std::vector<QByteArray> textos{QCoreApplication::applicationFilePath().toLocal8Bit()};
  for (const QString& a : argumentos) textos.push_back(a.toLocal8Bit());
  std::vector<char*> args;
  for (QByteArray& t : textos) args.push_back(t.data());
  args.push_back(nullptr);
  const QString resultado = QDir(gCarpeta).filePath(QStringLiteral("resultado.txt"));
  QFile::remove(resultado);
  std::vector<QByteArray> variables;
  for (char** e = environ; *e; ++e) {
    const QByteArray v(*e);
    if (!v.startsWith("ASISTENTE_CARPETA_PROGRAMA=") && !v.startsWith(kVariableResultado))
      variables.push_back(v);
  }
  variables.push_back("ASISTENTE_CARPETA_PROGRAMA=" + QFile::encodeName(carpeta));
  variables.push_back(QByteArray(kVariableResultado) + '=' + QFile::encodeName(resultado));
  std::vector<char*> entorno;
  for (QByteArray& v : variables) entorno.push_back(v.data());
  entorno.push_back(nullptr);
  // The children's chatter (Qt's warnings) would bury the results.
  posix_spawn_file_actions_t acciones;
  posix_spawn_file_actions_init(&acciones);
  posix_spawn_file_actions_addopen(&acciones, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&acciones, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const qint64 inicio = RelojMonotonoNs();
  const int error = posix_spawn(&pid, args[0], &acciones, nullptr, args.data(), entorno.data());
  posix_spawn_file_actions_destroy(&acciones);
  Medida m;
  if (error != 0) return m;
  int estado = 0;
  rusage uso{};
  const bool terminado = wait4(pid, &estado, 0, &uso) == pid;
  const qint64 fin = RelojMonotonoNs();
  if (!terminado || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return m;
  const auto segundos = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  m.cpuMs = (segundos(uso.ru_utime) + segundos(uso.ru_stime)) * 1000;
  QFile anotado(resultado);
  if (anotado.open(QIODevice::ReadOnly)) {
    for (const QByteArray& linea : anotado.readAll().split('\n')) {
      const QList<QByteArray> partes = linea.split(' ');
      if (partes.size() != 2) continue;
      const qint64 valor = partes[1].toLongLong();
      if (partes[0] == "mostrado") m.mostradoMs = (valor - inicio) / 1e6;
      if (partes[0] == "reposo_us_por_s") m.reposoMs = valor / 1e3;
      if (partes[0] == "pico_kb") m.picoMb = valor / 1024.0;
      if (partes[0] == "cancelar") m.cancelarMs = (fin - valor) / 1e6;
    }
  }
  return m;
}

// The median of a set of values.
double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : (n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2);
}

// The median of `veces` starts of each kind of start, taken in turn so that whatever the machine
// does meanwhile weighs on all alike; a first round only warms the file cache. Empty when a start
// failed.
struct Arranque {
  QStringList argumentos;
  QString carpeta;
};
std::vector<std::vector<Medida>> EnTurnos(const std::vector<Arranque>& arranques, int veces) {
  std::vector<std::vector<Medida>> medidas(arranques.size());
  for (int i = 0; i <= veces; ++i) {
    for (std::size_t k = 0; k < arranques.size(); ++k) {
      const Medida m = UnHijo(arranques[k].argumentos, arranques[k].carpeta);
      if (m.cpuMs < 0) return {};
      if (i > 0) medidas[k].push_back(m);
    }
  }
  return medidas;
}

double MedianaDe(const std::vector<Medida>& medidas, double Medida::*campo) {
  std::vector<double> v;
  for (const Medida& m : medidas) v.push_back(m.*campo);
  return Mediana(v);
}

// A program folder of its own holding `archivo` with `contenido`.
QString CarpetaCon(const char* nombre, const char* archivo, const QByteArray& contenido) {
  const QString carpeta = QDir(gCarpeta).filePath(QString::fromLatin1(nombre));
  QDir().mkpath(carpeta);
  if (archivo) {
    QFile f(QDir(carpeta).filePath(QString::fromLatin1(archivo)));
    if (!f.open(QIODevice::WriteOnly) || f.write(contenido) != contenido.size()) std::exit(1);
  }
  return carpeta;
}

QByteArray Repetido(const QByteArray& linea, qint64 tamano) {
  return linea.repeated(tamano / linea.size());
}

QByteArray Conexion(const char* clave, const char* base, const char* servidor) {
  return QByteArray(clave) + ',' + base + ",USUARIO," +
         tarnelo::gUtil().Codificar(QStringLiteral("clave")).toLatin1() + ',' + servidor + "\r\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::strncmp(argv[1], "--", 2) == 0 &&
      std::strncmp(argv[1], "--benchmark", 11) != 0)
    return Hijo(argc, argv);
  QCoreApplication app(argc, argv);
  QTemporaryDir carpeta;
  gCarpeta = carpeta.path();
  if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
  datos::CrearBasesDemo(gCarpeta);
  const QString linea = QStringLiteral("@server=") + gCarpeta +
                        QStringLiteral(
                            "; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; @Password=; "
                            "@UsuarioLogeado = SUPERVISOR; @Caja=1;");
  const QStringList ventana = {QStringLiteral("--ventana"), linea};

  constexpr int kPares = 40;
  const auto inicio =
      EnTurnos({{{QStringLiteral("--vacia")}, gCarpeta}, {ventana, gCarpeta}}, kPares);
  if (inicio.empty()) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }

  constexpr int kVecesArchivos = 3;
  const auto memoria = EnTurnos(
      {
          {ventana, CarpetaCon("sin_ini", nullptr, {})},
          {ventana, CarpetaCon("ini_comentarios", "kr420mx.ini", Repetido(";\n", kTamanoGrande))},
          {ventana, CarpetaCon("ini_vacias", "kr420mx.ini", Repetido("\n", kTamanoGrande))},
          {ventana, CarpetaCon("ini_claves", "kr420mx.ini", Repetido("a=1\n", kTamanoGrande))},
      },
      kVecesArchivos);
  const QByteArray normales = Conexion("VENTAS / SRV01", "VENTAS", "SRV01") +
                              Conexion("COMPRAS / SRV01", "COMPRAS", "SRV01") +
                              Conexion("TARNELO_DEMO / .", "TARNELO_DEMO", "./demo");
  const QByteArray larga = Conexion(QByteArray(kTamanoGrande, 'K').constData(), "VENTAS", "SRV01");
  const QStringList acceso = {QStringLiteral("--acceso")};
  const auto dialogo = EnTurnos(
      {
          {acceso, CarpetaCon("bases_normal", "BASES.TXT", normales)},
          {acceso, CarpetaCon("bases_linea_larga", "BASES.TXT", larga)},
      },
      kVecesArchivos);
  if (memoria.empty() || dialogo.empty()) {
    std::fprintf(stderr, "the program did not start\n");
    return 1;
  }

  std::printf(
      "measured: CPU time (user + system) of each child process, median of %d starts of each, "
      "started in turn; peak resident memory (VmHWM, noted by each child as it ends) and the "
      "access dialog's times by wall clock from the child's start, median of %d starts of "
      "each\n",
      kPares, kVecesArchivos);
  const double msAsistente = MedianaDe(inicio[1], &Medida::cpuMs);
  const double msVacia = MedianaDe(inicio[0], &Medida::cpuMs);
  bench::Figura("arranque_asistente", msAsistente, "ms");
  bench::Figura("arranque_ventana_vacia", msVacia, "ms");

  const double picoBase = MedianaDe(memoria[0], &Medida::picoMb);
  const char* nombresPico[] = {"pico_sin_ini", "pico_ini_comentarios", "pico_ini_lineas_vacias",
                               "pico_ini_claves"};
  for (std::size_t k = 0; k < memoria.size(); ++k)
    bench::Figura(nombresPico[k], MedianaDe(memoria[k], &Medida::picoMb), "MB");

  const char* nombresDialogo[] = {"acceso_bases_normal", "acceso_bases_linea_larga"};
  for (std::size_t k = 0; k < dialogo.size(); ++k) {
    const std::string n = nombresDialogo[k];
    bench::Figura((n + "_mostrado").c_str(), MedianaDe(dialogo[k], &Medida::mostradoMs), "ms");
    bench::Figura((n + "_cpu_en_reposo").c_str(), MedianaDe(dialogo[k], &Medida::reposoMs), "ms/s");
    bench::Figura((n + "_pico").c_str(), MedianaDe(dialogo[k], &Medida::picoMb), "MB");
    bench::Figura((n + "_cancelar").c_str(), MedianaDe(dialogo[k], &Medida::cancelarMs), "ms");
  }

  bench::Razon("arranque_asistente_vs_ventana_vacia", msAsistente, msVacia, 3.0);
  for (std::size_t k = 1; k < memoria.size(); ++k)
    bench::Razon((std::string(nombresPico[k]) + "_vs_sin_ini").c_str(),
                 MedianaDe(memoria[k], &Medida::picoMb), picoBase, 2.0);
  bench::Razon("acceso_bases_linea_larga_mostrado_vs_normal",
               MedianaDe(dialogo[1], &Medida::mostradoMs),
               MedianaDe(dialogo[0], &Medida::mostradoMs), 3.0);
  bench::Razon("acceso_bases_linea_larga_pico_vs_normal", MedianaDe(dialogo[1], &Medida::picoMb),
               MedianaDe(dialogo[0], &Medida::picoMb), 2.0);
  return 0;
}
