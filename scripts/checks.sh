#!/usr/bin/env bash
# Source checks that need no build: the include layering, no coroutine as a capturing lambda,
# and the authored boss tables still matching their generator.
set -euo pipefail
cd "$(dirname "$0")/.."
python3 tools/checks/layering.py
python3 tools/checks/coroutine_lambdas.py
python3 tools/content/boss_tables.py --check
echo "boss tables: ok"
