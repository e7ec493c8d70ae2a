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
args=(--headless --data-dir "$data" --script "$script")
[ -n "$edition" ] && args+=(--edition "$root/$edition")
cd "$out/$name"
# shellcheck disable=SC2086
exec "$binary" "${args[@]}" $extra
