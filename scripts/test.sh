#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs the whole test suite, the
# browser build's included.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/checks.sh
jobs="$(nproc)"

cmake --preset asan -DTOMEQUEST_WERROR=ON >/dev/null
cmake --build --preset asan -j"$jobs"
ctest --preset asan -LE window -j"$jobs"

# The real-window tests run the release game under Xvfb.
cmake --preset release -DTOMEQUEST_WERROR=ON >/dev/null
cmake --build --preset release -j"$jobs"
ctest --preset release -L window --no-tests=ignore
# The balance workbench on the release build: two days of the whole-game policy (about 12 s)
# and the charts of a small sweep.
ctest --preset release -R 'BalanceWorkbenchTest|plot_script'

# The browser build: its wasm unit tests, and headless Chromium playing the page.
bash scripts/web_test.sh

# The save loader, the import of a pasted text and the first-format loader under libFuzzer,
# 30 seconds each.
if [ -d fuzz ] && [ -f fuzz/CMakeLists.txt ]; then
  cmake --preset fuzz -DTOMEQUEST_WERROR=ON >/dev/null
  cmake --build --preset fuzz -j"$jobs"
  bash fuzz/run.sh build/fuzz 30
fi
echo "all tests passed"
