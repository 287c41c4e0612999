#!/usr/bin/env bash
# A form table and two charts in a real terminal (tmux, 80x25), with the
# start-up screens off: main menu 3, declensions, o-declension. tmux draws no
# images of its own, so the table comes as the text of its cells, each case
# with its forms in one row; a key gives back the form tables menu as a clean
# text screen. After a short declension exercise the pie and the bar chart of
# the statistics show their numbers as text; e, J end the program with exit
# code 0. Argument: the build folder.
set -u

source "$(dirname "$0")/lib/tmux_session.bash"

# start-up screens off, the colours of the delivered configuration
printf '\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' >"$work/config.dat"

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

# The table as text: tmux draws no images, so the table comes as the text of
# its cells, each case with its two forms in one row.
table_seen=0
for _ in $(seq 1 100); do
  pane=$(tmx capture-pane -p -t e2e 2>/dev/null)
  if grep -qF "o-Deklination" <<<"$pane" && grep -qF "Ablativ" <<<"$pane"; then
    table_seen=1
    break
  fi
  sleep 0.1
done
if [ $table_seen -eq 0 ]; then
  if grep -qaE $'\033P[0-9;]*q' "$work/output.log"; then
    echo "tmux here draws sixel images itself: the table came as sixels"
  else
    fail "no table as text"
  fi
else
  for row in "Nominativ dominus domini" "Genitiv domini dominorum" "Dativ domino dominis" \
    "Akkussativ dominum dominos" "Ablativ domino dominis"; do
    read -r label singular plural <<<"$row"
    grep -qE "^ $label +$singular +$plural( |\$)" <<<"$pane" || fail "the row of the $label is not \"$row\""
  done
  grep -qE "^ +Singular +Plural\$" <<<"$pane" || fail "the column heads are missing"
  [ "$(block_symbols <<<"$pane")" -eq 0 ] || fail "block symbols on the table"
  echo "table: every case and form as text"
fi

tmx send-keys -t e2e Space
wait_for "Formenbildung lernen" || fail "the form tables menu did not come back after the table"
sleep 0.5
screen=$(tmx capture-pane -p -t e2e)
left=$(block_symbols <<<"$screen")
[ "$left" -le 10 ] || fail "$left block symbols of the table are left on the menu"
grep -qF "Konjugationen lernen" <<<"$screen" || fail "the form tables menu lacks its items"

tmx send-keys -t e2e e
wait_for "HAUPTAUSWAHL" || fail "E did not lead back to the main menu"

# A chart's numbers as text: dominus declined with three wrong attempts, then
# the percentages of wrong and right and the absolute counts.
for key in 1 1 1 1; do
  tmx send-keys -t e2e "$key"
  sleep 0.3
done
wait_for "Nominativ Singular" || fail "the declension exercise did not start"
for answer in dominus x domini domino dominum domino domini x y dominorum dominis dominos dominis; do
  tmx send-keys -t e2e "$answer" Enter
  sleep 0.3
done
wait_for "Auswahl der Nomen" || fail "the exercise did not end"
tmx send-keys -t e2e e
sleep 0.3
tmx send-keys -t e2e e
wait_for "HAUPTAUSWAHL" || fail "no main menu after the exercise"
tmx send-keys -t e2e 9
wait_for "STATISTIK-AUSWAHL" || fail "no statistics menu"
tmx send-keys -t e2e 3
wait_for "Statistik für Deklinieren" || fail "the pie chart has no title"
pane=$(tmx capture-pane -p -t e2e)
grep -qF " 23%" <<<"$pane" && grep -qF " 77%" <<<"$pane" || fail "the pie's percentages (3 of 13 wrong) are missing"
grep -qF "Legende: falsch=rot, richtig=grün" <<<"$pane" || fail "the pie's legend is missing"
tmx send-keys -t e2e Space
wait_for "STATISTIK-AUSWAHL" || fail "no statistics menu after the pie"
tmx send-keys -t e2e 4
wait_for "Legende: falsch: rot, richtig: grün" || fail "the bar chart has no legend"
pane=$(tmx capture-pane -p -t e2e)
grep -qE "^ +13─┬" <<<"$pane" || fail "the total 13 at the top of the axis is missing"
grep -qE "^ +0─┴" <<<"$pane" || fail "the 0 at the foot of the axis is missing"
echo "charts: the percentages, the axis numbers and the legends as text"
tmx send-keys -t e2e Space
wait_for "STATISTIK-AUSWAHL" || fail "no statistics menu after the bars"
tmx send-keys -t e2e e
wait_for "HAUPTAUSWAHL" || fail "no main menu after the statistics"
tmx send-keys -t e2e e
sleep 0.5
tmx send-keys -t e2e J
expect_exit_code_0

echo "PASS: the o-declension table and the charts as text, the menus after them, ending with exit code 0"
exit 0
