#!/usr/bin/env bash
# Peak memory of `quillon` where the engine's budgets matter: the input of
# the fuzzing corpus that takes the most, 10 million tiny objects, and ten
# object streams that would each inflate to 24 MiB.
#   bench/memory-bench.sh [BUILD_DIR] [TINY_COUNT]   (default: build, 10000000)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
count=${2:-10000000}
quillon=$build/bin/quillon
[ -x "$quillon" ] || { echo "build quillon first ($quillon)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is needed (scripts/install-deps.sh bench)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work

# Prints "peak-KiB exit-status" of a repair, its output removed.
peak() {
  local status=0
  /usr/bin/time -f "%M" -o "$work/time" "$quillon" --quiet "$1" -o "$work/out.pdf" >/dev/null 2>&1 || status=$?
  rm -f "$work/out.pdf"
  echo "$(tail -n 1 "$work/time") $status"
}

row() {  # name, source, peak KiB, status
  local bytes
  bytes=$(stat -c %s "$2")
  awk -v n="$1" -v b="$bytes" -v k="$3" -v s="$4" \
    'BEGIN { printf "%-34s %12d B %9.1f MiB %7.1f x  exit %d\n", n, b, k / 1024, k * 1024 / (b > 0 ? b : 1), s }'
}

worst_kib=0
worst=""
for f in "$here"/engine/fuzz/corpus/*; do
  read -r kib status < <(peak "$f")
  if [ "$kib" -gt "$worst_kib" ]; then worst_kib=$kib; worst_status=$status; worst=$f; fi
done
row "corpus worst: $(basename "$worst" | cut -c1-20)" "$worst" "$worst_kib" "$worst_status"

python3 "$here/bench/make-large-pdf.py" tiny "$work/tiny.pdf" "$count"
read -r kib status < <(peak "$work/tiny.pdf")
row "$count tiny objects" "$work/tiny.pdf" "$kib" "$status"
rm -f "$work/tiny.pdf"

# Ten object streams that inflate to 24 MiB each: blanks behind three
# members, and as many members as fit, each an integer (objects that stay;
# the shared inflate budget and the memory budget bound them).
for kind in blanks members; do
  python3 - "$work/bombs.pdf" "$kind" <<'PY'
import sys, zlib
size = 24 << 20
if sys.argv[2] == "blanks":
    header = b"1 0 2 4 3 8 "
    data = header + b"(a) (b) " + b" " * size + b"(c)"
    count = 3
else:
    pairs, count = [], 0
    while 19 * count < size:
        count += 1
        pairs.append(b"%d %d" % (count, 2 * (count - 1)))
    header = b" ".join(pairs) + b" "
    data = header + b"0 " * count
packed = zlib.compress(data, 9)
with open(sys.argv[1], "wb") as out:
    out.write(b"%PDF-1.5\n")
    for i in range(10):
        out.write(b"%d 0 obj\n<< /Type /ObjStm /N %d /First %d /Filter /FlateDecode /Length %d >>\nstream\n"
                  % (2000000 + i, count, len(header), len(packed)) + packed + b"\nendstream\nendobj\n")
PY
  read -r kib status < <(peak "$work/bombs.pdf")
  row "ten object streams of 24 MiB, $kind" "$work/bombs.pdf" "$kib" "$status"
done
