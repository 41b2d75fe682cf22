// Two operators save the same new name at the same moment, each in a process of its own on the
// one embedded database file, round after round: a name ends with one definition, whole, and the
// operator told "saved" finds what they saved. The other is told the name is taken.
//
// Each operator is this test program started again (GTEST_FILTER on the phase below); the parent
// gives both the go of a round on their standard input in one breath and reads each outcome from
// their output.
#include <QProcess>
#include <iostream>
#include <string>

#include "tests/wizard/ApoyoAlmacen.h"
#include "wizard/AlmacenInterfaces.h"

namespace {

using apoyo::Q;
using namespace asistente;

const char* const kVarCarpeta = "CARRERA_CARPETA";
const char* const kVarOperador = "CARRERA_OPERADOR";
constexpr int kRondas = 200;

QString NombreRonda(int ronda) {
  return Q("Carrera ") + QString::number(ronda);
}

// What operator "A" or "B" saves in a round: a different file, number of lines and filter, so
// that a row of one can never pass for a row of the other.
DefinicionInterface DeOperador(const QString& op, int ronda) {
  DefinicionInterface d;
  d.cabecera.Nombre = NombreRonda(ronda);
  d.cabecera.Tipo_Archivo = Q("D");
  d.cabecera.Separador = Q(";");
  d.cabecera.Nombre_Archivo = op + Q(".TXT");
  d.cabecera.Exporta = vb::Variant(op == Q("A"));
  const int lineas = op == Q("A") ? 3 : 2;
  Redim(d.aDetalle, lineas + 1);
  for (int i = 1; i <= lineas; ++i)
    d.aDetalle[static_cast<std::size_t>(i)] = {op + QString::number(i), Q("Texto"), Q("5"), Q("")};
  Redim(d.aEquivalencias, 1);
  Redim(d.aAsignaciones, 1);
  d.filtros = {{op + Q("1"), Q("="), op, Q("(Fin Condición)")}};
  return d;
}

// The rows of that definition as the five tables hold them (ApoyoAlmacen's Guardadas).
QStringList FilasDe(const QString& op, int ronda) {
  const QString n = NombreRonda(ronda);
  QStringList f{n + Q("|D|;|") + op + Q(".TXT||") + (op == Q("A") ? Q("1") : Q("0")) + Q("||")};
  for (int i = 1; i <= (op == Q("A") ? 3 : 2); ++i)
    f << n + u'|' + op + QString::number(i) + Q("|Texto|5||") + QString::number(i);
  f << n + u'|' + op + Q("1|=|") + op + Q("|(Fin Condición)");
  return f;
}

// Answers every message box with OK and keeps its text.
class OperadorAceptaTodo : public ui::Operador {
 public:
  int MsgBox(const QString& texto, int, const QString&) override {
    ultimo = texto;
    return ui::vbOK;
  }
  QString InputBox(const QString&, const QString&, const QString&) override { return {}; }
  QString AbrirArchivo(const QString&, const QString&, bool* cancelado) override {
    *cancelado = true;
    return {};
  }
  int MostrarModal(QDialog&) override { return 0; }
  void DoEvents() override {}
  [[noreturn]] void End() override { throw ui::ProgramaTerminado(); }
  QString ultimo;
};

// One operator: a round's number on each line of input, a save of that round's name as new, and
// its outcome on a line of output.
TEST(FaseCarrera, Operador) {
  const QString carpeta = qEnvironmentVariable(kVarCarpeta);
  if (carpeta.isEmpty()) GTEST_SKIP() << "one operator of the race, run by Carrera";
  const QString op = qEnvironmentVariable(kVarOperador);
  auto operador = std::make_shared<OperadorAceptaTodo>();
  ui::EstablecerOperador(operador);
  ASSERT_TRUE(apoyo::AbrirDemoPrincipal(carpeta).gOpenFlag);
  std::cout << "LISTO" << std::endl;
  AlmacenInterfaces almacen(gDB_Dll(), *operador);
  for (std::string linea; std::getline(std::cin, linea);) {
    const int ronda = std::stoi(linea);
    operador->ultimo.clear();
    const ResultadoGrabacion r = almacen.Grabar(DeOperador(op, ronda), ModoGrabacion::Nuevo);
    const char* resultado = !r.fallo ? "grabada" : r.yaExiste ? "existe" : "fallo";
    std::cout << "RESULTADO " << ronda << ' ' << resultado << ' ' << operador->ultimo.toStdString()
              << std::endl;
  }
  ui::EstablecerOperador(nullptr);
}

class Carrera : public apoyo::PruebaAlmacen {
 protected:
  struct Proceso {
    QString op;
    std::unique_ptr<QProcess> p;
  };
  Proceso Iniciar(const QString& op) {
    auto p = std::make_unique<QProcess>();
    p->setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(Q("GTEST_FILTER"), Q("FaseCarrera.Operador"));
    env.remove(Q("GTEST_OUTPUT"));
    env.insert(Q(kVarCarpeta), Carpeta());
    env.insert(Q(kVarOperador), op);
    p->setProcessEnvironment(env);
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->start();
    return {op, std::move(p)};
  }
  // The next line of the operator's output that begins with `marca`.
  static QString Linea(QProcess& p, const char* marca) {
    for (;;) {
      while (!p.canReadLine())
        if (!p.waitForReadyRead(60000)) return {};
      const QString l = QString::fromUtf8(p.readLine()).trimmed();
      if (l.startsWith(QLatin1String(marca))) return l;
    }
  }
};

TEST_F(Carrera, DosOperadoresGrabanElMismoNombreNuevoALaVez) {
  Proceso ops[] = {Iniciar(Q("A")), Iniciar(Q("B"))};
  for (Proceso& o : ops) ASSERT_EQ(Linea(*o.p, "LISTO"), Q("LISTO"));

  std::map<int, QString> grabo;  // the operator told "saved", by round
  for (int ronda = 1; ronda <= kRondas; ++ronda) {
    const QByteArray go = QByteArray::number(ronda) + '\n';
    for (Proceso& o : ops) o.p->write(go);
    for (Proceso& o : ops) o.p->waitForBytesWritten(1000);
    for (Proceso& o : ops) {
      const QString l = Linea(*o.p, "RESULTADO ");
      const QStringList partes = l.split(u' ');
      ASSERT_GE(partes.size(), 3) << "operator " << o.op.toStdString() << ": " << l.toStdString();
      ASSERT_EQ(partes[1].toInt(), ronda);
      if (partes[2] == Q("grabada")) {
        EXPECT_EQ(grabo.count(ronda), 0u) << "both told saved in round " << ronda;
        grabo[ronda] = o.op;
      } else {
        EXPECT_EQ(partes[2], Q("existe")) << l.toStdString();
        EXPECT_TRUE(
            l.endsWith(Q("Ya existe una Interface grabada con el nombre: ") + NombreRonda(ronda)))
            << l.toStdString();
      }
    }
  }
  for (Proceso& o : ops) {
    o.p->closeWriteChannel();
    ASSERT_TRUE(o.p->waitForFinished(60000));
    EXPECT_EQ(o.p->exitCode(), 0) << o.p->readAll().toStdString();
  }

  // One definition a round, whole, the one its operator was told was saved.
  const QStringList guardadas = Guardadas();
  for (int ronda = 1; ronda <= kRondas; ++ronda) {
    SCOPED_TRACE(testing::Message() << "round " << ronda);
    ASSERT_EQ(grabo.count(ronda), 1u);
    QStringList filas;
    for (const QString& f : guardadas)
      if (f.startsWith(NombreRonda(ronda) + u'|')) filas << f;
    EXPECT_EQ(filas.join(u'\n').toStdString(),
              FilasDe(grabo[ronda], ronda).join(u'\n').toStdString());
  }
}

}  // namespace
