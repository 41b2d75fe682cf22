#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and runs each for a number of seconds (30 by default) from a copy of its seed corpus
# in fuzz/corpus/<subject>/, so the checked-in corpus never grows. Prints the executions each
# target reached. A target that finds a fault stops; its input is kept in build/fuzz/hallazgos/
# and the script ends with a failure.
#
#   bash scripts/fuzz.sh [seconds] [subject...]     e.g.  bash scripts/fuzz.sh 60 dialecto ini
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

segundos="${1:-30}"
if [ $# -gt 0 ]; then shift; fi
case "$segundos" in '' | *[!0-9]*) echo "seconds must be a whole number: $segundos" >&2; exit 2 ;; esac

bash scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

sujetos=("$@")
if [ ${#sujetos[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do
    n="$(basename "$f" .cpp)"
    sujetos+=("${n#fuzz_}")
  done
fi

trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT
hallazgos="$raiz/build/fuzz/hallazgos"
mkdir -p "$hallazgos"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8

fallidos=()
resumen=()
for s in "${sujetos[@]}"; do
  binario="build/fuzz/fuzz/fuzz_$s"
  if [ ! -x "$binario" ]; then echo "no fuzz target named $s" >&2; exit 2; fi
  corpus="$trabajo/corpus_$s"
  mkdir -p "$corpus" "$trabajo/tmp_$s"
  if [ -d "fuzz/corpus/$s" ]; then cp -R "fuzz/corpus/$s/." "$corpus/"; fi
  opciones=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
            -artifact_prefix="$hallazgos/$s-")
  if [ -f "fuzz/$s.dict" ]; then opciones+=(-dict="$raiz/fuzz/$s.dict"); fi
  registro="$trabajo/$s.log"
  echo "== fuzz_$s: ${segundos} s"
  estado=0
  TMPDIR="$trabajo/tmp_$s" "$binario" "${opciones[@]}" "$corpus" >"$registro" 2>&1 || estado=$?
  ejecuciones="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)"
  if [ -z "$ejecuciones" ]; then
    ejecuciones="$(grep -Eo '^#[0-9]+' "$registro" | tail -1 | tr -d '#')"
  fi
  if [ "$estado" -ne 0 ]; then
    fallidos+=("$s")
    resumen+=("fuzz_$s executions ${ejecuciones:-0} FAULT")
    echo "-- fuzz_$s found a fault (exit $estado):"
    tail -80 "$registro"
  else
    resumen+=("fuzz_$s executions ${ejecuciones:-0} ok")
  fi
done

echo "== fuzz summary (${segundos} s each)"
printf '%s\n' "${resumen[@]}"
if [ ${#fallidos[@]} -gt 0 ]; then
  echo "faults found by: ${fallidos[*]}; inputs in $hallazgos" >&2
  exit 1
fi
