#!/bin/sh
# Compiles small probe files as a subsystem is compiled (the include path of
# the program's core, no platform internals) and checks that the public
# platform headers compile while the machine state and the frontend
# interface do not, however they are named.
# Usage: boundary_probe.sh <c++ compiler> <source folder>
set -u
compiler=$1
src=$2/src
probe_dir=$(mktemp -d)
trap 'rm -rf "$probe_dir"' EXIT
failed=0

compile() {  # compile <name> <include line>
  printf '%s\nint main() { return 0; }\n' "$2" > "$probe_dir/$1.cpp"
  "$compiler" -std=c++20 -fsyntax-only -I"$src" "$probe_dir/$1.cpp" > "$probe_dir/$1.log" 2>&1
}

for header in platform/cells.h platform/console.h platform/keyboard.h platform/files.h platform/graphics.h \
              platform/printer.h platform/timing.h platform/program.h ui/kit.h; do
  if ! compile public "#include \"$header\""; then
    echo "FAIL: the public header $header does not compile for a subsystem:"; cat "$probe_dir/public.log"
    failed=1
  fi
done

for header in platform/internal/machine.h platform/internal/frontend.h platform/internal/frame.h \
              platform/internal/screenshot.h internal/machine.h internal/frontend.h; do
  if compile internal "#include \"$header\""; then
    echo "FAIL: a subsystem can include $header"
    failed=1
  fi
done

[ $failed -eq 0 ] && echo "platform boundary holds for subsystems"
exit $failed
