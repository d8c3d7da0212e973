#!/usr/bin/env bash
# How long the program takes until its window shows, and what it holds at
# rest, beside a bare Qt window with a list of five columns. Both start in
# every round on an X server of their own, taking turns at going first; the
# figures are medians. The aims: at most 2x the bare window's time to a shown
# window, and under 50 MB resident at rest.
# Usage: bench/startup_cost.sh [rounds]   (needs Xvfb, x11-utils and xdotool; builds the
#   bare window itself)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
source "$here/bench/timing.sh"
rounds=${1:-11}
program="$here/build/program/VideoConverter"
cmake --build "$here/build" --target vc_bench_bare_window >/dev/null
bare="$here/build/bench/vc_bench_bare_window"
[ -x "$program" ] || { echo "no program at $program: build first" >&2; exit 1; }

work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done

# run TITLE COMMAND...: prints "ms-to-shown rss-kB-at-rest" for one start.
run() {
  local title=$1
  shift
  local start end pid rss
  start=$(date +%s%N)
  HOME="$work" XDG_CONFIG_HOME="$work/config" "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s%N)
  sleep 1
  rss=$(awk '/VmRSS/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $rss"
}

ours_ms=() ours_kb=() bare_ms=() bare_kb=()
for ((i = 0; i < rounds; i++)); do
  if ((i % 2 == 0)); then
    read -r ms kb < <(run "Video Converter" "$program"); ours_ms+=("$ms"); ours_kb+=("$kb")
    read -r ms kb < <(run "Bare Window" "$bare"); bare_ms+=("$ms"); bare_kb+=("$kb")
  else
    read -r ms kb < <(run "Bare Window" "$bare"); bare_ms+=("$ms"); bare_kb+=("$kb")
    read -r ms kb < <(run "Video Converter" "$program"); ours_ms+=("$ms"); ours_kb+=("$kb")
  fi
done
om=$(median "${ours_ms[@]}") bm=$(median "${bare_ms[@]}")
ok=$(median "${ours_kb[@]}") bk=$(median "${bare_kb[@]}")
printf 'to a shown window   %5s ms vs bare %5s ms (%s)\n' "$om" "$bm" "$(ratio "$om" "$bm")"
printf 'resident at rest    %5s MB vs bare %5s MB\n' "$((ok / 1024))" "$((bk / 1024))"
