#!/bin/bash
# make run as a newcomer types it, into a build folder of its own: it builds
# only the program and its data files (no test, no benchmark, no test
# programs), and starts the program through the package's starter in the
# same data folder as the package (~/.local/share/linguatrix), or in the one
# WORK_DIR names. Usage: make_run.sh <build folder>; exit 77 (skipped) in the
# sanitizer build (one run is enough) and without tmux.
set -u
source "$(dirname "$0")/lib/tmux_session.bash"
grep -q '^LINGUATRIX_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && { echo "skipped: sanitizer build"; exit 77; }
repo=$(cd "$(dirname "$0")/../.." && pwd)
folder="$work/home/.local/share/linguatrix"
# The start-up screens off in both data folders: an own config.dat, which
# the starter keeps as a file the user changed.
quiet='\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0'
mkdir -p "$folder" "$work/eigener-ordner"
printf "$quiet" > "$folder/config.dat"
printf "$quiet" > "$work/eigener-ordner/config.dat"
# make's own output stays in the pane only until the program takes the screen.
start_make_run() {
  tmx new-session -d -s e2e -x 80 -y 25 \
    "cd '$repo' && env -u XDG_DATA_HOME -u LINGUATRIX_DATA_DIR -u DISPLAY -u WAYLAND_DISPLAY HOME='$work/home' \
       make --no-print-directory run BUILD_DIR='$work/build' JOBS=4 $* 2>'$work/make.err'; echo \$? > '$work/exitcode'; sleep 30"
}
finish() {
  tmx send-keys -t e2e e
  wait_for "Wirklich beenden" 10 || fail "no exit question"
  tmx send-keys -t e2e J
  expect_exit_code_0
  tmx kill-server
  rm -f "$work/exitcode"
}

started=$(date +%s)
start_make_run
wait_for "HAUPTAUSWAHL" 500 || { cat "$work/make.err"; fail "make run did not reach the main menu"; }
echo "make run: the main menu after $(($(date +%s) - started)) s from an empty build folder"
finish

[ -x "$work/build/latein" ] || fail "no program in the build folder"
[ -f "$work/build/data/nomen.lat" ] || fail "no data files in the build folder"
for built in tests/linguatrix_tests tests/latein-randomkeys bench/linguatrix_bench latein-script latein-frames \
  latein-vok tools/latein-icon; do
  [ -e "$work/build/$built" ] && fail "make run built $built"
done
find "$work/build" -name '*_test.cpp.o' -o -name '*_bench.cpp.o' | grep -q . && fail "make run compiled tests or benchmarks"
cmp -s "$folder/nomen.lat" "$work/build/data/nomen.lat" || fail "the data folder of the package was not filled"
[ -f "$folder/.geliefert" ] || fail "the data folder was not laid out by the package's folder tool"

# Again, with a folder of one's own: nothing to build, the program at once.
start_make_run WORK_DIR="$work/eigener-ordner"
wait_for "HAUPTAUSWAHL" 120 || { cat "$work/make.err"; fail "make run WORK_DIR=... did not reach the main menu"; }
finish
[ -f "$work/eigener-ordner/verba.vok" ] || fail "WORK_DIR was not used as the data folder"
echo "make run: all checks passed"
