#include "platform/vb/LineaComando.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstring>

namespace vb {
namespace {

struct Argumentos {
  int argc = 0;
  char** argv = nullptr;
};

Argumentos& enlazados() {
  static Argumentos a;
  return a;
}

}  // namespace

void RegistrarArgumentos(int argc, char** argv) {
  enlazados() = argc > 0 && argv ? Argumentos{argc, argv} : Argumentos{};
}

QString LineaComando() {
  const Argumentos& args = enlazados();
  if (!args.argv) {
    if (!QCoreApplication::instance()) return {};
    return QCoreApplication::arguments().mid(1).join(u' ');
  }
  // As QCoreApplication::arguments() reads them.
  QStringList partes;
  for (int i = 1; i < args.argc; ++i) partes << QString::fromLocal8Bit(args.argv[i]);
  return partes.join(u' ');
}

void BlanquearEnLineaComando(qsizetype desde, qsizetype hasta) {
  const Argumentos& args = enlazados();
  if (!args.argv || desde >= hasta) return;
  qsizetype inicio = 0;  // where the argument starts in the line
  for (int i = 1; i < args.argc && inicio < hasta; ++i) {
    char* bytes = args.argv[i];
    const qsizetype largo = static_cast<qsizetype>(std::strlen(bytes));
    const QString texto = QString::fromLocal8Bit(bytes, largo);
    const qsizetype fin = inicio + texto.size();
    const qsizetype primero = std::max(desde, inicio) - inicio;
    const qsizetype tras = std::min(hasta, fin) - inicio;
    if (primero < tras) {
      qsizetype byteInicial = 0;
      qsizetype byteFinal = largo;
      // The characters' bytes are found by encoding what stands before them; an argument that
      // does not encode back to its own bytes cannot be mapped so, and loses all of them.
      if (texto.toLocal8Bit() == QByteArrayView(bytes, largo)) {
        byteInicial = texto.first(primero).toLocal8Bit().size();
        byteFinal = byteInicial + texto.sliced(primero, tras - primero).toLocal8Bit().size();
      }
      std::memset(bytes + byteInicial, ' ', static_cast<std::size_t>(byteFinal - byteInicial));
    }
    inicio = fin + 1;  // the blank that joins the arguments
  }
}

}  // namespace vb
