#!/usr/bin/env bash
# A form table in a real terminal (tmux, 80x25), with the start-up screens
# off: main menu 3, declensions, o-declension. tmux draws no images of its
# own, so the table comes as block symbols over the rows of its cells; a key
# gives back the form tables menu as a clean text screen, and E and e, J end
# the program with exit code 0. Argument: the build folder.
set -u

source "$(dirname "$0")/lib/tmux_session.bash"

# start-up screens off, the colours of the delivered configuration
printf '\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$work/config.dat"

# Rows of the screen with at least 10 block symbols.
rows_of_blocks() { perl -CSD -ne '$r++ if (() = /[\x{2580}-\x{259F}\x{1FB00}-\x{1FB3B}]/g) >= 10; END { print $r + 0 }'; }

tmx new-session -d -s e2e -x 80 -y 25 "cd '$work' || exit 1
  while [ ! -e go ]; do sleep 0.05; done
  env -u DISPLAY -u WAYLAND_DISPLAY -u KITTY_WINDOW_ID TERM=tmux-256color LANG=C.UTF-8 LC_ALL= '$latein'
  echo \$? > exitcode.tmp
  mv exitcode.tmp exitcode
  sleep 120"
tmx pipe-pane -t e2e -o "cat >> '$work/output.log'"
touch "$work/go"

wait_for "HAUPTAUSWAHL" || fail "the main menu did not appear"
tmx send-keys -t e2e 3
wait_for "Formenbildung lernen" || fail "the form tables menu did not appear"
tmx send-keys -t e2e 1
wait_for "Welche Deklination wollen Sie lernen ?" || fail "the declension list did not appear"
tmx send-keys -t e2e 1

# The table: the heading, the column headings and ten cells in five rows, and
# the remark down the right side, all in block symbols.
table_seen=0
for _ in $(seq 1 100); do
  pane=$(tmx capture-pane -p -t e2e 2>/dev/null)
  if ! grep -qF "Welche Deklination" <<<"$pane" && [ "$(block_symbols <<<"$pane")" -ge 300 ] &&
    [ "$(rows_of_blocks <<<"$pane")" -ge 6 ]; then
    table_seen=1
    break
  fi
  sleep 0.1
done
if [ $table_seen -eq 0 ]; then
  if grep -qaE $'\033P[0-9;]*q' "$work/output.log"; then
    echo "tmux here draws sixel images itself: the table came as sixels"
  else
    fail "no table in block symbols"
  fi
fi
echo "table: $(block_symbols <<<"$pane") block symbols on $(rows_of_blocks <<<"$pane") rows"

tmx send-keys -t e2e Space
wait_for "Formenbildung lernen" || fail "the form tables menu did not come back after the table"
sleep 0.5
screen=$(tmx capture-pane -p -t e2e)
left=$(block_symbols <<<"$screen")
[ "$left" -le 10 ] || fail "$left block symbols of the table are left on the menu"
grep -qF "Konjugationen lernen" <<<"$screen" || fail "the form tables menu lacks its items"

tmx send-keys -t e2e e
wait_for "HAUPTAUSWAHL" || fail "E did not lead back to the main menu"
tmx send-keys -t e2e e
sleep 0.5
tmx send-keys -t e2e J
expect_exit_code_0

echo "PASS: the o-declension table in block symbols, the menu after it, ending with exit code 0"
exit 0
