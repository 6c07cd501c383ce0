#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-14-dev
  libirrlicht-dev libgl1-mesa-dri libglx-mesa0 xvfb xauth libx11-dev
  libboost-python-dev python3-dev libboost-serialization-dev libboost-filesystem-dev
  lzma-dev liblzma-dev libutfcpp-dev libpugixml-dev
  libogg-dev libtheora-dev libvorbis-dev libopenal-dev
  libpng-dev libjpeg-dev zlib1g-dev
  xdotool imagemagick x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi
"${sudo_cmd[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
