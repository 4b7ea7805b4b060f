#!/usr/bin/env bash
# Measures time and peak memory of `quillon` on large generated inputs, each
# beside `cat` and `qpdf` of the same file in the same run, printed as ratios.
#   bench/repair-bench.sh [BUILD_DIR]    (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
quillon=$build/bin/quillon
[ -x "$quillon" ] || { echo "build quillon first ($quillon)" >&2; exit 2; }
command -v qpdf >/dev/null || { echo "qpdf is needed (scripts/install-deps.sh)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

# Prints "seconds peak-KiB" of a command, output discarded.
measure() {
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>&1 || true
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v m="$(cat "$work/time")" 'BEGIN { printf "%.3f %d\n", e - s, m }'
}

printf '%-10s %8s | %8s %8s %8s | %9s %9s | %8s %8s\n' input MB quillon-s cat-s qpdf-s q/cat q/qpdf q-MiB qpdf-MiB
for kind in streams objects pages; do
  src=$work/$kind.pdf
  python3 "$here/bench/make-large-pdf.py" "$kind" "$src"
  mb=$(( $(stat -c %s "$src") / 1000000 ))
  cat "$src" > /dev/null  # warm the page cache for every contender alike
  read -r qs qm < <(measure "$quillon" --quiet "$src" -o "$work/out.pdf")
  read -r cs _ < <(measure cat "$src")
  read -r ps pm < <(measure qpdf "$src" "$work/qpdf.pdf")
  ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.1f", a / b; else print "-" }'; }
  printf '%-10s %8s | %8s %8s %8s | %9s %9s | %8d %8d\n' "$kind" "$mb" "$qs" "$cs" "$ps" \
    "$(ratio "$qs" "$cs")" "$(ratio "$qs" "$ps")" $((qm / 1024)) $((pm / 1024))
  rm -f "$src" "$work/out.pdf" "$work/qpdf.pdf"
done
