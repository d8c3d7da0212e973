#!/usr/bin/env bash
# A batch's wall time with the files converted side by side ("--jobs auto")
# against one after the other ("--jobs 1"): 20 short clips (10 s, 640x480)
# through single-threaded profiles (ASF, Xvid AVI, 3GP) and an x264 one.
# Both sides run in every round; the figures are medians over the rounds.
# Usage: bench/parallel_batch.sh [rounds] [clips]   (build first)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-3}
clips=${2:-20}
here="$(cd "$(dirname "$0")/.." && pwd)"
program="${VIDEO_CONVERTER:-$here/build/program/VideoConverter}"
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/clips" "$work/home"
ffmpeg -hide_banner -loglevel error -f lavfi -i "testsrc2=size=640x480:rate=25:duration=10" \
  -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=10" -ac 2 \
  -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/clip.mp4"
for ((i = 1; i <= clips; i++)); do
  cp "$work/clip.mp4" "$(printf '%s/clips/clip%02d.mp4' "$work" "$i")"
done

# A home of its own, so that no saved setting of the machine's user counts.
convert_with() {
  rm -rf "$work/out"
  HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    "$program" --convert --profile "$profile" --output "$work/out" "$@" "$work/clips"
}
automatic() { convert_with --jobs auto; }
one() { convert_with --jobs 1; }
# Every file cut past its end: the files are read in and none is converted,
# the part of the batch that running jobs side by side cannot shorten.
adding_alone() { convert_with --cut 99-; }

echo "batch of $clips clips (10 s, 640x480), --jobs auto vs --jobs 1, medians of $rounds rounds," \
  "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
for entry in "1:ASF (default)" "3:Xvid AVI" "8:3GP" "37:iPhone H.264 (x264)"; do
  profile=${entry%%:*}
  compare "${entry#*:}" "$rounds" automatic one
done
profile=1
walls=()
for ((i = 0; i < rounds; i++)); do
  read -r wall _ < <(measure adding_alone)
  walls+=("$wall")
done
printf '%-28s wall %6s ms (in both sides above)\n' "reading the files in" "$(median "${walls[@]}")"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
