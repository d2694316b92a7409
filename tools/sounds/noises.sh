# shellcheck shell=bash
# The noises of the kitchen, built from layers of tones and filtered noise (see studio.sh).
# A loop's layers may run past its length: what is left over is folded onto its start.

# bubbles COUNT MILLISECONDS DB LOW HIGH: liquid is a crowd of tiny rising tones.
bubbles() {
  local i at pitch
  for ((i = 0; i < $1; i++)); do
    roll 0 $((2 * $2 / $1)); at=$(calc "($i * $2 / $1 + $rolled) / 1000")
    roll "$4" "$5"; pitch=$rolled
    roll 0 9
    strike "$at" $(($3 - rolled)) "$(calc "0.06 + 40 / $pitch")" sine "$pitch/$((pitch * 5 / 2))"
  done
}

# grains COUNT AT MILLISECONDS DB LOW HIGH: the crackle of shell, crumbs or sugar.
grains() {
  local i at
  for ((i = 0; i < $1; i++)); do
    roll 0 "$3"; at=$(calc "$2 + $rolled / 1000")
    roll "$5" "$6"
    strike "$at" $(($4 - i * 12 / $1)) 0.04 whitenoise gain -9 bandpass "$rolled" 2q
  done
}

# knock AT DB PITCH: a hollow thing is tapped.
knock() {
  strike "$1" "$2" 0.25 sine "$3/$(($3 * 3 / 4))"
  strike "$1" $(($2 - 5)) 0.12 sine $(($3 * 23 / 10))
  strike "$1" $(($2 - 5)) 0.05 pinknoise bandpass $(($3 * 5)) 1q
}

# clink AT DB PITCH SECONDS: metal rings at pitches that are no harmonics.
clink() {
  strike "$1" "$2" "$4" sine "$3"
  strike "$1" $(($2 - 6)) "$4" sine $(($3 * 158 / 100))
  strike "$1" $(($2 - 10)) "$4" sine $(($3 * 241 / 100))
}

# steady DB SECONDS NOISE-AND-FILTERS...: a hiss that keeps its strength across a loop's join.
steady() { layer 0 "$1" "$(calc "$2 + 0.2")" "${@:3}" fade q 0.2 -0 0.2; }

# hum DB SECONDS TONE-AND-FILTERS...: a tone with a whole number of cycles in the loop.
hum() { layer 0 "$1" "$(calc "$2 + 0.2")" "${@:3}" fade t 0.2 -0 0.2; }

# A speech bubble pops up.
strike 0 0 0.22 sine 330/1500
strike 0.07 -5 0.2 sine 520/2100
mixdown bubble.wav

# Something whooshes in.
swell 0 -4 0.22 pinknoise bandpass 700 1.5q
swell 0.06 -3 0.22 pinknoise bandpass 1400 1.5q
swell 0.13 -8 0.2 pinknoise bandpass 2600 1.5q
swell 0.02 -9 0.28 sine 392/1047
mixdown dreeupsud1.wav lowpass 6000

# A spoon goes once round a bowl of batter.
swell 0 -3 0.24 pinknoise bandpass 900 1.2q tremolo 26 55
swell 0.14 -5 0.22 pinknoise bandpass 1500 1.5q tremolo 31 55
bubbles 7 240 -5 220 520
clink 0.1 -15 1750 0.3
mixdown mix.wav lowpass 6000

# A soft, crumbly munch; it also stands for things that tumble into a bowl.
strike 0 -2 0.22 sine 300/130
grains 14 0 110 -2 900 3200
strike 0.16 -5 0.2 sine 360/160
grains 10 0.16 100 -5 800 2600
mixdown eat.wav lowpass 6000

# An egg is tapped, cracks and plops out.
knock 0 -3 820
grains 14 0.08 100 0 1600 4200
strike 0.3 -2 0.25 sine 190/700
swell 0.28 -14 0.14 pinknoise bandpass 1000 1q
mixdown egg.wav lowpass 8000

