#!/bin/bash
# latein-script runs the whole program headless on a script from standard input.
set -u
build=$1
# start-up screens off: this test is about the script runner
source "$(dirname "$0")/lib/quiet_workdir.sh"

out=$("$build"/latein-script <<'SCRIPT'
# main menu, help, back, exit
key F1
screen
key Enter Enter Enter
screen attributes
key e
SCRIPT
)
rc=$?
[ $rc -eq 0 ] || fail "exit code $rc after an exhausted script"
grep -q 'Linguatrix 1.0 Helpline' <<<"$out" || fail "help page not printed"
grep -q 'HAUPTAUSWAHL' <<<"$out" || fail "main menu not printed"
# the title " HAUPTAUSWAHL " from column 34: 33 black cells, then yellow on blue
grep -q "^$(printf '00%.0s' $(seq 33))1E1E" <<<"$out" \
  || fail "attributes of the title row missing"
grep -q 'Wirklich beenden (Ja/Nein) ?' <<<"$out" || fail "exit question not on the final screen"

out=$(printf 'key e\nkey J\n' | "$build"/latein-script)
rc=$?
[ $rc -eq 0 ] || fail "exit code $rc after J"
[ "$(head -1 <<<"$out")" = "Carpe diem!" ] || fail "farewell missing"

printf 'key Hyperspace\n' | "$build"/latein-script >/dev/null 2>"$work/err"
rc=$?
[ $rc -eq 2 ] || fail "bad script line gave exit code $rc"
grep -q 'Zeile 1' "$work/err" || fail "bad script line not named"

rm "$work/titel.vga"
out=$(printf 'key e\n' | "$build"/latein-script)
grep -q 'titel.vga     X' <<<"$out" || fail "missing file not marked"
echo "ok"
