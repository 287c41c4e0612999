#!/bin/bash
# store_faults.sh <build folder> [rounds]: the real program (headless) stores
# own verbs while another copy holds the lock (briefly, and hung), into a
# write-protected verben.lat, and onto a full disk. verben.lat is always the
# old file or the old file with the whole new record, the typed record waits
# for J or N, and no temporary file remains.
set -u
build=$1
rounds=${2:-1}
source "$(dirname "$0")/../e2e/lib/quiet_workdir.sh"

# Conjugation menu, item 7: amare in Präsens Indikativ Aktiv, six forms, J;
# the screen at the next wait for a key; the answers to the store's
# question, and the way out.
store() {
  {
    printf 'key 2 7\nline amare\nkey 1 1 1 J\n'
    for form in amo amas amat amamus amatis amant; do echo "line $form"; done
    echo "key J"
    echo "screen"  # at the next wait for a key: the store's question if it asks
    for answer in "$@"; do echo "key $answer"; done
    echo "key e e J"
  } | timeout 60 "$build"/latein-script > screen.txt 2>&1
}
printf 'amare\r\nPräsens\r\nIndikativ\r\nAktiv\r\namo\r\namas\r\namat\r\namamus\r\namatis\r\namant\r\n' \
  | iconv -f UTF-8 -t CP437 > "$work/record.bin"
record_size=$(wc -c < "$work/record.bin")
# Whether verben.lat is the old one of this size with the record added once.
stored_once() {
  [ $(( $(wc -c < verben.lat) - $1 )) -eq "$record_size" ] && tail -c "$record_size" verben.lat | cmp -s - "$work/record.bin"
}
no_copies() { [ -z "$(find . -name '*.neu')" ] || fail "$1: a temporary file remains: $(find . -name '*.neu')"; }
# Waits until the background copy really holds the lock.
lock_taken() {
  local tries=0
  while flock -n .verben.lat.lock true; do
    tries=$((tries + 1))
    [ "$tries" -lt 200 ] || fail "the other copy did not take the lock"
    sleep 0.05
  done
}
shown() { grep -q "$1" screen.txt || fail "$2: the screen does not say \"$1\": $(head -12 screen.txt)"; }

for round in $(seq "$rounds"); do
  # Another copy stores for 4 s: the store says so after a second and
  # waits on; the record is stored without a question. (The program takes
  # some time to reach its store on a loaded machine, hence the margin.)
  before=$(wc -c < verben.lat)
  flock .verben.lat.lock sleep 4 &
  holder=$!
  lock_taken
  start=$(date +%s%N)
  store
  waited=$(( ($(date +%s%N) - start) / 1000000 ))
  wait $holder
  [ "$waited" -ge 1000 ] || fail "round $round, lock held briefly: the store did not wait ($waited ms)"
  stored_once "$before" || fail "round $round, lock held briefly: the record is not stored once"
  no_copies "round $round, lock held briefly"

  # A hung copy keeps the lock: after 10 s the question names it; J tries
  # again, waiting once more, and the record is stored when the copy is
  # gone. The copy lets go only once the question stands on the screen, so
  # a slow start on a loaded machine cannot end the first wait early.
  before=$(wc -c < verben.lat)
  rm -f screen.txt
  flock .verben.lat.lock bash -c 'for _ in $(seq 900); do grep -qs gesperrt screen.txt && exit 0; sleep 0.1; done' &
  holder=$!
  lock_taken
  store J
  wait $holder
  shown 'von einem anderen Linguatrix gesperrt' "round $round, hung lock"
  stored_once "$before" || fail "round $round, hung lock: the record is not stored once after J"
  no_copies "round $round, hung lock"

  # Write-protected: refused, unchanged, the question asked; N gives it up.
  cp verben.lat before.lat
  chmod 444 verben.lat
  store N
  shown 'verben.lat ist schreibgesch' "round $round, write-protected"
  cmp -s verben.lat before.lat || fail "round $round, write-protected: verben.lat changed"
  [ "$(stat -c %a verben.lat)" = 444 ] || fail "round $round, write-protected: the permissions changed"
  no_copies "round $round, write-protected"
  chmod 644 verben.lat
done

# A full disk for real, where a small file system can be mounted: the store
# fails at any byte, the old file stays whole, N gives the record up; with
# room again the same store succeeds.
if [ "$(id -u)" = 0 ] && mkdir -p "$work/klein" && mount -t tmpfs -o size=1m tmpfs "$work/klein" 2>/dev/null; then
  trap 'umount "$work/klein" 2>/dev/null; rm -rf "$work"' EXIT
  cp ./* "$work/klein/" 2> /dev/null
  cp config.dat "$work/klein/"
  cd "$work/klein" || exit 1
  cp verben.lat before.lat
  size=$(wc -c < verben.lat)
  for leave in 0 8192 $((size / 2)) $((size - 4096)); do
    # The disk filled up, then room made for only part of the new copy.
    rm -f fuellung
    head -c 4m /dev/zero > fuellung 2> /dev/null
    truncate -s "-$leave" fuellung
    store N
    shown 'Der Datentr' "full disk ($leave bytes free)"
    cmp -s verben.lat before.lat || fail "full disk ($leave bytes free): verben.lat changed"
    no_copies "full disk ($leave bytes free)"
  done
  rm -f fuellung
  store
  stored_once "$(wc -c < before.lat)" || fail "full disk: with room again the record is not stored"
  cd "$work" || exit 1
  umount "$work/klein"
  full="a full disk"
else
  full="no full disk (no small file system can be mounted here)"
fi
echo "store faults: $rounds rounds of a lock held briefly and hung and a write-protected verben.lat, and $full: verben.lat always whole"
