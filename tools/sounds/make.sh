#!/usr/bin/env bash
# Makes every file of data/sounds from the scores and from noises.sh. It needs the packages of
# packages.txt; the instruments are those of the FluidR3 sound font (MIT licence).
set -euo pipefail
shopt -s nullglob

here=$(cd "$(dirname "$0")" && pwd)
out=$here/../../data/sounds
soundfont=${SOUNDFONT:-/usr/share/sounds/sf2/FluidR3_GM.sf2}
source "$here/studio.sh"

# Loudness in dB. What is heard all the time, or for long, stays below the rest.
music_level=-17
effect_level=-20
declare -A quieter=([btn]=-27 [dreeupsud1]=-23 [beep]=-23 [mixer]=-24 [ovanrun]=-26 [timer1]=-26
  [teapour]=-22 [spray1]=-23 [powder]=-23 [powder2]=-23)
loops=" beep mixer ovanrun teapour timer1 "

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
cd "$work"

# Both tunes are 32 bars of four beats.
for name in bg1 bg2; do
  tempo=$(sed -n 's|^Q:1/4=||p' "$here/scores/$name.abc")
  perform "$here/scores/$name.abc" 1 $name.wav
  fold $name.wav $((32 * 4 * 60 * rate / tempo))s
  publish $name.wav $music_level
done

effects=()
while read -r number name; do
  perform "$here/scores/jingles.abc" "$number" "$name.wav"
  effects+=("$name")
done < <(awk -F: '/^X:/ { number = $2 } /^T:/ { print number, $2 }' "$here/scores/jingles.abc")
source "$here/noises.sh"

for name in "${effects[@]}"; do
  [[ $loops == *" $name "* ]] || tidy "$name.wav"
  publish "$name.wav" "${quieter[$name]:-$effect_level}"
done
