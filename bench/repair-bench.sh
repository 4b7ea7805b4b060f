#!/usr/bin/env bash
# Time and peak memory of `quillon` beside `mutool clean`, `qpdf` and `cat`
# on large generated inputs and on the largest PDFs of this machine, the
# contenders interleaved and each figure the median of several runs; then
# the workbench against the command line on one file. Prints a table (a
# time marked "!" is of a tool that failed on that input); it is a
# benchmark, not a test.
#   bench/repair-bench.sh [BUILD_DIR] [RUNS]    (default: build-release, 3)
# The peers come from scripts/install-deps.sh bench.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-release}
runs=${2:-3}
quillon=$build/bin/quillon
[ -x "$quillon" ] || { echo "build quillon first ($quillon)" >&2; exit 2; }
for tool in mutool qpdf /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "$tool is needed (scripts/install-deps.sh bench)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

# "seconds peak-KiB exit-status" of a command, its output discarded.
measure() {
  local start end status=0
  start=$(date +%s.%N)
  /usr/bin/time -f "%M" -o "$work/time" "$@" >/dev/null 2>&1 || status=$?
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" -v m="$(tail -1 "$work/time")" -v x="$status" \
    'BEGIN { printf "%.3f %d %d\n", e - s, m, x }'
}
# The median seconds of a contender, marked "!" when a run of it failed
# (0 is success; 3 is quillon's partial document and qpdf's warnings, both
# with a file written).
seconds() {
  local s
  s=$(cut -d' ' -f1 "$1" | median)
  if awk '$3 != 0 && $3 != 3 { bad = 1 } END { exit !bad }' "$1"; then s="$s!"; fi
  echo "$s"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }

# One line per input: each contender's median seconds and peak MiB.
run_input() {
  local name=$1 src=$2 mb
  mb=$(awk -v b="$(stat -c %s "$src")" 'BEGIN { printf "%.1f", b / 1e6 }')
  cat "$src" >/dev/null  # the page cache warm for every contender alike
  : >"$work/q" ; : >"$work/m" ; : >"$work/p" ; : >"$work/c"
  for _ in $(seq "$runs"); do
    measure "$quillon" --quiet "$src" -o "$work/q.pdf" >>"$work/q"
    measure mutool clean "$src" "$work/m.pdf" >>"$work/m"
    measure qpdf "$src" "$work/p.pdf" >>"$work/p"
    measure sh -c 'cat "$1" >"$2"' cat "$src" "$work/c.pdf" >>"$work/c"
    rm -f "$work"/{q,m,p,c}.pdf "$work"/QLN*.pdf
  done
  local qs ms ps cs qm mm
  qs=$(seconds "$work/q"); ms=$(seconds "$work/m"); ps=$(seconds "$work/p"); cs=$(seconds "$work/c")
  qm=$(cut -d' ' -f2 "$work/q" | median); mm=$(cut -d' ' -f2 "$work/m" | median)
  printf '%-26s %8s | %8s %8s %8s %8s | %7s %7s | %7d %7d %6s\n' "$name" "$mb" "$qs" "$ms" "$ps" "$cs" \
    "$(ratio "$qs" "$ms")" "$(ratio "$qs" "$ps")" $((qm / 1024)) $((mm / 1024)) \
    "$(awk -v m="$qm" -v b="$(stat -c %s "$src")" 'BEGIN { printf "%.2f", m * 1024 / b }')"
}

printf '%-26s %8s | %8s %8s %8s %8s | %7s %7s | %7s %7s %6s\n' input MB quillon mutool qpdf cat \
  q/mutool q/qpdf q-MiB m-MiB q/in
gen() { python3 "$here/bench/make-large-pdf.py" "$@"; }
gen streams "$work/streams.pdf" 200 && run_input "200 MB of content streams" "$work/streams.pdf"
gen noxref "$work/noxref.pdf" 100 && run_input "100 MB, no cross-reference" "$work/noxref.pdf"
gen objects "$work/objects.pdf" 200000 && run_input "200 000 small objects" "$work/objects.pdf"
gen objects "$work/objects2m.pdf" 2000000 && run_input "2 000 000 small objects" "$work/objects2m.pdf"
gen pages "$work/pages.pdf" 500000 && run_input "500 000 pages" "$work/pages.pdf"
rm -f "$work"/noxref.pdf "$work"/objects*.pdf

# The largest real documents of this machine.
while IFS= read -r real; do
  run_input "$(basename "$real" | cut -c1-26)" "$real"
done < <(find /usr/share /opt /home -name '*.pdf' -type f -size +200k -printf '%s %p\n' 2>/dev/null |
         sort -rn | head -n 4 | cut -d' ' -f2-)

# The workbench against the command line: the workbench repairs the file
# named on its command line (-E), then shows its result dialog and waits for
# it to be closed, so it is timed until the repaired file is in place beside
# the source (placement makes it appear whole) and then ended. Its start
# (Qt, fonts, the window) is timed on a file of a few objects; on the
# streams file it is most of the difference, on the pages file next to
# nothing. REPAIRAPP names a workbench of another build; it is compared with
# the command line of its own build, the engine being the same library.
repairapp=${REPAIRAPP:-$build/bin/repairapp}
beside=$(dirname "$repairapp")/quillon
# "seconds 0 status" of the workbench until SOURCE's repaired file appears.
time_workbench() {
  local src=$1 fixed=${1%.pdf}_fixed.pdf start end status=0
  rm -f "$fixed"
  start=$(date +%s.%N)
  "$repairapp" "$src" -E >/dev/null 2>&1 &
  while [ ! -e "$fixed" ] && kill -0 $! 2>/dev/null; do sleep 0.005; done
  end=$(date +%s.%N)
  [ -e "$fixed" ] || status=1
  kill $! 2>/dev/null; wait $! 2>/dev/null || true
  rm -f "$fixed" "$work"/QLN*.pdf
  awk -v s="$start" -v e="$end" -v x="$status" 'BEGIN { printf "%.3f 0 %d\n", e - s, x }'
}
if [ -x "$repairapp" ]; then
  export XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=offscreen
  gen tiny "$work/tiny.pdf" 10
  : >"$work/t"
  for _ in $(seq "$runs"); do time_workbench "$work/tiny.pdf" >>"$work/t"; done
  ts=$(seconds "$work/t")
  printf 'workbench start (a file of 10 objects): %s s\n' "$ts"
  for input in streams pages; do
    : >"$work/w" ; : >"$work/q"
    for _ in $(seq "$runs"); do
      time_workbench "$work/$input.pdf" >>"$work/w"
      measure "$beside" --quiet "$work/$input.pdf" -o "$work/${input}_fixed.pdf" >>"$work/q"
      rm -f "$work/${input}_fixed.pdf"
    done
    ws=$(seconds "$work/w"); qs=$(seconds "$work/q")
    printf 'workbench %s s, command line %s s on %s.pdf: %s x, %s x without the start\n' "$ws" "$qs" "$input" \
      "$(ratio "$ws" "$qs")" "$(awk -v w="$ws" -v t="$ts" -v q="$qs" 'BEGIN { printf "%.2f", (w - t) / q }')"
  done
else
  echo "no workbench at $repairapp (build it, or name one with REPAIRAPP, to compare it with the command line)"
fi
