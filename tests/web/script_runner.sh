#!/bin/bash
# The script runner built to WebAssembly and run under node shows the same
# screens, ends with the same exit code and leaves the same files as the
# native one, on whole paths through the program: the data check and the main
# menu, the help, a declension exercise, and an own noun stored and found
# again after a restart in the same folder.
# Usage: script_runner.sh <native build folder> <web build folder>; exit 77
# (skipped) when node or the web build is missing.
set -u
build=$(cd "$1" && pwd)
web=$(cd "$2" 2>/dev/null && pwd || echo "$2")
if ! command -v node >/dev/null 2>&1 || [ ! -f "$web/latein-script.js" ]; then
  echo "skipped: node or the web build ($web/latein-script.js) missing; make web builds it"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

native() { "$build/latein-script"; }
wasm() { node --no-experimental-fetch "$web/latein-script.js"; }

# run <folder> <runner> <script>: the screens, then the exit code and a
# checksum of every file the folder holds afterwards.
run() {
  (cd "$1" && "$2" <"$3" && echo "exit 0" || echo "exit $?"
   sha256sum -- * | sort -k2)
}

# compare <name> <script>...: each script runs in turn in one folder per
# runner, which starts with the delivered files.
compare() {
  local name=$1
  shift
  mkdir -p "$work/$name/native" "$work/$name/wasm"
  cp "$build"/data/* "$work/$name/native/"
  cp "$build"/data/* "$work/$name/wasm/"
  local i=0
  for script in "$@"; do
    i=$((i + 1))
    run "$work/$name/native" native "$script" >"$work/$name/native-$i.out" 2>&1
    run "$work/$name/wasm" wasm "$script" >"$work/$name/wasm-$i.out" 2>&1
    diff -u "$work/$name/native-$i.out" "$work/$name/wasm-$i.out" >"$work/$name/diff" \
      || { head -60 "$work/$name/diff"; fail "$name, script $i: the WebAssembly run differs"; }
  done
  cp "$work/$name/native-$i.out" "$work/$name.last"
}

cat >"$work/menu.txt" <<'SCRIPT'
screen attributes
key Enter
screen attributes
key Enter
screen attributes
key e
screen
key J
SCRIPT
compare menu "$work/menu.txt"
grep -q 'Linguatrix Datencheck' "$work/menu.last" || fail "data check not shown"
grep -q 'HAUPTAUSWAHL' "$work/menu.last" || fail "main menu not shown"
grep -q 'Carpe diem!' "$work/menu.last" || fail "program did not end through the exit question"

cat >"$work/help.txt" <<'SCRIPT'
key Enter Enter
key F1
screen attributes
key PgDn
screen
key Esc
key e
SCRIPT
compare help "$work/help.txt"
grep -q 'Helpline' "$work/help.last" || fail "help not shown"

cat >"$work/declension.txt" <<'SCRIPT'
key Enter Enter
key 1 1 1 1
line dominus
line domini
line domino
line dominum
screen attributes
line domino
line domini
line dominorum
line dominis
line dominos
line dominis
screen attributes
key Enter
screen attributes
SCRIPT
compare declension "$work/declension.txt"
grep -q 'Formen von dominus' "$work/declension.last" || fail "declension exercise not shown"

cat >"$work/own-store.txt" <<'SCRIPT'
key Enter Enter
key 1 4
line lupus
line lupi
line lupo
line lupum
line lupo
line lupi
line luporum
line lupis
line lupos
line lupis
screen
key J
screen
SCRIPT
cat >"$work/own-find.txt" <<'SCRIPT'
key Enter Enter
key 1 1 8
line lupus
screen attributes
SCRIPT
compare own "$work/own-store.txt" "$work/own-find.txt"
grep -q 'Formen von lupus' "$work/own.last" || fail "the own noun was not found after the restart"
echo "ok"
