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

source scripts/mcsim-rig.sh
rig_build "$dir" mcsim kestrun_poll_cost
rig_start_mcsim "$dir" poll-cost

echo "mcsim (demo network) on $address; polling for $seconds s ..."
"$dir/bench/kestrun_poll_cost" --mc "$address" --seconds "$seconds"
