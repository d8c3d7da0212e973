# Shared by the benchmark scripts: timing a command and the median of a list.

# Prints "wall cpu" for one run of the command, in milliseconds; cpu is the
# user and system time of the command and everything it started. Its output
# is dropped.
measure() {
  local TIMEFORMAT='%3R %3U %3S' line
  # The exit status is not the point: register.dat always fails a probe.
  line=$({ time "$@" >/dev/null 2>&1; } 2>&1 || true)
  awk -v t="$line" 'BEGIN { split(t, f, " "); printf "%d %d\n", f[1] * 1000, (f[2] + f[3]) * 1000 }'
}

# Prints the median of the numbers given.
median() {
  printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

# Prints "a / b" as a ratio with three decimals.
ratio() {
  awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'
}

# Runs both commands (given as the names of two functions) in every round,
# taking turns at going first so that neither profits from the order, and
# prints the medians with their ratios under the given title.
compare() {
  local title=$1 rounds=$2 ours=$3 theirs=$4
  local -a ours_wall=() ours_cpu=() theirs_wall=() theirs_cpu=()
  local i wall cpu
  for ((i = 0; i < rounds; i++)); do
    if ((i % 2 == 0)); then
      read -r wall cpu < <(measure "$ours"); ours_wall+=("$wall"); ours_cpu+=("$cpu")
      read -r wall cpu < <(measure "$theirs"); theirs_wall+=("$wall"); theirs_cpu+=("$cpu")
    else
      read -r wall cpu < <(measure "$theirs"); theirs_wall+=("$wall"); theirs_cpu+=("$cpu")
      read -r wall cpu < <(measure "$ours"); ours_wall+=("$wall"); ours_cpu+=("$cpu")
    fi
  done
  local ow tw oc tc
  ow=$(median "${ours_wall[@]}") tw=$(median "${theirs_wall[@]}")
  oc=$(median "${ours_cpu[@]}") tc=$(median "${theirs_cpu[@]}")
  printf '%-28s wall %6s ms vs %6s ms (%s)   cpu %6s ms vs %6s ms (%s)\n' \
    "$title" "$ow" "$tw" "$(ratio "$ow" "$tw")" "$oc" "$tc" "$(ratio "$oc" "$tc")"
}

encoder_path() {
  local here
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  echo "${REGISTER_DAT:-$here/build/program/register.dat}"
}
