#!/bin/bash
# Started from the desktop (no terminal, no controlling terminal): the
# program without a window (SDL2 that cannot be loaded) and without a
# terminal ends with exit code 3 and says why, naming the library and its
# package; the starter then opens it in the desktop's terminal
# (x-terminal-emulator -e latein --terminal), where there is one, and
# otherwise passes the exit code on. Usage: starter_fallback.sh <build folder>
set -u
build=$(cd "$1" && pwd)
starter="$build/run/bin/latein"
[ -x "$starter" ] || { echo "FAIL: no starter in $build/run/bin"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The real program: SDL2 that cannot be loaded (a library file of the right
# name that is no library comes first in the search) and a display named.
mkdir "$work/lib" "$work/run"
: > "$work/lib/libSDL2-2.0.so.0"
: > "$work/lib/libSDL2.so"
cp "$build"/data/* "$work/run/"
(cd "$work/run" && setsid env DISPLAY=:77 LD_LIBRARY_PATH="$work/lib" ASAN_OPTIONS=detect_leaks=0 \
  "$build/latein" </dev/null >"$work/out.txt" 2>"$work/err.txt")
status=$?
[ "$status" -eq 3 ] || fail "without window and terminal the exit code is $status: $(cat "$work/err.txt")"
grep -q 'Linguatrix braucht ein Terminal' "$work/err.txt" || fail "no reason given: $(cat "$work/err.txt")"
grep -q 'libSDL2-2.0.so.0 (Paket libsdl2-2.0-0) lässt sich nicht laden' "$work/err.txt" ||
  fail "the missing library and its package are not named: $(cat "$work/err.txt")"

# The starter with a program that says the same: the desktop's terminal
# opens the starter again, in the terminal.
mkdir "$work/bin" "$work/home"
cat >"$work/program" <<'PROGRAM'
#!/bin/sh
echo "Linguatrix braucht ein Terminal: Ein- und Ausgabe sind umgeleitet und es gibt kein /dev/tty." >&2
exit 3
PROGRAM
cat >"$work/bin/x-terminal-emulator" <<TERMINAL
#!/bin/sh
printf '%s\n' "\$@" > "$work/terminal-arguments"
TERMINAL
chmod +x "$work/program" "$work/bin/x-terminal-emulator"
desktop() {
  setsid env HOME="$work/home" LINGUATRIX_PROGRAM="$1" PATH="$2" "$starter" </dev/null >/dev/null 2>"$work/err.txt"
}
desktop "$work/program" "$work/bin:$PATH" || fail "the starter did not hand over to the terminal: $(cat "$work/err.txt")"
[ -f "$work/terminal-arguments" ] || fail "x-terminal-emulator was not started"
[ "$(cat "$work/terminal-arguments")" = "$(printf '%s\n' -e "$(readlink -f "$starter")" --terminal)" ] ||
  fail "x-terminal-emulator got: $(cat "$work/terminal-arguments")"
grep -q 'x-terminal-emulator' "$work/err.txt" || fail "the starter does not say it opens a terminal"

# A program that ran (exit code 0, or 1 for a failed start) is not started again.
printf '#!/bin/sh\nexit 1\n' > "$work/program"
rm -f "$work/terminal-arguments"
desktop "$work/program" "$work/bin:$PATH"
[ $? -eq 1 ] || fail "the starter did not pass exit code 1 on"
[ -f "$work/terminal-arguments" ] && fail "a program that ran was started again in a terminal"

# Without a desktop terminal the exit code 3 is passed on.
if ! command -v x-terminal-emulator >/dev/null 2>&1; then
  printf '#!/bin/sh\nexit 3\n' > "$work/program"
  desktop "$work/program" "$PATH"
  [ $? -eq 3 ] || fail "without x-terminal-emulator the exit code 3 is not passed on"
fi
echo "starter fallback: all checks passed"
