#!/usr/bin/env bash
# Regenerates the sample game's sounds: zell-soundgen synthesises the music tracks, the ambience and the
# effects and encodes them with libvorbisenc (libvorbis-dev). The results are committed: building and
# testing do not need to run this.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target zell-soundgen -j 6 > /dev/null
"$root/build/tools/soundgen/zell-soundgen" "$root/sample/data"
