# Shared by the headless scripts: sourced with $build set. Makes a temporary
# working folder holding the delivered data files (removed at exit), enters
# it as work, writes a config.dat with the start-up screens off and gives fail.

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/data/* "$work"/
cd "$work" || exit 1
# start-up screens off, the colours of the delivered configuration
printf '\0\0\0\0\12\0\0\0\0\0\16\0\2\0\4\0\17\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' > config.dat
fail() { echo "FAIL: $*"; exit 1; }
