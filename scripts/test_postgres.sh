#!/usr/bin/env bash
# A throwaway PostgreSQL server for the account service's tests and benchmark, from Debian's
# postgresql package: its own cluster in DIR, listening on a free loopback port with its socket
# in DIR, apart from any cluster the package runs.
#   test_postgres.sh start DIR [fast]
#                                makes and starts it; DIR/uri then holds its connection URI;
#                                fast: without waiting for the disk (for tests, which lose
#                                nothing if the machine fails; never for figures)
#   test_postgres.sh stop DIR    stops it and removes DIR
# initdb refuses to run as root: as root the cluster belongs to the package's postgres user.
set -euo pipefail
action="${1:-}"
dir="${2:-}"
settings="-c max_connections=300"
[ "${3:-}" != fast ] || settings+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
if [ -z "$dir" ] || { [ "$action" != start ] && [ "$action" != stop ]; }; then
  echo "usage: test_postgres.sh start|stop DIR" >&2
  exit 2
fi
bin="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "test_postgres.sh: no PostgreSQL server under /usr/lib/postgresql (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  as_owner=(runuser -u postgres --)
else
  as_owner=()
fi

stop() {
  if [ -f "$dir/data/postmaster.pid" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
  fi
}

if [ "$action" = stop ]; then
  stop
  rm -rf "$dir"
  exit 0
fi

stop  # a cluster an interrupted run left behind
rm -rf "$dir"
mkdir -p "$dir"
dir="$(cd "$dir" && pwd)"
[ ${#as_owner[@]} -eq 0 ] || chown postgres: "$dir"
if ! "${as_owner[@]}" "$bin/initdb" -D "$dir/data" -U tomequest -A trust -E UTF8 --no-locale >"$dir/initdb.log" 2>&1; then
  echo "test_postgres.sh: initdb failed:" >&2
  cat "$dir/initdb.log" >&2
  exit 1
fi
# A free port: the kernel picks one, and it is handed on at once.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
if ! "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 30 \
    -o "-c listen_addresses=127.0.0.1 -p $port -k $dir $settings" start >/dev/null; then
  echo "test_postgres.sh: the server did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
echo "postgresql://tomequest@127.0.0.1:$port/postgres" >"$dir/uri"
cat "$dir/uri"
