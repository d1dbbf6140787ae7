#!/usr/bin/env bash
# Makes the game's sounds with sox and lame into the folder given:
#     make_sounds.sh OUT_DIR [ART_DIR]
# A sound that a designer has put in ART_DIR under its name is copied instead. Every run gives
# the same files: sox runs in repeatable mode (fixed noise seeds, no dither randomness) and
# nothing depends on the clock.
set -euo pipefail

out_dir=${1:?usage: make_sounds.sh OUT_DIR [ART_DIR]}
art_dir=${2:-}
mkdir -p "$out_dir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=44100
sox_new() { sox -R -D -n -r "$rate" -c 1 -b 16 "$@"; }

# Frequency in Hz of a MIDI note number.
hz() { awk -v n="$1" 'BEGIN { printf "%.3f", 440 * 2 ^ ((n - 69) / 12) }'; }

# A plucked note: note_wav MIDI SECONDS VOLUME OUT
note_wav() {
    local freq
    freq=$(hz "$1")
    sox_new "$4" synth "$2" pluck "$freq" fade 0.005 "$2" 0.06 vol "$3"
}

rest_wav() { sox_new "$2" trim 0 "$1"; }

# MP3 of a mono wav, stereo 44.1 kHz; or the designer's file of that name.
encode() {
    if [ -n "$art_dir" ] && [ -f "$art_dir/$2" ]; then
        cp "$art_dir/$2" "$out_dir/$2"
        return
    fi
    sox -R -D "$1" -r "$rate" -c 2 -b 16 "$work/stereo.wav" gain -n -2
    lame --quiet --noreplaygain -b "$3" "$work/stereo.wav" "$out_dir/$2"
}

# --- Effects ------------------------------------------------------------------------------

# Button tap: a short bright pop.
sox_new "$work/pop.wav" synth 0.11 sine 880-1480 fade q 0.004 0.11 0.07 vol 0.7
encode "$work/pop.wav" "button.mp3" 128

# Settings and home buttons: a soft double blip.
sox_new "$work/blip1.wav" synth 0.07 sine 660 fade q 0.004 0.07 0.04 vol 0.6
sox_new "$work/blip2.wav" synth 0.09 sine 990 fade q 0.004 0.09 0.06 vol 0.6
rest_wav 0.03 "$work/gap.wav"
sox -R -D "$work/blip1.wav" "$work/gap.wav" "$work/blip2.wav" "$work/blips.wav"
encode "$work/blips.wav" "other button.mp3" 128

# Something lands: rising chimes with a little echo.
chimes=()
for n in 84 88 91 96; do
    sox_new "$work/chime$n.wav" synth 0.16 sine "$(hz "$n")" sine "$(hz $((n + 12)))" \
        remix - fade q 0.003 0.16 0.12 vol 0.5
    chimes+=("$work/chime$n.wav")
done
sox -R -D "${chimes[@]}" "$work/chimes.wav" pad 0 0.5 reverb 40 50 60 channels 1
encode "$work/chimes.wav" "dress apply sound.mp3" 128

# Dress-up buttons and thumbnails: a bubbly boop.
sox_new "$work/boop.wav" synth 0.16 sine 320-640 tremolo 30 60 fade q 0.005 0.16 0.08 vol 0.7
encode "$work/boop.wav" "dress up button sound.mp3" 128

# Spray bottle: a short hiss of mist.
sox_new "$work/hiss.wav" synth 0.55 pinknoise vol 0.3 highpass 2500 lowpass 9000 \
    fade q 0.03 0.55 0.3
encode "$work/hiss.wav" "spary sound.mp3" 128

# Scissors: snip-snip.
sox_new "$work/snip.wav" synth 0.06 whitenoise bandpass 3800 1500 fade q 0.002 0.06 0.045 \
    vol 0.9
rest_wav 0.09 "$work/snipgap.wav"
sox -R -D "$work/snip.wav" "$work/snipgap.wav" "$work/snip.wav" "$work/snips.wav"
encode "$work/snips.wav" "SCISSORS sound.mp3" 128

# --- Music: twelve seconds that loop ---------------------------------------------------

beat=0.375 # a crotchet at 160 beats per minute; 8 bars of 4 beats make 12 s
# Melody: MIDI note and length in beats; 0 is a rest.
melody=(
    76 1 79 1 81 1 79 1   76 1 72 1 74 1 76 1   77 1 81 1 79 1 76 1   74 2 0 1 79 1
    76 1 79 1 81 1 84 1   83 1 81 1 79 1 76 1   77 1 74 1 71 1 74 1   72 3 0 1
)
# Bass: one note per bar, on every beat.
bass=(48 48 53 55 48 45 50 48)

parts=()
i=0
while [ $i -lt ${#melody[@]} ]; do
    n=${melody[$i]}
    len=$(awk -v b="$beat" -v k="${melody[$((i + 1))]}" 'BEGIN { printf "%.4f", b * k }')
    f="$work/m$i.wav"
    if [ "$n" -eq 0 ]; then rest_wav "$len" "$f"; else note_wav "$n" "$len" 0.55 "$f"; fi
    parts+=("$f")
    i=$((i + 2))
done
sox -R -D "${parts[@]}" "$work/melody.wav"

parts=()
for k in "${!bass[@]}"; do
    for beat_no in 0 1 2 3; do
        f="$work/b${k}_$beat_no.wav"
        note_wav "${bass[$k]}" "$beat" 0.45 "$f"
        parts+=("$f")
    done
done
sox -R -D "${parts[@]}" "$work/bass.wav"

# Sleigh bells on every half beat, softly.
half=$(awk -v b="$beat" 'BEGIN { printf "%.4f", b / 2 }')
sox_new "$work/bell.wav" synth 0.05 whitenoise vol 0.25 highpass 6000 fade q 0.002 0.05 0.04 \
    pad 0 "$(awk -v h="$half" 'BEGIN { printf "%.4f", h - 0.05 }')"
sox -R -D "$work/bell.wav" "$work/bells.wav" repeat 63

sox -R -D -m "$work/melody.wav" "$work/bass.wav" "$work/bells.wav" "$work/music.wav"
encode "$work/music.wav" "bg_sound1.mp3" 96
