#!/usr/bin/env bash
# What a cut costs through register.dat beside ffmpeg seeking the input
# itself. For MPEG-TS (like FLV and RealMedia) register.dat decodes a head
# start of 20 s before the cut, so that H.264 pictures start whole at the cut;
# ffmpeg's own seek lands between keyframes. Both sides run in every round;
# the figures are medians over the rounds.
# Usage: bench/cut_cost.sh [rounds]   (build first)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-5}
encoder=$(encoder_path)
[ -x "$encoder" ] || { echo "no encoder at $encoder: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=640x480:rate=25:duration=90" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=90" -ac 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/source.ts"

# Five seconds from the minute, as the cutter gives them.
classic=(-ss 00:01:00 -y -i "$work/source.ts" -r 25 -b 799000 -ab 128000 -ac 2 -aspect 1.3333
  -t 00:00:05 -s 640x480 -ar 44100 -vcodec mpeg4 -acodec libmp3lame -sn)
current=(-nostdin -ss 00:01:00 -y -i "$work/source.ts" -r 25 -b:v 799000 -b:a 128000 -ac 2
  -t 00:00:05 -ar 44100 -vcodec mpeg4 -acodec libmp3lame -sn)
ours() { "$encoder" "${classic[@]}" "$work/ours.avi"; }
theirs() { ffmpeg "${current[@]}" "$work/theirs.avi"; }

echo "cut: register.dat vs ffmpeg's input seek, 5 s from 1:00 of a 640x480 H.264/AAC TS, medians of $rounds rounds"
compare "cut of a TS" "$rounds" ours theirs
