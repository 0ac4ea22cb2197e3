#!/usr/bin/env bash
# Takes docs/main-window-zh.png and docs/main-window.png: the console, in
# Chinese (the default language) and in English, connected to the stand-in
# MC's demo network (still: no dynamics) on a virtual X screen. mcsim listens
# on 127.0.0.1:9001, the console's default address, so nothing else may use
# that port meanwhile. The console runs from a scratch application directory
# with the default Kestrun.xml, so the operator's own settings stay out; the
# English run changes only its language.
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

# Connected: the title then names the MC address followed by the login state.
connected() { xwininfo -root -tree 2>/dev/null | grep -q '\[127\.0\.0\.1:9001\]('; }
gone() { ! xwininfo -root -tree 2>/dev/null | grep -q '\[127\.0\.0\.1:9001\]'; }
# Units shown: the board poller has asked for the boards of every demo node
# twice more since the console started, so the view's one-second pass has
# found them.
polled() { [ "$(grep -c 'received MT=0x1402' "$work/mcsim.log")" -ge $((asked + 8)) ]; }
# The picture no longer changes between two looks a second apart.
still() {
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/a.rgb"
  sleep 1
  import -window root -crop 900x700+150+100 +repage -depth 8 "rgb:$work/b.rgb"
  cmp -s "$work/a.rgb" "$work/b.rgb"
}

# $1: the value of <MC><LANGUAGE>, $2: the picture to write.
shoot() {
  local app="$work/app$1"
  mkdir "$app"
  cp "$here/$build/kestrun/kestrun" "$here/$build/kestrun/oam_Chinese.qm" "$app/"
  if [ -f "$work/Kestrun.xml" ]; then
    sed "s|<LANGUAGE>[0-9]*</LANGUAGE>|<LANGUAGE>$1</LANGUAGE>|" "$work/Kestrun.xml" >"$app/Kestrun.xml"
  fi
  asked=$(grep -c 'received MT=0x1402' "$work/mcsim.log" || true)
  (cd "$app" && exec ./kestrun) >"$work/kestrun.log" 2>&1 &
  kpid=$!
  for step in connected polled still; do
    if ! wait_until 30 "$step"; then
      echo "screenshot: gave up waiting ($step)" >&2
      tail -20 "$work/kestrun.log" >&2
      exit 1
    fi
  done
  mkdir -p "$here/docs"
  import -window root -crop 900x700+150+100 +repage -strip "$here/docs/$2"
  echo "screenshot: wrote $here/docs/$2"
  [ -f "$work/Kestrun.xml" ] || cp "$app/Kestrun.xml" "$work/Kestrun.xml"
  kill -TERM "$kpid" 2>/dev/null || true
  wait "$kpid" 2>/dev/null || true
  kpid=
  # The next console may only start once this one's window is gone.
  wait_until 10 gone
}

# The default configuration is written by the first run (Chinese); the
# English run takes a copy of it with the other language.
shoot 1 main-window-zh.png
shoot 0 main-window.png
