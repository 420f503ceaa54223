#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs the whole test suite, the
# browser build's included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/checks.sh
jobs="$(nproc)"
# Each stage says how long it took, for keeping the whole run within its time budget.
stage() { echo "== test.sh: $1 done at ${SECONDS}s"; }
stage "set-up and source checks"

cmake --preset asan -DTOMEQUEST_WERROR=ON >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -LE window -j"$jobs"
stage "sanitizer build and tests"

# The real-window tests run the release game under Xvfb.
cmake --preset release -DTOMEQUEST_WERROR=ON >/dev/null
# Only the programs the window, workbench and browser tests run: the sanitizer build ran every
# unit test.
cmake --build --preset release -j"$jobs" --target tomequest tomequest-sim tomequest-account-service tests_tools
ctest --preset release -L window --no-tests=ignore
# The balance workbench on the release build: two days of the whole-game policy (about 12 s)
# and the charts of a small sweep.
ctest --preset release -R 'BalanceWorkbenchTest|plot_script'
stage "release build, window tests and the balance workbench"

# The browser build: its wasm unit tests, and headless Chromium playing the page.
bash scripts/web_test.sh
stage "browser build and tests"

# The save loader, the import of a pasted text and the first-format loader under libFuzzer,
# 30 seconds each.
if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  cmake --preset fuzz -DTOMEQUEST_WERROR=ON >/dev/null
  cmake --build --preset fuzz -j"$jobs"
  bash fuzz/run.sh build/fuzz 30
  stage "fuzzing"
fi
echo "all tests passed"
