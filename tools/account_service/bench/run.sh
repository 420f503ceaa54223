#!/usr/bin/env bash
# The account service's load figures: login and spend from 32 clients over loopback, for SQLite
# with one instance and PostgreSQL (a durable throwaway server) with one and with two.
#   tools/account_service/bench/run.sh [BUILD_DIR] [REQUESTS] [SECONDS]
# (defaults build/release, 20000 requests of each operation, at most 20 s each).
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
build="${1:-$root/build/release}"
requests="${2:-20000}"
seconds="${3:-20}"
service="$build/tomequest-account-service"
bench="$build/tomequest-account-bench"
work="$(mktemp -d)"
chmod 711 "$work"  # the PostgreSQL server, run as its own user, reaches its folder inside
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  bash "$root/scripts/test_postgres.sh" stop "$work/pg" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -keyout "$work/ca.key" \
  -out "$work/ca.pem" -subj "/CN=bench CA" -addext basicConstraints=critical,CA:TRUE \
  -addext keyUsage=critical,keyCertSign 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout "$work/server.key" \
  -out "$work/server.csr" -subj "/CN=127.0.0.1" 2>/dev/null
printf 'subjectAltName=IP:127.0.0.1\nextendedKeyUsage=serverAuth\n' >"$work/ext.cnf"
openssl x509 -req -in "$work/server.csr" -CA "$work/ca.pem" -CAkey "$work/ca.key" -CAcreateserial -days 2 \
  -extfile "$work/ext.cnf" -out "$work/server.pem" 2>/dev/null

# Starts an instance on DB; its port is then in $port.
start() {
  "$service" --db "$1" --listen 127.0.0.1:0 --cert "$work/server.pem" --key "$work/server.key" \
    --max-requests-per-minute 0 --max-logins-per-minute 0 2>"$work/log.$2" >/dev/null &
  pids+=($!)
  for _ in $(seq 500); do
    port="$(sed -n 's|^serving https://127.0.0.1:\([0-9]*\)$|\1|p' "$work/log.$2")"
    [ -z "$port" ] || return 0
    sleep 0.01
  done
  echo "the service did not start:" >&2; cat "$work/log.$2" >&2; exit 1
}
accounts() {
  for i in $(seq 0 31); do "$service" --db "$1" add "bench$i" bench-device 1000000 >/dev/null; done
}
measure() {  # NAME PORT...
  local name="$1"; shift
  local args=()
  for p in "$@"; do args+=(--port "$p"); done
  "$bench" --ca "$work/ca.pem" --clients 32 --requests "$requests" --seconds "$seconds" "${args[@]}" |
    while read -r op n f rps p50 p99; do
      printf '| %-22s | %-5s | %7s | %8s | %8s | %8s |\n' "$name" "$op" "${rps#rps=}" "${p50#p50_ms=}" "${p99#p99_ms=}" "${f#failures=}"
    done
}

echo "| store, instances       | op    | req/s   | p50 ms   | p99 ms   | failed   |"
echo "|------------------------|-------|---------|----------|----------|----------|"
accounts "$work/accounts.db"
start "$work/accounts.db" sqlite
measure "SQLite, 1" "$port"
kill "${pids[@]}"; wait 2>/dev/null || true; pids=()

uri="$(bash "$root/scripts/test_postgres.sh" start "$work/pg")"
accounts "$uri"
start "$uri" pg1; one="$port"
measure "PostgreSQL, 1" "$one"
start "$uri" pg2; two="$port"
measure "PostgreSQL, 2" "$one" "$two"
