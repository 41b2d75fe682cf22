// crear_base_demo [carpeta]: builds the demo databases from scratch in `carpeta` (by default the
// folder "demo" beside the program), through the database layer's embedded engine.

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <cstdio>

#include "data/BaseDemo.h"
#include "platform/vb/Error.h"
#include "platform/vb/Programa.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList argumentos = app.arguments().mid(1);
  if (argumentos.size() > 1 || (argumentos.size() == 1 && argumentos[0].startsWith(u'-'))) {
    std::fputs("uso: crear_base_demo [carpeta]\n", stderr);
    return 2;
  }
  const QString carpeta =
      argumentos.isEmpty() ? vb::CarpetaPrograma() + QStringLiteral("demo") : argumentos[0];
  try {
    datos::CrearBasesDemo(carpeta);
  } catch (const vb::Error& e) {
    std::fprintf(stderr, "crear_base_demo: %s\n", e.Description().toLocal8Bit().constData());
    return 1;
  }
  std::printf("%s: %s\n",
              QDir::toNativeSeparators(QDir(carpeta).absolutePath()).toLocal8Bit().constData(),
              datos::BasesDemo().join(QStringLiteral(", ")).toLocal8Bit().constData());
  return 0;
}
