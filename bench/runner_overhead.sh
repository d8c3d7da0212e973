#!/usr/bin/env bash
# What converting through the program's runner (reader and wait threads,
# progress updates) costs beside running the same encoder command directly,
# and how far the progress gets before a job ends. Both sides run in every
# round; the figures are medians over the rounds.
# Usage: bench/runner_overhead.sh [rounds]   (build first)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-7}
build=$(cd "$(dirname "$0")/.." && pwd)/build
cmake --build "$build" --target vc_bench_runner >/dev/null
bench="$build/bench/vc_bench_runner"
encoder=$(encoder_path)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=1280x720:rate=25:duration=30" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=30" -ac 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/source.mp4"

command=$("$bench" --print "$encoder" "$work/source.mp4" "$work/direct.avi" 30)
ours() { "$bench" "$encoder" "$work/source.mp4" "$work/runner.avi" 30; }
theirs() { (cd "$(dirname "$encoder")" && eval "$command"); }

echo "runner: the program's runner vs the same command run directly, 30 s of 1280x720 to DivX AVI, medians of $rounds rounds"
compare "30 s 720p job" "$rounds" ours theirs
highest=$("$bench" "$encoder" "$work/source.mp4" "$work/progress.avi" 30)
echo "highest progress shown before the end: $(awk -v v="$highest" 'BEGIN { printf "%.2f%%", v / 100 }')"
