#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Makes the Debian package the one way there is: the source package from the files git tracks or
# would add (as they are in the work tree), built by dpkg-buildpackage into build/deb/ or the
# folder given: vorsani_<version>.dsc with its two tarballs, vorsani_<version>_<arch>.deb, the
# debug symbols vorsani-dbgsym_<version>_<arch>.deb, the .buildinfo and the .changes. Then
# lintian checks them all (--no-lintian leaves that out).
# Usage: package.sh [--no-lintian] [out folder]
set -euo pipefail
lintian=1
if [[ ${1-} == --no-lintian ]]; then lintian=0; shift; fi
vorsani_sections=(run package)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
out=$(realpath -m "${1:-$root/build/deb}")

changelog=$root/debian/changelog
version=$(dpkg-parsechangelog -l "$changelog" -S Version)
upstream=${version#*:}
upstream=${upstream%-*}
# Every time stamp in the tarballs is the newest changelog entry's, as dpkg-buildpackage sets it
# for the build.
stamp=$(dpkg-parsechangelog -l "$changelog" -S Timestamp)
src=$out/vorsani-$upstream

# Whoever builds, the files get the same modes.
umask 022
# The folder is emptied first, but only one that this script made (or an empty one).
if [[ -e $out && ! -e $out/.made-by-package.sh && -n $(ls -A "$out" 2>/dev/null) ]]; then
  echo "$out is not empty and was not made by $0: name another folder" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$src"
touch "$out/.made-by-package.sh"
# source_files: the files of the source tree, NUL-separated: those git tracks or would add, or,
# outside a git work tree, all but the build folders.
source_files() {
  if git -C "$root" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard) | while IFS= read -r -d '' file; do
      [[ -e $root/$file || -L $root/$file ]] && printf '%s\0' "$file"
    done
  else
    (cd "$root" && find . \( -path './build*' -o -path ./.git \) -prune -o \( -type f -o -type l \) -printf '%P\0')
  fi
}
source_files | (cd "$root" && xargs -0 cp -P --parents -t "$src")
# One time for every file, as unpacking the source package gives them: a file older than the
# build time would otherwise keep its own time in the package.
find "$src" -exec touch -h -d "@$stamp" {} +

# The upstream tarball: everything but debian/, in name order, owned by root, of one time.
tar --create --sort=name --mtime="@$stamp" --owner=0 --group=0 --numeric-owner \
    --format=gnu --exclude="vorsani-$upstream/debian" -C "$out" "vorsani-$upstream" |
  xz -6 --threads=1 > "$out/vorsani_$upstream.orig.tar.xz"

# The packaging test builds the package: inside a package build it must not run again.
export VORSANI_PACKAGE_BUILD=1
(cd "$src" && dpkg-buildpackage -us -uc --jobs-try="${VORSANI_JOBS:-auto}") > "$out/build.log" 2>&1 || {
  tail -n 60 "$out/build.log" >&2
  echo "dpkg-buildpackage failed; the whole log is $out/build.log" >&2
  exit 1
}
rm -rf "$src"

changes=$out/vorsani_${version#*:}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
if ((lintian)); then
  # Errors, warnings and pedantic remarks fail; what stays is said, with its reason, in debian/.
  lintian --no-cfg --pedantic --display-info --fail-on error,warning,pedantic --tag-display-limit 0 "$changes"
fi
echo "Made in $out:"
(cd "$out" && ls -1 ./*.dsc ./*.tar.* ./*.deb ./*.changes)
