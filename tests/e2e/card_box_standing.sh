#!/bin/bash
# latein-vok stand on a pupil's card box (tests/tools/card_box): the boxes per
# lesson and in total as a table and as CSV, a damaged entry counted as a new
# word and named, a word no longer in the dictionary left out, a missing card
# box as all words in box 1, several pupils' files at once, a bad date refused.
set -u
build=$1
vok="$build/latein-vok"
fixture=$(cd "$(dirname "$0")/../tools/card_box" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

cp "$fixture/klasse.vok" "$fixture/klasse.kar" .
"$vok" stand klasse.vok --datum 2026-09-14 > table.txt 2> errors.txt
[ $? -eq 1 ] || fail "a damaged card box does not give exit code 1"
diff -u "$fixture/klasse.expected" table.txt || fail "the table differs"
grep -q 'klasse.kar: 1 Eintrag ist unlesbar; dieses Wort zählt als neu in Fach 1.' errors.txt ||
  fail "the damaged entry is not named: $(cat errors.txt)"
"$vok" stand klasse.vok --datum 2026-09-14 --csv > table.csv 2>/dev/null
diff -u "$fixture/klasse-csv.expected" table.csv || fail "the CSV differs"
cmp -s klasse.kar "$fixture/klasse.kar" || fail "stand changed the card box"

# a day later more words are due
"$vok" stand klasse.vok --datum 2026-09-16 --csv 2>/dev/null | grep -q '^klasse.vok,zusammen,8,3,1,2,1,1,7' ||
  fail "two days later the due words are not counted"

# without a card box every word is in box 1 and due
mkdir neu && cp klasse.vok neu/
"$vok" stand neu/klasse.vok --csv > neu.csv 2> neu.err || fail "a missing card box is an error"
grep -q '^neu/klasse.vok,zusammen,8,8,0,0,0,0,8' neu.csv || fail "a missing card box: $(cat neu.csv)"
grep -q 'neu/klasse.kar gibt es nicht' neu.err || fail "a missing card box is not said"

# two pupils' files: one header, rows of each
"$vok" stand klasse.vok neu/klasse.vok --datum 2026-09-14 --csv > beide.csv 2>/dev/null
[ "$(grep -c '^Datei,' beide.csv)" -eq 1 ] || fail "the header is not written once"
[ "$(grep -c ',zusammen,' beide.csv)" -eq 2 ] || fail "not both files"
"$vok" stand klasse.vok neu/klasse.vok --datum 2026-09-14 2>/dev/null | grep -c 'Stand am 14.09.2026' | grep -qx 2 ||
  fail "not two tables"

# refused calls
"$vok" stand klasse.vok --datum 14.09.2026 2>/dev/null
[ $? -eq 2 ] || fail "a German date is not refused"
"$vok" stand klasse.kar 2>/dev/null
[ $? -eq 2 ] || fail "a card box in place of a dictionary is not refused"
"$vok" stand fehlt.vok 2>/dev/null
[ $? -eq 2 ] || fail "a missing dictionary is not refused"
echo "ok"
