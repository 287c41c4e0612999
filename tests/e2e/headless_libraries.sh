#!/bin/bash
# The headless program loads no library it does not use: through start-up, a
# graphics screen and a printout (to drucker.txt) the dynamic loader opens
# neither libcups nor SDL2 nor libchafa nor libpng; libpng is opened for the
# first screenshot, which is a PNG. Argument: the build folder.
set -u
build=$(cd "$1" && pwd)
source "$(dirname "$0")/lib/quiet_workdir.sh"

# The help printed at its end (D), then the statistics' first chart.
LD_DEBUG=files "$build"/latein-script >"$work/screen.txt" 2>"$work/loader.log" <<'SCRIPT'
key F1 D
key Esc Esc Esc Esc Esc Esc
key 9 3
screen
SCRIPT
[ -s drucker.txt ] || fail "nothing was printed: $(tail -5 "$work/screen.txt")"
# The loader's log names every library it opens, at start and later.
grep -q 'file=libc\.so' "$work/loader.log" || fail "the loader logged nothing (LD_DEBUG unsupported?)"
if grep -E 'file=[^ ]*(libcups|libSDL2|libchafa|libpng)' "$work/loader.log"; then
  fail "the headless run loaded a library it does not use"
fi
opened=$(grep -c 'file=' "$work/loader.log")

LD_DEBUG=files "$build"/latein-script >"$work/screen.txt" 2>"$work/loader.log" <<'SCRIPT'
key 9 3
png chart.png
SCRIPT
grep -q 'file=[^ ]*libpng' "$work/loader.log" || fail "the screenshot did not open libpng"
[ "$(head -c 8 chart.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] || fail "chart.png is no PNG"
echo "headless: $opened libraries opened, none of libcups, SDL2, libchafa, libpng; libpng for the first PNG"
