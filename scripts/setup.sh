#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), then configures and
# builds. Usage: scripts/setup.sh [build-dir] [extra cmake options...]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
shift || true

. "$here/scripts/packages.sh"
install_listed_packages "$here/scripts/packages.txt"

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
