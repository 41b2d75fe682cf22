# Sourced by test.sh: a throw-away PostgreSQL cluster on 127.0.0.1, owned by the postgres user
# (the server refuses to run as root). Exports PRUEBAS_PG_ODBC for the tests.
pg_iniciar() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  if [ -z "$bin" ]; then
    echo "PostgreSQL not installed: server tests will be skipped"
    return 0
  fi
  PG_DIR=$(mktemp -d /tmp/pruebas_pg.XXXXXX)
  local como=()
  if [ "$(id -u)" -eq 0 ]; then
    chown postgres "$PG_DIR"
    como=(runuser -u postgres --)
  fi
  "${como[@]}" "$bin/initdb" -D "$PG_DIR/datos" -U pruebas -A trust >/dev/null
  # The first free port from 54329 on, so that a second run (or a developer's own server)
  # does not collide; a port taken between the look and the start (another run starting at the
  # same moment) moves on to the next one.
  PG_PUERTO=${PG_PUERTO:-54329}
  local intento
  for intento in 1 2 3 4 5; do
    while (echo >"/dev/tcp/127.0.0.1/$PG_PUERTO") 2>/dev/null; do
      PG_PUERTO=$((PG_PUERTO + 1))
    done
    if "${como[@]}" "$bin/pg_ctl" -D "$PG_DIR/datos" -l "$PG_DIR/log" -w \
      -o "-h 127.0.0.1 -p $PG_PUERTO -k $PG_DIR" start >/dev/null; then
      break
    fi
    if [ "$intento" -eq 5 ]; then
      cat "$PG_DIR/log" >&2
      return 1
    fi
    PG_PUERTO=$((PG_PUERTO + 1))
  done
  "${como[@]}" "$bin/createdb" -h 127.0.0.1 -p "$PG_PUERTO" -U pruebas pruebas
  PG_BIN=$bin
  export PRUEBAS_PG_ODBC="Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=$PG_PUERTO;Database=pruebas;Uid=pruebas;Pwd=;CommLog=0;"
  export PRUEBAS_PG_PUERTO=$PG_PUERTO
}

pg_detener() {
  if [ -n "${PG_DIR:-}" ] && [ -d "$PG_DIR/datos" ]; then
    local como=()
    if [ "$(id -u)" -eq 0 ]; then como=(runuser -u postgres --); fi
    "${como[@]}" "$PG_BIN/pg_ctl" -D "$PG_DIR/datos" -m immediate stop >/dev/null 2>&1 || true
    rm -rf "$PG_DIR"
  fi
}
