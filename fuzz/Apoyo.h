#pragma once
// What every fuzz target shares: a property that aborts with its reason (libFuzzer then keeps the
// input), a guard that lets the runtime's own error through and treats any other exception as a
// fault, the input cut into fields, and a folder of the run's own for the files a target writes.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "platform/vb/Error.h"
#include "platform/vb/Programa.h"

namespace fuzz {

[[noreturn]] inline void Romper(const char* propiedad, const QString& detalle = {}) {
  std::fprintf(stderr, "\n*** propiedad rota: %s\n", propiedad);
  if (!detalle.isEmpty()) std::fprintf(stderr, "*** %s\n", detalle.toUtf8().constData());
  std::fflush(stderr);
  std::abort();
}

inline void Exigir(bool cumple, const char* propiedad, const QString& detalle = {}) {
  if (!cumple) Romper(propiedad, detalle);
}

// Runs `f`: true when it ends, false when it raises the runtime's error (a refusal the caller
// reports to the operator). Any other exception would end the program: that is a fault.
template <class F>
bool Correr(F&& f) {
  try {
    f();
    return true;
  } catch (const vb::Error&) {
    return false;
  } catch (const std::exception& e) {
    Romper("sólo el error del runtime sale de una llamada", QString::fromUtf8(e.what()));
  } catch (...) {
    Romper("sólo el error del runtime sale de una llamada");
  }
}

// The input's fields, separated by the byte 0x1F (unit separator); missing fields are empty.
inline std::vector<QByteArray> Campos(const uint8_t* datos, size_t largo, size_t cuantos) {
  const QByteArray todo(reinterpret_cast<const char*>(datos), static_cast<qsizetype>(largo));
  std::vector<QByteArray> campos;
  qsizetype desde = 0;
  while (campos.size() + 1 < cuantos) {
    const qsizetype sep = todo.indexOf('\x1f', desde);
    if (sep < 0) break;
    campos.push_back(todo.mid(desde, sep - desde));
    desde = sep + 1;
  }
  campos.push_back(todo.mid(desde));
  campos.resize(cuantos);
  return campos;
}

inline QString Texto(const QByteArray& bytes) {
  return QString::fromUtf8(bytes);
}

// A folder of this run's own, removed at exit; it is also the program folder.
inline const QString& Carpeta() {
  static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fuzz-XXXXXX"));
  static const bool fijada = [] {
    if (!dir.isValid()) Romper("se puede crear la carpeta temporal");
    vb::EstablecerCarpetaPrograma(dir.path());
    return true;
  }();
  (void)fijada;
  static const QString ruta = dir.path() + QLatin1Char('/');
  return ruta;
}

}  // namespace fuzz
