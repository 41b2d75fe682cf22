#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test. With --sanitize: the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"

preset=default
if [ "${1:-}" = "--sanitize" ]; then preset=asan; fi

bash scripts/setup.sh

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

# A PostgreSQL server on loopback for the database layer's server tests, stopped on exit.
source scripts/pg_server.sh
pg_iniciar
trap pg_detener EXIT

ctest --preset "$preset"
