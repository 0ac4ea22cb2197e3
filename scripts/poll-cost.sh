#!/usr/bin/env bash
# CPU cost of the console's device-model polling: builds kestrun_poll_cost and
# mcsim, starts mcsim with its demo network on a free port, lets the device
# model poll it and prints the share of one core it took.
# Usage: poll-cost.sh [SECONDS (60)] [BUILD_DIR (build)]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
dir=${2:-build}
cd "$here"

if [ ! -f "$dir/build.ninja" ]; then
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$dir" --target mcsim kestrun_poll_cost

work=$(mktemp -d)
mcsim_pid=
cleanup() {
  if [ -n "$mcsim_pid" ] && kill -0 "$mcsim_pid" 2>/dev/null; then
    kill "$mcsim_pid"
    wait "$mcsim_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

"$dir/mcsim/mcsim" --port 0 >"$work/mcsim.out" 2>"$work/mcsim.err" &
mcsim_pid=$!

# Wait (at most 10 s) for "mcsim ready on HOST:PORT".
address=
for _ in $(seq 100); do
  address=$(sed -n 's/^mcsim ready on \(.*\)$/\1/p' "$work/mcsim.out")
  [ -n "$address" ] && break
  kill -0 "$mcsim_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$address" ]; then
  echo "poll-cost: mcsim did not come up" >&2
  cat "$work/mcsim.err" >&2
  exit 1
fi

echo "mcsim (demo network) on $address; polling for $seconds s ..."
"$dir/bench/kestrun_poll_cost" --mc "$address" --seconds "$seconds"
