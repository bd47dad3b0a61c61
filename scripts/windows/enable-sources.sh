#!/usr/bin/env bash
# Enables the source entries (deb-src) of the Debian archive this machine already installs from,
# in a file of its own beside the existing entries, so that `apt-get source` finds the packages
# the Windows build compiles for itself. Does nothing when that file is already there.
set -euo pipefail
list=/etc/apt/sources.list.d/shopassist-windows-sources.sources
[ -e "$list" ] && exit 0
. /etc/os-release
codename=${VERSION_CODENAME:?no release codename in /etc/os-release}

# Every binary entry of this release (one-line or deb822 format), turned into a deb822 stanza of
# type deb-src with the same addresses, suites, components and key.
entries=$(
  {
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
      [ -f "$f" ] || continue
      # deb [options] URI suite components...: the options are dropped except signed-by.
      sed -n "s/^\s*deb\s\+\(\[[^]]*\]\s\+\)\?\(\S\+\)\s\+\($codename\S*\)\s\+\(.*\)$/\1|\2|\3|\4/p" "$f" |
        while IFS='|' read -r opts uri suite comps; do
          key=$(sed -n 's/.*signed-by=\([^] ]*\).*/\1/p' <<<"$opts")
          printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: %s\n' "$uri" "$suite" "$comps"
          [ -z "$key" ] || printf 'Signed-By: %s\n' "$key"
          echo
        done
    done
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v codename="$codename" '
        function flush() {
          if (types ~ /(^| )deb( |$)/ && suites ~ ("(^| )" codename)) {
            print "Types: deb-src"; printf "%s", rest; print ""
          }
          types = ""; suites = ""; rest = ""
        }
        /^[ \t]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { sub(/^Types:[ \t]*/, ""); types = $0; next }
        /^Suites:/ { suites = $0; sub(/^Suites:[ \t]*/, "", suites) }
        { rest = rest $0 "\n" }
        END { flush() }' "$f"
    done
  }
)
[ -n "$entries" ] || { echo "no Debian $codename archive entry to take the sources from" >&2; exit 1; }
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
printf '%s\n' "$entries" | "${sudo_cmd[@]}" tee "$list" >/dev/null
"${sudo_cmd[@]}" apt-get update -qq
