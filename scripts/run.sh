#!/usr/bin/env bash
# Installs what is missing, builds, and starts the stand-in MC with its demo
# network on 127.0.0.1:9001 in the foreground (Ctrl-C stops it).
# Extra arguments go to mcsim, e.g. --scenario FILE, --no-dynamics, --verbose.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
bash "$here/scripts/build.sh" build
echo "Built: $here/build/telvord/libtelvord.so"
echo "The console does not exist yet: connect a client of libtelvord to 127.0.0.1:9001."
exec "$here/build/mcsim/mcsim" --host 127.0.0.1 --port 9001 "$@"