# The blades slide and snap shut.
swell 0 -5 0.13 whitenoise gain -9 bandpass 4200 2.5q tremolo 90 50
strike 0.11 0 0.09 whitenoise gain -9 bandpass 2600 1.2q
clink 0.11 -7 2350 0.2
knock 0.11 -9 640
mixdown scissor.wav lowpass 9000

# A shaker is shaken three times.
for at in 0 0.17 0.34; do
  swell $at -2 0.15 whitenoise gain -9 bandpass 3800 1.2q
  grains 4 $at 90 -6 2500 5000
done
mixdown powder.wav lowpass 8000

# Flour or sugar slides out of its bag.
swell 0 0 1 pinknoise bandpass 2600 0.8q tremolo 9 25
swell 0.15 -7 0.6 pinknoise bandpass 450 1q
grains 26 0.1 650 -9 2500 6000
mixdown powder2.wav lowpass 8000

# Cream hisses out of a can.
layer 0 0 0.42 whitenoise gain -9 bandpass 4300 1q tremolo 45 25 fade h 0.03 0.42 0.25
swell 0 -8 0.36 pinknoise bandpass 1100 1q tremolo 38 70
mixdown spray1.wav lowpass 8000

# A splash of something thin.
swell 0 -12 1.1 pinknoise bandpass 2000 0.7q
bubbles 60 900 -2 500 1700
mixdown water.wav

# Something thick glugs out of a bottle.
swell 0 -15 1.2 pinknoise bandpass 800 1q
for glug in 0 1 2 3 4 5; do
  strike "$(calc "$glug * 0.17")" 0 0.3 sine $((190 + glug * 18))/$((620 + glug * 60))
done
bubbles 16 950 -11 400 900
mixdown oilpouring.wav

# A cupboard or fridge door: the seal, then the latch.
swell 0 -12 0.14 pinknoise bandpass 700 1q
knock 0.09 0 210
knock 0.16 -7 620
mixdown door.wav

# The oven's catch lets go and its door swings down on a spring.
knock 0 -2 560
swell 0.05 -15 0.36 sawtooth 250/400 gain -9 bandpass 1000 2q tremolo 30 70
swell 0.08 -10 0.4 pinknoise bandpass 600 1q
knock 0.42 -4 240
mixdown ovenopen.wav

# The door swings up and shuts, and the shelf rattles.
swell 0 -11 0.22 pinknoise bandpass 700 1q
knock 0.17 0 170
clink 0.18 -13 730 0.6
knock 0.23 -9 520
mixdown ovenclose.wav

# The till's scanner, with a rest after it for when it repeats.
layer 0 0 0.13 sine 1568 fade h 0.006 0.13 0.04
layer 0 -18 0.13 sine 3136 fade h 0.006 0.13 0.04
mixdown beep.wav
fold beep.wav 0.5

# A steady pour.
steady -13 2 pinknoise bandpass 1500 0.7q
bubbles 90 2000 -3 420 1400
bubbles 16 2000 -4 240 420
mixdown teapour.wav
fold teapour.wav 2

# Tick, tock, tick, tock.
for at in 0.01 0.51; do
  knock $at 0 1150
  knock "$(calc "$at + 0.25")" -1 860
done
mixdown timer1.wav lowpass 7000
fold timer1.wav 1

# The mixer's motor, its gears and the beaters in the bowl.
hum 0 2 sawtooth 165 gain -9 lowpass 1100 tremolo 12 25
hum -14 2 triangle 660 gain -9 tremolo 3 40
steady -6 2 pinknoise bandpass 1700 1q tremolo 24 60
mixdown mixer.wav
fold mixer.wav 2

# The oven's fan and a faint sizzle.
hum -6 3 triangle 110 gain -9 lowpass 700
hum -13 3 sine 220 gain -9 tremolo 2 30
steady 0 3 pinknoise bandpass 520 0.7q
grains 30 0 2990 -12 2500 5000
mixdown ovanrun.wav
fold ovanrun.wav 3
