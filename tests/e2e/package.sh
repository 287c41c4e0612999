#!/bin/bash
# The installation under a prefix, the starter's data folder of its own, and
# the Debian package with its desktop entry and metadata.
set -u
build=$1
grep -q '^LINGUATRIX_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && { echo "skipped: sanitizer build"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$work/usr"
cmake --install "$build" --prefix "$prefix" > "$work/install.log" || fail "install failed: $(cat "$work/install.log")"
for f in bin/latein bin/linguatrix bin/latein-vok share/linguatrix/verba.vok share/linguatrix/titel.vga \
  share/applications/linguatrix.desktop share/icons/hicolor/32x32/apps/linguatrix.png \
  share/icons/hicolor/256x256/apps/linguatrix.png share/man/de/man1/latein.1.gz \
  share/metainfo/org.linguatrix.Linguatrix.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f not installed"
done

# The manual pages: English in the default section, readable in the C
# locale (plain ASCII), German for German locales; linguatrix in both.
for page in latein latein-vok linguatrix; do
  for section in man/man1 man/de/man1; do
    [ -f "$prefix/share/$section/$page.1.gz" ] || fail "$section/$page.1.gz not installed"
  done
done
for page in latein latein-vok; do
  zcat "$prefix/share/man/man1/$page.1.gz" | grep -q '^\.SH EXIT STATUS' || fail "man1/$page.1 is not English"
  LC_ALL=C zcat "$prefix/share/man/man1/$page.1.gz" | LC_ALL=C grep -q '[^ -~]' && fail "man1/$page.1 is not plain ASCII"
  zcat "$prefix/share/man/de/man1/$page.1.gz" | grep -q '^\.SH RÜCKGABEWERT' || fail "de/man1/$page.1 is not German"
done
if command -v man >/dev/null; then
  LC_ALL=C MANWIDTH=80 man -l "$prefix/share/man/man1/latein.1.gz" 2>"$work/man.err" | grep -q 'EXIT STATUS' ||
    fail "the English page does not render: $(cat "$work/man.err")"
  [ -s "$work/man.err" ] && fail "the English page renders with warnings: $(cat "$work/man.err")"
fi

