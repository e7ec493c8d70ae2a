#!/usr/bin/env bash
# Builds the web version of the game into build/web/site: the page, its script and WebAssembly,
# the fonts and sounds as one package and each edition as a package of its own (the page fetches
# only the edition it shows), and prints the size of the page's first download.
#
#     scripts/web.sh              build
#     scripts/web.sh --serve      build, then serve on http://127.0.0.1:8080/ (--port N for another)
#
# Open http://127.0.0.1:8080/?edition=world (usa, europe, world) or add &language=German.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
serve=false
port=8080
while [ $# -gt 0 ]; do
  case $1 in
    --serve) serve=true ;;
    --port) port=$2; shift ;;
    *) echo "usage: scripts/web.sh [--serve] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

build=${GEOQUIZ_WEB_BUILD:-$root/build/web}
deps=${GEOQUIZ_WEB_DEPS:-$root/build/web-deps}
jobs=${GEOQUIZ_JOBS:-3}
site=$build/site

scripts/setup.sh --web
scripts/web-deps.sh "$deps"

# Debian's Emscripten needs Debian's JavaScript parser for its optimised links.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
echo "== web build"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DGEOQUIZ_TESTS=OFF -DGEOQUIZ_WEB_DEPS="$deps" >/dev/null
cmake --build "$build" -j"$jobs" --target geoquiz geoquiz_bare_sdl

rm -rf "$site"
mkdir -p "$site"
cp "$build/geoquiz.js" "$build/geoquiz.wasm" src/app/web/page.js "$site/"
mkdir -p "$site/bench"
cp "$build/geoquiz_bare_sdl.js" "$build/geoquiz_bare_sdl.wasm" bench/web/bare.html "$site/bench/"

packager=(python3 "$(dirname "$(realpath "$(command -v emcc)")")/tools/file_packager.py")
[ -f "${packager[1]}" ] || packager=(python3 /usr/share/emscripten/tools/file_packager.py)
"${packager[@]}" "$site/assets.data" --preload assets/fonts@/geoquiz/assets/fonts assets/sounds@/geoquiz/assets/sounds \
  --exclude README.md --js-output="$site/assets.js" >/dev/null 2>&1
editions=()
for folder in editions/*/; do
  name=$(basename "$folder")
  [ -f "$folder/edition.json" ] || continue
  editions+=("$name")
  "${packager[@]}" "$site/edition-$name.data" --preload "editions/$name@/geoquiz/editions/$name" \
    --js-output="$site/edition-$name.js" >/dev/null 2>&1
done
# The default edition first.
ordered=(usa)
for name in "${editions[@]}"; do [ "$name" = usa ] || ordered+=("$name"); done
list=$(printf '"%s",' "${ordered[@]}")
sed -e "s/@EDITIONS@/[${list%,}]/" src/app/web/shell.html >"$site/index.html"

gz() { gzip -9 -c "$1" | wc -c; }
base=0
for f in index.html page.js geoquiz.js geoquiz.wasm assets.js assets.data; do base=$((base + $(gz "$site/$f"))); done
echo "== first download (gzip -9): page, script, WebAssembly, fonts and sounds $(awk "BEGIN{printf \"%.2f\", $base/1048576}") MB"
for name in "${ordered[@]}"; do
  edition=$(( $(gz "$site/edition-$name.js") + $(gz "$site/edition-$name.data") ))
  total=$((base + edition))
  verdict=$([ "$total" -le $((8 * 1048576)) ] && echo "within" || echo "over")
  printf '   with the %-7s edition: %5.2f MB (%s the 8 MB budget)\n' "$name" "$(awk "BEGIN{print $total/1048576}")" "$verdict"
done
echo "   WebAssembly $(awk "BEGIN{printf \"%.2f\", $(gz "$site/geoquiz.wasm")/1048576}") MB compressed, $(awk "BEGIN{printf \"%.2f\", $(stat -c %s "$site/geoquiz.wasm")/1048576}") MB as is"
echo "== site: $site"

if $serve; then
  exec node scripts/web-serve.mjs "$site" --port "$port"
fi
