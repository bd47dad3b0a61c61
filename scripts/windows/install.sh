#!/usr/bin/env bash
# Installs what the 32-bit Windows build needs (scripts/windows/packages.txt), only what is
# missing. 32-bit wine comes from the i386 architecture, which is added first.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/scripts/packages.sh"

add_i386_architecture() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  local -a sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" dpkg --add-architecture i386
}

add_i386_architecture
install_listed_packages "$here/scripts/windows/packages.txt"
