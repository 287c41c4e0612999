#!/bin/sh
# End to end: started from the desktop, a program that ends with a message (a
# data file missing) keeps its window, with the message, until a key; the
# title says so and names the folder searched, and the exit code is 1. Usage: window_end_message.sh <build folder>; exit 77
# (skipped) without Xvfb, xdotool, xwininfo, ImageMagick's import or the window frontend.
set -eu
. "$(dirname "$0")/lib/window_session.sh"
command -v xwininfo >/dev/null || skip "xwininfo is not installed (package x11-utils)"

rm "$work/run/latein.doc"
start_display
(cd "$work/run" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec "$build/latein") \
  >"$work/program.log" 2>&1 &
program_pid=$!
# The title is UTF-8 (xwininfo lists it; xdotool's name search does not match it).
window=""
i=0
while [ -z "$window" ] && [ "$i" -lt 200 ]; do
  window=$(xwininfo -root -tree | grep 'Fenster schließen mit einer Taste' | grep -o '0x[0-9a-f]*' | head -n 1) || true
  i=$((i + 1))
  [ -n "$window" ] || sleep 0.1
done
[ -n "$window" ] || { cat "$work/program.log"; echo "the window did not stay with its message"; exit 1; }
xwininfo -root -tree | grep 'Fenster schließen mit einer Taste' | grep -q "im Ordner $work/run gesucht" ||
  { xwininfo -root -tree | grep Linguatrix; echo "the title does not name the folder searched"; exit 1; }
sleep 1
kill -0 "$program_pid" 2>/dev/null || { echo "the program ended without waiting for a key"; exit 1; }
# The message is on the screen: the data check's red X in the picture.
import -window "$window" -depth 8 "ppm:$work/shot.ppm"
python3 - "$work/shot.ppm" <<'PYTHON' || { echo "the data check's message is not in the window"; exit 1; }
import sys
data = open(sys.argv[1], "rb").read()
pixels = data[data.index(b"255\n") + 4:]
sys.exit(0 if any(pixels[i:i + 3] == b"\xff\x55\x55" for i in range(0, len(pixels), 3)) else 1)
PYTHON
xdotool windowfocus --sync "$window" key space
wait_for_exit 1
grep -q "Die Datendateien wurden im Ordner $work/run gesucht" "$work/program.log" ||
  { cat "$work/program.log"; echo "the folder searched is not named at the end"; exit 1; }
