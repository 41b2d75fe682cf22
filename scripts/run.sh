#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the embedded demo database.
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec build/default/app/asistente_interfaces "$@"
