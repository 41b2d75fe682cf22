/*
 * Runs a procedure's steps in order under one of two error styles. Both runners go through
 * ejecutar, which lets vb::Error, Salida and Interrupcion out unchanged and turns any other
 * exception into the runtime's Error, so a stray exception counts as a failed step. Each failure
 * is stored in Err() before anything else happens. SalirProcedimiento throws Salida, which either
 * runner takes as the procedure ending complete; Interrupcion is caught by neither runner and
 * leaves it.
 */
#include "platform/vb/Pasos.h"

#include <QDebug>
#include <new>

namespace vb {
namespace {
struct Salida {};
constexpr long kMemoriaInsuficiente = 7;
constexpr long kErrorInterno = 51;

// Runs the step; any exception that is no vb::Error, Salida or Interrupcion comes out as the
// runtime's error.
void ejecutar(const Paso& paso) {
  try {
    paso();
  } catch (const Error&) {
    throw;
  } catch (const Salida&) {
    throw;
  } catch (const Interrupcion&) {
    throw;
  } catch (const std::exception& e) {
    throw ErrorDeExcepcion(e);
  } catch (...) {
    throw ErrorDeExcepcionDesconocida();
  }
}
}  // namespace

void SalirProcedimiento() {
  throw Salida{};
}

Error ErrorDeExcepcion(const std::exception& e) {
  // What the exception says is for the developer, not the operator: the standard message is shown.
  qWarning("Excepción inesperada: %s", e.what());
  // A failed allocation maps to 7 and every other standard exception to 51.
  const long numero =
      dynamic_cast<const std::bad_alloc*>(&e) ? kMemoriaInsuficiente : kErrorInterno;
  return Error(numero, MensajeEstandar(numero), NombrePrograma());
}

Error ErrorDeExcepcionDesconocida() {
  qWarning("Excepción inesperada de tipo desconocido");
  return Error(kErrorInterno, MensajeEstandar(kErrorInterno), NombrePrograma());
}

Resultado EjecutarSaltando(const std::vector<Paso>& pasos) {
  for (const Paso& paso : pasos) {
    try {
      ejecutar(paso);
    } catch (const Error& e) {
      Err().Establecer(e);
    } catch (const Salida&) {
      return Resultado::Completo;
    }
  }
  return Resultado::Completo;
}

Resultado EjecutarInformando(const Informador& informar, const std::vector<Paso>& pasos) {
  // i moves on only after a success or an Ignore answer; Retry runs the same step again for as
  // long as the reporter keeps answering 4.
  for (std::size_t i = 0; i < pasos.size();) {
    try {
      ejecutar(pasos[i]);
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
