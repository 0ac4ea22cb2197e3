#!/usr/bin/env bash
# Installs the library into a temporary prefix, then builds the C test of the
# public header against the installed tree through pkg-config and runs it.
# Usage: install_test.sh BUILD_DIR CC CXX MCSIM_C_LIB MCSIM_LIB [FLAGS...]
set -euo pipefail
build=$1 cc=$2 cxx=$3 mcsim_c=$4 mcsim_lib=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
prefix=$(mktemp -d /tmp/telvord_install_XXXXXX)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" --component telvord >/dev/null
pc=$(find "$prefix" -name telvord.pc)
[ -n "$pc" ] || { echo "no telvord.pc installed" >&2; exit 1; }
export PKG_CONFIG_PATH=$(dirname "$pc")
libdir=$(pkg-config --variable=libdir telvord)
includedir=$(pkg-config --variable=includedir telvord)
# The library with its version links, the header, the CMake package.
for f in "$libdir/libtelvord.so" "$libdir/libtelvord.so.2" "$includedir/telvord.h" \
         "$libdir/cmake/Telvord/TelvordConfig.cmake" "$libdir/cmake/Telvord/TelvordTargets.cmake"; do
  [ -e "$f" ] || { echo "missing: $f" >&2; exit 1; }
done
[ -L "$libdir/libtelvord.so" ] && [ -L "$libdir/libtelvord.so.2" ] || { echo "version links missing" >&2; exit 1; }

# mcsim_c (the stand-in MC's C handle) is C++: the C++ driver links.
"$cc" "$@" -Wall -Wextra -Werror -c "$here/lifecycle_c_test.c" -I"$here" $(pkg-config --cflags telvord) \
  -o "$prefix/lifecycle_c_test.o"
"$cxx" "$@" "$prefix/lifecycle_c_test.o" "$mcsim_c" "$mcsim_lib" $(pkg-config --libs telvord) \
  -Wl,-rpath,"$libdir" -pthread -o "$prefix/lifecycle_c_test"
# It must use the installed library, not the build tree's. (Read whole first:
# grep -q stopping early would break ldd's pipe, a failure under pipefail.)
deps=$(ldd "$prefix/lifecycle_c_test")
grep -qF "$libdir/libtelvord.so.2" <<<"$deps" || { echo "not linked to the installed library" >&2; exit 1; }
"$prefix/lifecycle_c_test"
