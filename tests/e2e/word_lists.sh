#!/bin/bash
# latein-vok as a teacher uses it: the delivered dictionary out and back in
# byte for byte in every format, formulas neutralised, lessons chosen on
# export, the program's limit, --ziel, no overwriting without --force,
# --append, and check; and every option in --help, man page and README.
set -u
build=$1
vok="$build/latein-vok"
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

"$vok" --help > help.txt || fail "no help text"
grep -q 'latein-vok import LISTE NAME' help.txt || fail "no usage in the help text"
# every option the program takes is in --help, the man page and the README
options=$(grep -o '"--[a-z-]*"' "$repo/tools/vok/main.cpp" | tr -d '"' | sort -u)
[ "$(echo "$options" | wc -l)" -ge 12 ] || fail "options not found in the source: $options"
for option in $options; do
  grep -q -- "$option\b" help.txt || fail "$option missing from --help"
  for page in "$repo/packaging/man/latein-vok.1" "$repo/packaging/man/de/latein-vok.1"; do
    sed 's/\\-/-/g' "$page" | grep -q -- "$option\b" || fail "$option missing from the man page $page"
  done
  grep -q -- "$option\b" "$repo/README.md" || fail "$option missing from the README"
done
"$vok" export --help | cmp -s - help.txt || fail "export --help is not the help text"

# round trips of the delivered dictionary, as CSV and as tab-separated text
"$vok" export "$build/data/verba.vok" liste.csv 2>/dev/null || fail "export failed"
head -1 liste.csv | grep -q '^latein,deutsch,deutsch2,hinweis,lektion' || fail "no header row"
"$vok" import liste.csv zurueck 2>/dev/null || fail "import of the export failed"
cmp -s zurueck.vok "$build/data/verba.vok" || fail "CSV round trip changed the dictionary"
"$vok" export "$build/data/verba.vok" --tsv > liste.tsv || fail "export to standard output failed"
"$vok" import liste.tsv zurueck2 2>/dev/null || fail "import of the tab-separated export failed"
cmp -s zurueck2.vok "$build/data/verba.vok" || fail "TSV round trip changed the dictionary"

# for German spreadsheets, with a separator of choice, through standard input and output
"$vok" export "$build/data/verba.vok" liste-excel.csv --excel 2>/dev/null || fail "--excel failed"
head -c 44 liste-excel.csv | cmp -s - <(printf '\xef\xbb\xbflatein;deutsch;deutsch2;hinweis;lektion\r\n') ||
  fail "--excel: no byte order mark, semicolons or CR LF"
"$vok" import liste-excel.csv zurueck3 2>/dev/null || fail "import of the --excel export failed"
cmp -s zurueck3.vok "$build/data/verba.vok" || fail "--excel round trip changed the dictionary"
"$vok" export "$build/data/verba.vok" - --sep tab > liste-tab.txt 2>/dev/null || fail "--sep tab to - failed"
head -1 liste-tab.txt | grep -q $'^latein\tdeutsch\tdeutsch2\thinweis\tlektion\r$' || fail "--sep tab: no header row"
"$vok" import - zurueck4 < liste-tab.txt 2>/dev/null || fail "import from standard input failed"
cmp -s zurueck4.vok "$build/data/verba.vok" || fail "--sep tab round trip through - changed the dictionary"
"$vok" export "$build/data/verba.vok" --excel --tsv > /dev/null 2>&1; [ $? -eq 2 ] || fail "--excel --tsv accepted"
# an export never replaces the dictionary it reads, nor an import the list it reads
cp zurueck.vok selbst.vok
"$vok" export selbst.vok selbst.vok --force 2>/dev/null; [ $? -eq 2 ] || fail "export over its own dictionary accepted"
cmp -s selbst.vok zurueck.vok || fail "export over its own dictionary changed it"
cp liste.csv selbst2.vok
"$vok" import selbst2.vok selbst2 --force 2>/dev/null; [ $? -eq 2 ] || fail "import over its own list accepted"
cmp -s selbst2.vok liste.csv || fail "import over its own list changed it"

# cells a spreadsheet would run are neutralised, and come back byte for byte
printf '=HYPERLINK("http://x.example";"klick")\r\nFormel\r\n-\r\n@x\r\n1\r\n-que\r\nund\r\n+\r\n\r\n2\r\n' > formeln.vok
for format in "" --excel --tsv "--sep ;"; do
  # shellcheck disable=SC2086
  "$vok" export formeln.vok formeln.txt --force $format 2>/dev/null || fail "export $format failed"
  grep -q "'=HYPERLINK" formeln.txt || fail "export $format: formula not neutralised"
  grep -q "'-que" formeln.txt || fail "export $format: -que not neutralised"
  grep -q "'@x" formeln.txt || fail "export $format: @ not neutralised"
  "$vok" import formeln.txt formeln-zurueck --force 2>/dev/null || fail "import $format failed"
  cmp -s formeln-zurueck.vok formeln.vok || fail "round trip $format changed the dictionary"
done

