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

prepare() { timeout 20 "$root/tools/prepare-workdir.sh" -q "$tmp/delivered" "$1" 2> "$tmp/err.txt"; }

# Only regular files are compared or copied: whatever else stands at a data
# file's name is named, left as it is, and never waited on.
for what in fifo folder device dangling; do
  work="$tmp/way-$what"
  mkdir -p "$work"
  case $what in
    fifo) mkfifo "$work/nomen.lat" ;;
    folder) mkdir "$work/nomen.lat" ;;
    device) ln -s /dev/zero "$work/nomen.lat" ;;
    dangling) ln -s "$tmp/nirgends" "$work/nomen.lat" ;;
  esac
  prepare "$work"
  status=$?
  [ $status -ne 124 ] || fail "$what: the starter hangs"
  [ $status -eq 0 ] || fail "$what: exit status $status"
  grep -q "nomen.lat wird nicht geliefert: $work/nomen.lat ist .*, keine Datei." "$tmp/err.txt" \
    || fail "$what: no message naming it: $(cat "$tmp/err.txt")"
  cmp -s "$tmp/delivered/verben.lat" "$work/verben.lat" || fail "$what: the other files are not delivered"
  grep -q ' nomen.lat$' "$work/.geliefert" && fail "$what: recorded as delivered"
  case $what in
    fifo) [ -p "$work/nomen.lat" ] || fail "fifo: replaced" ;;
    folder) [ -z "$(ls -A "$work/nomen.lat")" ] || fail "folder: something was moved into the folder" ;;
    device | dangling) [ -L "$work/nomen.lat" ] || fail "$what: the link was replaced" ;;
  esac
done
grep -q 'ein Ordner, keine Datei' <<<"$(mkdir -p "$tmp/w2/nomen.lat"; prepare "$tmp/w2"; cat "$tmp/err.txt")" \
  || fail "a folder is not called a folder"

# A FIFO or a folder as the notes of the deliveries.
for what in fifo folder; do
  work="$tmp/notes-$what"
  mkdir -p "$work"
  if [ $what = fifo ]; then mkfifo "$work/.geliefert"; else mkdir "$work/.geliefert"; fi
  prepare "$work"
  status=$?
  [ $status -ne 124 ] || fail "notes $what: the starter hangs"
  [ $status -eq 0 ] || fail "notes $what: exit status $status"
  grep -q "$work/.geliefert ist" "$tmp/err.txt" || fail "notes $what: no message"
  cmp -s "$tmp/delivered/nomen.lat" "$work/nomen.lat" || fail "notes $what: nomen.lat not delivered"
done

# Links planted at the old fixed temporary names are never written through;
# a new delivery goes in under a name of its own.
work="$tmp/planted"
prepare "$work" || fail "planted: first run"
printf 'draussen\n' > "$tmp/outside"
for planted in nomen.lat.neu .geliefert.neu .nomen.lat.neu; do ln -s "$tmp/outside" "$work/$planted"; done
printf 'dominus\r\nservus\r\nancilla\r\n' > "$tmp/delivered/nomen.lat"
prepare "$work" || fail "planted: second run"
[ "$(cat "$tmp/outside")" = draussen ] || fail "a planted link was written through"
cmp -s "$tmp/delivered/nomen.lat" "$work/nomen.lat" || fail "planted: the new delivery did not arrive"
[ "$(stat -c %a "$work/nomen.lat")" = "$(printf '%o' $((0666 & ~$(umask))))" ] || fail "a new file is not readable as usual"
[ -z "$(find "$work" -name '*.neu' -type f)" ] || fail "a temporary file remains"

# A full disk in the middle of a copy: the partial copy goes, the status
# says so. A cat that gives up halfway stands for the disk; where a small
# file system can be mounted, the disk is full for real.
work="$tmp/full"
mkdir -p "$work" "$tmp/bin"
cat > "$tmp/bin/cat" <<'SHIM'
#!/bin/sh
head -c 3 "$1"
echo "cat: write error: No space left on device" >&2
exit 1
SHIM
chmod +x "$tmp/bin/cat"
PATH="$tmp/bin:$PATH" timeout 20 "$root/tools/prepare-workdir.sh" -q "$tmp/delivered" "$work" 2> "$tmp/err.txt"
[ $? -eq 1 ] || fail "a failed copy did not give exit status 1"
grep -q 'konnte nicht in' "$tmp/err.txt" || fail "no message for a failed copy"
[ -z "$(ls -A "$work")" ] || fail "a failed copy left $(ls -A "$work")"
if [ "$(id -u)" = 0 ] && mkdir -p "$tmp/small" && mount -t tmpfs -o size=64k tmpfs "$tmp/small" 2>/dev/null; then
  head -c 200000 /dev/urandom > "$tmp/delivered/gross.vok"
  timeout 20 "$root/tools/prepare-workdir.sh" -q "$tmp/delivered" "$tmp/small/work" 2> "$tmp/err.txt"
  status=$?
  leftover=$(find "$tmp/small" -name '*.neu')
  umount "$tmp/small"
  [ $status -eq 1 ] || fail "a full disk did not give exit status 1"
  [ -z "$leftover" ] || fail "a full disk left $leftover"
  rm "$tmp/delivered/gross.vok"
else
  echo "(no small file system can be mounted here: the full disk is only simulated)"
fi
echo ok
