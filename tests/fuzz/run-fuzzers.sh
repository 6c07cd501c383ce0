#!/usr/bin/env bash
# Runs each fuzz target of a build tree for a few seconds from its committed seed corpus.
# Usage: run-fuzzers.sh BUILD_FOLDER [SECONDS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="${2:-5}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

run() {
  local target="$1" seeds="$2"
  mkdir -p "$work/$target"
  echo "Fuzzing $target for ${seconds} s"
  # New inputs go to the scratch folder first named; the committed seeds stay as they are.
  # A compressed entry may announce up to 4 GB, which the reader allocates but never fills.
  local status=0
  (cd "$work" && "$build/tests/fuzz/$target" -seed=1 -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -malloc_limit_mb=4200 -print_final_stats=1 \
    "$work/$target" "$here/corpus/$seeds" >"$work/$target.log" 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$work/$target.log"
    return "$status"
  fi
  grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+.*DONE)" "$work/$target.log" || true
}

run ArchiveFuzzer archive
run XmlReaderFuzzer xml
run DdsLoaderFuzzer dds
run FontParserFuzzer fnt
run SoundDecoderFuzzer ogg
run ParticleFileFuzzer particles
run VideoReaderFuzzer ogv
