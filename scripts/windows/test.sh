#!/usr/bin/env bash
# The 32-bit Windows build end to end: installs its packages, cross-builds its libraries (cached
# in the build folder), configures and builds it, and runs its tests under wine.
# Usage: scripts/windows/test.sh [build-dir] [extra cmake options...]   (default: build-windows)
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(mkdir -p "${1:-$here/build-windows}" && cd "${1:-$here/build-windows}" && pwd)
shift || true

"$here/scripts/windows/install.sh"
"$here/scripts/windows/build-libraries.sh" "$build"
cmake -S "$here" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$here/cmake/i686-w64-mingw32.cmake" \
  -DSHOPASSIST_WINDOWS_PREFIX="$build/windows-libraries/prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j2 --timeout 900
