#!/bin/sh
# The program itself carries no test machinery: build/latein links neither
# libpng nor the headless frontend (nor the screenshots).
# Usage: program_links.sh <build folder>
set -u
program=$1/latein
[ -x "$program" ] || { echo "no $program"; exit 1; }
failed=0
if readelf -d "$program" | grep NEEDED | grep -q 'libpng'; then
  echo "FAIL: $program links libpng"; failed=1
fi
if nm -C "$program" | grep -q -e 'headless::' -e 'saveScreenshot'; then
  echo "FAIL: $program contains the headless frontend or the screenshots"; failed=1
fi
[ $failed -eq 0 ] && echo "latein links no test machinery"
exit $failed
