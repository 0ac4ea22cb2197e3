#!/usr/bin/env bash
# Installs what is missing, builds, starts the stand-in MC with its demo
# network on 127.0.0.1:9001 in the background and runs the console against
# it; the MC stops when the console exits (or on Ctrl-C). Without a DISPLAY
# the console runs under `xvfb-run -a`, on a virtual screen nobody sees.
# Extra arguments go to mcsim, e.g. --scenario FILE, --no-dynamics, --verbose.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh" --demo

appdir="$here/build/kestrun"
mclog=$(mktemp /tmp/mcsim.XXXXXX.log)
mcpid=
stop_mc() {
  if [ -n "$mcpid" ] && kill -0 "$mcpid" 2>/dev/null; then
    kill -TERM "$mcpid" 2>/dev/null || true
    wait "$mcpid" 2>/dev/null || true
  fi
}
trap stop_mc EXIT
trap 'exit 130' INT TERM

"$here/build/mcsim/mcsim" --host 127.0.0.1 --port 9001 "$@" >"$mclog" 2>&1 &
mcpid=$!
# Wait for its ready line (or its end), at most 10 s.
for _ in $(seq 100); do
  grep -q '^mcsim ready on' "$mclog" && break
  kill -0 "$mcpid" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^mcsim ready on' "$mclog"; then
  echo "run: mcsim did not come up (is 127.0.0.1:9001 in use?):" >&2
  cat "$mclog" >&2
  exit 1
fi
echo "$(grep '^mcsim ready on' "$mclog") (its output: $mclog)"

# The console reads Kestrun.xml beside its program; the default file it
# writes on first start points at 127.0.0.1:9001.
if [ -f "$appdir/Kestrun.xml" ] && ! { grep -q '<IP>127.0.0.1</IP>' "$appdir/Kestrun.xml" &&
                                       grep -q '<PORT>9001</PORT>' "$appdir/Kestrun.xml"; }; then
  echo "run: note: $appdir/Kestrun.xml names another MC; use MC > MC IP Config to set 127.0.0.1:9001"
fi
cd "$appdir"
if [ -n "${DISPLAY:-}" ]; then
  ./kestrun
else
  echo "run: no DISPLAY: the console runs under xvfb-run -a, on an invisible screen (Ctrl-C ends it)"
  xvfb-run -a ./kestrun
fi
