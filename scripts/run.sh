#!/usr/bin/env bash
# Builds the game (Release) and starts it on the default edition. Extra arguments go to the game,
# for example: scripts/run.sh --edition editions/usa --device tablet
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGEOQUIZ_TESTS=OFF >/dev/null
cmake --build build/release -j"$jobs" --target geoquiz >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running headless (300 frames)."
  exec build/release/geoquiz --headless --frames 300 "$@"
fi
exec build/release/geoquiz "$@"
