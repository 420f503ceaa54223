#!/usr/bin/env bash
# Runs each fuzz target (the save loader, the import of a pasted text, the first-format loader,
# the account service's answers) for a bounded time from its seed corpus (kept between runs in
# BUILD_DIR/fuzz/corpus); fails on any finding.
#   fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]
set -euo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS_EACH] [TARGET...]}"
seconds="${2:-30}"
shift $(( $# < 2 ? $# : 2 ))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_text import_text legacy_loader net_answers)
declare -A kind=([save_text]=save [import_text]=import [legacy_loader]=legacy)

# A few real answers of the account service to start from.
seed_answers() {
  printf ' 登录成功 12' >"$1/count"
  printf ' 登录成功' >"$1/bare"
  printf ' 登录成功 ' >"$1/separator"
  printf '登录失败：用户名与设备识别号不符' >"$1/refused"
  printf '2' >"$1/spend"
  printf '2\r\n' >"$1/spend-line"
  printf 'x\n[error] forged' >"$1/forged"
}

for target in "${targets[@]}"; do
  corpus="$build/fuzz/corpus/$target"
  findings="$build/fuzz/findings/$target"
  log="$build/fuzz/$target.log"
  mkdir -p "$corpus" "$findings"
  if [ "$target" = net_answers ]; then
    seed_answers "$corpus"
    max_len=4096
  else
    "$build/fuzz/fuzz_save_seed_corpus" "$corpus" "${kind[$target]}"
    max_len=65536
  fi
  echo "fuzz_$target: ${seconds} s"
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
    -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1 "$corpus" \
    2>"$log" || { tail -n 60 "$log"; exit 1; }
  tail -n 12 "$log"
done
