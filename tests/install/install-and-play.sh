#!/usr/bin/env bash
# Installs the built game into a temporary prefix and plays it from there, started from a folder
# that holds none of its files; checks the desktop entry, the AppStream file and the icons that
# came with it, and that a missing sound stops the installed game with one message.
#   tests/install/install-and-play.sh BUILD_DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "install test: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
game=$prefix/bin/geoquiz
[ -x "$game" ] || fail "no $game"
for file in share/applications/org.example.geoquiz.desktop share/metainfo/org.example.geoquiz.metainfo.xml \
            share/geoquiz/assets/fonts/DejaVuSans-Bold.ttf share/geoquiz/assets/sounds/correct.wav \
            share/geoquiz/editions/usa/edition.json share/geoquiz/editions/world/edition.json \
            share/doc/geoquiz/LICENSE share/doc/geoquiz/licences.md; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/org.example.geoquiz.png
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $icon is not ${size}x${size}"
done
desktop-file-validate "$prefix/share/applications/org.example.geoquiz.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.geoquiz.metainfo.xml" >/dev/null ||
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/org.example.geoquiz.metainfo.xml"

mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
unset GEOQUIZ_DATA_DIR
"$game" --version | grep -qx "geoquiz [0-9.]*" || fail "--version"
"$game" --help | grep -q "now $prefix/share/geoquiz, the installation" || fail "--help does not name the installed files"
"$game" --headless --data-dir "$work/data" --script "$here/play-installed.txt" || fail "the scenario failed"

# Without one of its sounds the installed game says which, and stops before any window or store.
rm "$prefix/share/geoquiz/assets/sounds/wrong.wav"
rm -rf "$work/data" && mkdir "$work/data"
if "$game" --data-dir "$work/data" --frames 1 >"$work/out" 2>&1; then fail "started without a sound"; fi
grep -q "the game's sounds are missing from $prefix/share/geoquiz/assets/sounds (wrong.wav)" "$work/out" || { cat "$work/out"; fail "no message"; }
[ "$(wc -l <"$work/out")" -eq 1 ] || { cat "$work/out"; fail "more than one line"; }
[ ! -e "$work/data/preferences.sqlite" ] || fail "a store was opened"
echo "install test: played from $prefix"
