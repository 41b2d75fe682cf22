#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer) in
# build/fuzz and runs each from its seed corpus in fuzz/corpus/<subject>/; what the search finds
# goes to a folder of the run, so the checked-in corpus never grows. Prints the executions each
# target reached. A target that finds a fault stops; its input is kept in build/fuzz/hallazgos/
# and the script ends with a failure.
#
# Two ways to run:
#   bash scripts/fuzz.sh [seconds] [subject...]   explore: each target for a number of seconds
#                                                 (30 by default) from a random start
#   bash scripts/fuzz.sh --replay [subject...]    what CI runs: every input of the corpus replayed,
#                                                 then a fixed number of mutations from a fixed
#                                                 seed; the same commit gives the same verdict, the
#                                                 same execution counts and the same coverage
#                                                 every time
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

# Replay: the seed, and the executions of each target (corpus included). Chosen so that all the
# targets together take well under five minutes on a loaded machine.
semilla=1
ejecuciones_por_defecto=50000
declare -A ejecuciones_de=([motor]=2000 [anchos]=3000 [1252]=20000 [ini]=20000)

repeticion=0
if [ "${1:-}" = "--replay" ]; then
  repeticion=1
  shift
  segundos=0
else
  segundos="${1:-30}"
  if [ $# -gt 0 ]; then shift; fi
  case "$segundos" in '' | *[!0-9]*) echo "seconds must be a whole number: $segundos" >&2; exit 2 ;; esac
fi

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
# Qt seeds its hashes at random by default: a hash's order would steer the coverage, and with it
# the search, differently on each run.
if [ "$repeticion" -eq 1 ]; then export QT_HASH_SEED=0; fi

fallidos=()
resumen=()
for s in "${sujetos[@]}"; do
  binario="build/fuzz/fuzz/fuzz_$s"
  if [ ! -x "$binario" ]; then echo "no fuzz target named $s" >&2; exit 2; fi
  corpus="$trabajo/corpus_$s"
  mkdir -p "$corpus" "$trabajo/tmp_$s"
  opciones=(-timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$hallazgos/$s-")
  # The seeds are handed over as a list in the order of their names, not as a folder: libFuzzer
  # takes a folder's inputs in the order the file system lists them (tmpfs and ext4 differ) and
  # only shuffles that order by the seed, and which input reaches a branch first decides what is
  # kept, and with it the coverage of the replay.
  semillas=()
  if [ -d "fuzz/corpus/$s" ]; then
    while IFS= read -r f; do
      case "$f" in *,*) echo "a seed's name holds a comma, which the list cannot: $f" >&2; exit 2 ;; esac
      semillas+=("$f")
    done < <(find "$raiz/fuzz/corpus/$s" -type f | LC_ALL=C sort)
  fi
  if [ ${#semillas[@]} -gt 0 ]; then
    (IFS=,; printf '%s' "${semillas[*]}") >"$trabajo/semillas_$s"
    opciones+=(-seed_inputs="@$trabajo/semillas_$s")
  fi
  if [ "$repeticion" -eq 1 ]; then
    runs="${ejecuciones_de[$s]:-$ejecuciones_por_defecto}"
    # The search must not depend on the clock or on this run's memory and file names:
    # -reload=0, the corpus folder is not read again every second; -use_cmp=0, no values caught
    # from comparisons (addresses, temporary paths) feed the mutations; -use_counters=0, new
    # code reached counts, not how often a loop ran (over a random temporary name, a timeout).
    # The preset also builds without the stack-depth feature: the depth is measured from where
    # the stack starts, which moves with the size of the environment and the arguments. And
    # without UBSan's check of dynamic types (vptr): it keeps a small cache indexed by the
    # addresses of virtual tables, which move from run to run, and whether a call finds its
    # type there is a branch the coverage counts (the asan preset's tests keep that check).
    # fuzz_motor counts its command time-out in SQLite's steps, not seconds: a long statement
    # stops at the same point under any load. What still differs between runs is only what a
    # statement itself reads of the clock (GETDATE, CURRENT_TIMESTAMP, 'now') or of SQLite's
    # random functions; no input of the corpus and no word of the dictionary holds them.
    opciones+=(-seed="$semilla" -runs="$runs" -reload=0 -use_cmp=0 -use_counters=0)
    echo "== fuzz_$s: its corpus of ${#semillas[@]} inputs, then mutations up to $runs executions, seed $semilla"
  else
    opciones+=(-max_total_time="$segundos")
    echo "== fuzz_$s: ${segundos} s"
  fi
  if [ -f "fuzz/$s.dict" ]; then opciones+=(-dict="$raiz/fuzz/$s.dict"); fi
  registro="$trabajo/$s.log"
  estado=0
  inicio=$SECONDS
  TMPDIR="$trabajo/tmp_$s" "$binario" "${opciones[@]}" "$corpus" >"$registro" 2>&1 || estado=$?
  ejecuciones="$(sed -n 's/^stat::number_of_executed_units: *//p' "$registro" | tail -1)"
  if [ -z "$ejecuciones" ]; then
    ejecuciones="$(grep -Eo '^#[0-9]+' "$registro" | tail -1 | tr -d '#')"
  fi
  # The coverage reached and the inputs kept: how far the search went.
  cobertura="$({ grep -aEo '^#[0-9]+[[:space:]]+DONE[[:space:]]+cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' \
                   "$registro" || true; } | tail -1 |
               sed -E 's/.*cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+)/cov \1 ft \2 corpus \3/')"
  if [ -n "$cobertura" ]; then ejecuciones="$ejecuciones $cobertura"; fi
  if [ "$estado" -ne 0 ]; then
    fallidos+=("$s")
    resumen+=("fuzz_$s executions ${ejecuciones:-0} FAULT ($((SECONDS - inicio)) s)")
    echo "-- fuzz_$s found a fault (exit $estado):"
    tail -80 "$registro"
  else
    resumen+=("fuzz_$s executions ${ejecuciones:-0} ok ($((SECONDS - inicio)) s)")
  fi
done

if [ "$repeticion" -eq 1 ]; then
  echo "== fuzz summary (replay, seed $semilla)"
else
  echo "== fuzz summary (${segundos} s each)"
fi
printf '%s\n' "${resumen[@]}"
if [ ${#fallidos[@]} -gt 0 ]; then
  echo "faults found by: ${fallidos[*]}; inputs in $hallazgos" >&2
  exit 1
fi
