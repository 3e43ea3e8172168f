#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into build/.
# Safe to run again: it installs nothing that is there and rebuilds only what changed.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then sudo_cmd=(sudo); fi

# install_missing <package>...: installs those of the packages that are not installed yet.
install_missing() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
mapfile -t wanted < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/scripts/packages.txt")
install_missing "${wanted[@]}"

# build <dir> [cmake options...]: configures and builds. Of configure's output only the feature
# summary shows (which optional parts, such as tests, are left out and why); warnings and errors
# go to standard error as ever.
build() {
  local dir=$1; shift
  cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" |
    sed -En '/^-- (Vorsani: optional parts|The following features have been)/,/^-- Configuring done/{/^-- Configuring done/!p}'
  cmake --build "$root/$dir" --parallel "$(nproc)"
}
