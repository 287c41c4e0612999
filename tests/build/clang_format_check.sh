#!/bin/sh
# Every C++ file of src/, platform_internal/, platform_shared/, tests/, tools/
# and bench/ as the repository's .clang-format lays it out (checked only,
# nothing is changed).
# Usage: clang_format_check.sh <source folder>
set -eu
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is missing (tools/install-deps.sh)"; exit 1; }
find src platform_internal platform_shared tests tools bench -name '*.cpp' -o -name '*.h' | sort |
  xargs -P "$(nproc)" -n 20 clang-format --dry-run -Werror
echo "clang-format: all files formatted"
