#!/usr/bin/env bash
# Recreates the game's sound effects in assets/sounds from sox recipes (no recorded material).
# Every sound is synthesised, mono, 44.1 kHz, 16 bit; the output is byte-stable for a given sox.
set -euo pipefail
out=$(cd "$(dirname "$0")/../.." && pwd)/assets/sounds
mkdir -p "$out"
rate=44100
s() { sox -R -D -q -n -r $rate -c 1 -b 16 "$@"; }

# A short soft chime: sine with a fast attack and an exponential-looking fade.
tone() { # file freq seconds volume
  s "$1" synth "$3" sine "$2" fade q 0.005 "$3" "$(echo "$3 * 0.8" | bc -l)" vol "$4"
}

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Menu change: a rising two-tone pop.
tone "$tmp/a.wav" 660 0.07 0.5; tone "$tmp/b.wav" 990 0.09 0.5
sox -R -D -q "$tmp/a.wav" "$tmp/b.wav" "$out/menu_change.wav"
# Small-button activity: a bright tick.
s "$out/button_activity.wav" synth 0.05 sine 1320 fade q 0.002 0.05 0.04 vol 0.5
# Back button: a falling two-tone pop.
tone "$tmp/a.wav" 880 0.07 0.5; tone "$tmp/b.wav" 587 0.09 0.5
sox -R -D -q "$tmp/a.wav" "$tmp/b.wav" "$out/back_button.wav"
# Correct answer: a major third and fifth, rising.
tone "$tmp/a.wav" 784 0.09 0.6; tone "$tmp/b.wav" 988 0.09 0.6; tone "$tmp/c.wav" 1175 0.22 0.6
sox -R -D -q "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$out/correct.wav"
# Wrong answer: a low, slightly detuned buzz.
s "$tmp/a.wav" synth 0.28 square 140 fade q 0.005 0.28 0.15 vol 0.25
s "$tmp/b.wav" synth 0.28 square 147 fade q 0.005 0.28 0.15 vol 0.25
sox -R -D -q -m "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav"
sox -R -D -q "$tmp/c.wav" "$out/wrong.wav" lowpass 1200
# End of level: a short three-note phrase.
tone "$tmp/a.wav" 523 0.14 0.6; tone "$tmp/b.wav" 659 0.14 0.6; tone "$tmp/c.wav" 784 0.4 0.6
sox -R -D -q "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$out/end_of_level.wav"
# End of level with a high score: a fanfare with a held chord.
tone "$tmp/a.wav" 523 0.12 0.5; tone "$tmp/b.wav" 659 0.12 0.5; tone "$tmp/c.wav" 784 0.12 0.5
s "$tmp/d.wav" synth 0.7 sine 1047 sine 1319 sine 1568 fade q 0.01 0.7 0.5 vol 0.35
sox -R -D -q "$tmp/a.wav" "$tmp/b.wav" "$tmp/c.wav" "$tmp/d.wav" "$out/end_of_level_high_score.wav"
# Region tap: a short wooden click.
s "$out/region_tap.wav" synth 0.035 sine 1800 fade q 0.001 0.035 0.03 vol 0.6
# Scroller page: a very soft, low tick (played at volume 0.2).
s "$out/scroller_page.wav" synth 0.04 sine 900 fade q 0.002 0.04 0.035 vol 0.8
# Small-button click: supplied with the scene, not played.
s "$out/small_button_click.wav" synth 0.03 sine 1500 fade q 0.001 0.03 0.025 vol 0.5
