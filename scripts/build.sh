#!/usr/bin/env bash
# Configures and builds one tree. Usage:
#   build.sh DIR [extra cmake args...]   everything the options ask for
#   build.sh --demo                      what scripts/run.sh runs, in build/:
#                                        the library, mcsim with its scenarios,
#                                        the console with its translations and
#                                        FTP launcher; default options
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)
targets=()
if [ "${1:-}" = --demo ]; then
  shift
  set -- build "$@"
  targets=(--target telvord mcsim mcsim_scenarios kestrun kestrun_translations)
fi
dir=$1; shift
cmake -S "$here" -B "$here/$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$here/$dir" -j "$jobs" "${targets[@]}"
