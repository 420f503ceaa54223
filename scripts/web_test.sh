#!/usr/bin/env bash
# The browser build's tests, called by scripts/test.sh after the desktop's release build (whose
# account service and headless runner they use): the wasm unit tests under Node, then headless
# Chromium playing the served page (tests/web/browser_test.mjs). Installs what is missing:
# Emscripten and the rest of the web build, Chromium, and the tests' npm packages as locked.
# Screenshots and the measured figures go to build/web/browser-test/. TOMEQUEST_ACCOUNT_SERVICE
# and TOMEQUEST_SIM name other desktop builds' programs.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TQ_JOBS:-$(nproc)}"
bash scripts/setup.sh web browser
# shellcheck source=web_env.sh
source scripts/web_env.sh
bash scripts/web_deps.sh
cmake --preset web -DTOMEQUEST_WERROR=ON >/dev/null
cmake --build --preset web -j"$jobs"

node build/web/tests/web/tomequest-web-unit-tests.js --gtest_brief=1

(cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
TOMEQUEST_WEB_DIST="$PWD/build/web/dist" \
TOMEQUEST_ACCOUNT_SERVICE="${TOMEQUEST_ACCOUNT_SERVICE:-$PWD/build/release/tomequest-account-service}" \
TOMEQUEST_SIM="${TOMEQUEST_SIM:-$PWD/build/release/tomequest-sim}" \
TOMEQUEST_WEB_TEST_OUT="$PWD/build/web/browser-test" \
  node --test tests/web/browser_test.mjs