# lessons chosen on export, and the smaller dictionary made from them
"$vok" export "$build/data/verba.vok" klasse.csv --lektion 5-7 2>/dev/null || fail "export --lektion failed"
"$vok" import klasse.csv klasse 2>/dev/null || fail "import of the chosen lessons failed"
awk '{ group = group $0 "\n" } NR % 5 == 0 { l = $0; sub(/\r$/, "", l); if (l + 0 >= 5 && l + 0 <= 7) printf "%s", group; group = "" }' \
  "$build/data/verba.vok" > expected-klasse.vok
[ -s expected-klasse.vok ] || fail "verba.vok has no lessons 5 to 7"
cmp -s klasse.vok expected-klasse.vok || fail "export --lektion 5-7 did not give exactly lessons 5 to 7"
"$vok" export "$build/data/verba.vok" - --lektion 9998 > leer.csv 2>err.txt; [ $? -eq 1 ] || fail "no lesson found not reported"
[ -s leer.csv ] && fail "something written for a lesson without entries"
"$vok" export "$build/data/verba.vok" - --lektion 7-5 > /dev/null 2>&1; [ $? -eq 2 ] || fail "a reversed range accepted"

# --ziel writes into the program's data folder, and the message says how to open it there
mkdir -p home/.local/share/linguatrix
printf 'amor;Liebe;-;;1\n' > ziel.csv
env -u XDG_DATA_HOME HOME="$work/home" "$vok" import ziel.csv eigene --ziel "$work/home/.local/share/linguatrix" \
  2> err.txt || fail "--ziel failed: $(cat err.txt)"
[ -f home/.local/share/linguatrix/eigene.vok ] || fail "--ziel did not write into the folder"
grep -q 'findet es dort' err.txt || fail "no message that the program finds it: $(cat err.txt)"
env -u XDG_DATA_HOME HOME="$work/home" "$vok" import ziel.csv woanders 2> err.txt || fail "import failed"
grep -q "$work/home/.local/share/linguatrix (Befehl latein und make run)" err.txt ||
  fail "data folder not named: $(cat err.txt)"
# the folder that LINGUATRIX_DATA_DIR names (make run WORK_DIR=...) is the program's
mkdir -p eigener-ordner
env LINGUATRIX_DATA_DIR="$work/eigener-ordner" "$vok" import ziel.csv dort --ziel "$work/eigener-ordner" 2> err.txt ||
  fail "import into LINGUATRIX_DATA_DIR failed: $(cat err.txt)"
grep -q 'findet es dort' err.txt || fail "LINGUATRIX_DATA_DIR is not the program's folder: $(cat err.txt)"
"$vok" import ziel.csv eigene --ziel "$work/fehlt" 2> err.txt; [ $? -eq 2 ] || fail "a missing --ziel folder accepted"
grep -q 'existiert nicht' err.txt || fail "no German system error: $(cat err.txt)"

# the program reads at most 13107 entries: more is refused, or split with --teilen
awk 'BEGIN { for (i = 1; i <= 13108; i++) printf "verbum%d,Wort %d,-,,%d\n", i, i, (i + 99) / 100 }' > gross.csv
"$vok" import gross.csv gross 2> err.txt; [ $? -eq 1 ] || fail "13108 entries not refused"
grep -q '13.107' err.txt || fail "the limit not named: $(cat err.txt)"
ls gross*.vok > /dev/null 2>&1 && fail "something written for a list over the limit"
"$vok" import gross.csv gross --teilen 2>/dev/null || fail "--teilen failed"
[ "$(wc -l < gross1.vok)" -eq 32770 ] && [ "$(wc -l < gross2.vok)" -eq 32770 ] || fail "--teilen: parts not even"
cat gross1.vok gross2.vok > ganz.vok
"$vok" export ganz.vok - 2>/dev/null | tail -n +2 | tr -d '\r' | cmp -s - gross.csv || fail "--teilen lost or moved entries"
"$vok" check ganz.vok --ohne-latein 2> err.txt; [ $? -eq 1 ] || fail "check passed a dictionary over the limit"
grep -q '65.535' err.txt || fail "check did not name the line limit: $(cat err.txt)"
head -n 65535 ganz.vok > grenze.vok
"$vok" check grenze.vok --ohne-latein 2>/dev/null || fail "check failed a dictionary of exactly 13107 entries"
"$vok" import gross.csv gross1 --append 2>/dev/null; [ $? -eq 1 ] || fail "--append over the limit not refused"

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
# A refused name, option or command is shown without its control
# characters, which would otherwise act on the terminal.
escape=$(printf '\033[2J\033]0;x\007')
"$vok" import neu.csv "a${escape}b" 2>err.txt; [ $? -eq 2 ] || fail "a name with control characters was taken"
grep -q 'taugt nicht als Wörterbuchname' err.txt || fail "the refused name gives no message"
"$vok" "--x${escape}" 2>>err.txt
"$vok" "x${escape}" 2>>err.txt
[ "$(grep -c '?\[2J?\]0;x?' err.txt)" -eq 3 ] || fail "refused names not shown: $(cat -v err.txt)"
LC_ALL=C grep -q "$(printf '[\001-\037]')" err.txt && fail "control characters echoed: $(cat -v err.txt)"
echo "word lists: all checks passed"
