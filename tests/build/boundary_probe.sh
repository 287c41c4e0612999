#!/bin/sh
# Compiles small probe files as a subsystem is compiled (the include path of
# the program's core, no platform internals) and checks that every public
# platform header compiles while no header of the platform's private folder
# (platform_internal/internal/) can be reached, however it is named.
# Usage: boundary_probe.sh <c++ compiler> <source folder>
set -u
compiler=$1
root=$2
src=$root/src
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
failed=0

compile() {  # compile <name> <include line>
  printf '%s\nint main() { return 0; }\n' "$2" > "$probe_dir/$1.cpp"
  "$compiler" -std=c++20 -fsyntax-only -I"$src" "$probe_dir/$1.cpp" > "$probe_dir/$1.log" 2>&1
}

for path in "$src"/platform/*.h "$src"/ui/kit.h; do
  header=${path#"$src"/}
  if ! compile public "#include \"$header\""; then
    echo "FAIL: the public header $header does not compile for a subsystem:"; cat "$probe_dir/public.log"
    failed=1
  fi
done

private_headers=$(ls "$root"/platform_internal/internal/*.h 2>/dev/null)
[ -n "$private_headers" ] || { echo "FAIL: no headers in $root/platform_internal/internal/"; exit 1; }
for path in $private_headers; do
  name=${path##*/}
  for header in "internal/$name" "platform/internal/$name" "platform_internal/internal/$name"; do
    if compile internal "#include \"$header\""; then
      echo "FAIL: a subsystem can include $header"
      failed=1
    fi
  done
done

[ $failed -eq 0 ] && echo "platform boundary holds for subsystems"
exit $failed
