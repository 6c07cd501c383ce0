#!/usr/bin/env bash
# Regenerates the sample game's pictures and bitmap fonts: zell-picturegen draws the pictures of the texture
# records in their stored forms, zell-fontgen renders the fonts from DejaVu (Debian's fonts-dejavu-core; it
# needs libfreetype-dev). The results are committed: building and testing need neither.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dejavu=/usr/share/fonts/truetype/dejavu
out="$root/sample/data/fonts"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$root/build" --target zell-fontgen -j 6 > /dev/null
fontgen="$root/build/tools/fontgen/zell-fontgen"

rm -rf "$out"
mkdir -p "$out"
# name, TrueType file, pixel size, character set, extra option
while read -r name face size charset option; do
  "$fontgen" "$dejavu/$face" "$size" "$charset" "$out" "$name" $option
done <<'FONTS'
arial16_en DejaVuSans.ttf 16 en
serif_28_euro DejaVuSerif.ttf 28 euro
script DejaVuSerif.ttf 22 euro --oblique
franklin36_euro DejaVuSans-Bold.ttf 36 euro
arial20_en DejaVuSans.ttf 20 en
campanile50_en DejaVuSerif-Bold.ttf 50 en
campanile32_en DejaVuSerif-Bold.ttf 32 en
campanile26_en DejaVuSerif-Bold.ttf 26 en
FONTS

# The pictures of the sample's texture records, in the forms the records expect.
cmake --build "$root/build" --target zell-picturegen -j 6 > /dev/null
"$root/build/tools/picturegen/zell-picturegen" "$root/sample/data"
