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
