#!/bin/bash
# latein-vok as a teacher uses it: the delivered dictionary out and back in
# byte for byte, no overwriting without --force, --append, and check.
set -u
build=$1
vok="$build/latein-vok"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$vok" --help | grep -q 'latein-vok import LISTE NAME' || fail "no help text"

# round trips of the delivered dictionary, as CSV and as tab-separated text
"$vok" export "$build/data/verba.vok" liste.csv || fail "export failed"
head -1 liste.csv | grep -q '^latein,deutsch,deutsch2,hinweis,lektion' || fail "no header row"
"$vok" import liste.csv zurueck 2>/dev/null || fail "import of the export failed"
cmp -s zurueck.vok "$build/data/verba.vok" || fail "CSV round trip changed the dictionary"
"$vok" export "$build/data/verba.vok" --tsv > liste.tsv || fail "export to standard output failed"
"$vok" import liste.tsv zurueck2 2>/dev/null || fail "import of the tab-separated export failed"
cmp -s zurueck2.vok "$build/data/verba.vok" || fail "TSV round trip changed the dictionary"

# an existing dictionary is kept unless --force or --append is given
printf 'amor;Liebe\nrosa;Rose;Blume;rosae, f.;2\n' > neu.csv
cp zurueck.vok before.vok
"$vok" import neu.csv zurueck 2>err.txt && fail "an existing dictionary was overwritten"
grep -q 'gibt es schon' err.txt || fail "no message for an existing dictionary"
cmp -s zurueck.vok before.vok || fail "refused import changed the dictionary"
"$vok" import neu.csv zurueck --append 2>/dev/null || fail "append failed"
cmp -s <(head -c "$(stat -c %s before.vok)" zurueck.vok) before.vok || fail "append changed the old lines"
printf 'rosa\r\nRose\r\nBlume\r\nrosae, f.\r\n2\r\n' > last.txt
tail -c "$(stat -c %s last.txt)" zurueck.vok | cmp -s - last.txt || fail "appended entry not at the end"
ls -A | grep -q '\.neu-' && fail "temporary file left behind"
chmod 600 zurueck.vok
"$vok" import neu.csv zurueck --force 2>/dev/null || fail "--force failed"
[ "$(stat -c %a zurueck.vok)" = 600 ] || fail "replacing the dictionary lost its permissions"
[ "$(wc -l < zurueck.vok)" -eq 10 ] || fail "--force did not replace the dictionary"

# names the program could not open are refused
"$vok" import neu.csv "mit leer" 2>/dev/null; [ $? -eq 2 ] || fail "a name with a blank accepted"
"$vok" import neu.csv ordner/.versteckt 2>/dev/null; [ $? -eq 2 ] || fail "a hidden name accepted"

# check: clean file 0, a missing line 1 with the entry where the shift begins
"$vok" check "$build/data/verba.vok" --ohne-latein 2>/dev/null || fail "delivered dictionary not clean"
sed '13d' "$build/data/verba.vok" > kaputt.vok
"$vok" check kaputt.vok --ohne-latein 2>err.txt; [ $? -eq 1 ] || fail "missing line not found"
grep -q 'Ab Eintrag 3 (Zeile 11)' err.txt || fail "shift not located: $(cat err.txt)"
if command -v whitakers-words >/dev/null; then
  printf 'xyzzyq\r\nUnsinn\r\n-\r\n\r\n1\r\n' > unbekannt.vok
  "$vok" check unbekannt.vok 2>err.txt; [ $? -eq 1 ] || fail "unknown Latin word not reported"
  grep -q '"xyzzyq"' err.txt || fail "unknown word not named"
fi
echo "word lists: all checks passed"
