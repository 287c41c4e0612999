#!/bin/bash
# latein-vok import on word lists as teachers bring them: each case in
# tests/tools/word_lists/*.expected names an input file there, the options,
# the exit code, every entry of the dictionary written (the five lines joined
# by "|") and every message, in order. The import runs in the program's data
# folder, so the last message is the one that says how to open it.
set -u
build=$1
vok="$build/latein-vok"
cases="$(cd "$(dirname "$0")/../tools/word_lists" && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
count=0
for expected in "$cases"/*.expected; do
  name=$(basename "$expected" .expected)
  count=$((count + 1))
  input=$(sed -n 's/^input: //p' "$expected")
  read -r -a options <<< "$(sed -n 's/^args: *//p' "$expected")"
  home="$work/$name"
  mkdir -p "$home/.local/share/linguatrix"
  cp "$cases/$input" "$home/.local/share/linguatrix/"
  (
    cd "$home/.local/share/linguatrix" || exit 1
    env -u XDG_DATA_HOME HOME="$home" "$vok" import "$input" liste "${options[@]}" > stdout.txt 2> stderr.txt
    echo "status: $?"
    if [ -e liste.vok ]; then
      iconv -f CP437 -t UTF-8 liste.vok | tr -d '\r' | paste -d'|' - - - - - | sed 's/^/entry: /'
    fi
    sed "s|$home|@HOME@|g; s/^/message: /" stderr.txt
    [ -s stdout.txt ] && echo "standard output: $(cat stdout.txt)"
  ) > "$work/$name.got"
  if ! diff -u <(grep -E '^(status|entry|message|standard output): ' "$expected") "$work/$name.got" > "$work/$name.diff"; then
    echo "FAIL: $name (expected, got):"
    cat "$work/$name.diff"
    failures=$((failures + 1))
  fi
done
[ "$count" -gt 0 ] || { echo "FAIL: no cases in $cases"; exit 1; }
[ "$failures" -eq 0 ] || exit 1
echo "word list files: all $count cases passed"
