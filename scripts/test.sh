#!/usr/bin/env bash
# Everything CI checks: setup, a sanitizer build of the game and its tests, every test through
# CTest, the web build's browser tests where the web build is on (see below), and a short run of
# each fuzz target. Exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

scripts/setup.sh

export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

echo "== build (debug, sanitizers)"
cmake -S . -B build/debug -DCMAKE_BUILD_TYPE=Debug -DGEOQUIZ_SANITIZE=ON >/dev/null
cmake --build build/debug -j"$jobs"

echo "== tests"
ctest --test-dir build/debug --output-on-failure -j"$jobs"

echo "== edition builder tests"
(cd tools/edition-builder && npm ci --silent --no-audit --no-fund && node --test test/)

# The web build and its browser tests, when asked for (GEOQUIZ_WEB=1) or when this clone's web
# build is configured (scripts/web.sh ran here before). A cold first run builds the web libraries
# too, about ten minutes on two cores.
if [ "${GEOQUIZ_WEB:-}" = 1 ] || { [ "${GEOQUIZ_WEB:-}" != 0 ] && [ -f build/web/CMakeCache.txt ]; }; then
  echo "== web build and browser tests"
  scripts/web.sh
  (cd tests/web && npm ci --silent --no-audit --no-fund && node --test)
fi

if [ -d tests/fuzz ] && ls tests/fuzz/*.cpp >/dev/null 2>&1; then
  echo "== fuzz (short runs)"
  scripts/fuzz.sh 5
fi
echo "== all checks passed"
