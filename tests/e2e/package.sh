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
