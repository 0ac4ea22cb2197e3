#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest:
# once in a plain build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
bash "$here/scripts/build.sh" build
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
run_ctest() { (cd "$here/$1" && shift && ctest --output-on-failure -j "$jobs" "$@") | tee -a "$summary"; }
run_ctest build --timeout 300
if [ "${TELVORD_SKIP_SANITIZE:-0}" != 1 ]; then
  bash "$here/scripts/build.sh" build-asan -DTELVORD_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_ctest build-asan --timeout 600
fi
# Fuzz targets, briefly, with a fixed seed corpus (clang only).
if [ "${TELVORD_SKIP_FUZZ:-0}" != 1 ] && command -v clang++-14 >/dev/null; then
  CC=clang-14 CXX=clang++-14 bash "$here/scripts/build.sh" build-fuzz -DTELVORD_FUZZ=ON -DKESTRUN=OFF
  run_ctest build-fuzz
fi
# One closing line over every run above.
awk '/tests passed, [0-9]+ tests failed out of/ { f += $4; t += $NF } END { printf "all runs: %d passed, %d failed\n", t - f, f }' "$summary"
