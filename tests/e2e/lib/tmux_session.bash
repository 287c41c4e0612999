# Shared by the terminal end-to-end scripts: sourced with the build folder as
# $1. Skips (77) without tmux; gives build, latein, work (a temporary folder
# holding the delivered data files), tmx (tmux on a private server, cleaned
# up at exit), fail, wait_for, block_symbols and expect_exit_code_0.

build=${1:?usage: $(basename "$0") BUILD_DIR}
if ! command -v tmux >/dev/null 2>&1; then
  echo "tmux is not installed: test skipped"
  exit 77
fi
build=$(cd "$build" && pwd)
latein=$build/latein
if [ ! -x "$latein" ]; then
  echo "FAIL: $latein is missing"
  exit 1
fi

work=$(mktemp -d)
socket="linguatrix-e2e-$(basename "$0" .sh)-$$"
tmx() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmx kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
cp "$build"/data/* "$work"/

fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  tmx capture-pane -p -t e2e 2>/dev/null
  exit 1
}

# Waits until the screen shows a text; false after the time limit (seconds).
wait_for() {
  local text=$1 limit=${2:-20}
  local tries=$((limit * 10))
  while [ $tries -gt 0 ]; do
    if tmx capture-pane -p -t e2e 2>/dev/null | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
    tries=$((tries - 1))
  done
  return 1
}

# Block, quadrant and sextant symbols on a captured screen.
block_symbols() { perl -CSD -ne '$n += () = /[\x{2580}-\x{259F}\x{1FB00}-\x{1FB3B}]/g; END { print $n + 0 }'; }

# Waits up to 10 seconds for the program to end (the session's command writes
# its exit code to $work/exitcode); fails unless it ended with exit code 0.
expect_exit_code_0() {
  for _ in $(seq 1 100); do
    [ -e "$work/exitcode" ] && break
    sleep 0.1
  done
  [ -e "$work/exitcode" ] || fail "the program did not end"
  local code
  code=$(cat "$work/exitcode")
  [ "$code" = "0" ] || fail "exit code $code instead of 0"
}
