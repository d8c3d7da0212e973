#!/usr/bin/env bash
# Two machines on this one: two SSH servers on loopback ports, each with its
# own host key, home folder and install of the program, reached with a key of
# the test's own. The README's recipe runs over them as written, on files
# whose names hold spaces and quotes; one file fails, and the run again
# converts that file alone. Leaves nothing behind: the servers are ended and
# every folder made is removed. The machine's own SSH server, its
# configuration and port 22 are never touched.
#
# Usage: two_hosts_parallel.sh SOURCE_DIR BUILD_DIR [CMAKE]
set -euo pipefail

source_dir=$1
build_dir=$2
cmake=${3:-cmake}
"$source_dir/scripts/setup.sh"

work=$(mktemp -d /tmp/vc-two-hosts.XXXXXX)
server_pids=()
made_privsep_dir=false

end() {
  local status=$?
  for pid in "${server_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ "$made_privsep_dir" = false ] || rmdir /run/sshd 2>/dev/null || true
  rm -rf "$work"
  exit "$status"
}
trap end EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# sshd as root insists on its privilege separation folder, which only a
# running system service would have made.
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then
  mkdir -m 0755 /run/sshd
  made_privsep_dir=true
fi

port_free() { ! (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }

ssh-keygen -q -t ed25519 -N '' -C 'two-hosts test' -f "$work/client_key"
cp "$work/client_key.pub" "$work/authorized_keys"
: >"$work/known_hosts"
: >"$work/ssh_config"

for node in node1 node2; do
  home="$work/$node/home"
  mkdir -p "$home"
  "$cmake" --install "$build_dir" --prefix "$home/.local" >/dev/null
  ssh-keygen -q -t ed25519 -N '' -C "$node" -f "$work/$node/host_key"
  port=$((20000 + RANDOM % 30000))
  while ! port_free "$port"; do port=$((20000 + RANDOM % 30000)); done
  # Every session starts in the machine's home folder with HOME set to it,
  # as a login on a machine of its own would.
  cat >"$work/$node/sshd_config" <<CONFIG
ListenAddress 127.0.0.1
Port $port
HostKey $work/$node/host_key
PidFile $work/$node/sshd.pid
AuthorizedKeysFile $work/authorized_keys
PubkeyAuthentication yes
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
ForceCommand cd '$home' && HOME='$home' exec /bin/sh -c "\$SSH_ORIGINAL_COMMAND"
CONFIG
  /usr/sbin/sshd -D -e -f "$work/$node/sshd_config" 2>>"$work/$node/sshd.log" &
  server_pids+=($!)
  echo "[127.0.0.1]:$port $(cut -d' ' -f1,2 "$work/$node/host_key.pub")" >>"$work/known_hosts"
  cat >>"$work/ssh_config" <<CONFIG
Host $node
  HostName 127.0.0.1
  Port $port
  User $(id -un)
  IdentityFile $work/client_key
  IdentitiesOnly yes
  UserKnownHostsFile $work/known_hosts
  StrictHostKeyChecking yes
  BatchMode yes
CONFIG
done

export PARALLEL_SSH="ssh -F $work/ssh_config"
for node in node1 node2; do
  for _ in $(seq 150); do
    $PARALLEL_SSH "$node" true 2>/dev/null && break
    sleep 0.2
  done
  [ "$($PARALLEL_SSH "$node" 'echo "$HOME"')" = "$work/$node/home" ] || {
    cat "$work/$node/sshd.log" >&2
    fail "$node cannot be reached over SSH"
  }
done

# This machine's side: the folder the recipe runs in, and a home of its own
# for parallel's notes.
here="$work/here"
mkdir -p "$here/in" "$here/.parallel"
touch "$here/.parallel/will-cite"
export HOME="$here"
cd "$here"

# Clips as users have them: fractional lengths, 30 and 60 frames a second,
# odd sizes, two audio tracks.
make_clip() { # NAME SECONDS RATE SIZE
  ffmpeg -v error -f lavfi -i "testsrc2=size=$4:rate=$3:duration=$2" \
    -f lavfi -i "sine=frequency=440:duration=$2" -f lavfi -i "sine=frequency=880:duration=$2" \
    -map 0 -map 1 -map 2 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest "in/$1"
}
make_clip "it's a \"quoted\" clip.mp4" 2.5 30 322x242
make_clip 'two  spaces & more.mkv' 1.7 60 401x225
make_clip 'plain.mov' 2.2 30 320x180
broken="a broken \$file.avi"
echo 'not a video' >"in/$broken"

recipe=$(awk '/The two-machine test \(tests\/hosts\) runs the next block/ { found = 1; next }
              found && /^```sh/ { inside = 1; next }
              inside && /^```/ { exit }
              inside { print }' "$source_dir/README.md")
[ -n "$recipe" ] || fail "the README shows no recipe for several machines"

run_recipe() {
  local status=0
  bash -c "$recipe" || status=$?
  echo "$status"
}

# Seconds of a media file; "" when ffprobe cannot read it.
seconds_of() { ffprobe -v error -show_entries format=duration -of csv=p=0 "$1" 2>/dev/null || true; }
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !(a != "" && (a - b) < d && (b - a) < d) }'; }

check_output() { # NAME SECONDS
  local output="phone/${1%.*}.mp4"
  [ -f "$output" ] || fail "no output $output came back"
  near "$(seconds_of "$output")" "$2" 0.3 || fail "$output lasts $(seconds_of "$output") s, not $2 s"
  [ "$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name -of csv=p=0 "$output")" = h264 ] ||
    fail "$output holds no H.264 video"
  [ -n "$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$output")" ] ||
    fail "$output holds no audio"
}

# Exitval of the job for a file, from parallel's joblog (tab-separated, the
# command last), the latest when several.
exit_of() {
  awk -F'\t' -v name="$1" 'NR > 1 && index($9, name) { status = $7 } END { print status }' convert.log
}

status=$(run_recipe)
[ "$status" = 1 ] || fail "the first run ended with $status, not 1 for its one failed job"
check_output "it's a \"quoted\" clip.mp4" 2.5
check_output 'two  spaces & more.mkv' 1.7
check_output 'plain.mov' 2.2
[ ! -e "phone/${broken%.*}.mp4" ] || fail "the broken file has an output"
[ "$(exit_of "broken")" = 1 ] || fail "the joblog gives the broken file's job $(exit_of broken), not 1"
[ "$(exit_of "quoted")" = 0 ] || fail "the joblog gives a converted file's job a failure"
[ "$(awk -F'\t' 'NR > 1 { print $2 }' convert.log | sort -u | tr '\n' ' ')" = "node1 node2 " ] ||
  fail "the jobs did not run on both machines: $(cat convert.log)"
[ "$(grep -c '"type":"result"' results.jsonl)" = 4 ] || fail "results.jsonl holds no result for every file"
grep '"type":"result"' results.jsonl | grep -q '"status":"Failed"' || fail "results.jsonl shows no failure"

# Nothing stays on the other machines: neither the copies nor the outputs.
left=$(find "$work/node1/home" "$work/node2/home" -path '*/.local' -prune -o -type f \
  \( -path '*/in/*' -o -path '*/phone/*' \) -print)
[ -z "$left" ] || fail "files stay on the other machines: $left"

# Run again once the broken file is mended: only it is converted.
declare -A before
for output in phone/*.mp4; do before[$output]=$(stat -c %Y.%i "$output"); done
rm "in/$broken"
make_clip "$broken" 1.3 30 322x242
status=$(run_recipe)
[ "$status" = 0 ] || fail "the run again ended with $status"
[ "$(($(wc -l <convert.log) - 1))" = 5 ] || fail "the run again ran more than the failed job: $(cat convert.log)"
[ "$(exit_of "broken")" = 0 ] || fail "the joblog gives the mended file's job $(exit_of broken)"
check_output "$broken" 1.3
for output in "${!before[@]}"; do
  [ "$(stat -c %Y.%i "$output")" = "${before[$output]}" ] || fail "$output was converted again"
done
echo "two machines: every file converted, the failed one again alone"
