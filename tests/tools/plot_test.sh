#!/usr/bin/env bash
# The chart script over a small sweep: every chart is written, as PNG and as SVG.
#   plot_test.sh SIM PLOT_PY
set -euo pipefail
sim="$1"
plot="$2"
python="${PYTHON:-/usr/bin/python3}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$sim" sweep --policy whole --seeds 1-2 --hours 0.5 --jobs 2 --out "$dir/sweep" >/dev/null
"$python" "$plot" "$dir/sweep" >/dev/null
for chart in levels held dps spent_share milestones; do
  for ext in png svg; do
    file="$dir/sweep/plots/$chart.$ext"
    if [ ! -s "$file" ]; then
      echo "plot_test: $chart.$ext was not written" >&2
      exit 1
    fi
  done
done
# A report without the policy's columns is refused, not drawn.
"$sim" --new --seconds 120 --no-autosave --data-dir "$dir" --report "$dir/bare.csv" 2>/dev/null
if "$python" "$plot" "$dir/bare.csv" 2>/dev/null; then
  echo "plot_test: a report without currency columns was drawn" >&2
  exit 1
fi
echo "plot_test: every chart written"
