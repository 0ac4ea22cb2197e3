#!/usr/bin/env bash
# Takes docs/main-window.png: the console connected to the stand-in MC's demo
# network (still: no dynamics) on a virtual X screen. mcsim listens on
# 127.0.0.1:9001, the console's default address, so nothing else may use
# that port meanwhile. The console runs from a scratch application directory
# with the default Kestrun.xml, so the operator's own settings stay out.
# Then docs/ruv6000-node-dialog.png: the RUV6000 node's property dialog,
# opened by a double click on its icon (found on screen by its picture).
# KESTRUN_BUILD_DIR names another build tree than build/.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${KESTRUN_BUILD_DIR:-build}

if [ "${1:-}" != "--inside" ]; then
  bash "$here/scripts/deps.sh"
  bash "$here/scripts/build.sh" "$build"
  exec xvfb-run -a -s "-screen 0 1200x900x24" bash "$0" --inside
fi

work=$(mktemp -d /tmp/kestrun-shot.XXXXXX)
mcpid=
kpid=
cleanup() {
  for pid in $kpid $mcpid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the command succeeds, polling every 0.2 s, for at most $1 s.
wait_until() {
  local limit=$1; shift
  local turns=$((limit * 5))
  for _ in $(seq "$turns"); do
    if "$@"; then return 0; fi
    sleep 0.2
  done
  return 1
}

"$here/$build/mcsim/mcsim" --host 127.0.0.1 --port 9001 --no-dynamics --verbose >"$work/mcsim.log" 2>&1 &
mcpid=$!
if ! wait_until 10 grep -q '^mcsim ready on' "$work/mcsim.log"; then
  echo "screenshot: mcsim did not come up (is 127.0.0.1:9001 in use?)" >&2
  cat "$work/mcsim.log" >&2
  exit 1
fi

mkdir "$work/app"
cp "$here/$build/kestrun/kestrun" "$work/app/"
(cd "$work/app" && exec ./kestrun) >"$work/kestrun.log" 2>&1 &
kpid=$!

# Connected: the title of a link without login ends in "(unknow)".
connected() { xwininfo -root -tree 2>/dev/null | grep -q '(unknow)'; }
# Units shown: the board poller has asked for the boards of every demo node
# twice, so the view's one-second pass has found them.
polled() { [ "$(grep -c 'received MT=0x1402' "$work/mcsim.log")" -ge 8 ]; }
# The picture no longer changes between two looks a second apart.
still() {
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/a.rgb"
  sleep 1
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/b.rgb"
  cmp -s "$work/a.rgb" "$work/b.rgb"
}
for step in connected polled still; do
  if ! wait_until 30 "$step"; then
    echo "screenshot: gave up waiting ($step)" >&2
    tail -20 "$work/kestrun.log" >&2
    exit 1
  fi
done

mkdir -p "$here/docs"
import -window root -crop 900x700+150+100 +repage -strip "$here/docs/main-window.png"
echo "screenshot: wrote $here/docs/main-window.png"

# ---- the RUV6000 node property dialog ---------------------------------------------
# The icon's centre on screen: where the picture's non-white pixels match
# (white is transparent on the view).
find_icon() {
  import -window root -depth 8 "ppm:$work/screen.ppm"
  python3 - "$work/screen.ppm" "$here/kestrun/resources/images/ruv6000_active.bmp" <<'PY'
import struct, sys
def ppm(path):
    data = open(path, "rb").read()
    parts, pos = [], 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    w, h = int(parts[1]), int(parts[2])
    pix = data[pos + 1:]
    return w, h, lambda x, y: tuple(pix[3 * (y * w + x):3 * (y * w + x) + 3])
def bmp(path):
    data = open(path, "rb").read()
    off, w, h = struct.unpack_from("<I", data, 10)[0], *struct.unpack_from("<ii", data, 18)
    stride = (w * 3 + 3) & ~3
    def at(x, y):
        b, g, r = data[off + (h - 1 - y) * stride + 3 * x:off + (h - 1 - y) * stride + 3 * x + 3]
        return (r, g, b)
    return w, h, at
sw, sh, screen = ppm(sys.argv[1])
tw, th, tmpl = bmp(sys.argv[2])
probe = [(x, y, tmpl(x, y)) for y in range(0, th, 3) for x in range(0, tw, 3) if tmpl(x, y) != (255, 255, 255)]
first = probe[len(probe) // 2]
found = None
for y in range(sh - th):
    for x in range(sw - tw):
        if screen(x + first[0], y + first[1]) != first[2]:
            continue
        # Most pixels: the view writes the node number over the icon's edge.
        hits = sum(screen(x + px, y + py) == c for px, py, c in probe)
        if hits * 10 >= len(probe) * 8 and (not found or x > found[0] - tw // 2):
            found = (x + tw // 2, y + th // 2)
# The rightmost match: the palette left of the view shows the same picture.
if not found:
    sys.exit(1)
print(*found)
PY
}
dialog_shown() { xdotool search --name '^RUV6000 Node property$' >/dev/null 2>&1; }

at=$(find_icon) || { echo "screenshot: no RUV6000 icon on screen" >&2; exit 1; }
# shellcheck disable=SC2086  # "x y"
xdotool mousemove $at click --repeat 2 --delay 80 1 mousemove 5 5
if ! wait_until 15 dialog_shown; then
  echo "screenshot: the RUV6000 node dialog did not open" >&2
  [ -z "${KESTRUN_SHOT_DEBUG:-}" ] || import -window root "$KESTRUN_SHOT_DEBUG"
  tail -20 "$work/kestrun.log" >&2
  exit 1
fi
dialog=$(xdotool search --name '^RUV6000 Node property$' | head -1)
# Let the first refresh and the NET1 answer land.
dialog_still() {
  import -window "$dialog" -depth 8 "rgb:$work/a.rgb"
  sleep 1
  import -window "$dialog" -depth 8 "rgb:$work/b.rgb"
  cmp -s "$work/a.rgb" "$work/b.rgb"
}
wait_until 30 dialog_still || true
import -window "$dialog" +repage -strip "$here/docs/ruv6000-node-dialog.png"
echo "screenshot: wrote $here/docs/ruv6000-node-dialog.png"
