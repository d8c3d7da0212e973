#!/usr/bin/env bash
# What adding a folder of clips to the job list costs per file, beside plain
# ffprobe and register.dat alone on the same files, and the program's memory
# with rounds x clips rows. The window runs offscreen in a small bench program.
# Usage: bench/joblist_add_cost.sh [clips] [rounds]   (build first)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
clips=${1:-200}
rounds=${2:-5}
cmake --build "$here/build" --target joblist_bench >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for ((i = 0; i < clips; i++)); do
  ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=320x240:rate=25:duration=2" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" -ac 2 \
    -c:v mpeg4 -c:a libmp3lame "$work/$(printf 'clip%03d.avi' "$i")"
done
"$here/build/tests/joblist/joblist_bench" "$work" "$rounds"
