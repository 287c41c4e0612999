#!/bin/sh
# build-web.sh [--if-available] <native build folder> <web build folder>
#
# Builds the browser version with Debian's emscripten into the web build
# folder: the page in site/ (index.html, the program as WebAssembly with its
# glue, the delivered data files, the service worker, the icons) and the
# script runner for node. The native build must be done
# first (its tools make the fonts and the data files). With --if-available a
# machine without emscripten or node only gets a note and exit code 0.
set -eu

optional=false
if [ "${1:-}" = "--if-available" ]; then
  optional=true
  shift
fi
native=$(cd "$1" && pwd)
web=$2

if ! command -v emcmake >/dev/null 2>&1 || ! command -v node >/dev/null 2>&1; then
  if $optional; then
    echo "build-web: emscripten or node missing, the browser build is left out"
    exit 0
  fi
  echo "build-web: emscripten and node are needed (tools/install-deps.sh installs them)" >&2
  exit 1
fi

# Debian's emscripten runs its JavaScript with the node modules Debian ships.
NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export NODE_PATH
# Optimised for size: every pupil's first visit loads the whole program.
emcmake cmake -S "$(dirname "$0")/.." -B "$web" -DCMAKE_BUILD_TYPE=MinSizeRel \
  -DLINGUATRIX_NATIVE_BUILD="$native" >"${TMPDIR:-/tmp}/build-web-configure.$$.log" 2>&1 || {
  cat "${TMPDIR:-/tmp}/build-web-configure.$$.log" >&2
  rm -f "${TMPDIR:-/tmp}/build-web-configure.$$.log"
  exit 1
}
rm -f "${TMPDIR:-/tmp}/build-web-configure.$$.log"
cmake --build "$web" -j"$(nproc)"
