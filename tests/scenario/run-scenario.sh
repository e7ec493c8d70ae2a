#!/usr/bin/env bash
# Runs one scenario script against the game, headless, with a fresh data directory.
# The script's first lines may name an edition with "# edition: PATH" (relative to the repository).
set -euo pipefail
binary=$1 script=$2 out=$3
root=$(cd "$(dirname "$0")/../.." && pwd)
name=$(basename "$script" .txt)
edition=$(sed -n 's/^# edition: *//p' "$script" | head -n 1)
extra=$(sed -n 's/^# args: *//p' "$script" | head -n 1)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out/$name"
# The player of a script has answered the consent question before, unless the script says
# "# consent: unanswered": the copy that runs stores the answer in place of its first comment
# line, so the line numbers of its messages stay those of the script.
run=$script
if ! grep -q '^# consent: *unanswered' "$script"; then
  run="$out/$name/$name.txt"
  { echo 'set-pref showPersonalAds int 1'; sed '1{/^#/d}' "$script"; } >"$run"
fi
args=(--headless --data-dir "$data" --script "$run")
[ -n "$edition" ] && args+=(--edition "$root/$edition")
cd "$out/$name"
# shellcheck disable=SC2086
exec "$binary" "${args[@]}" $extra
