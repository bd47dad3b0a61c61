#!/usr/bin/env bash
# Runs a Windows program as wine-run.sh does, with the desktop of its prefix at DPI dots per inch
# (the LogPixels Windows keeps for the user), set before the program starts.
# Usage: wine-run-at-dpi.sh PREFIX DPI PROGRAM.exe [arguments...]
set -euo pipefail
here=$(dirname "$0")
prefix=$1 dpi=$2
shift 2
"$here/wine-run.sh" "$prefix" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
exec "$here/wine-run.sh" "$prefix" "$@"
