#include "platform/vb/Pasos.h"

namespace vb {
namespace {
struct Salida {};
}  // namespace

void SalirProcedimiento() { throw Salida{}; }

Resultado EjecutarSaltando(const std::vector<Paso>& pasos) {
  for (const Paso& paso : pasos) {
    try {
      paso();
    } catch (const Error& e) {
      Err().Establecer(e);
    } catch (const Salida&) {
      return Resultado::Completo;
    }
  }
  return Resultado::Completo;
}

Resultado EjecutarInformando(const Informador& informar, const std::vector<Paso>& pasos) {
  for (std::size_t i = 0; i < pasos.size();) {
    try {
      pasos[i]();
      ++i;
    } catch (const Error& e) {
      Err().Establecer(e);
      const int respuesta = informar(e);
      if (respuesta == kRespuestaReintentar) continue;
      if (respuesta == kRespuestaIgnorar) {
        ++i;
        continue;
      }
      return Resultado::Abandonado;
    } catch (const Salida&) {
      return Resultado::Completo;
    }
  }
  return Resultado::Completo;
}

}  // namespace vb
