#!/usr/bin/env bash
# The H.264 profiles against HandBrake at the same bitrate, frame size and
# audio: picture quality against the source (SSIM and PSNR), the video bitrate
# reached, and the wall and CPU time, beside HandBrake's single-pass and
# two-pass encodes. Our side is the command the program itself builds for the
# profile with its default settings, run through register.dat. All three runs
# take place in every round, taking turns at going first; figures are medians
# over the rounds, ratios the medians of each round's own ratio.
# Usage: bench/h264_quality.sh [rounds]   (default 3; installs HandBrakeCLI
# from the Debian package handbrake-cli when it is missing; PROGRAM_DIR may
# name another program folder, for instance one with other profiles.pop)
set -euo pipefail
source "$(dirname "$0")/timing.sh"
rounds=${1:-3}
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
cmake --build "$build" --target vc_bench_command register_dat >/dev/null
program=${PROGRAM_DIR:-$build/program}

if ! command -v HandBrakeCLI >/dev/null; then
  echo "HandBrakeCLI is missing: installing handbrake-cli" >&2
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends handbrake-cli >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Detail and motion everywhere, as in size_estimate.sh: a zooming Mandelbrot
# set with the test picture sliding across it and grain that changes every
# frame. It is made at each profile's own frame size, so that no scaler stands
# between the source and the scores; the clip is stored nearly lossless (CRF
# 16) because it is the reference the scores are taken against.
make_clip() { # name width height
  local w=$2 h=$3
  local picture="mandelbrot=size=${w}x${h}:rate=25[m];testsrc2=size=$((w / 2))x$((h / 2)):rate=25[t];\
[m][t]overlay=x='mod(t*120,$((w / 2)))':y=$((h / 4)),noise=alls=6:allf=t+u[v]"
  local sound="anoisesrc=color=pink:amplitude=0.08:sample_rate=44100[n];sine=frequency=440:sample_rate=44100[s1];\
sine=frequency=554:sample_rate=44100[s2];[n][s1][s2]amix=inputs=3[a]"
  ffmpeg -hide_banner -loglevel error -filter_complex "$picture;$sound" -map '[v]' -map '[a]' -t 20 \
    -c:v libx264 -preset veryfast -crf 16 -pix_fmt yuv420p -c:a aac -b:a 192k -ac 2 "$work/$1"
}

# "ssim psnr kbit/s" of an encode against its source; kbit/s of the video
# stream alone.
score() { # encoded source
  local scores kbps
  scores=$(ffmpeg -hide_banner -nostdin -i "$1" -i "$2" -lavfi \
    "[0:v]setpts=PTS-STARTPTS[d];[1:v]setpts=PTS-STARTPTS,split[r1][r2];[d][r1]ssim[s];[s][r2]psnr" \
    -f null - 2>&1 | grep -E 'SSIM|PSNR' | tr '\n' ' ')
  kbps=$(ffprobe -v error -select_streams v:0 -show_entries stream=bit_rate -of csv=p=0 "$1")
  awk -v s="$scores" -v b="$kbps" 'BEGIN {
    match(s, /All:[0-9.]+/); ssim = substr(s, RSTART + 4, RLENGTH - 4)
    match(s, /average:[0-9.]+/); psnr = substr(s, RSTART + 8, RLENGTH - 8)
    printf "%s %s %d\n", ssim, psnr, b / 1000 }'
}

