#!/usr/bin/env bash
# Draws the game's icon from the game itself: the world edition's globe as the find-on-map quiz
# shows it, cut out along its rim and set on a rounded square of the menus' blue. Writes the
# sizes the desktop asks for into desktop/icons/hicolor/ (committed; rerun after the globe's look
# changes).
#   tools/icon/make-icons.sh [path/to/geoquiz]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
binary=${1:-$root/build/release/geoquiz}
id=org.example.geoquiz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'set-pref showPersonalAds int 1\nuntil-menu QuizMenu 10\nwait 3\nscreenshot %s\n' "$work/quiz.png" >"$work/shot.txt"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  "$binary" --headless --edition "$root/editions/world" --data-dir "$work" --play map:1 --script "$work/shot.txt" >"$work/log" 2>&1 ||
  { cat "$work/log"; exit 1; }

# The globe is the one thing on the map area's pale blue: its bounding box is what trimming that
# colour away leaves.
map_area="rgb(199,222,242)"
read -r w h x y < <(convert "$work/quiz.png" -crop 1080x1030+0+550 +repage -bordercolor "$map_area" -border 1 \
  -fuzz 3% -format '%@\n' info: | sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\1 \2 \3 \4/')
size=$(( w < h ? w : h ))
convert "$work/quiz.png" -crop "${size}x${size}+$((x - 1))+$((y - 1 + 550))" +repage \
  \( -size "${size}x${size}" xc:none -fill white -draw "circle $((size / 2)),$((size / 2)) $((size / 2)),1" \) \
  -compose DstIn -composite "$work/globe.png"

# 1024 square, corners rounded, the globe over nine tenths of it.
convert -size 1024x1024 xc:none -fill "rgb(31,74,110)" -draw "roundrectangle 0,0 1023,1023 190,190" \
  \( "$work/globe.png" -resize 900x900 \) -gravity center -compose over -composite "$work/icon.png"

for px in 16 22 24 32 48 64 128 256 512; do
  out="$root/desktop/icons/hicolor/${px}x${px}/apps"
  mkdir -p "$out"
  convert "$work/icon.png" -filter Lanczos -resize "${px}x${px}" -strip "PNG32:$out/$id.png"
done
echo "icons: desktop/icons/hicolor/{16..512}/apps/$id.png"
