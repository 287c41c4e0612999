#!/bin/bash
# What a waiting window costs: the program in its window at the main menu
# (the prompt blinks) beside an idle SDL program (a window and a renderer,
# waiting for events), both under one private Xvfb. For each: processor time
# in per cent of one core, wake-ups a second (context switches of all its
# threads) and resident memory, over SECONDS (default 10). PROGRAM is the
# program to measure, build/latein by default (another build's, to compare).
# Usage: bench/window_idle.sh BUILD_DIR [SECONDS [PROGRAM]]
set -u
build=$(cd "${1:?usage: $0 BUILD_DIR [SECONDS]}" && pwd)
seconds=${2:-10}
latein=${3:-$build/latein}
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (package xvfb)"; exit 77; }
[ -x "$build/bench/bench-idle-sdl" ] || { echo "built without the window (SDL2)"; exit 77; }

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

cp "$build"/data/* "$work"/
# config.dat without the start-up screens: the program waits in the main menu.
printf '\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' > "$work/config.dat"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

(cd "$work" && exec "$latein" --window) >/dev/null 2>&1 &
program=$!
pids+=($program)
"$build/bench/bench-idle-sdl" >/dev/null 2>&1 &
reference=$!
pids+=($reference)
sleep 3  # both drawn and waiting

# Time on a processor in nanoseconds, all threads.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{n += $1} END {printf "%.0f", n}'; }
switches() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'; }
rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
threads() { ls "/proc/$1/task" | wc -l; }

declare -A t0 s0
for pid in $program $reference; do
  kill -0 "$pid" 2>/dev/null || { echo "a program did not stay open (pid $pid)"; exit 1; }
  t0[$pid]=$(cpu_ns "$pid")
  s0[$pid]=$(switches "$pid")
done
sleep "$seconds"
printf '%-28s %10s %14s %12s %8s\n' "window waiting in a menu" "CPU %" "wake-ups/s" "memory MB" "threads"
for pid in $program $reference; do
  name=$([ "$pid" = "$program" ] && echo "latein (blinking prompt)" || echo "idle SDL program")
  t1=$(cpu_ns "$pid")
  s1=$(switches "$pid")
  awk -v n="$name" -v dt=$((t1 - t0[$pid])) -v ds=$((s1 - s0[$pid])) -v s="$seconds" \
    -v kb="$(rss "$pid")" -v th="$(threads "$pid")" \
    'BEGIN { printf "%-28s %10.2f %14.1f %12.1f %8d\n", n, 100 * dt / 1e9 / s, ds / s, kb / 1024, th }'
done
