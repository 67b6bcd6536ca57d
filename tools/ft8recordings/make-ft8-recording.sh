#!/usr/bin/env bash
# Makes a 15-second FT8 recording (12 kHz, 16-bit mono WAV) of the messages in a
# list, with the encoder of Debian's wsjtx package (ft8sim), mixed with sox, and
# lists what a real FT8 decoder (the package's jt9) hears in it.
#
#   tools/ft8recordings/make-ft8-recording.sh LIST [OUT.wav]
#
# LIST: one signal a line, "<audio Hz> <SNR dB> <message>"; '#' lines and blank
# lines are skipped (see todays-cqs.txt). OUT defaults to 260101_000000.wav in the
# current folder: WSJT-X takes the time of a recording from its file name.
# Needs: apt-get install wsjtx sox
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 LIST [OUT.wav]" >&2
  exit 2
fi
list="$1"
out="$(realpath -m "${2:-260101_000000.wav}")"
for tool in ft8sim sox jt9; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is missing (apt-get install wsjtx sox)" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The signals of the list, without comments and blank lines.
grep -v -E '^[[:space:]]*(#|$)' "$list" > "$work/signals" || true
n=$(wc -l < "$work/signals")
# Mixing scales each signal by 1/n while the noise of the n files adds up only
# as its power does: each signal's SNR drops by 10*log10(n) dB. Each is made that
# much stronger, so the decoder reports about the SNR the list asks for.
boost=$(awk -v n="$n" 'BEGIN { if (n > 0) printf "%.1f", 10 * log(n) / log(10) }')

signals=()
i=0
while read -r freq snr message; do
  i=$((i + 1))
  mkdir "$work/$i"
  # One file: no Doppler spread, no delay, time offset 0.0 s. ft8sim always
  # names its file 000000_000001.wav, so each signal gets a folder of its own.
  level=$(awk -v s="$snr" -v b="$boost" 'BEGIN { printf "%.1f", s + b }')
  (cd "$work/$i" && ft8sim "$message" "$freq" 0.0 0.0 0.0 1 "$level" >/dev/null)
  signals+=("$work/$i/000000_000001.wav")
done < "$work/signals"

if [ "$n" -eq 0 ]; then
  echo "$0: no signals in $list" >&2
  exit 1
fi
if [ "$n" -eq 1 ]; then
  cp "${signals[0]}" "$out"
else
  # Mixing scales each signal by 1/n: the SNRs stay as their differences.
  sox -m "${signals[@]}" -b 16 "$out"
fi
echo "$out: $n signals; what jt9 decodes in it:"
# jt9 leaves its own files in the folder it runs in.
(cd "$work" && jt9 -8 "$out") | grep -v '^<DecodeFinished>' || true
