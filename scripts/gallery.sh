#!/usr/bin/env bash
# Regenerates the README's gallery in docs/gallery: the store capture's screenshot flow, headless,
# on the United States edition in English and the world edition in German, on the phone and the
# tablet, four screens each, downscaled to JPEG.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGEOQUIZ_TESTS=OFF >/dev/null
cmake --build build/release -j3 --target geoquiz >/dev/null

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gallery=docs/gallery
rm -rf "$gallery"
mkdir -p "$gallery"

# edition, its product name, language, screens (1 find on the map, 2 region selection,
# 3 level menu, 7 region card, 9 map-picture answers)
shots=(
  "usa Tarnovelle English 1 3 7 9"
  "world Orvendale German 1 2 7 9"
)
for shot in "${shots[@]}"; do
  read -r edition product language screens <<<"$shot"
  build/release/geoquiz --headless --edition "editions/$edition" --language "$language" --device phone,tablet \
    --capture screenshots --out "$work/$edition" >/dev/null 2>"$work/$edition.log" || { cat "$work/$edition.log" >&2; exit 1; }
  for device in phone:1080x2340:270 tablet:1536x2048:384; do
    IFS=: read -r name size width <<<"$device"
    for n in $screens; do
      convert "$work/$edition/Screenshots/$product/$size/${language}_$n.png" -resize "${width}x" -strip -quality 82 \
        "$gallery/$edition-$language-$name-$n.jpg"
    done
  done
done
du -ch "$gallery"/*.jpg | tail -n 1
