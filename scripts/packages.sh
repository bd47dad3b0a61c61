# Installs the Debian packages of a list (one a line, '#' comments), only those missing.
# Sourced by the set-up scripts: install_listed_packages FILE
install_listed_packages() {
  local list=$1 p
  local -a wanted missing=() sudo_cmd=()
  mapfile -t wanted < <(grep -v '^\s*#' "$list" | sed '/^\s*$/d')
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
}
