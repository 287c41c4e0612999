#!/usr/bin/env bash
# The real program in a real terminal (tmux, 80x25): the main menu (the data
# check before it never sent), the help on F1, and the ending with e and J
# ("Carpe diem!", exit code 0, the terminal's modes given back). Also reports
# the resident memory at the main menu. Argument: the build folder.
set -u

source "$(dirname "$0")/lib/tmux_session.bash"

# The pane waits for the go file, so that the log of everything sent to the
# terminal is running before the program starts.
tmx new-session -d -s e2e -x 80 -y 25 "cd '$work' || exit 1
  while [ ! -e go ]; do sleep 0.05; done
  env -u DISPLAY -u WAYLAND_DISPLAY TERM=tmux-256color LANG=C.UTF-8 LC_ALL= '$latein'
  echo \$? > exitcode.tmp
  stty -a > stty.txt 2>&1
  mv exitcode.tmp exitcode
  sleep 120"
tmx pipe-pane -t e2e -o "cat >> '$work/output.log'"
touch "$work/go"

# The delivered configuration may show the presentation and the title
# picture first (graphics, drawn in block symbols: a screen with more than a
# thousand of them); a key goes on from each.
picture_wanted=$(od -An -tu2 -N4 "$work/config.dat" | awk '{print ($1 == 1 || $2 == 1) ? 1 : 0}')
picture_seen=0
at_menu=0
for tick in $(seq 1 300); do
  screen=$(tmx capture-pane -p -t e2e 2>/dev/null)
  if grep -qF "HAUPTAUSWAHL" <<<"$screen"; then
    at_menu=1
    break
  fi
  if [ "$(block_symbols <<<"$screen")" -gt 1000 ]; then picture_seen=1; fi
  if [ $((tick % 15)) -eq 0 ]; then tmx send-keys -t e2e Space; fi
  sleep 0.1
done
[ $at_menu -eq 1 ] || fail "the main menu did not appear"
if [ "$picture_wanted" = "1" ] && [ $picture_seen -eq 0 ]; then
  fail "the start-up pictures were not shown"
fi
# With every file there, the data check is replaced by the main menu before
# the program waits: it never reaches the terminal.
grep -qF "Linguatrix Datencheck" "$work/output.log" && fail "the data check was sent though the main menu followed at once"

# Resident memory of the program at the main menu.
shell_pid=$(tmx list-panes -t e2e -F '#{pane_pid}')
latein_pid=$(pgrep -P "$shell_pid" -x latein | head -n 1)
if [ -n "$latein_pid" ] && [ -r "/proc/$latein_pid/status" ]; then
  rss_kb=$(awk '/^VmRSS:/ {print $2}' "/proc/$latein_pid/status")
  echo "resident memory at the main menu: ${rss_kb} KB"
  if ! grep -q "__asan_init" "$latein" && [ "$rss_kb" -ge 16384 ]; then
    fail "resident memory ${rss_kb} KB is not below 16 MB"
  fi
fi

tmx send-keys -t e2e F1
wait_for "Linguatrix 1.0 Helpline" 10 || fail "F1 did not show the help"

# Leave the help page by page (Esc, as any key but D, goes on).
left=0
for _ in $(seq 1 40); do
  tmx send-keys -t e2e Escape
  sleep 0.3
  if tmx capture-pane -p -t e2e | grep -qF "HAUPTAUSWAHL"; then
    left=1
    break
  fi
done
[ $left -eq 1 ] || fail "the help did not lead back to the main menu"

tmx send-keys -t e2e e
wait_for "Wirklich beenden" 10 || fail "e did not ask whether to end"
tmx send-keys -t e2e J

tries=100
while [ ! -e "$work/exitcode" ] && [ $tries -gt 0 ]; do
  sleep 0.1
  tries=$((tries - 1))
done
[ -e "$work/exitcode" ] || fail "the program did not end after J"
code=$(cat "$work/exitcode")
[ "$code" = "0" ] || fail "exit code $code instead of 0"
wait_for "Carpe diem!" 5 || fail "the farewell is not on the screen after the end"
grep -qF "Carpe diem!" "$work/output.log" || fail "the farewell was not sent"
grep -qE '(^| )-icanon( |$)' "$work/stty.txt" && fail "the terminal was left without line editing"
grep -qE '(^| )-echo( |$)' "$work/stty.txt" && fail "the terminal was left without echo"

echo "PASS: data check, main menu, help, ending with exit code 0"
exit 0
