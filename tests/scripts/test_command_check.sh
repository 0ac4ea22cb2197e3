#!/usr/bin/env bash
# scripts/test.sh with its steps stood in for (set-up, builds, CTest, clang,
# ccache): a failing test or build must not keep the parts after it from
# running, the closing line comes last, and the script ends non-zero; all
# passing, it ends with 0. Usage: test_command_check.sh PATH/TO/test.sh
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$script" "$work/tree/scripts/test.sh"
printf '#!/usr/bin/env bash\nexit 0\n' >"$work/tree/scripts/deps.sh"
# A build makes its tree; the one named in FAIL_BUILD fails.
cat >"$work/tree/scripts/build.sh" <<'STEP'
#!/usr/bin/env bash
here=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$here/$1"
[ "$1" != "${FAIL_BUILD:-}" ]
STEP
# CTest as it reports: the tree named in FAIL_TESTS has one failing test of three.
cat >"$work/bin/ctest" <<'STEP'
#!/usr/bin/env bash
tree=$(basename "$PWD")
if [ "$tree" = "${FAIL_TESTS:-}" ]; then
  echo "67% tests passed, 1 tests failed out of 3"
  exit 8
fi
echo "100% tests passed, 0 tests failed out of 2"
STEP
printf '#!/bin/sh\nexit 0\n' >"$work/bin/clang++-14"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/ccache"
chmod +x "$work/bin/"*

failures=0
# check NAME EXPECTED_STATUS(0 or nonzero) LAST_LINE [TEXT THE OUTPUT HOLDS...]; the rest of
# the environment is the case's.
check() {
  local name=$1 want=$2 last=$3
  shift 3
  local out rc=0
  out=$(PATH="$work/bin:$PATH" bash "$work/tree/scripts/test.sh" 2>&1) || rc=$?
  local ok=1
  if [ "$want" = 0 ] && [ "$rc" != 0 ]; then ok=0; fi
  if [ "$want" != 0 ] && [ "$rc" = 0 ]; then ok=0; fi
  [ "$(printf '%s\n' "$out" | tail -n 1)" = "$last" ] || ok=0
  for text in "$@"; do
    printf '%s\n' "$out" | grep -qF -- "$text" || ok=0
  done
  if [ "$ok" = 0 ]; then
    failures=$((failures + 1))
    printf 'FAILED: %s (status %s)\n%s\n' "$name" "$rc" "$out"
  fi
}

# Both trees run whatever the first gave.
FAIL_TESTS= FAIL_BUILD= check "all pass" 0 "all runs: 4 passed, 0 failed"
FAIL_TESTS=build-asan FAIL_BUILD= check "a failing test" 1 "all runs: 4 passed, 1 failed" \
  "0 tests failed out of 2"
FAIL_TESTS=build-fuzz FAIL_BUILD= check "a failing fuzz run" 1 "all runs: 4 passed, 1 failed"
FAIL_TESTS= FAIL_BUILD=build-asan check "a failing build" 1 "all runs: 2 passed, 0 failed" \
  "build-asan: the build failed; its tests did not run"
# The demo's build (scripts/run.sh's) failing fails the command; the tests still run.
FAIL_TESTS= FAIL_BUILD=--demo check "the demo's build failing" 1 "all runs: 4 passed, 0 failed" \
  "build (scripts/run.sh's): the build failed; its tests did not run"
# Both commands build the demo the one way build.sh knows.
for s in run.sh test.sh; do
  if ! grep -qE '^[^#]*scripts/build\.sh" --demo' "$(dirname "$script")/$s" && ! grep -qE '^build --demo' "$(dirname "$script")/$s"; then
    failures=$((failures + 1))
    echo "FAILED: $s does not build the demo through build.sh --demo"
  fi
done
[ "$failures" = 0 ]
