#!/usr/bin/env bash
# The game in a browser: installs what is missing, builds the third-party libraries for
# WebAssembly once into the cache folder (scripts/web_env.sh says where), builds the page and
# serves it on http://127.0.0.1:8080/ (TOMEQUEST_WEB_PORT for another port).
#   web.sh [--no-serve] [-DNAME=VALUE ...]   (cache variables for the web preset, such as
#                                            -DTOMEQUEST_SAVE_SALT=... or -DTOMEQUEST_WEB_HOST=...)
set -euo pipefail
cd "$(dirname "$0")/.."
serve=1
if [ "${1:-}" = "--no-serve" ]; then
  serve=0
  shift
fi
bash scripts/setup.sh web
if ! node -e 'process.exit(+process.versions.node.split(".")[0] >= 20 ? 0 : 1)' 2>/dev/null; then
  echo "web.sh: the build needs Node.js 20 or newer (node on PATH)" >&2
  exit 1
fi
# shellcheck source=web_env.sh
source scripts/web_env.sh
bash scripts/web_deps.sh
cmake --preset web "$@" >/dev/null
cmake --build --preset web -j"${TQ_JOBS:-$(nproc)}"
[ "$serve" -eq 1 ] || exit 0
exec python3 tools/web/serve.py build/web/dist --port "${TOMEQUEST_WEB_PORT:-8080}"
