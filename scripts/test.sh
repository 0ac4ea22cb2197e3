#!/usr/bin/env bash
# Installs what is missing, builds what scripts/run.sh builds as it builds
# it (build/, default options, warnings as errors), then builds once with
# AddressSanitizer and UndefinedBehaviorSanitizer (warnings as errors) and
# runs every test through CTest in that build, then builds the libFuzzer
# targets (the library's and the console's parsers of outside input) with
# clang and runs them briefly.
# A failing build or test does not stop the parts after it: every part runs,
# the closing line comes, and the script then ends non-zero.
# The compiler cache (ccache) is shared by the builds and by later runs, from
# any clone of the project.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/deps.sh"
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Cache hits across clones and build trees: paths relative to the clone, no
# working directory in the hash, precompiled headers allowed.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here}
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
summary=$(mktemp)
trap 'rm -f "$summary"' EXIT
status=0
failed_builds=()
# Twice as many tests as cores: most console tests spend their time waiting
# for a poll, an answer or a time-out of the stand-in MC.
tests_at_once=$((jobs * 2))
run_ctest() { (cd "$here/$1" && shift && ctest --output-on-failure -j "$tests_at_once" "$@") | tee -a "$summary" || status=1; }
# Builds a tree (build.sh's arguments); a failed build is noted and its
# tests are left out.
build() {
  bash "$here/scripts/build.sh" "$@" && return 0
  status=1
  if [ "$1" = --demo ]; then failed_builds+=("build (scripts/run.sh's)"); else failed_builds+=("$1"); fi
  return 1
}
# The README's first command must build on a fresh machine: its build, with
# its options, fails this command when it fails.
build --demo || true
# -O1 and line tables only: the sanitizers' usual level, about half the
# compile time of -O2 -g, and the stack traces keep their file and line. Only
# what the tests run: no benchmarks, no picture programs (scripts/run.sh and
# scripts/screenshot.sh build those).
sanitizer_flags="-O1 -g1 -DNDEBUG"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
if build build-asan -DTELVORD_SANITIZE=ON -DTELVORD_WERROR=ON \
  -DCMAKE_C_FLAGS_RELWITHDEBINFO="$sanitizer_flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$sanitizer_flags" \
  -DTELVORD_BENCH=OFF -DKESTRUN_SHOTS=OFF; then
  run_ctest build-asan --timeout 600
fi
# Fuzz targets, briefly, with a fixed seed corpus (clang only).
if [ "${TELVORD_SKIP_FUZZ:-0}" != 1 ] && command -v clang++-14 >/dev/null; then
  if CC=clang-14 CXX=clang++-14 build build-fuzz -DTELVORD_FUZZ=ON -DKESTRUN=OFF -DTELVORD_WERROR=ON; then
    run_ctest build-fuzz
  fi
fi
if command -v ccache >/dev/null; then
  ccache --show-stats 2>/dev/null | grep -iE '^ *(cache hit|cache miss|hits|misses)' || true
fi
for tree in "${failed_builds[@]}"; do
  echo "$tree: the build failed; its tests did not run"
done
# One closing line over every run above.
awk '/tests passed, [0-9]+ tests failed out of/ { f += $4; t += $NF } END { printf "all runs: %d passed, %d failed\n", t - f, f }' "$summary"
exit "$status"
