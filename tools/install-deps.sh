#!/bin/sh
# Installs the Debian packages that building, running and testing need; only
# the missing ones, with sudo when not root.
set -eu

packages="cmake g++ make pkg-config python3
libncurses-dev libsdl2-dev libcups2-dev libchafa-dev libpng-dev
libgtest-dev libbenchmark-dev
hershey-fonts-data console-data console-setup-linux whitakers-words collatinus
hunspell hunspell-de-de
tmux xvfb x11-utils xdotool imagemagick
lintian desktop-file-utils appstream dpkg-dev
clang libclang-rt-14-dev clang-format clang-tidy
emscripten nodejs chromium"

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
