#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Installs the Debian packages that are missing, then configures and builds into build/.
# Safe to run again: it installs nothing that is there and rebuilds only what changed.
# The caller may name the sections of scripts/packages.txt it needs in the array
# vorsani_sections (run, package, test); without it every section is installed.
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
  if ((${#sudo_cmd[@]})) && ! command -v sudo > /dev/null; then
    # A Debian installed with a root password has no sudo.
    echo "There is no sudo here: run this command again as root (su - first), or install them as root:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
# packages_of <section>...: the packages of those sections of scripts/packages.txt (all without one).
packages_of() {
  awk -v wanted=" $* " '
    { sub(/#.*/, ""); gsub(/[[:space:]]+/, "") }
    /^\[.*\]$/ { section = substr($0, 2, length($0) - 2); next }
    $0 != "" && (wanted == "  " || index(wanted, " " section " ")) { print }
  ' "$root/scripts/packages.txt"
}
mapfile -t wanted < <(packages_of ${vorsani_sections[@]+"${vorsani_sections[@]}"})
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
