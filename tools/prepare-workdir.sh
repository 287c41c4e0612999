#!/bin/sh
# prepare-workdir.sh [-q] <delivered data folder> <working folder>
#
# Copies the delivered data files into the working folder. A file the pupil
# has changed there (own nouns, own verbs, dictionaries, settings) is kept: a
# file is replaced only when it is missing or still exactly the copy that was
# delivered last time (its checksum is noted in .geliefert). -q keeps quiet
# about the files that were kept.
#
# Only regular files are compared or copied: a folder, a FIFO, a device or a
# dangling link in place of a data file is named and left alone (the program
# then reports the file as missing). New files are written under a name of
# their own that mktemp makes in the working folder and renamed into place,
# so nothing planted under a fixed name is ever written through. A copy that
# fails (a full disk) is removed; the exit status is then 1.
set -eu

quiet=false
if [ "${1:-}" = "-q" ]; then
  quiet=true
  shift
fi
from=$1
to=$2
mkdir -p "$to"
notes="$to/.geliefert"

temp=""
trap 'if [ -n "$temp" ]; then rm -f "$temp"; fi' EXIT
trap 'exit 1' HUP INT TERM

# What stands at a name that is no regular file, said in words.
kind() {
  if [ -L "$1" ] && [ ! -e "$1" ]; then
    echo "eine Verknüpfung ins Leere"
  elif [ -d "$1" ]; then
    echo "ein Ordner"
  elif [ -p "$1" ]; then
    echo "eine benannte Pipe (FIFO)"
  elif [ -b "$1" ] || [ -c "$1" ]; then
    echo "ein Gerät"
  else
    echo "etwas anderes"
  fi
}

# Whether something other than a regular file (directly or through a link)
# stands at the name.
in_the_way() { { [ -e "$1" ] || [ -L "$1" ]; } && [ ! -f "$1" ]; }

# A new empty file of this process in the working folder, named as the
# program names its temporary files (.NAME.PID.XXXXXX.neu), so that a start
# after a kill finds and removes it; readable as a new file of the user.
new_temp() {
  temp=$(mktemp --suffix=.neu "$to/.$1.$$.XXXXXX")
  chmod "$(printf '%o' $((0666 & ~$(umask))))" "$temp"
}

# Puts the finished temporary file in the place of a name, never into a
# folder of that name.
put_in_place() {
  mv -f -T "$temp" "$1" || return 1
  temp=""
}

fail_copy() {
  rm -f "$temp"
  temp=""
  echo "$1 konnte nicht in $to geschrieben werden." >&2
  exit 1
}

notes_usable=true
if in_the_way "$notes"; then
  echo "$notes ist $(kind "$notes"), keine Datei; die gelieferten Stände werden nicht vermerkt." >&2
  notes_usable=false
fi

# The checksum noted for a name when it was delivered last time.
delivered_sum() {
  if $notes_usable && [ -f "$notes" ]; then
    awk -v name="$1" '$2 == name { print $1 }' "$notes"
  fi
}

for source in "$from"/*; do
  [ -f "$source" ] || continue
  name=$(basename "$source")
  target="$to/$name"
  if in_the_way "$target"; then
    echo "$name wird nicht geliefert: $target ist $(kind "$target"), keine Datei." >&2
    continue
  fi
  new=$(sha256sum < "$source" | cut -d' ' -f1)
  if [ -f "$target" ]; then
    current=$(sha256sum < "$target" | cut -d' ' -f1)
    [ "$current" = "$new" ] && continue
    if [ "$current" != "$(delivered_sum "$name")" ]; then
      $quiet || echo "$name: im Arbeitsordner geändert, bleibt erhalten."
      continue
    fi
  fi
  new_temp "$name"
  cat "$source" > "$temp" || fail_copy "$name"
  put_in_place "$target" || fail_copy "$name"
  if $notes_usable; then
    new_temp .geliefert
    if [ -f "$notes" ]; then
      awk -v name="$name" '$2 != name' "$notes" > "$temp" || fail_copy .geliefert
    fi
    echo "$new $name" >> "$temp" || fail_copy .geliefert
    put_in_place "$notes" || fail_copy .geliefert
  fi
done
