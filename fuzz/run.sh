#!/usr/bin/env bash
# Runs the save-text fuzzer for a bounded time from a fresh seed corpus; fails on any finding.
set -euo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}"
seconds="${2:-60}"
corpus="$build/fuzz/corpus"
mkdir -p "$corpus" "$build/fuzz/findings"
"$build/fuzz/fuzz_save_seed_corpus" "$corpus"
"$build/fuzz/fuzz_save_text" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
  -rss_limit_mb=2048 -artifact_prefix="$build/fuzz/findings/" -print_final_stats=1 "$corpus" \
  2>"$build/fuzz/fuzz.log" || { tail -n 60 "$build/fuzz/fuzz.log"; exit 1; }
tail -n 12 "$build/fuzz/fuzz.log"
