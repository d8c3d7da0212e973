#!/usr/bin/env bash
# What the preview holds on to: a clip like a phone's (1280x720, 30 fps, AAC)
# previewed again and again on an X server of its own, with the video output
# users get; the process's resident memory is read after each preview has
# closed. Prints the medians over the rounds: at start, after the first, the
# tenth and the last preview, and the growth per preview after the tenth.
# Usage: bench/preview_memory.sh [rounds] [previews]   (needs Xvfb and ffmpeg)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/timing.sh"
rounds=${1:-3}
previews=${2:-20}
cmake --build "$here/build" --target vc_bench_preview_memory >/dev/null
bench="$here/build/bench/vc_bench_preview_memory"

work=$(mktemp -d)
display=:$((300 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display QT_QPA_PLATFORM=xcb
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done

clip="$work/clip.mp4"
ffmpeg -v error -f lavfi -i testsrc2=size=1280x720:rate=30:duration=30.4 \
  -f lavfi -i sine=frequency=440:sample_rate=48000:duration=30.4 \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac "$clip"

start=() first=() tenth=() last=() growth=()
for ((i = 0; i < rounds; i++)); do
  mapfile -t kb < <("$bench" "$clip" "$previews" 2>/dev/null)
  ((${#kb[@]} == previews + 1)) || { echo "round $i: the bench stopped early" >&2; exit 1; }
  start+=("${kb[0]}") first+=("${kb[1]}") tenth+=("${kb[10]}") last+=("${kb[$previews]}")
  growth+=("$(((kb[previews] - kb[10]) / (previews - 10)))")
done
printf 'resident at start        %6s kB\n' "$(median "${start[@]}")"
printf 'after the first preview  %6s kB\n' "$(median "${first[@]}")"
printf 'after the tenth preview  %6s kB\n' "$(median "${tenth[@]}")"
printf 'after preview %-2s        %6s kB\n' "$previews" "$(median "${last[@]}")"
printf 'growth per preview after the tenth  %s kB\n' "$(median "${growth[@]}")"
