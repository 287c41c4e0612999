#!/bin/sh
# prepare-workdir.sh [-q] <delivered data folder> <working folder>
#
# Copies the delivered data files into the working folder. A file the pupil
# has changed there (own nouns, own verbs, dictionaries, settings) is kept: a
# file is replaced only when it is missing or still exactly the copy that was
# delivered last time (its checksum is noted in .geliefert). -q keeps quiet
# about the files that were kept.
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
touch "$notes"

for source in "$from"/*; do
  name=$(basename "$source")
  target="$to/$name"
  new=$(sha256sum "$source" | cut -d' ' -f1)
  if [ -e "$target" ]; then
    current=$(sha256sum "$target" | cut -d' ' -f1)
    [ "$current" = "$new" ] && continue
    delivered=$(grep " $name\$" "$notes" | cut -d' ' -f1 || true)
    if [ "$current" != "$delivered" ]; then
      $quiet || echo "$name: im Arbeitsordner geändert, bleibt erhalten."
      continue
    fi
  fi
  cp "$source" "$target.neu"
  mv "$target.neu" "$target"
  grep -v " $name\$" "$notes" > "$notes.neu" || true
  echo "$new $name" >> "$notes.neu"
  mv "$notes.neu" "$notes"
done
