#!/bin/bash
# kill_store.sh <build folder> [rounds]: the real program (headless) stores
# own verbs again and again and is killed with SIGKILL at a random moment.
# Afterwards verben.lat must be complete, the old file or the old file with
# whole new records; a copy left by the kill goes at the next store.
set -u
build=$1
rounds=${2:-200}
source "$(dirname "$0")/../e2e/lib/quiet_workdir.sh"

{
  echo "key 2"
  for _ in $(seq 40); do
    printf 'key 7\nline amare\nkey 1 1 1 J\n'
    for form in amo amas amat amamus amatis amant; do echo "line $form"; done
    echo "key J"
  done
  echo "key e e J"
} > store.script
original=$(cat verben.lat)
lines0=$(wc -l < verben.lat)

for round in $(seq "$rounds"); do
  "$build"/latein-script < store.script > /dev/null 2>&1 &
  pid=$!
  sleep "0.00$((RANDOM % 10))$((RANDOM % 10))"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  [ "$(head -c ${#original} verben.lat)" = "$original" ] || fail "round $round: verben.lat lost old content"
  added=$(( $(wc -l < verben.lat) - lines0 ))
  [ $((added % 10)) -eq 0 ] || fail "round $round: $added lines added, not whole records"
  tail -c 2 verben.lat | od -An -c | grep -q '\\r  *\\n' || fail "round $round: verben.lat does not end with a line end"
done
# One store run to its end cleans up whatever copy a kill left.
printf 'key 2 7\nline amare\nkey 1 1 1 J\nline amo\nline amas\nline amat\nline amamus\nline amatis\nline amant\nkey J e e J\n' \
  | "$build"/latein-script > /dev/null 2>&1
ls -A | grep -q '\.neu$' && fail "a copy left by a kill remains after the next store"
echo "kill during stores: $rounds rounds, $(( ($(wc -l < verben.lat) - lines0) / 10 )) records stored, verben.lat always whole"
