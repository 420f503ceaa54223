#!/usr/bin/env bash
# Runs each fuzzer for a bounded time from a fresh seed corpus; fails on any finding.
#   fuzz/run.sh BUILD_DIR [SECONDS]   the save-text fuzzer for SECONDS (default 60), the
#                                     account answers' fuzzer for 30 s (or SECONDS if less)
set -euo pipefail
build="${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}"
seconds="${2:-60}"
mkdir -p "$build/fuzz/findings"

# Runs one fuzzer: name, corpus directory, seconds, extra options.
run() {
    local name="$1" corpus="$2" time="$3"
    shift 3
    "$build/fuzz/$name" -max_total_time="$time" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$build/fuzz/findings/$name-" -print_final_stats=1 "$@" "$corpus" \
        2>"$build/fuzz/$name.log" || { tail -n 60 "$build/fuzz/$name.log"; exit 1; }
    tail -n 12 "$build/fuzz/$name.log"
}

corpus="$build/fuzz/corpus"
mkdir -p "$corpus"
"$build/fuzz/fuzz_save_seed_corpus" "$corpus"
run fuzz_save_text "$corpus" "$seconds" -max_len=65536

# The account service's answers: a few real ones to start from.
answers="$build/fuzz/net_corpus"
mkdir -p "$answers"
printf ' 登录成功 12' >"$answers/count"
printf ' 登录成功' >"$answers/bare"
printf ' 登录成功 ' >"$answers/separator"
printf '登录失败：用户名与设备识别号不符' >"$answers/refused"
printf '2' >"$answers/spend"
printf '2\r\n' >"$answers/spend-line"
printf 'x\n[error] forged' >"$answers/forged"
net_seconds=$(( seconds < 30 ? seconds : 30 ))
run fuzz_net_answers "$answers" "$net_seconds" -max_len=4096
