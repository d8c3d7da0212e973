#!/usr/bin/env bash
# What describing an input through register.dat costs beside plain ffprobe on
# the same file: small and large files of several containers, and a folder of
# small clips described one after the other, as adding a folder probes them.
# Both sides run in every round, taking turns at going first; the figures are
# medians over the rounds. The aim: register.dat at most 0.6 of ffprobe's time.
# Usage: bench/probe_cost.sh [rounds] [folder rounds] [folder clips]
#   (build first; REGISTER_DAT may name another encoder front)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-21}
folder_rounds=${2:-5}
clips=${3:-200}
encoder=$(encoder_path)
[ -x "$encoder" ] || { echo "no encoder at $encoder: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# make NAME SIZE SECONDS OPTIONS...: a clip of test picture and sound.
make() {
  local name=$1 size=$2 seconds=$3
  shift 3
  ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=$size:rate=25:duration=$seconds" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=$seconds" -ac 2 "$@" "$work/$name"
}
make small.mp4 160x120 2 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac
make small.avi 160x120 2 -c:v mpeg4 -c:a libmp3lame
make small.mkv 160x120 2 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a libvorbis
make small.ts 160x120 2 -c:v mpeg2video -c:a mp2
make large.mp4 1280x720 60 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -b:v 8M -c:a aac
make large.avi 1280x720 60 -c:v mpeg4 -b:v 8M -c:a libmp3lame
make large.ts 1280x720 60 -c:v mpeg2video -b:v 8M -c:a mp2

echo "one file: register.dat -i FILE vs ffprobe FILE, medians of $rounds rounds"
for clip in small.mp4 small.avi small.mkv small.ts large.mp4 large.avi large.ts; do
  size=$(du -h "$work/$clip" | cut -f1)
  ours() { "$encoder" -i "$work/$clip"; }
  theirs() { ffprobe "$work/$clip"; }
  compare "$clip ($size)" "$rounds" ours theirs
done

# The folder adding a folder of clips probes, one file after the other.
mkdir "$work/folder"
for ((i = 0; i < clips; i++)); do
  cp "$work/small.avi" "$work/folder/$(printf 'clip%03d.avi' "$i")"
done
folder_ours() { for clip in "$work"/folder/*; do "$encoder" -i "$clip"; done; }
folder_theirs() { for clip in "$work"/folder/*; do ffprobe "$clip"; done; }
echo "a folder: $clips x register.dat -i vs $clips x ffprobe, medians of $folder_rounds rounds"
compare "folder of $clips clips" "$folder_rounds" folder_ours folder_theirs
