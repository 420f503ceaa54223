#!/usr/bin/env bash
# Runs each fuzz target (the save loader, the import of a pasted text, the first-format loader)
# for a bounded time from its seed corpus (kept between runs in BUILD_DIR/fuzz/corpus); fails on
# any finding.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]
set -euo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]}"
seconds="${2:-30}"
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_text import_text legacy_loader)
declare -A kind=([save_text]=save [import_text]=import [legacy_loader]=legacy)
for target in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$target"
  findings="$build/fuzz/findings/$target"
  log="$build/fuzz/$target.log"
  mkdir -p "$corpus" "$findings"
  "$build/fuzz/fuzz_save_seed_corpus" "$corpus" "${kind[$target]}"
  echo "fuzz_$target: ${seconds} s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" \
    2>"$log" || { tail -n 60 "$log"; exit 1; }
  tail -n 12 "$log"
done
