#pragma once
// The maker's environment object (gEntorno): told where the program lives at start-up.

#include <QString>

namespace tarnelo {

class Entorno {
 public:
  void CarpetaPrograma(const QString& carpeta) { carpeta_ = carpeta; }
  const QString& Carpeta() const { return carpeta_; }

 private:
  QString carpeta_;
};

}  // namespace tarnelo