# The value after an option in our command.
value_of() { # option
  local i
  for ((i = 0; i < ${#ours_command[@]} - 1; i++)); do
    [ "${ours_command[i]}" = "$1" ] && { echo "${ours_command[i + 1]}"; return; }
  done
  true
}

# The median of numbers given as one blank-separated text (the lower middle
# one of an even count).
median_of() { tr ' ' '\n' <<<"$1" | sort -g | awk 'NF { v[++n] = $1 } END { print v[int((n + 1) / 2)] }'; }

# The median of the round-by-round ratios of two such texts.
median_ratio() { # "our values" "their values"
  median_of "$(paste -d ' ' <(tr ' ' '\n' <<<"${1# }") <(tr ' ' '\n' <<<"${2# }") |
    awk '{ printf "%.3f ", $1 / $2 }')"
}

ours() { "${ours_command[@]}"; }
hb_single() { HandBrakeCLI -i "$source" -o "$work/hb1.mp4" "${hb_options[@]}"; }
hb_two_pass() { HandBrakeCLI -i "$source" -o "$work/hb2.mp4" "${hb_options[@]}" -2; }

# One profile: the table rows of the three sides.
bench_profile() { # slot clip
  local slot=$1
  source=$work/$2
  mkdir -p "$work/out"
  local listing
  listing=$("$build/bench/vc_bench_command" "$program" "$source" "$work/out" "$slot")
  local planned_video
  planned_video=$(head -n 1 <<<"$listing" | cut -d ' ' -f 2)
  mapfile -t ours_command < <(tail -n +2 <<<"$listing")
  local ours_file=${ours_command[-1]}

  # HandBrake gets what our command asks for: video and audio bitrate, frame
  # size, frame rate, channels, sample rate and the device's profile and level;
  # no cropping, no filters, square pixels, its own encoder defaults otherwise.
  local size=$(value_of -s) channels=$(value_of -ac)
  hb_options=(-e x264 -b "$(($(value_of -b) / 1000))" -w "${size%x*}" -l "${size#*x}" --crop 0:0:0:0
    --non-anamorphic -r "$(value_of -r)" --cfr -E av_aac -B "$(($(value_of -ab) / 1000))"
    -6 "$([ "$channels" = 1 ] && echo mono || echo stereo)" -R "$(awk -v r="$(value_of -ar)" 'BEGIN { print r / 1000 }')")
  local profile=$(value_of -profile:v) level=$(value_of -level)
  [ -n "$profile" ] && hb_options+=(--encoder-profile "$profile")
  [ -n "$level" ] && hb_options+=(--encoder-level "$level")

  local -a sides=(ours hb_single hb_two_pass) files=("$ours_file" "$work/hb1.mp4" "$work/hb2.mp4")
  local -A wall=() cpu=() ssim=() psnr=() kbps=()
  local i k n w c s p b
  for ((i = 0; i < rounds; i++)); do
    for ((k = 0; k < 3; k++)); do
      n=$(((i + k) % 3))
      rm -f "${files[n]}"
      read -r w c < <(measure "${sides[n]}")
      [ -s "${files[n]}" ] || { echo "${sides[n]} made no file for slot $slot" >&2; exit 1; }
      read -r s p b < <(score "${files[n]}" "$source")
      wall[$n]+=" $w" cpu[$n]+=" $c" ssim[$n]+=" $s" psnr[$n]+=" $p" kbps[$n]+=" $b"
    done
  done

  local names=("register.dat (slot $slot)" "HandBrake 1-pass" "HandBrake 2-pass")
  for n in 0 1 2; do
    printf '%-24s %8.5f %6.2f %6s/%-5s %7.1f %7.1f' "${names[n]}" "$(median_of "${ssim[$n]}")" "$(median_of "${psnr[$n]}")" \
      "$(median_of "${kbps[$n]}")" "$planned_video" \
      "$(awk -v v="$(median_of "${wall[$n]}")" 'BEGIN { print v / 1000 }')" \
      "$(awk -v v="$(median_of "${cpu[$n]}")" 'BEGIN { print v / 1000 }')"
    if ((n == 0)); then
      printf '   wall %s / %s   cpu %s / %s' \
        "$(median_ratio "${wall[0]}" "${wall[1]}")" "$(median_ratio "${wall[0]}" "${wall[2]}")" \
        "$(median_ratio "${cpu[0]}" "${cpu[1]}")" "$(median_ratio "${cpu[0]}" "${cpu[2]}")"
    fi
    echo
  done
}

make_clip clip720.mp4 1280 720
make_clip clip480.mp4 480 320
echo "H.264 profiles vs HandBrakeCLI $(HandBrakeCLI --version 2>/dev/null | head -n 1 | cut -d ' ' -f 2), 20 s clips, medians of $rounds rounds"
echo "load before: $(uptime | sed 's/.*load average/load average/')"
printf '%-24s %8s %6s %12s %7s %7s   %s\n' side SSIM PSNR 'kbit/s/plan' 'wall s' 'cpu s' \
  'ours / HandBrake 1-pass, 2-pass'
bench_profile 50 clip720.mp4  # Apple TV h264 720P: 1280x720, main 3.1
bench_profile 37 clip480.mp4  # iPhone 480x320 AVC: baseline 3.0
echo "load after: $(uptime | sed 's/.*load average/load average/')"
