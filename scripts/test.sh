#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest:
# once in a plain build, once with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
bash "$here/scripts/build.sh" build
(cd "$here/build" && ctest --output-on-failure -j "$jobs" --timeout 300)
if [ "${TELVORD_SKIP_SANITIZE:-0}" != 1 ]; then
  bash "$here/scripts/build.sh" build-asan -DTELVORD_SANITIZE=ON
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  (cd "$here/build-asan" && ctest --output-on-failure -j "$jobs" --timeout 600)
fi
# Fuzz targets, briefly, with a fixed seed corpus (clang only).
if [ "${TELVORD_SKIP_FUZZ:-0}" != 1 ] && command -v clang++-14 >/dev/null; then
  CC=clang-14 CXX=clang++-14 bash "$here/scripts/build.sh" build-fuzz -DTELVORD_FUZZ=ON -DTELVORD_WERROR=OFF
  (cd "$here/build-fuzz" && ctest --output-on-failure -j "$jobs")
fi
