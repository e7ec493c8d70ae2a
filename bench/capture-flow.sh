#!/usr/bin/env bash
# The store capture's screenshot flow for every language of an edition, timed against its floor:
# the sum of the flow's own fixed waits. Headless the game steps its clock as fast as it can draw,
# so the wall time can fall below the floor while the game time cannot; in a window (--window,
# under xvfb-run when there is no display) the game follows the wall clock. Prints each run and
# the medians.
#
#   bench/capture-flow.sh [--window] [EDITION] [RUNS] [DEVICE]     defaults: editions/usa 3 phone
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
window=0
if [ "${1:-}" = "--window" ]; then window=1; shift; fi
edition=${1:-editions/usa}
runs=${2:-3}
device=${3:-phone}
cd "$root"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DGEOQUIZ_TESTS=OFF >/dev/null
cmake --build build/release -j3 --target geoquiz >/dev/null

export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
run=(build/release/geoquiz --headless)
mode=headless
if [ "$window" = 1 ]; then
  mode="in a window"
  run=(build/release/geoquiz)
  if [ -z "${DISPLAY:-}" ]; then run=(xvfb-run -a -s "-screen 0 1600x2600x24" "${run[@]}"); fi
else
  export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

walls=() games=() floor=""
echo "store capture, screenshot flow: $edition, $device, every language, $mode"
for i in $(seq 1 "$runs"); do
  rm -rf "${out:?}"/*
  if ! "${run[@]}" --edition "$edition" --device "$device" --capture screenshots --out "$out/pictures" >"$out/stdout" 2>"$out/stderr"; then
    cat "$out/stderr" >&2
    exit 1
  fi
  line=$(grep '^store capture (screenshots)' "$out/stdout")
  # "... N screenshots, 0 recordings in W s (game time G s, F frames); the flow's fixed waits X s: ..."
  wall=$(sed -E 's/.* recordings in ([0-9.]+) s .*/\1/' <<<"$line")
  game=$(sed -E 's/.*game time ([0-9.]+) s,.*/\1/' <<<"$line")
  floor=$(sed -E "s/.*fixed waits ([0-9.]+) s.*/\1/" <<<"$line")
  shots=$(sed -E 's/.* ([0-9]+) screenshots.*/\1/' <<<"$line")
  echo "  run $i: $shots screenshots, wall time $wall s, game time $game s, fixed waits $floor s"
  walls+=("$wall") games+=("$game")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
wall=$(median "${walls[@]}")
game=$(median "${games[@]}")
echo "median wall time $wall s: $(ratio "$wall" "$floor")× the fixed waits ($floor s)"
echo "median game time $game s: $(ratio "$game" "$floor")× the fixed waits (the game time's floor)"
