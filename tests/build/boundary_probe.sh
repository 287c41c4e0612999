#!/bin/sh
# Compiles small probe files as a subsystem is compiled (the include path of
# the program's core, no platform internals) and checks that every public
# platform header compiles while no header of the platform's private folder
# (platform_internal/internal/) nor of the descriptor I/O it shares with the
# tools (platform_shared/shared/) can be reached, however it is named.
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

# The private folder, and the descriptor I/O that only the platform and the
# tools share.
private_headers=$(ls "$root"/platform_internal/internal/*.h "$root"/platform_shared/shared/*.h 2>/dev/null)
[ -n "$private_headers" ] || { echo "FAIL: no headers in $root/platform_internal/internal/"; exit 1; }
for path in $private_headers; do
  name=${path##*/}
  for header in "internal/$name" "platform/internal/$name" "platform_internal/internal/$name" \
                "shared/$name" "platform_shared/shared/$name" "platform/$name"; do
    if compile internal "#include \"$header\""; then
      echo "FAIL: a subsystem can include $header"
      failed=1
    fi
  done
done

# What only the platform may call: each use a compile error that names the
# service to use, with the forbidden-symbols header force-included as in the
# application targets, though the declarations arrive through <string>.
forbidden=$src/platform/forbidden.h
compile_forbidden() {  # compile_forbidden <source> [extra options]; the log in use.log
  printf '#include <string>\n%s\nint main() { return 0; }\n' "$1" > "$probe_dir/use.cpp"
  shift
  "$compiler" -std=c++20 -fsyntax-only -I"$src" -include "$forbidden" "$@" "$probe_dir/use.cpp" \
    > "$probe_dir/use.log" 2>&1
}
while IFS='|' read -r name use; do
  if compile_forbidden "$use"; then
    echo "FAIL: an application file can call $name: $use"
    failed=1
  elif ! grep -q "$name is the platform's.*platform" "$probe_dir/use.log"; then
    echo "FAIL: the error for $name does not name the platform service:"; cat "$probe_dir/use.log"
    failed=1
  fi
  # The escape of the platform's and the frontends' files gives the name back.
  if ! compile_forbidden "#include \"internal/host_calls.h\"
#include <iostream>
$use" -I"$root/platform_internal"; then
    echo "FAIL: the escape does not give $name back:"; cat "$probe_dir/use.log"
    failed=1
  fi
done <<'USES'
getenv|const char* home = std::getenv("HOME");
system|int status = std::system("true");
exit|void leave() { std::exit(1); }
fopen|std::FILE* file = std::fopen("x", "r");
printf|int written = std::printf("x");
puts|int written = puts("x");
time|long seconds = std::time(nullptr);
rand|int chance = std::rand();
std::cout|void show() { std::cout << 1; }
std::cerr|void report() { std::cerr << 1; }
std::chrono|auto start = std::chrono::steady_clock::now();
std::filesystem|bool there = std::filesystem::exists("x");
USES

# Ordinary code of the application folders still compiles with it.
if ! compile_forbidden '#include <algorithm>
#include <functional>
#include <vector>
int largest(const std::vector<int>& v) { return *std::max_element(v.begin(), v.end()); }'; then
  echo "FAIL: the forbidden-symbols header breaks ordinary code:"; cat "$probe_dir/use.log"
  failed=1
fi

[ $failed -eq 0 ] && echo "platform boundary holds for subsystems"
exit $failed
