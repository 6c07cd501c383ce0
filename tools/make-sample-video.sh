#!/usr/bin/env bash
# Regenerates the sample game's video and the video reader's fuzz seeds: zell-videogen draws the clip and
# encodes it with libtheoraenc (libtheora-dev). The results are committed: building and testing do not
# need to run this.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target zell-videogen -j 6 > /dev/null
"$root/build/tools/videogen/zell-videogen" "$root/sample/data" "$root/tests/fuzz/corpus/ogv"
