#!/usr/bin/env bash
# The long random-player soak: every edition and fixture in each of its languages, EVENTS random
# events each (default 100000), under the sanitizer build, in parallel. A failing run prints its
# edition, language and seed; replay it with a script of "monkey SEED EVENTS".
#   scripts/monkey.sh [EVENTS] [SEED]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
events=${1:-100000}
seed=${2:-1}
binary=$root/build/debug/geoquiz
if [ ! -x "$binary" ]; then
  cmake -S "$root" -B "$root/build/debug" -DCMAKE_BUILD_TYPE=Debug -DGEOQUIZ_SANITIZE=ON >/dev/null
  cmake --build "$root/build/debug" -j"$(nproc)" --target geoquiz >/dev/null || exit 1
fi
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
run() {
  local edition=$1 language=$2 data
  data=$(mktemp -d -p "$work")
  printf 'set-pref showPersonalAds int 1\nwait 1\nmonkey %s %s\n' "$seed" "$events" >"$data/monkey.txt"
  if "$binary" --headless --edition "$edition" --language "$language" --data-dir "$data" --script "$data/monkey.txt" \
      >"$data/log" 2>&1; then
    echo "ok      $edition $language seed $seed, $events events"
  else
    echo "FAILED  $edition $language seed $seed, $events events:"
    grep -E 'monkey.txt:|runtime error|ERROR: AddressSanitizer' "$data/log" | head -5
    return 1
  fi
}
pids=()
for edition in "$root"/editions/* "$root"/tests/fixtures/*/; do
  [ -f "$edition/edition.json" ] || continue
  header=$(head -n 1 "$edition"/text/RegionNames_*.txt 2>/dev/null)
  for language in $(echo "${header#*,}" | tr ',' ' ' | tr -d '\r'); do
    run "${edition%/}" "$language" &
    pids+=($!)
  done
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
