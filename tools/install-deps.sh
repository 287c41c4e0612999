#!/bin/sh
# install-deps.sh [run]: installs the Debian packages that are missing, with
# sudo when not root. With "run" only what building and running the program
# need (make run); without it also what the tests, the checks of the data,
# the package, the browser build and the benchmarks need (make test).
set -eu

# Building and running: compiler and build tools, the libraries of the
# terminal, the window, printing, pictures in the terminal and the build's
# PNG tools, and the fonts embedded into the program.
run_packages="cmake g++ make pkg-config python3
libncurses-dev libsdl2-dev libcups2-dev libchafa-dev libpng-dev
hershey-fonts-data console-data console-setup-linux"

# Testing: the test and benchmark libraries, the Latin and German checkers,
# terminal and window end-to-end tests, the package checks, clang's
# sanitizers, fuzzers and style tools, and the browser build and its test.
test_packages="libgtest-dev libbenchmark-dev
whitakers-words collatinus hunspell hunspell-de-de
tmux xvfb x11-utils xdotool imagemagick
lintian desktop-file-utils appstream dpkg-dev
clang libclang-rt-14-dev clang-format clang-tidy
emscripten nodejs chromium"

case ${1:-} in
  run) packages=$run_packages ;;
  "") packages="$run_packages $test_packages" ;;
  *)
    echo "Aufruf: tools/install-deps.sh [run]" >&2
    exit 2
    ;;
esac

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
  sudo=""
else
  sudo="sudo"
fi
$sudo apt-get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
