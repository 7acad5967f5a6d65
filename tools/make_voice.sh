#!/bin/sh
# Makes the dealer's voice: one short WAV file per word under assets/voice/, 16 kHz mono 16-bit.
# Run by hand when the voice is to change (needs espeak-ng and sox); the build only copies the files.
#   tools/make_voice.sh [output folder]   (default: assets/voice next to this script)
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../assets/voice"}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# say STEM TEXT VOICE PITCH SPEED: speaks TEXT, trims the silence at both ends, peaks at -3 dB.
say() {
    espeak-ng -v "$3" -p "$4" -s "$5" -w "$tmp/raw.wav" "$2"
    sox "$tmp/raw.wav" "$tmp/trim.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse
    sox "$tmp/trim.wav" -r 16000 -c 1 -b 16 "$out/$1.wav" fade 0.005 -0 0.02 norm -3
}

voice=en-us+m3
for n in $(seq 2 21); do say "$n" "$n" "$voice" 45 165; done
# The second reading of 13 to 20: another voice, a little lower and slower.
for n in $(seq 13 20); do say "${n}b" "$n" en-gb+m1 35 150; done
say bust "bust" "$voice" 45 160
say over "over" "$voice" 45 160
say toomuch "too much" "$voice" 45 160
say or "or" "$voice" 45 160
say thats "that's" "$voice" 45 165
