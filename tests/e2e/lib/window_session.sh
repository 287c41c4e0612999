# Shared by the window end-to-end scripts (POSIX sh): sourced with the build
# folder as $1. Skips (77) without Xvfb, xdotool, ImageMagick's import,
# python3 or the window frontend. Gives build, work (with reference/, run/
# and frames/, each run folder holding the delivered data files), cleanup at
# exit, and:
#   make_reference      the headless frames of a script read from stdin
#   start_display       a private Xvfb; sets DISPLAY
#   start_program       the program in its window in run/; sets window
#   follow_frames STEP  for each reference frame: waits until the window
#                       shows it, then runs "STEP <frame number> <mode>"
#   wait_for_exit [N]   waits for the program's end and checks exit code N (0)

build=$(cd "$1" && pwd)
skip() {
  echo "skipped: $1"
  exit 77
}
command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
command -v xdotool >/dev/null || skip "xdotool is not installed (package xdotool)"
command -v import >/dev/null || skip "import is not installed (package imagemagick)"
command -v python3 >/dev/null || skip "python3 is not installed"
[ -x "$build/latein-frames" ] || skip "the program was built without the window frontend (SDL2)"

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
window=""
cleanup() {
  # The program first, while its display still exists, then the display.
  if [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null; then
    i=0
    while kill -0 "$program_pid" 2>/dev/null && [ "$i" -lt 30 ]; do
      sleep 0.1
      i=$((i + 1))
    done
    kill -9 "$program_pid" 2>/dev/null || true
  fi
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

mkdir "$work/reference" "$work/run" "$work/frames"
cp "$build"/data/* "$work/reference/"
cp "$build"/data/* "$work/run/"

make_reference() {
  (cd "$work/reference" && "$build/latein-frames" "$work/frames" >/dev/null)
}

start_display() {
  # Xvfb picks a free number and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  i=0
  while [ ! -s "$work/display" ]; do
    i=$((i + 1))
    [ "$i" -le 100 ] || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    sleep 0.1
  done
  DISPLAY=":$(cat "$work/display")"
  export DISPLAY
}

start_program() {
  # In a sanitizer build the leak checker would report the blocks that the X
  # and D-Bus client libraries keep until the process ends; they are not ours.
  (cd "$work/run" && ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" exec "$build/latein") \
    >"$work/program.log" 2>&1 &
  program_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^Linguatrix$' | head -n 1) || true
  [ -n "$window" ] || { cat "$work/program.log"; echo "no window named Linguatrix appeared"; exit 1; }
}

# Compares a screenshot with the two blink phases of a reference frame.
same_picture() {
  python3 - "$@" <<'PYTHON'
import sys

def read_ppm(path):
    data = open(path, "rb").read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    assert fields[0] == b"P6" and fields[3] == b"255", path
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[pos + 1:pos + 1 + width * height * 3]

shot = read_ppm(sys.argv[1])
best = None
for reference in sys.argv[2:]:
    expected = read_ppm(reference)
    if shot[:2] != expected[:2]:
        print("size %dx%d, expected %dx%d" % (shot[0], shot[1], expected[0], expected[1]))
        continue
    if shot[2] == expected[2]:
        sys.exit(0)
    differing = sum(1 for i in range(0, len(shot[2]), 3) if shot[2][i:i + 3] != expected[2][i:i + 3])
    best = differing if best is None else min(best, differing)
print("%s pixels differ" % best)
sys.exit(1)
PYTHON
}

follow_frames() {
  on_frame=$1
  name=$(basename "$0" .sh)
  while read -r number mode; do
    reference_on="$work/frames/frame-$number-on.ppm"
    reference_off="$work/frames/frame-$number-off.ppm"
    # The picture may still be rolling in or being drawn: look until it matches
    # (up to 40 s: the sanitizer build on a loaded machine is slow).
    tries=0
    until import -window "$window" -depth 8 "ppm:$work/shot.ppm" 2>/dev/null &&
      same_picture "$work/shot.ppm" "$reference_on" "$reference_off" >"$work/compare.log" 2>&1; do
      tries=$((tries + 1))
      if [ "$tries" -ge 160 ]; then
        cp "$work/shot.ppm" "${TMPDIR:-/tmp}/$name-shot-$number.ppm" 2>/dev/null || true
        echo "screen $number ($mode): the window does not show the headless picture: $(cat "$work/compare.log")"
        echo "(screenshot kept as ${TMPDIR:-/tmp}/$name-shot-$number.ppm)"
        exit 1
      fi
      sleep 0.25
    done
    echo "screen $number ($mode): window and headless rendering agree"
    "$on_frame" "$number" "$mode"
  done <"$work/frames/frames.txt"
}

wait_for_exit() {
  i=0
  while kill -0 "$program_pid" 2>/dev/null; do
    i=$((i + 1))
    [ "$i" -le 300 ] || { echo "the program did not end"; exit 1; }
    sleep 0.1
  done
  status=0
  wait "$program_pid" || status=$?
  program_pid=""
  [ "$status" -eq "${1:-0}" ] || { cat "$work/program.log"; echo "exit code $status"; exit 1; }
  echo "the program ended with exit code $status"
}
