#!/usr/bin/env bash
# Everything CI checks: setup, a sanitizer build of the game and its tests, every test through
# CTest, and a short run of each fuzz target. Exits non-zero on any failure.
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

if [ -d tests/fuzz ] && ls tests/fuzz/*.cpp >/dev/null 2>&1; then
  echo "== fuzz (short runs)"
  scripts/fuzz.sh 5
fi
echo "== all checks passed"
