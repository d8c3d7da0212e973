#!/usr/bin/env bash
# What converting through register.dat costs beside running ffmpeg directly
# with the options it is given. Both sides run in every round; the figures are
# medians over the rounds.
# Usage: bench/conversion_cost.sh [rounds]   (build first)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-9}
encoder=$(encoder_path)
[ -x "$encoder" ] || { echo "no encoder at $encoder: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=640x480:rate=25:duration=30" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=30" -ac 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/source.mp4"

# A general AVI job as the program builds it, and the same job as ffmpeg
# alone would do it: no start at zero, the 4:3 picture scaled into the 4:3
# frame in square pixels, the file written under its own name. What is left
# to register.dat is its probe of the source and the renaming.
classic=(-ss 00:00:00 -y -i "$work/source.mp4" -r 25 -b 799000 -ab 128000 -ac 2 -aspect 1.3333
  -t 00:00:30 -s 320x240 -ar 44100 -vcodec mpeg4 -acodec libmp3lame -sn)
current=(-nostdin -y -i "$work/source.mp4" -r 25 -b:v 799000 -b:a 128000 -ac 2
  -t 00:00:30 -ar 44100 -vcodec mpeg4 -acodec libmp3lame -sn -vf scale=320:240,setsar=1)
ours() { "$encoder" "${classic[@]}" "$work/ours.avi"; }
theirs() { ffmpeg "${current[@]}" "$work/theirs.avi"; }

echo "conversion: register.dat vs ffmpeg, 30 s of 640x480 H.264/AAC to MPEG-4/MP3 AVI, medians of $rounds rounds"
compare "general AVI job" "$rounds" ours theirs
