#!/usr/bin/env bash
# Takes docs/main-window.png: the console connected to the stand-in MC's demo
# network (still: no dynamics) on a virtual X screen. mcsim listens on
# 127.0.0.1:9001, the console's default address, so nothing else may use
# that port meanwhile. The console runs from a scratch application directory
# with the default Kestrun.xml, so the operator's own settings stay out.
# Then docs/span-board-dialog.png: the span board dialog of node 0, drawn
# offscreen. KESTRUN_BUILD_DIR names another build tree than build/.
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

# The span board dialog of node 0, drawn offscreen by its own small program.
QT_QPA_PLATFORM=offscreen "$here/$build/tests/span_dialog_shot" "$here/docs/span-board-dialog.png" >"$work/shot.log" 2>&1 ||
  { echo "screenshot: span board dialog failed" >&2; tail -20 "$work/shot.log" >&2; exit 1; }
echo "screenshot: wrote $here/docs/span-board-dialog.png"
