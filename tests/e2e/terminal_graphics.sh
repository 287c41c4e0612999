#!/usr/bin/env bash
# The real program's graphics screens in a real terminal (tmux, 80x25): the
# delivered configuration shows the presentation and the title picture at the
# start. tmux draws no images of its own, so the title picture must come as
# block symbols in many colours over the whole screen; after a key the main
# menu must stand there as a clean text screen. The title picture as captured
# (with its colours) is left in BUILD_DIR/e2e-terminal-title.ansi: `cat` it
# in a terminal to look at it. Argument: the build folder.
set -u

source "$(dirname "$0")/lib/tmux_session.bash"

# Rows of the screen with at least 40 of them.
rows_of_blocks() { perl -CSD -ne '$r++ if (() = /[\x{2580}-\x{259F}\x{1FB00}-\x{1FB3B}]/g) >= 40; END { print $r + 0 }'; }
# Distinct colours set on a captured screen (tmux capture-pane -e).
colours() { grep -oE '(38|48);5;[0-9]+|(38|48);2;[0-9]+;[0-9]+;[0-9]+|\[(3|4|9|10)[0-7]m' | sed 's/^[34]8;/x;/' | sort -u | wc -l; }

tmx new-session -d -s e2e -x 80 -y 25 "cd '$work' || exit 1
  while [ ! -e go ]; do sleep 0.05; done
  env -u DISPLAY -u WAYLAND_DISPLAY -u KITTY_WINDOW_ID TERM=tmux-256color LANG=C.UTF-8 LC_ALL= '$latein'
  echo \$? > exitcode.tmp
  mv exitcode.tmp exitcode
  sleep 120"
tmx pipe-pane -t e2e -o "cat >> '$work/output.log'"
touch "$work/go"

picture_wanted=$(od -An -tu2 -N4 "$work/config.dat" | awk '{print ($1 == 1 || $2 == 1) ? 1 : 0}')
if [ "$picture_wanted" != "1" ]; then
  echo "the delivered configuration shows no start-up pictures: test skipped"
  exit 77
fi

# A key every two seconds goes on from the presentation; the title picture is
# the screen full of block symbols in many colours (the presentation, light
# text on black, has some 20, the title picture's scene over 40). A build
# without libchafa draws half blocks in the 16 text colours.
min_colours=30
if ! grep -q '^CHAFA_FOUND:INTERNAL=1' "$build/CMakeCache.txt" 2>/dev/null; then
  echo "built without libchafa: the picture comes in half blocks"
  min_colours=12
fi
title_seen=0
best_colours=0
for tick in $(seq 1 250); do
  pane=$(tmx capture-pane -e -p -t e2e 2>/dev/null)
  if grep -qF "HAUPTAUSWAHL" <<<"$pane"; then break; fi
  symbols=$(block_symbols <<<"$pane")
  rows=$(rows_of_blocks <<<"$pane")
  count=$(colours <<<"$pane")
  [ "$count" -gt "$best_colours" ] && best_colours=$count
  if [ "$symbols" -ge 1500 ] && [ "$rows" -ge 24 ] && [ "$count" -ge "$min_colours" ]; then
    # Wait for the roll to end: the same picture twice in a row.
    sleep 0.5
    again=$(tmx capture-pane -e -p -t e2e 2>/dev/null)
    if [ "$again" = "$pane" ]; then
      title_seen=1
      printf '%s\n' "$pane" > "$build/e2e-terminal-title.ansi"
      echo "title picture: $symbols block symbols on $rows rows, $count colours (saved in $build/e2e-terminal-title.ansi)"
      break
    fi
  fi
  if [ $((tick % 20)) -eq 0 ]; then tmx send-keys -t e2e Space; fi
  sleep 0.1
done
if [ $title_seen -eq 0 ]; then
  if grep -qaF $'\033P' "$work/output.log" && grep -qaE $'\033P[0-9;]*q' "$work/output.log"; then
    echo "tmux here draws sixel images itself: the picture came as sixels"
  else
    fail "no screen full of block symbols in many colours (at most $best_colours colours seen)"
  fi
fi
grep -qaF $'\033_G' "$work/output.log" && fail "kitty graphics were sent to tmux"

# A key leaves the title picture: the main menu, with nothing of the picture left.
tmx send-keys -t e2e Space
menu=0
for _ in $(seq 1 100); do
  if tmx capture-pane -p -t e2e | grep -qF "HAUPTAUSWAHL"; then
    menu=1
    break
  fi
  sleep 0.1
done
[ $menu -eq 1 ] || fail "the main menu did not appear after the title picture"
sleep 0.5
screen=$(tmx capture-pane -p -t e2e)
left=$(block_symbols <<<"$screen")
[ "$left" -le 10 ] || fail "$left block symbols of the picture are left on the main menu"
for text in "Deklinationen" "Konjugationen" "Bitte wählen!"; do
  grep -qF "$text" <<<"$screen" || fail "the main menu lacks \"$text\""
done

tmx send-keys -t e2e e
sleep 0.5
tmx send-keys -t e2e J
expect_exit_code_0

echo "PASS: title picture in block symbols, main menu after it, ending with exit code 0"
exit 0
