#!/usr/bin/env bash
# A fuzzing campaign of the engine: builds the libFuzzer targets (preset
# "fuzz", clang with AddressSanitizer and UndefinedBehaviorSanitizer), runs
# each target for its share of the given time on a working corpus seeded
# from engine/fuzz/corpus, merges the inputs that reach new code (edges not
# reached before) back into engine/fuzz/corpus, and prints the figures of
# the campaign.
#
# Usage: bench/fuzz.sh [SECONDS] [TARGET...]
#   SECONDS  length of the whole campaign (default 3600), split evenly
#   TARGET   quillon_fuzz_repair_file, quillon_fuzz_pipeline (default both)
#
# Crashes, leaks, hangs and memory blow-ups land in build-fuzz/findings/
# TARGET/; replay one with build-fuzz/bin/TARGET FILE. Set FUZZ_MAX_LEN to
# change the largest input tried (default 65536 bytes).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-3600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(quillon_fuzz_repair_file quillon_fuzz_pipeline)
max_len=${FUZZ_MAX_LEN:-65536}

scripts/install-deps.sh fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2 --target "${targets[@]}"

seeds=engine/fuzz/corpus
share=$((seconds / ${#targets[@]}))
for target in "${targets[@]}"; do
  work=build-fuzz/campaign/$target
  findings=build-fuzz/findings/$target
  mkdir -p "$work" "$findings"
  log=build-fuzz/campaign/$target.log
  echo "== $target: $share s, log in $log"
  # A non-zero status means a finding; the campaign goes on to the merge.
  build-fuzz/bin/"$target" -max_total_time="$share" -max_len="$max_len" -timeout=25 -rss_limit_mb=3072 \
    -dict=engine/fuzz/pdf.dict -artifact_prefix="$findings/" -print_final_stats=1 \
    "$work" "$seeds" >"$log" 2>&1 || true

  before=$(find "$seeds" -type f | wc -l)
  # Edges only, not how often each is taken: the corpus in the repository
  # stays a few hundred small files that CTest replays in seconds, and a
  # campaign grows the variety again from them.
  build-fuzz/bin/"$target" -merge=1 -use_counters=0 -max_len="$max_len" -timeout=25 -rss_limit_mb=3072 \
    "$seeds" "$work" >"$log.merge" 2>&1
  after=$(find "$seeds" -type f | wc -l)

  echo "executions:  $(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')"
  echo "per second:  $(grep -m1 'stat::average_exec_per_sec' "$log" | awk '{print $2}')"
  echo "coverage:    $(grep -E '^#[0-9]+' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+')"
  echo "work corpus: $(find "$work" -type f | wc -l) inputs"
  echo "seeds:       $before before, $after after the merge ($(du -sh "$seeds" | cut -f1))"
  echo "findings:    $(find "$findings" -type f | wc -l) in $findings"
done
