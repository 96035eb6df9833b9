#!/usr/bin/env bash
# Makes one sound from its recipe: make_clip.sh RECIPE OUT.ogg
# A .synth recipe is layers of sox synth arguments mixed together; a .say recipe is words spoken by
# espeak-ng. Every sound is then faded at both ends, brought to a common loudness and checked for
# clipping, so no recipe has to get those right by hand. docs/sounds.md describes the recipes.
set -euo pipefail

recipe="$1"
out="$2"
SOX="${SOX:-sox}"
ESPEAK="${ESPEAK:-espeak-ng}"

RATE=44100
# The loudness every sound is brought to, as RMS in dBFS, and the highest peak allowed after it.
LEVEL=-20
CEILING=-3
# One calm voice for every instruction.
VOICE="en-gb"
SPEED=140
PITCH=42

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

die() {
  echo "$recipe: $*" >&2
  exit 1
}

# Prints one figure of `sox stats` (e.g. "RMS lev dB") for a file.
stat_of() {
  "$SOX" "$1" -n stats 2>&1 | awk -v key="$2" 'index($0, key) == 1 { print $NF; exit }'
}

# Recipe lines without comments and blank lines.
lines() {
  sed -e 's/#.*//' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' -e '/^$/d' "$recipe"
}

level=$LEVEL
loop=""
master=()
fade_in=0.004
fade_out=0.03

make_synth() {
  local n=0 line args
  while IFS= read -r line; do
    read -ra args <<<"$line"
    case "${args[0]}" in
      level) level="${args[1]:?level needs a figure}" ;;
      loop) loop="${args[1]:?loop needs a length in seconds}" ;;
      master) master=("${args[@]:1}") ;;
      *)
        n=$((n + 1))
        "$SOX" -n -r $RATE -c 1 -e floating-point -b 32 "$work/layer$n.wav" "${args[@]}" ||
          die "layer $n ($line) failed"
        ;;
    esac
  done < <(lines)
  [ $n -gt 0 ] || die "no layers"
  # Mixing scales each layer by 1/n, and the mix is brought well below full scale before the master
  # effects, since sox clips even float samples and a reverb adds to the peaks. The level is set at the end.
  if [ $n -eq 1 ]; then
    "$SOX" "$work/layer1.wav" "$work/mixed.wav" norm -12 "${master[@]}"
  else
    local inputs=()
    for i in $(seq 1 $n); do inputs+=("$work/layer$i.wav"); done
    "$SOX" -m "${inputs[@]}" "$work/mixed.wav" norm -12 "${master[@]}"
  fi
  if [ -n "$loop" ]; then
    # What rings on past the loop's end is laid over its start, so the join cannot be heard.
    "$SOX" "$work/mixed.wav" "$work/head.wav" trim 0 "$loop"
    "$SOX" "$work/mixed.wav" "$work/tail.wav" trim "$loop"
    "$SOX" -m -v 1 "$work/head.wav" -v 1 "$work/tail.wav" "$work/folded.wav" trim 0 "$loop" norm -12
    mv "$work/folded.wav" "$work/mixed.wav"
  fi
}

make_voice() {
  local line words=""
  while IFS= read -r line; do words+="$line "; done < <(lines)
  [ -n "$words" ] || die "no words"
  "$ESPEAK" -v "$VOICE" -s $SPEED -p $PITCH -g 3 -w "$work/spoken.wav" "$words" || die "espeak-ng failed"
  # Softens the synthesiser's hiss and buzz, evens out loud and quiet syllables, and gives it a little room.
  "$SOX" "$work/spoken.wav" -e floating-point -b 32 "$work/mixed.wav" \
    rate $RATE highpass 100 lowpass 6500 equalizer 3000 1q -3 norm -12 \
    compand 0.01,0.2 -70,-70,-40,-30,-12,-12 0 -70 0.01 reverb 18 50 40 pad 0.05 0.15
  fade_out=0.12
}

case "$recipe" in
  *.synth) make_synth ;;
  *.say) make_voice ;;
  *) die "unknown recipe kind" ;;
esac

if [ -z "$loop" ]; then
  "$SOX" "$work/mixed.wav" "$work/faded.wav" fade q $fade_in -0 $fade_out
else
  cp "$work/mixed.wav" "$work/faded.wav"
fi

rms=$(stat_of "$work/faded.wav" "RMS lev dB")
peak=$(stat_of "$work/faded.wav" "Pk lev dB")
[[ "$rms" != *inf* ]] || die "silent"
# Lift to the common loudness, unless that would push the peak over the ceiling.
gain=$(awk -v l="$level" -v r="$rms" -v c="$CEILING" -v p="$peak" \
  'BEGIN { g = l - r; if (p + g > c) g = c - p; printf "%.2f", g }')

mkdir -p "$(dirname "$out")"
"$SOX" "$work/faded.wav" -C 5 "$work/clip.ogg" gain "$gain"
final=$(stat_of "$work/clip.ogg" "Pk lev dB")
awk -v p="$final" 'BEGIN { exit !(p < -0.5) }' || die "peaks at $final dBFS after encoding"
mv "$work/clip.ogg" "$out"
