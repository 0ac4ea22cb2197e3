#!/usr/bin/env bash
# A long run of the console against mcsim's demo network with its dynamics:
# builds kestrun_soak and runs it for MINUTES; it prints every pause of the
# GUI thread over half a second with its cause, the GUI-thread calls over
# half a second, the machine's load and the log's largest line patterns.
# Usage: soak.sh [MINUTES (60)] [BUILD_DIR (build)]
# SOAK_DIR keeps the console's folder (Kestrun.xml, log/) for a look after.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-60}
dir=${2:-build}
cd "$here"

source scripts/mcsim-rig.sh
rig_build "$dir" kestrun_soak

"$dir/bench/kestrun_soak" --minutes "$minutes" --dir "${SOAK_DIR:-$work/console}"
