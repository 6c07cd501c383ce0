#!/usr/bin/env bash
# Builds everything and runs the whole test suite twice: a normal build, then one with
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$root/tools/install-deps.sh"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$jobs"
(cd "$root/build" && ctest -j "$jobs" --output-on-failure)

cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DZELL_SANITIZE=ON -DZELL_BUILD_BENCHMARKS=OFF
cmake --build "$root/build-asan" -j "$jobs"
(cd "$root/build-asan" && ctest -j "$jobs" --output-on-failure)

# The readers of outside files, fuzzed for a few seconds each from fixed seeds (clang's libFuzzer).
cmake -S "$root" -B "$root/build-fuzz" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELL_FUZZ=ON -DZELL_BUILD_TESTS=OFF
cmake --build "$root/build-fuzz" -j "$jobs" --target ArchiveFuzzer XmlReaderFuzzer DdsLoaderFuzzer FontParserFuzzer \
  SoundDecoderFuzzer ParticleFileFuzzer VideoReaderFuzzer
"$root/tests/fuzz/run-fuzzers.sh" "$root/build-fuzz" 5
