#pragma once
// The step runner. A procedure is a list of steps run in order under one of two error styles:
//  - skipping: a step that fails is passed over and the next one runs (best-effort work);
//  - reporting: the failure goes to a reporter whose answer decides: 4 (Retry) runs the failing
//    step again, 5 (Ignore) goes on with the next step, any other answer leaves the procedure.
// A step fails by raising vb::Error; any other exception is a fault of the program, which the
// runner turns into the runtime's error (ErrorDeExcepcion) and treats as the step failing, so
// that nothing aborts the program. An Interrupcion passes through.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/vb/Error.h"

namespace vb {

// What ends the program or stops a test's path at once (the operator's End, a prompt no script
// expected): never a step's failure, so no runner or event guard takes it for one.
class Interrupcion {
 public:
  explicit Interrupcion(std::string motivo) : motivo_(std::move(motivo)) {}
  virtual ~Interrupcion() = default;
  const char* what() const noexcept { return motivo_.c_str(); }

 private:
  std::string motivo_;
};

// The runtime's error that stands for an exception of another kind: 7 (out of memory) for a
// failed allocation, 51 (internal error) for anything else, with the standard message.
Error ErrorDeExcepcion(const std::exception& e);
Error ErrorDeExcepcionDesconocida();

// Answers of the error dialogs.
inline constexpr int kRespuestaReintentar = 4;
inline constexpr int kRespuestaIgnorar = 5;

using Paso = std::function<void()>;
using Informador = std::function<int(const Error&)>;

enum class Resultado {
  Completo,    // every step ran, was skipped or ignored, or a step left on purpose
  Abandonado,  // a failure's answer left the procedure
};

// A step may end its procedure early without failing (the procedure's Exit Sub).
[[noreturn]] void SalirProcedimiento();

Resultado EjecutarSaltando(const std::vector<Paso>& pasos);
Resultado EjecutarInformando(const Informador& informar, const std::vector<Paso>& pasos);

}  // namespace vb
