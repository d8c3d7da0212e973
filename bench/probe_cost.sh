#!/usr/bin/env bash
# What probing through register.dat costs beside plain ffprobe on the same
# file. Both sides run in every round; the figures are medians over the rounds.
# Usage: bench/probe_cost.sh [rounds]   (build first; REGISTER_DAT may name
# another encoder front)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-41}
encoder=$(encoder_path)
[ -x "$encoder" ] || { echo "no encoder at $encoder: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
video="testsrc2=size=640x480:rate=25:duration=10"
audio="sine=frequency=440:sample_rate=44100:duration=10"
ffmpeg -hide_banner -loglevel error -f lavfi -i "$video" -f lavfi -i "$audio" -ac 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/clip.mp4"
ffmpeg -hide_banner -loglevel error -f lavfi -i "$video" -f lavfi -i "$audio" -ac 2 \
  -c:v mpeg4 -c:a libmp3lame "$work/clip.avi"

echo "probe: register.dat -i FILE vs ffprobe FILE, medians of $rounds rounds"
for clip in clip.mp4 clip.avi; do
  ours() { "$encoder" -i "$work/$clip"; }
  theirs() { ffprobe "$work/$clip"; }
  compare "$clip" "$rounds" ours theirs
done
