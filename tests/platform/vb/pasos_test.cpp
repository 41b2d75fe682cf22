/*
 * Tests the runners that execute a procedure given as a list of vb::Paso callables, in order.
 * EjecutarInformando hands each error to a callback whose integer answer decides whether to retry
 * the step, go on or abandon, and returns Completo or Abandonado. EjecutarSaltando goes on
 * silently and leaves the error in the shared vb::Err() object, which the tests clear before
 * relying on it. Foreign C++ exceptions become runtime errors with a standard message.
 * vb::Interrupcion passes through both runners, and SalirProcedimiento ends the procedure without
 * counting as a failure.
 */
#include "platform/vb/Pasos.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using vb::Resultado;

// A procedure of three steps whose middle step fails the given number of times, then succeeds.
struct Procedimiento {
  // Each step appends its letter, so "abbc" shows the order of the steps and the one repeat of b.
  std::string traza;
  // How many more times step b raises. Each raise decrements it, so with 2 the third run of b
  // passes.
  int fallosRestantes = 0;
  // The steps capture this, so the Procedimiento must outlive them. The tests pass p.pasos()
  // straight to the runner while p is a local.
  std::vector<vb::Paso> pasos() {
    return {
        [this] { traza += "a"; },
        [this] {
          traza += "b";
          if (fallosRestantes > 0) {
            --fallosRestantes;
            // b appends to the trace before raising, so every attempt, failed or not, shows in the
            // trace.
            vb::Raise(91);
          }
        },
        [this] { traza += "c"; },
    };
  }
};

TEST(Pasos, CadaRespuestaDelOperadorDecideComoSigue) {
  struct Caso {
    const char* nombre;
    std::deque<int> respuestas;
    int fallos;
    const char* traza;
    Resultado resultado;
  };
  // The answers follow the case names: 4 retries and 5 ignores, while 3, 1 and 2 all abandon.
  // Worked example for {4, 3} with two failures: b fails, is retried, fails again, and the abort
  // stops before c, leaving "abb".
  const Caso casos[] = {
      {"reintentar repite solo el paso fallido", {4}, 1, "abbc", Resultado::Completo},
      {"reintentar varias veces", {4, 4}, 2, "abbbc", Resultado::Completo},
      {"ignorar sigue con el siguiente", {5}, 1, "abc", Resultado::Completo},
      {"abortar abandona", {3}, 1, "ab", Resultado::Abandonado},
      {"aceptar abandona", {1}, 1, "ab", Resultado::Abandonado},
      {"cancelar abandona", {2}, 1, "ab", Resultado::Abandonado},
      {"reintentar y luego abandonar", {4, 3}, 2, "abb", Resultado::Abandonado},
      {"sin fallos no pregunta", {}, 0, "abc", Resultado::Completo},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Procedimiento p;
    p.fallosRestantes = caso.fallos;
    // A copy, because casos is const and each question pops an answer.
    std::deque<int> respuestas = caso.respuestas;
    int preguntas = 0;
    const Resultado r = vb::EjecutarInformando(
        [&](const vb::Error& e) {
          EXPECT_EQ(e.Number(), 91);
          ++preguntas;
          // Each question consumes one scripted answer, so the checks below catch questions asked
          // beyond the script and answers left over.
          EXPECT_FALSE(respuestas.empty());
          const int resp = respuestas.front();
          respuestas.pop_front();
          return resp;
        },
        p.pasos());
    EXPECT_EQ(p.traza, caso.traza);
    EXPECT_EQ(r, caso.resultado);
    EXPECT_TRUE(respuestas.empty()) << "answers left unasked";
    EXPECT_EQ(preguntas, static_cast<int>(caso.respuestas.size()));
  }
}

TEST(Pasos, ElEstiloSaltarSigueEnSilencioYDejaElErrorEnErr) {
  // Err() is shared by the whole process, so it is cleared before its number is trusted.
  vb::Err().Clear();
  std::string traza;
  const Resultado r = vb::EjecutarSaltando({
      [&] { traza += "a"; },
      [&] {
        traza += "b";
        vb::Raise(53, "prueba");
        // Never appended: the rest of a failing step is skipped, not resumed, and the runner moves
        // to c.
        traza += "nunca";
      },
      [&] { traza += "c"; },
  });
  EXPECT_EQ(traza, "abc");
  EXPECT_EQ(r, Resultado::Completo);
  EXPECT_EQ(vb::Err().Number, 53);
  EXPECT_EQ(vb::Err().Source, "prueba");
}

// SalirProcedimiento stops the remaining steps as a normal end: the result is Completo, c never
// runs and the callback is never asked.
TEST(Pasos, UnPasoPuedeTerminarElProcedimientoSinFallar) {
  std::string traza;
  int preguntas = 0;
  const Resultado r = vb::EjecutarInformando([&](const vb::Error&) { return ++preguntas; },
                                             {
                                                 [&] { traza += "a"; },
                                                 [&] { vb::SalirProcedimiento(); },
                                                 [&] { traza += "c"; },
                                             });
  EXPECT_EQ(traza, "a");
  EXPECT_EQ(r, Resultado::Completo);
  EXPECT_EQ(preguntas, 0);
}

TEST(Pasos, CualquierOtraExcepcionEsUnFalloDePasoInformadoNuncaUnAborto) {
  struct Caso {
    const char* caso;
    std::function<void()> lanzar;
    long numero;
  };
  // std::out_of_range and a thrown int both become 51, and std::bad_alloc becomes 7. Each report
  // carries the standard description for its number.
  const Caso casos[] = {
      {"fuera de intervalo", [] { throw std::out_of_range("substr"); }, 51},
      {"sin memoria", [] { throw std::bad_alloc(); }, 7},
      {"de tipo desconocido", [] { throw 42; }, 51},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caso);
    std::string traza;
    std::vector<long> informados;
    const Resultado r = vb::EjecutarInformando(
        [&](const vb::Error& e) {
          informados.push_back(e.Number());
          EXPECT_EQ(e.Description(), vb::MensajeEstandar(c.numero));
          // Ignoring lets the runner continue to c, so the trace "ac" proves that the foreign
          // exception did not stop the procedure.
          return vb::kRespuestaIgnorar;
        },
        {[&] { traza += "a"; }, c.lanzar, [&] { traza += "c"; }});
    EXPECT_EQ(traza, "ac");
    EXPECT_EQ(r, Resultado::Completo);
    EXPECT_EQ(informados, std::vector<long>{c.numero});

    // Cleared so the number checked below comes only from the EjecutarSaltando run.
    vb::Err().Clear();
    traza.clear();
    vb::EjecutarSaltando({c.lanzar, [&] { traza += "b"; }});
    EXPECT_EQ(traza, "b");
    EXPECT_EQ(vb::Err().Number, c.numero);
  }
}

// Neither runner turns an Interrupcion into a step error, not even when the callback would ignore
// it.
TEST(Pasos, UnaInterrupcionAtraviesaLosPasos) {
  EXPECT_THROW(vb::EjecutarSaltando({[] { throw vb::Interrupcion("fin"); }}), vb::Interrupcion);
  EXPECT_THROW(vb::EjecutarInformando([](const vb::Error&) { return vb::kRespuestaIgnorar; },
                                      {[] { throw vb::Interrupcion("fin"); }}),
               vb::Interrupcion);
}

}  // namespace
