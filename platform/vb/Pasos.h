#pragma once
// The step runner. A procedure is a list of steps run in order under one of two error styles:
//  - skipping: a step that fails is passed over and the next one runs (best-effort work);
//  - reporting: the failure goes to a reporter whose answer decides: 4 (Retry) runs the failing
//    step again, 5 (Ignore) goes on with the next step, any other answer leaves the procedure.
// Only vb::Error counts as a step failing; anything else passes through.

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/vb/Error.h"

namespace vb {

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
