#!/usr/bin/env bash
# Start-up time and memory of the teacher client, measured side by side in
# one run:
#  - process start to the login window painted, kavro-teacher --startup-probe
#    against bare_login_window (a bare Qt Widgets program showing a
#    frameless window with the same caption), 10 runs each: medians, ratio;
#  - proportional set size (PSS, /proc/<pid>/smaps_rollup, summed over the
#    process and its helper processes) at the login window, and with the
#    console's three pages of the demo server loaded (client_memory).
#
#   bash bench/startup-memory.sh [BUILD_DIR]     (default: build)
#
# Every program it starts runs under a time limit, so it always ends.
#
# Runs on the platform QT_QPA_PLATFORM names (offscreen when unset).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bin=$PWD/$build/bin
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export QTWEBENGINE_DISABLE_SANDBOX=1
runs=10

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch/home XDG_STATE_HOME=$scratch/state XDG_DATA_HOME=$scratch/data
export XDG_CONFIG_HOME=$scratch/config XDG_CACHE_HOME=$scratch/cache
mkdir -p "$HOME" "$scratch/work"

now_ns() { date +%s%N; }

# Every program runs under a time limit (then killed), so the script always
# ends: a start-up that takes longer than this counts as a failed run.
limit=30

# Start-up of one program: wall time from the exec to the printed paint time,
# in microseconds; "failed" when it printed no time within the limit.
startup_us() {
  local start end
  start=$(now_ns)
  end=$(cd "$scratch/work" && timeout -k 2 "$limit" "$@" </dev/null 2>/dev/null | tail -n 1) || true
  if [[ "$end" =~ ^[0-9]+$ ]]; then
    echo $(( (end - start) / 1000 ))
  else
    echo failed
  fi
}

# Median of the numbers on standard input ("failed" runs left out); nothing
# when there is none.
median() {
  { grep -v failed || true; } | sort -n |
    awk '{a[NR]=$1} END {if (NR == 0) exit; if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'
}

declare -a client bare
for ((i = 0; i < runs; ++i)); do
  # Alternate the two so that both see the same state of the machine.
  client+=("$(startup_us "$bin/kavro-teacher" --startup-probe)")
  bare+=("$(startup_us "$bin/bare_login_window")")
done
client_median=$(printf '%s\n' "${client[@]}" | median)
bare_median=$(printf '%s\n' "${bare[@]}" | median)
echo "start-up to the login window painted, $runs runs each (microseconds):"
echo "  kavro-teacher     ${client[*]}"
echo "  bare_login_window ${bare[*]}"
if [ -n "$client_median" ] && [ -n "$bare_median" ]; then
  awk -v c="$client_median" -v b="$bare_median" \
    'BEGIN {printf "  medians: kavro-teacher %.1f ms, bare %.1f ms, ratio %.2f\n", c/1000, b/1000, c/b}'
else
  echo "  medians: not available (a program never painted)"
fi

# PSS of a process and all its descendants, in kB.
pss_tree() {
  local pid=$1 total=0 c
  if [ -r "/proc/$pid/smaps_rollup" ]; then
    total=$(awk '/^Pss:/ {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null || echo 0)
    total=${total:-0}
  fi
  for c in $(pgrep -P "$pid" || true); do
    total=$((total + $(pss_tree "$c")))
  done
  echo "$total"
}

# At the login window: the program as the teacher starts it, left standing.
# It runs in a process group of its own with its output going nowhere, so
# that the whole group is ended afterwards and nothing it leaves behind holds
# the script's output open.
setsid bash -c 'cd "$1" && exec timeout -k 2 "$2" "$3"' _ "$scratch/work" "$limit" \
  "$bin/kavro-teacher" </dev/null >/dev/null 2>&1 &
client_pid=$!
sleep 4
login_kb=$(pss_tree "$client_pid")
kill -TERM -- "-$client_pid" 2>/dev/null || true
for _ in $(seq 50); do
  kill -0 "$client_pid" 2>/dev/null || break
  sleep 0.1
done
kill -KILL -- "-$client_pid" 2>/dev/null || true
wait "$client_pid" 2>/dev/null || true
awk -v k="$login_kb" 'BEGIN {printf "PSS at the login window: %.1f MB\n", k/1024}'

# With the console's three pages of the demo server loaded (client_memory
# ends by itself within two minutes; the limit here is for a hang).
if [ -x "$bin/client_memory" ]; then
  setsid timeout -k 5 180 "$bin/client_memory" "$bin/classroom-server" </dev/null \
    2>"$scratch/client_memory.err" &
  memory_pid=$!
  wait "$memory_pid" || { echo "client_memory failed:"; tail -n 5 "$scratch/client_memory.err"; }
  kill -KILL -- "-$memory_pid" 2>/dev/null || true
fi
