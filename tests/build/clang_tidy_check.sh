#!/bin/sh
# clang-tidy with the project's .clang-tidy over the program's sources in
# src/ and the build tools' in tools/ (data builder, latein-vok, font
# embedder, title picture, icon), in one parallel run from the compile
# commands of the build; any finding fails.
# Usage: clang_tidy_check.sh <source folder> <build folder>
set -eu
source_dir=$1
build_dir=$2
runner=$(command -v run-clang-tidy || command -v run-clang-tidy-14 || true)
[ -n "$runner" ] || { echo "run-clang-tidy is missing (tools/install-deps.sh)"; exit 1; }
[ -f "$build_dir/compile_commands.json" ] || { echo "no compile_commands.json in $build_dir"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
if ! "$runner" -p "$build_dir" -j "$(nproc)" -quiet "$source_dir/src/" "$source_dir/tools/" >"$log" 2>&1; then
  grep -E 'warning:|error:' "$log" | sed 's/\x1b\[[0-9;]*m//g' | sort -u
  echo "clang-tidy: findings above"
  exit 1
fi
echo "clang-tidy: no findings"
