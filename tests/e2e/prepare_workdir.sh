#!/bin/bash
# make run's working folder: delivered files are copied in, updated when the
# pupil has not changed them, and kept when the pupil has.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir "$tmp/delivered"
printf 'dominus\r\n' > "$tmp/delivered/nomen.lat"
printf 'amo\r\n' > "$tmp/delivered/verben.lat"

"$root/tools/prepare-workdir.sh" "$tmp/delivered" "$tmp/work" >/dev/null || fail "first run"
cmp -s "$tmp/delivered/nomen.lat" "$tmp/work/nomen.lat" || fail "nomen.lat not copied"

printf 'own noun\r\n' >> "$tmp/work/nomen.lat"               # the pupil adds a noun
printf 'dominus\r\nservus\r\n' > "$tmp/delivered/nomen.lat"  # a new delivery
printf 'amo\r\nlaudo\r\n' > "$tmp/delivered/verben.lat"
out=$("$root/tools/prepare-workdir.sh" "$tmp/delivered" "$tmp/work") || fail "second run"
grep -q 'own noun' "$tmp/work/nomen.lat" || fail "the pupil's nomen.lat was overwritten"
grep -q 'nomen.lat' <<<"$out" || fail "kept file not mentioned"
cmp -s "$tmp/delivered/verben.lat" "$tmp/work/verben.lat" || fail "unchanged verben.lat not updated"
rm "$tmp/work/verben.lat"
"$root/tools/prepare-workdir.sh" "$tmp/delivered" "$tmp/work" >/dev/null || fail "third run"
[ -f "$tmp/work/verben.lat" ] || fail "a deleted file is not delivered again"
echo ok
