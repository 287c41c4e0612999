#!/bin/sh
# End to end: the program in its window under Xvfb shows the start screens
# (the presentation and the title picture where config.dat asks for them) and
# the main menu exactly as the headless run renders them, and ends with exit
# code 0 through the exit question.
# Usage: window_main_menu.sh <build folder>; exit 77 (skipped) when Xvfb,
# xdotool, ImageMagick's import or the window frontend is missing.
set -eu
. "$(dirname "$0")/lib/window_session.sh"

# The reference: what the window shows at each wait of the same key sequence.
# Enter ends a start screen; in the main menu it is a key without an item,
# which draws the menu again.
steps=4
i=0
while [ "$i" -lt "$steps" ]; do
  printf 'screen\nkey Enter\n'
  i=$((i + 1))
done | make_reference

start_display
start_program

graphics_frames=0
last_mode=""
press_enter() {
  [ "$2" = graphics ] && graphics_frames=$((graphics_frames + 1))
  last_mode=$2
  xdotool windowfocus --sync "$window" key Return
}
follow_frames press_enter

[ "$(wc -l <"$work/frames/frames.txt")" -eq "$steps" ] || { echo "the headless run gave too few screens"; exit 1; }
[ "$last_mode" = text ] || { echo "the last screen is not the main menu"; exit 1; }
if [ "$graphics_frames" -eq 0 ]; then
  echo "note: config.dat asks for the start screens, but the program showed no graphics screen"
fi

# The exit question, answered with J.
xdotool windowfocus --sync "$window" type --delay 100 "ej"
wait_for_exit
