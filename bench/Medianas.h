#pragma once
// What every benchmark shares: each measure is run five times and its median kept (other work on
// the machine moves single runs), and the closing lines anyone can read and compare:
// "figure <name> <value> <unit>" and "ratio <name> <value> goal <limit>".

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace bench {

enum class Reloj { Cpu, Real };
using Medida = std::pair<const char*, std::function<void(benchmark::State&)>>;

// Runs the measures and answers the median of each, in milliseconds, by name.
// `segundos`, when positive, is each repetition's least running time (the library's default is
// half a second): a benchmark of many measures keeps within its minute with less.
inline std::map<std::string, double> Medianas(int& argc, char** argv,
                                              const std::vector<Medida>& medidas, Reloj reloj,
                                              double segundos = 0) {
  class Captura : public benchmark::ConsoleReporter {
   public:
    // No colours: the closing lines must start clean for whoever reads them.
    explicit Captura(Reloj r) : ConsoleReporter(OO_None), reloj_(r) {}
    void ReportRuns(const std::vector<Run>& runs) override {
      ConsoleReporter::ReportRuns(runs);
      for (const Run& r : runs)
        if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
          ms[r.run_name.function_name] =
              reloj_ == Reloj::Cpu ? r.GetAdjustedCPUTime() : r.GetAdjustedRealTime();
    }
    std::map<std::string, double> ms;

   private:
    Reloj reloj_;
  };
  for (const auto& [nombre, funcion] : medidas) {
    auto* b = benchmark::RegisterBenchmark(nombre, funcion);
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
    if (reloj == Reloj::Real) b->UseRealTime();
    if (segundos > 0) b->MinTime(segundos);
  }
  benchmark::Initialize(&argc, argv);
  Captura captura(reloj);
  benchmark::RunSpecifiedBenchmarks(&captura);
  benchmark::Shutdown();
  return captura.ms;
}

inline void Figura(const char* nombre, double valor, const char* unidad, int decimales = 1) {
  std::printf("figure %s %.*f %s\n", nombre, decimales, valor, unidad);
}

// `valor` over `base` (0 when the base is not positive) against its goal.
inline void Razon(const char* nombre, double valor, double base, double meta) {
  std::printf("ratio %s %.2f goal %.1f\n", nombre, base > 0 ? valor / base : 0.0, meta);
}

}  // namespace bench
