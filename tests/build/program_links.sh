#!/bin/sh
# The program itself carries no test machinery: build/latein links neither
# libpng nor the headless frontend (nor the screenshots), and none of the
# fakes the tests install in place of the host services (a faulty disk, a
# recording printer, faked machine facts) nor a switch to reach them. The
# test program must show those names, or the check would look for nothing.
# Usage: program_links.sh <build folder>
set -u
program=$1/latein
tests=$1/tests/linguatrix_tests
[ -x "$program" ] || { echo "no $program"; exit 1; }
failed=0
if readelf -d "$program" | grep NEEDED | grep -q 'libpng'; then
  echo "FAIL: $program links libpng"; failed=1
fi
if nm -C "$program" | grep -q -e 'headless::' -e 'saveScreenshot'; then
  echo "FAIL: $program contains the headless frontend or the screenshots"; failed=1
fi
hooks='injectFileFaults|clearFileFaults|FileFaults|SimulatedCrash|fakeMachineFacts|MachineFacts|setSystemRoot'
hooks="$hooks|refusePrinterLinesFrom|resetPrinterRecorder|recordedPrintout|PrinterTarget|RecordingPrinter"
hooks="$hooks|FaultyDisk|FakeProbes|testing_support"
found=$(nm -C "$program" | grep -E -o "$hooks" | sort -u)
if [ -n "$found" ]; then
  echo "FAIL: $program contains test hooks:" $found; failed=1
fi
if [ -x "$tests" ]; then
  for name in injectFileFaults SimulatedCrash fakeMachineFacts setSystemRoot refusePrinterLinesFrom RecordingPrinter; do
    nm -C "$tests" | grep -q "$name" || { echo "FAIL: the check looks for $name, which the tests do not have"; failed=1; }
  done
fi
[ $failed -eq 0 ] && echo "latein links no test machinery"
exit $failed
