#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the game need; with --web also
# what the web build and its browser test need (Emscripten, the tools that unpack and generate
# the libraries' sources, Chromium and its driver). Idempotent: quiet when everything is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config git
  clang libclang-rt-14-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libpng-dev
  libfreetype-dev libharfbuzz-dev libunibreak-dev
  libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev
  xvfb xauth sox bc libgl1-mesa-dri
  nodejs librsvg2-bin imagemagick iso-codes libgeonames-common fonts-dejavu-core unicode-cldr-core
  ffmpeg appstream desktop-file-utils dpkg-dev
)
if [ "${1:-}" = "--web" ]; then
  packages+=(emscripten node-acorn dpkg-dev xz-utils tcl chromium chromium-driver)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
