#!/bin/sh
# End to end: a declension practice in the window under Xvfb, then the
# statistics menu and the pie of wrong and right declension answers, each
# screen exactly as the headless run of the same keys renders it; the chart
# closes on a key, and the program ends with exit code 0.
# Usage: window_statistics_chart.sh <build folder>; exit 77 (skipped) when
# Xvfb, xdotool, ImageMagick's import or the window frontend is missing.
set -eu
. "$(dirname "$0")/lib/window_session.sh"

# Main menu 1, nouns, o-declension, dominus; its ten forms with one wrong
# attempt; back to the main menu; 9, the declension pie; a key; E.
steps="key:1 key:1 key:1 key:1 line:DOMINUS line:domini line:domino line:dominum line:domino line:domini
line:dominorum line:dominis line:dominis line:dominos line:dominis key:e key:e key:9 key:3 key:Return key:e"

# start-up screens off, the colours of the delivered configuration
for folder in reference run; do
  printf '\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' \
    >"$work/$folder/config.dat"
done
for step in $steps; do
  case $step in
    key:Return) printf 'screen\nkey Enter\n' ;;
    key:*) printf 'screen\nkey %s\n' "${step#key:}" ;;
    line:*) printf 'screen\nline %s\n' "${step#line:}" ;;
  esac
done | make_reference

start_display
start_program

chart_shown=no
send_step() {
  index=$(expr "$1" + 0)
  # shellcheck disable=SC2086 # the steps are words
  step=$(echo $steps | cut -d ' ' -f "$index")
  [ "$2" = graphics ] && chart_shown=yes
  case $step in
    key:*) xdotool windowfocus --sync "$window" key "${step#key:}" ;;
    line:*) xdotool windowfocus --sync "$window" type --delay 30 "${step#line:}"
      xdotool windowfocus --sync "$window" key Return ;;
  esac
}
follow_frames send_step

[ "$(wc -l <"$work/frames/frames.txt")" -eq "$(echo $steps | wc -w)" ] ||
  { echo "the headless run gave too few screens"; exit 1; }
[ "$chart_shown" = yes ] || { echo "no chart was shown"; exit 1; }
grep -q '^20 graphics$' "$work/frames/frames.txt" || { echo "the chart is not the screen after key 3"; exit 1; }
# A pie, not the screen of no data: red and green slices.
python3 - "$work/frames/frame-20-on.ppm" <<'PYTHON' || { echo "the chart shows no red and green slices"; exit 1; }
import sys
data = open(sys.argv[1], "rb").read()
pixels = data[data.index(b"255\n") + 4:]
colours = {pixels[i:i + 3] for i in range(0, len(pixels), 3)}
sys.exit(0 if {b"\xaa\x00\x00", b"\x00\xaa\x00"} <= colours else 1)
PYTHON

xdotool windowfocus --sync "$window" type --delay 100 "ej"
wait_for_exit