# The program itself answers --help and --version as its page says, and a
# start in a folder without the data files fails (exit code 1), naming the
# folder and the starter that fills the user's own folder.
help=$("$prefix/bin/linguatrix" --help) || fail "linguatrix --help did not end with exit code 0"
grep -q '^Aufruf: linguatrix' <<<"$help" || fail "no help text from linguatrix: $help"
[ "$("$prefix/bin/linguatrix" --version)" = "Linguatrix 1.0" ] || fail "wrong version text from linguatrix"
mkdir "$work/empty"
(cd "$work/empty" && TERM=xterm-256color script -qefc "stty rows 25 cols 80; exec '$prefix/bin/linguatrix' --terminal" \
  /dev/null </dev/null >"$work/empty.txt" 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "a start without data files ended with exit code $status"
grep -q "Die Datendateien wurden im Ordner $work/empty gesucht" "$work/empty.txt" || fail "the folder searched is not named"
grep -q 'mit dem Befehl latein' "$work/empty.txt" || fail "the installed program does not point to latein"

# The starter runs the headless script runner in place of the program.
export LINGUATRIX_PROGRAM="$build/latein-script"
start() { HOME="$work/home" XDG_DATA_HOME="${1:-}" "$prefix/bin/latein" <<<'key e J' > "$work/screen.txt"; }
folder="$work/home/.local/share/linguatrix"
mkdir -p "$work/home"

start || fail "first start failed"
grep -q 'HAUPTAUSWAHL\|Linguatrix' "$work/screen.txt" || fail "the program did not run: $(head -5 "$work/screen.txt")"
for f in "$prefix"/share/linguatrix/*; do
  cmp -s "$f" "$folder/$(basename "$f")" || fail "$(basename "$f") not delivered into the data folder"
done

printf 'eigenes Wort\r\n' >> "$folder/verba.vok"
cp "$folder/verba.vok" "$work/changed.vok"
rm "$folder/stammfor.men"
start || fail "second start failed"
cmp -s "$folder/verba.vok" "$work/changed.vok" || fail "a changed file was overwritten"
cmp -s "$folder/stammfor.men" "$prefix/share/linguatrix/stammfor.men" || fail "a missing file was not added back"

# An upgrade: new versions of an unchanged file and of a changed one.
printf 'neue Zeile\r\n' >> "$prefix/share/linguatrix/latein.doc"
printf 'neu\r\n' >> "$prefix/share/linguatrix/verba.vok"
start || fail "start after the upgrade failed"
cmp -s "$folder/latein.doc" "$prefix/share/linguatrix/latein.doc" || fail "the upgraded unchanged file not brought in"
cmp -s "$folder/verba.vok" "$work/changed.vok" || fail "the upgrade overwrote a changed file"

# XDG_DATA_HOME chooses the folder; one that cannot be made is reported.
start "$work/xdg" || fail "start with XDG_DATA_HOME failed"
[ -f "$work/xdg/linguatrix/nomen.lat" ] || fail "XDG_DATA_HOME not used"
touch "$work/blocked"
HOME="$work/home" XDG_DATA_HOME="$work/blocked" "$prefix/bin/latein" < /dev/null 2> "$work/err.txt"
[ $? -eq 1 ] || fail "a folder that cannot be made did not give exit code 1"
grep -q 'kann nicht angelegt' "$work/err.txt" || fail "no message for a folder that cannot be made"
"$prefix/bin/latein" --help | grep -q -- '--terminal' || fail "no help text"
[ "$("$prefix/bin/latein" --version)" = "Linguatrix 1.0" ] || fail "wrong version text"
"$prefix/bin/latein" --unsinn 2>/dev/null; [ $? -eq 2 ] || fail "an unknown option was accepted"
"$prefix/bin/linguatrix" --unsinn 2>/dev/null; [ $? -eq 2 ] || fail "the program accepted an unknown option"
# A refused argument is shown without its control characters, which would
# otherwise act on the terminal.
for program in latein linguatrix; do
  "$prefix/bin/$program" "$(printf 'x\033[2J\033]0;y\007')" 2> "$work/err.txt"
  [ $? -eq 2 ] || fail "$program: an argument with control characters was accepted"
  grep -q 'x?\[2J?\]0;y?' "$work/err.txt" || fail "$program: the refused argument is not shown: $(cat -v "$work/err.txt")"
  LC_ALL=C grep -q "$(printf '[\001-\037]')" "$work/err.txt" && fail "$program: control characters echoed: $(cat -v "$work/err.txt")"
done

# The data folder on the installed layout: something that is no file in
# place of a data file is named and never waited on; the start goes on, and
# the program's data check reports the file.
for what in fifo folder; do
  rm -f "$folder/nomen.lat"
  if [ $what = fifo ]; then mkfifo "$folder/nomen.lat"; else mkdir "$folder/nomen.lat"; fi
  HOME="$work/home" timeout 30 "$prefix/bin/latein" <<<'key e J' > "$work/screen.txt" 2> "$work/err.txt"
  status=$?
  [ $status -ne 124 ] || fail "$what in place of nomen.lat: the start hangs"
  grep -q "nomen.lat wird nicht geliefert: $folder/nomen.lat ist" "$work/err.txt" \
    || fail "$what in place of nomen.lat: no message: $(cat "$work/err.txt")"
  grep -q 'Datencheck' "$work/screen.txt" || fail "$what in place of nomen.lat: the program did not start"
  if [ $what = folder ]; then
    [ -z "$(ls -A "$folder/nomen.lat")" ] || fail "the delivered file was moved into the folder"
    rmdir "$folder/nomen.lat"
  else
    [ -p "$folder/nomen.lat" ] || fail "the FIFO was replaced"
    rm "$folder/nomen.lat"
  fi
done
start || fail "start after the folder was taken away failed"
cmp -s "$folder/nomen.lat" "$prefix/share/linguatrix/nomen.lat" || fail "nomen.lat not delivered once the way is free"

# Ctrl+C and Ctrl+\ typed from the first milliseconds of the start on (once
# the starter runs), as keys of a terminal: neither the starter nor the
# program is ended by them.
if command -v script >/dev/null && command -v pgrep >/dev/null; then
  mkfifo "$work/keys"
  env -u LINGUATRIX_PROGRAM HOME="$work/home" SHELL=/bin/sh TERM=xterm-256color \
    timeout -s TERM 5 script -qfec "exec $prefix/bin/latein --terminal" /dev/null < "$work/keys" > "$work/pty.txt" 2>&1 &
  runner=$!
  exec 3> "$work/keys"
  for _ in $(seq 2000); do
    pgrep -f "^/bin/sh $prefix/bin/latein --terminal" > /dev/null && break
    sleep 0.001
  done
  trap '' PIPE  # the keys go on even if nothing reads them any more
  for pause in 0.005 0.01 0.02 0.04 0.08 0.16 0.32 0.64; do
    sleep "$pause"
    printf '\003\034' >&3 2> /dev/null
  done
  trap - PIPE
  wait $runner
  status=$?
  exec 3>&-
  [ $status -eq 124 ] || fail "Ctrl+C or Ctrl+\\ at the start ended it (status $status): $(tail -c 300 "$work/pty.txt" | cat -v)"
else
  echo "(script or pgrep is not installed: Ctrl+C at the start not tried)"
fi

# Copies that stores killed in their middle left (the program's and the
# starter's) go at the next start; one of a running process stays.
sh -c 'exit 0' &
gone=$!
wait $gone
for copy in ".klasse7.vok.$gone.neu" ".nomen.lat.$gone.aB3xY9.neu" ".verben.lat.$$.neu"; do
  printf 'halb' > "$folder/$copy"
done
start || fail "start with leftover copies failed"
[ -e "$folder/.klasse7.vok.$gone.neu" ] && fail "the program's leftover copy remains"
[ -e "$folder/.nomen.lat.$gone.aB3xY9.neu" ] && fail "the starter's leftover copy remains"
[ -e "$folder/.verben.lat.$$.neu" ] || fail "the copy of a running process was removed"
rm "$folder/.verben.lat.$$.neu"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/linguatrix.desktop" || fail "desktop entry not valid"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.linguatrix.Linguatrix.metainfo.xml" > "$work/as.txt" 2>&1 \
    || fail "AppStream metadata not valid: $(cat "$work/as.txt")"
fi

# The Debian package: its files, its dependencies and what lintian says.
command -v dpkg-deb >/dev/null || { echo "skipped: the package needs dpkg-deb"; exit 0; }
(cd "$build" && cpack -G DEB -B "$work/package" > "$work/cpack.log" 2>&1) || fail "cpack failed: $(cat "$work/cpack.log")"
deb=$(ls "$work"/package/linguatrix_*.deb) || fail "no package made"
dpkg-deb -c "$deb" > "$work/contents.txt"
for f in ./usr/bin/latein ./usr/bin/linguatrix ./usr/share/linguatrix/nomen.lat ./usr/share/doc/linguatrix/copyright \
  ./usr/share/applications/linguatrix.desktop ./usr/share/man/de/man1/latein.1.gz; do
  grep -q " $f\$" "$work/contents.txt" || fail "$f missing from the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
echo "$depends" | grep -q 'libncursesw6' || fail "dependencies not found: $depends"
# The libraries the program opens only when a feature needs them are
# recommended, not required.
recommends=$(dpkg-deb -f "$deb" Recommends)
cache="$build/CMakeCache.txt"
for library in libcups2 libsdl2-2.0-0 libchafa0; do
  case $library in
    libcups2) grep -q '^CUPS_INCLUDE_DIR:PATH=/' "$cache" || continue ;;
    libsdl2-2.0-0) [ -x "$build/latein-frames" ] || continue ;;
    libchafa0) grep -q '^CHAFA_FOUND:INTERNAL=1' "$cache" || continue ;;
  esac
  echo "$depends" | grep -q "$library" && fail "$library is a dependency: $depends"
  echo "$recommends" | grep -q "$library" || fail "$library not recommended: $recommends"
done
if command -v lintian >/dev/null; then
  lintian "$deb" > "$work/lintian.txt" 2>&1
  grep -E '^(E|W):' "$work/lintian.txt" && fail "lintian found errors or warnings"
fi
echo "package: all checks passed"
