#!/usr/bin/env bash
# Builds the game and runs it on the sample game. Extra arguments go to the game ("--console").
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

"$root/tools/install-deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$root/build" -j "$(nproc)" --target aftermoor sample_archive
cd "$root/sample"
exec "$root/build/aftermoor" "$@"
