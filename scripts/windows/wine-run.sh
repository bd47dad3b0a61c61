#!/usr/bin/env bash
# Runs a Windows program under 32-bit wine in a private prefix, which is made on first use.
# Usage: wine-run.sh PREFIX PROGRAM.exe [arguments...]
# Wine's own messages are off unless WINEDEBUG says otherwise.
set -euo pipefail
export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
shift
# No Mono and no Gecko: the programs are native, and their installers would ask on first start.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$(dirname "$WINEPREFIX")"
(
  # Tests start in parallel: one of them makes the prefix, the others wait for it.
  flock 9
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    wineboot --init >/dev/null 2>&1
    wineserver --wait
  fi
) 9>"$WINEPREFIX.lock"
exec wine "$@"
