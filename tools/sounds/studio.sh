# shellcheck shell=bash
# The tools that the sounds are made with. Each works on WAV files in the current folder.

rate=44100

# sox with repeatable noise and without dither, so that a second run gives the same files.
sox() { command sox -R -D -V1 "$@"; }

# perform SCORE TUNE OUT: plays the tune with that number on sampled instruments.
perform() {
  abc2midi "$1" "$2" -quiet -silent -o tune.mid
  fluidsynth -niq -r $rate -g 0.4 -O float -o synth.chorus.active=0 -o synth.reverb.active=0 \
    -F tune.wav "$soundfont" tune.mid
  sox tune.wav "$3" pad 0 1.5 highpass 45 reverb 30 60 45 80 8 -6
}

# layer AT DB SECONDS SYNTH-AND-EFFECTS...: adds one sox synthesis to the sound in hand, starting AT
# seconds in and peaking at DB.
layer() {
  local at=$1 db=$2 layers=(layer-*.wav)
  shift 2
  sox -r $rate -c 1 -n -b 32 "layer-${#layers[@]}.wav" synth "$@" gain -n $((db - 12)) pad "$at"
}

# strike AT DB SECONDS SYNTH-AND-EFFECTS...: a layer that starts at once and dies away.
strike() { layer "$@" fade h 0.002 fade l 0 "$3" "$3"; }

# swell AT DB SECONDS SYNTH-AND-EFFECTS...: a layer that comes and goes softly.
swell() { layer "$@" fade h "$(calc "$3 * 0.35")" "$3" "$(calc "$3 * 0.6")"; }

# mixdown OUT [EFFECTS...]: sums the layers, adds OUT to $effects and starts a new sound.
mixdown() {
  local mix=$1 inputs=() file
  shift
  for file in layer-*.wav; do inputs+=(-v 1 "$file"); done
  sox -m "${inputs[@]}" "$mix" "$@"
  rm layer-*.wav
  effects+=("${mix%.wav}")
}

# fold FILE SECONDS: makes a loop by laying what rings on after SECONDS over the start.
fold() {
  sox "$1" body.wav pad 0 "$2" trim 0 "$2"
  sox "$1" tail.wav pad 0 "$2" trim "$2" "$2"
  sox -m -v 1 body.wav -v 1 tail.wav "$1"
}

# tidy FILE: cuts off the silence after a sound that plays once.
tidy() {
  sox "$1" tidy.wav remix - gain -n -3 reverse silence 1 0.005 -42d reverse
  sox tidy.wav "$1" fade h 0 -0 "$(calc "$(soxi -D tidy.wav) / 6")" pad 0 0.01
}

# publish FILE DB: writes the Ogg file with its loudest tenth of a second at DB, unless its peak
# would then pass -3 dB.
publish() {
  local gain
  gain=$(sox "$1" -n pad 0.6 0.3 stats -w 0.1 2>&1 | awk -v target="$2" '
    /^Pk lev dB/ { room = -3 - $4 }
    /^RMS Pk dB/ { wanted = target - $4 }
    END { print wanted < room ? wanted : room }')
  sox "$1" -b 16 final.wav gain "$gain"
  oggenc --quiet --quality 4 --serial 1 --output "$out/${1%.wav}.ogg" final.wav
}

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# roll LOW HIGH: sets $rolled to the next whole number of a fixed scatter.
seed=1
roll() {
  seed=$(((seed * 1103515245 + 12345) % 2147483648))
  rolled=$(($1 + seed / 65536 % ($2 - $1 + 1)))
}
