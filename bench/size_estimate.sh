#!/usr/bin/env bash
# The "Output Size" the list shows against the size of the file each profile
# really makes, for every named profile with its default selections, on a
# 30-second 1280x720 clip.
# Usage: bench/size_estimate.sh [SLOT...]   (build first; all profiles when no
# slot is named)
#
# The clip must make the encoders work for their bitrate: a test picture alone
# is so easy to compress that encoders fall short of it, and pure noise so hard
# that they overshoot. This one is a zooming Mandelbrot set (fine detail
# everywhere, slow motion) with the test picture sliding across it (sharp edges,
# text, fast motion) and light grain that changes every frame, as a camera
# gives; its sound is pink noise under a two-note chord, so that the audio
# encoders too find something to spend their rate on. It is encoded as a
# typical download would be: H.264 at 2500 kbit/s, AAC at 128 kbit/s.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
cmake --build "$build" --target vc_bench_sizes register_dat >/dev/null
program=$build/program

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
picture="mandelbrot=size=1280x720:rate=25[m];testsrc2=size=640x360:rate=25[t];\
[m][t]overlay=x='mod(t*120,640)':y=180,noise=alls=6:allf=t+u[v]"
sound="anoisesrc=color=pink:amplitude=0.08:sample_rate=44100[n];sine=frequency=440:sample_rate=44100[s1];\
sine=frequency=554:sample_rate=44100[s2];[n][s1][s2]amix=inputs=3[a]"
ffmpeg -hide_banner -loglevel error -filter_complex "$picture;$sound" -map '[v]' -map '[a]' -t 30 \
  -c:v libx264 -preset fast -b:v 2500k -pix_fmt yuv420p -c:a aac -b:a 128k -ac 2 "$work/clip.mp4"

mkdir "$work/out"
status=0
"$build/bench/vc_bench_sizes" "$program" "$work/clip.mp4" "$work/out" "$@" | tee "$work/table.tsv" || status=$?

# The spread of real / estimate, by kind of profile.
awk -F'\t' 'NR > 2 && $8 == "failed" { failed = failed " " $1 }
  NR > 2 && $8 != "failed" {
    r[$2] = r[$2] " " $8; n[$2]++
    if ($8 < 0.9 || $8 > 1.1) out[$2] = out[$2] " " $1
  }
  END {
    for (k in r) {
      m = split(substr(r[k], 2), v, " "); lo = hi = v[1]
      for (i = 2; i <= m; i++) { if (v[i] < lo) lo = v[i]; if (v[i] > hi) hi = v[i] }
      printf "%-5s %3d profiles: real/estimate from %s to %s; outside 0.9..1.1:%s\n", k, n[k], lo, hi, out[k] ? out[k] : " none"
    }
    if (failed) printf "failed:%s\n", failed
  }' "$work/table.tsv"
exit "$status"
