#!/usr/bin/env bash
# Installs what is missing, builds, and starts what the project has so far.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh" build
echo "Built: $here/build/telvord/libtelvord.so"
