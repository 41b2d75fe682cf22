#pragma once
// The files the program opens, seen through the shared-file helper's open (vb::AbrirSistema): the
// flags asked for each, so that a test can tell an open that asks to create a file from one that
// does not, and a hook before each open where a test stages another program's move.

#include <fcntl.h>

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "platform/vb/ArchivoCompartido.h"

// The opens asked for, by file name and flags, while an object lives; each still opens the file.
class AperturasAnotadas {
 public:
  struct Apertura {
    QString ruta;
    int banderas;
  };
  // `antes` runs before each open, with its path and flags: a test stages a race there.
  explicit AperturasAnotadas(std::function<void(const QString&, int)> antes = {})
      : antes_(std::move(antes)) {
    anterior_ = vb::EstablecerAbrirSistema([this](const char* nombre, int banderas, unsigned modo) {
      const QString ruta = QFile::decodeName(nombre);
      aperturas.push_back({ruta, banderas});
      if (antes_) antes_(ruta, banderas);
      return ::open(nombre, banderas, static_cast<mode_t>(modo));
    });
  }
  ~AperturasAnotadas() { vb::EstablecerAbrirSistema(std::move(anterior_)); }
  AperturasAnotadas(const AperturasAnotadas&) = delete;
  AperturasAnotadas& operator=(const AperturasAnotadas&) = delete;

  // The flags of each open of `ruta`, in order, as "crear", "crear exclusivo" or "abrir".
  QStringList De(const QString& ruta) const {
    QStringList pedidas;
    for (const Apertura& a : aperturas) {
      if (a.ruta != ruta) continue;
      if (!(a.banderas & O_CREAT))
        pedidas << QStringLiteral("abrir");
      else
        pedidas << ((a.banderas & O_EXCL) ? QStringLiteral("crear exclusivo")
                                          : QStringLiteral("crear"));
    }
    return pedidas;
  }
  std::vector<Apertura> aperturas;

 private:
  std::function<void(const QString&, int)> antes_;
  vb::AbrirSistema anterior_;
};
