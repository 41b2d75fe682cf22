#!/usr/bin/env bash
# Installs what is missing, builds, and starts the wizard on the embedded demo database, with the
# tag line the suite's menu hands to its programs (server, database, user, password, cash
# register), so that it opens on its first step without asking for a connection.
# Arguments given here replace that line: bash scripts/run.sh "@server=...; @dbname=...; ..."
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
cd "$raiz"
bash scripts/setup.sh
cmake --preset default >/dev/null
# Only what the program needs to run (the target "programa" of app/); scripts/test.sh builds the rest.
cmake --build --preset default --target programa
# The embedded engine's server is a folder: "./demo" lies in the program folder, where the build
# writes the demo databases.
linea="@server=./demo; @dbname=TARNELO_DEMO; @usuario=SUPERVISOR; @Password=; @ParametroAdicional=; @UsuarioLogeado = SUPERVISOR; @Caja=1;"
if [ "$#" -gt 0 ]; then
  exec build/default/app/asistente_interfaces "$@"
fi
exec build/default/app/asistente_interfaces "$linea"
