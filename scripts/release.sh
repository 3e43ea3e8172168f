#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Makes a release: a new entry at the top of debian/changelog (the older ones stay), committed
# and tagged v<package version>. The program's version, the AppStream releases and the manual
# page's date are read from the changelog by the build.
# Usage: release.sh <version> <change> [<change>...]
#   release.sh 1.1 "Exercise 4 offers ..."        the first package of program version 1.1 (1.1-0talmiq1)
#   release.sh 1.1-0talmiq2 "The package ..."     a new package of the same program version
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
if (($# < 2)); then
  sed -n '/SPDX-/d;s/^# \{0,1\}//;2,/^set /{/^set /d;p}' "${BASH_SOURCE[0]}" >&2
  exit 2
fi
version=$1
shift
[[ $version == *-* ]] || version=$version-0talmiq1
cd "$root"
[[ -z $(git status --porcelain) ]] || { echo "Commit or stash the changes first: the release is one commit." >&2; exit 1; }

# The entry is signed by the package's maintainer.
maintainer=$(sed -n 's/^Maintainer: *//p' debian/control)
export DEBFULLNAME=${maintainer% <*}
DEBEMAIL=${maintainer##*<}
export DEBEMAIL=${DEBEMAIL%>}
dch --changelog debian/changelog --newversion "$version" --distribution unstable --urgency medium -- "$1"
shift
for change in "$@"; do
  dch --changelog debian/changelog --append -- "$change"
done
git commit -q -m "Vorsani $version" debian/changelog
git tag -a "v$version" -m "Vorsani $version"
echo "Released $version (tag v$version). Next: bash scripts/package.sh, and the screenshots to the site."
