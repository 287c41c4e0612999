#!/bin/sh
# The page in headless chromium (browser_test.mjs): main menu, F1 and keys,
# the canvas pixel for pixel as the headless run renders it, and the
# benchmarks of size and speed.
# Usage: browser.sh <native build folder> <web build folder>; exit 77
# (skipped) when node, chromium, latein-frames or the web build is missing.
set -eu
build=$1
web=$2
chromium=${CHROMIUM:-$(command -v chromium || true)}
if ! command -v node >/dev/null 2>&1 || [ -z "$chromium" ] || [ ! -f "$web/site/index.html" ] ||
   [ ! -x "$build/latein-frames" ]; then
  echo "skipped: node, chromium, $build/latein-frames or the web build ($web/site/index.html) missing"
  exit 77
fi
exec node "$(dirname "$0")/browser_test.mjs" "$chromium" "$build" "$web"
