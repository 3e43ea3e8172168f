#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# The Debian package as scripts/package.sh makes it with dpkg-buildpackage:
# - reproducible: a second build, from a copy of the source in another folder with other file
#   times, time zone, locale and umask, gives the same files byte for byte;
# - lintian (pedantic) finds nothing; the program is hardened, stripped, with its debug symbols
#   in the -dbgsym package, and holds no build path and none of the tests' checks;
# - the files are in place: the program with Beeld, Data and Geluid beside it (links to
#   /usr/share/vorsani and, for the files a teacher may change, to the conffiles in /etc/vorsani),
#   the launcher, menu entry, icons, metadata with every release of debian/changelog, manual page,
#   copyright and changelog; Depends names what the program opens and no Qt Multimedia;
# - installed into a scratch root by dpkg: an update from the old layout carries a teacher's
#   edit to /etc/vorsani, a reinstall keeps an edit, and purging leaves nothing.
# Usage: check_package.sh <source dir> <build dir>
set -euo pipefail
if [[ -n ${VORSANI_PACKAGE_BUILD-} ]]; then
  echo "inside a package build: the package is not built again"
  exit 77
fi
src=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$src/packaging/be.talmiq.vorsani.desktop" || fail "menu entry does not validate"
appstreamcli validate --no-net --pedantic "$build/packaging/be.talmiq.vorsani.metainfo.xml" \
  || fail "metainfo does not validate"

# The source as the package sees it, copied for the second build.
copy=$scratch/another/folder/vorsani
mkdir -p "$copy"
if git -C "$src" rev-parse --is-inside-work-tree > /dev/null 2>&1; then
  (cd "$src" && git ls-files -z --cached --others --exclude-standard) | while IFS= read -r -d '' file; do
    [[ -e $src/$file || -L $src/$file ]] && printf '%s\0' "$file"
  done | (cd "$src" && xargs -0 cp -P --parents -t "$copy")
else
  tar -C "$src" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$copy" -xf -
fi
find "$copy" -exec touch -h -d @1234567890 {} +

# Both builds side by side, each with half the cores.
jobs=$(($(nproc) / 2))
((jobs > 0)) || jobs=1
VORSANI_JOBS=$jobs bash "$src/scripts/package.sh" --no-lintian "$scratch/a" > "$scratch/a.log" 2>&1 &
first=$!
(cd / && umask 0002 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 VORSANI_JOBS=$((jobs + 1)) \
  bash "$copy/scripts/package.sh" --no-lintian "$scratch/the-second-build" > "$scratch/b.log" 2>&1) \
  || { cat "$scratch/b.log"; fail "the second build failed"; }
wait "$first" || { cat "$scratch/a.log"; fail "the build failed"; }

out=$scratch/a
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
deb=$out/vorsani_${version#*:}_$arch.deb
dbgsym=$out/vorsani-dbgsym_${version#*:}_$arch.deb
changes=$out/vorsani_${version#*:}_$arch.changes
upstream=${version#*:}
upstream=${upstream%-*}
for made in "$deb" "$dbgsym" "$out/vorsani_${version#*:}.dsc" "$out/vorsani_$upstream.orig.tar.xz" \
            "$out/vorsani_${version#*:}.debian.tar.xz"; do
  [[ -f $made ]] || fail "not made: $(basename "$made")"
  second=$scratch/the-second-build/$(basename "$made")
  if ! cmp -s "$made" "$second"; then
    # Say which files differ, to find what the build let in.
    if [[ $made == *.deb ]]; then
      mkdir -p "$scratch/diff/1" "$scratch/diff/2"
      dpkg-deb -R "$made" "$scratch/diff/1" && dpkg-deb -R "$second" "$scratch/diff/2"
      diff -r --no-dereference "$scratch/diff/1" "$scratch/diff/2" | head -n 20 || true
      (cd "$scratch/diff/1" && find . -printf '%p %m %T@\n' | sort) > "$scratch/diff/1.list"
      (cd "$scratch/diff/2" && find . -printf '%p %m %T@\n' | sort) > "$scratch/diff/2.list"
      diff "$scratch/diff/1.list" "$scratch/diff/2.list" | head -n 20 || true
    fi
    fail "two builds in different folders give different $(basename "$made")"
  fi
done
echo "reproducible: two builds give the same .deb, -dbgsym, .dsc and tarballs"

# Debian's checks, pedantic ones too. Whatever stays is overridden in debian/, with its reason.
lintian --no-cfg --pedantic --display-info --fail-on error,warning,pedantic --tag-display-limit 0 \
  "$changes" > "$scratch/lintian.log" 2>&1 || { cat "$scratch/lintian.log"; fail "lintian"; }
cat "$scratch/lintian.log"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for path in usr/bin/vorsani usr/lib/vorsani/vorsani \
            usr/share/vorsani/Beeld/vorsani1.gif usr/share/vorsani/Geluid/blip.wav usr/share/vorsani/Geluid/cooleys.mid \
            etc/vorsani/vorsani.txt etc/vorsani/vorsani2.txt etc/vorsani/Help.txt \
            usr/share/applications/be.talmiq.vorsani.desktop usr/share/metainfo/be.talmiq.vorsani.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/be.talmiq.vorsani.png \
            usr/share/icons/hicolor/256x256/apps/be.talmiq.vorsani.png \
            usr/share/icons/hicolor/scalable/apps/be.talmiq.vorsani.svg \
            usr/share/doc/vorsani/copyright usr/share/doc/vorsani/changelog.Debian.gz \
            usr/share/man/man6/vorsani.6.gz; do
  [[ -e $root/$path ]] || fail "missing in the package: /$path"
done
[[ -x $root/usr/bin/vorsani && -x $root/usr/lib/vorsani/vorsani ]] || fail "launcher or program not executable"

# Every file comes from the assets, none from a build folder; the program's folders link to them.
for dir in Beeld Geluid; do
  [[ $(readlink "$root/usr/lib/vorsani/$dir") == "../../share/vorsani/$dir" ]] \
    || fail "/usr/lib/vorsani/$dir does not link to /usr/share/vorsani/$dir"
  diff -rq "$src/assets/$dir" "$root/usr/share/vorsani/$dir" > /dev/null || fail "$dir differs from assets/$dir"
done
diff -rq "$src/assets/Data" "$root/etc/vorsani" > /dev/null || fail "/etc/vorsani differs from assets/Data"
mkdir "$scratch/control"
dpkg-deb -e "$deb" "$scratch/control"
for file in "$src"/assets/Data/*; do
  name=$(basename "$file")
  [[ $(readlink "$root/usr/lib/vorsani/Data/$name") == "/etc/vorsani/$name" ]] \
    || fail "/usr/lib/vorsani/Data/$name does not link to /etc/vorsani/$name"
  grep -qx "/etc/vorsani/$name" "$scratch/control/conffiles" || fail "/etc/vorsani/$name is not a conffile"
done
[[ $(find "$root/usr/lib/vorsani/Data" -mindepth 1 | wc -l) == $(find "$src/assets/Data" -mindepth 1 | wc -l) ]] \
  || fail "/usr/lib/vorsani/Data holds more than the links"

# Only absolute folders or ones relative to the program ($ORIGIN) in RUNPATH or RPATH: an empty or
# relative entry is the working folder, and a library put there would be loaded in its place.
search_paths() { readelf -d "$1" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p'; }
check_search_paths() { # <program>
  local paths entry entries
  while IFS= read -r paths; do
    [[ -n $paths && $paths != :* && $paths != *: && $paths != *::* ]] \
      || fail "$1 has an empty entry in its library search path \"$paths\""
    IFS=: read -r -a entries <<< "$paths"
    for entry in "${entries[@]}"; do
      [[ $entry == /* || $entry == '$ORIGIN'* ]] || fail "$1 searches \"$entry\" for libraries"
    done
  done < <(search_paths "$1")
}
program=$root/usr/lib/vorsani/vorsani
check_search_paths "$build/program/vorsani"
check_search_paths "$program"
[[ -z $(search_paths "$program") ]] || fail "the installed program carries a library search path"

# Stripped, with its debug symbols in the -dbgsym package under its build id.
if readelf -S "$program" | grep -Eq '\.(symtab|debug_info)'; then
  fail "the packaged program is not stripped"
fi
id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')
dpkg-deb -x "$dbgsym" "$scratch/dbgsym"
[[ -f $scratch/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug ]] \
  || fail "the -dbgsym package lacks the debug symbols of build id $id"

# Hardened as hardening=+all builds: position independent, stack protector, fortified functions,
# read-only relocations bound at start. Left out: control-flow marking, which Debian 12's C
# start files do not allow (stack clash probes only show as "unknown", which does not fail).
hardening-check --nocfprotection "$program" || fail "the program is not hardened"

# A release build: no path of the machine that built it, and none of the tests' checks (the
# music player's thread check, which stops the program).
if grep -rlF -e "$scratch" "$root" "$scratch/dbgsym"; then
  fail "the package holds the build folder $scratch"
fi
if grep -qF "called from a thread that did not make it" "$program"; then
  fail "the packaged program carries the tests' thread check"
fi

# The releases and the manual page's date come from debian/changelog: every version is there.
metainfo=$root/usr/share/metainfo/be.talmiq.vorsani.metainfo.xml
while IFS= read -r entry; do
  entry=${entry#*:}
  grep -q "<release version=\"${entry%-*}\" date=\"" "$metainfo" || fail "the metadata lacks release ${entry%-*}"
done < <(dpkg-parsechangelog -l "$src/debian/changelog" --all -S Version)
newest=$(date -u -d "@$(dpkg-parsechangelog -l "$src/debian/changelog" -S Timestamp)" +%F)
zcat "$root/usr/share/man/man6/vorsani.6.gz" | head -n 1 | grep -q "^\.TH VORSANI 6 $newest \"Vorsani $upstream\"" \
  || fail "the manual page is not dated $newest for Vorsani $upstream"

# Run-time dependencies only: Qt, FluidSynth, libpulse, a soundfont, libsndfile, ALSA, the fonts; no
# -dev package, and not Qt Multimedia (with its codecs): the sound effects go through libpulse.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libxcb1 libfluidsynth3 libpulse0 timgm6mb-soundfont libsndfile1 libasound2 \
              fonts-liberation qt6-translations-l10n qt6-wayland; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a build package: $depends"
[[ $depends != *multimedia* ]] || fail "Depends names Qt Multimedia: $depends"
[[ $(dpkg-deb -f "$deb" Section) == non-free/education ]] || fail "not in non-free/education"

# Every shared library the program needs belongs to a package named in Depends (or their own needs).
if ldd "$program" | grep -q "not found"; then
  fail "unresolved libraries: $(ldd "$program" | grep 'not found')"
fi

# The launcher starts the program from its own folder: a stand-in program records where it ran.
cp "$program" "$scratch/real"
printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$scratch" > "$program"
chmod +x "$program"
(cd / && "$root/usr/bin/vorsani")
[[ $(cat "$scratch/ran-in") == "$(readlink -f "$root/usr/lib/vorsani")" ]] || fail "launcher did not start in its folder"

# dpkg installs into a scratch root of its own (the maintainer scripts told where by DPKG_ROOT).
target=$scratch/target
mkdir -p "$target/var/lib/dpkg/info" "$target/var/lib/dpkg/updates" "$target/var/lib/dpkg/triggers"
touch "$target/var/lib/dpkg/status" "$target/var/lib/dpkg/available"
dpkg_in() {
  dpkg --root="$target" --force-script-chrootless --force-depends --force-not-root --log=/dev/null "$@" \
    < /dev/null > "$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log"; fail "dpkg $*"; }
}
# The first package's layout: the data and the pictures, music and sounds in /usr/lib/vorsani.
old=$scratch/old
mkdir -p "$old/DEBIAN" "$old/usr/lib/vorsani"
cp -r "$src/assets/Data" "$src/assets/Beeld" "$src/assets/Geluid" "$old/usr/lib/vorsani/"
printf 'Package: vorsani\nVersion: 1.0-0talmiq1\nArchitecture: %s\nMaintainer: TALMIQ <info@talmiq.be>\nDescription: the first layout\n' \
  "$(dpkg-deb -f "$deb" Architecture)" > "$old/DEBIAN/control"
(cd "$old" && find usr -type f -exec md5sum {} + > DEBIAN/md5sums)
dpkg-deb --root-owner-group -b "$old" "$scratch/old.deb" > /dev/null
dpkg_in -i "$scratch/old.deb"
printf '1|I|I|1\n' > "$target/usr/lib/vorsani/Data/vorsani.txt"
dpkg_in -i "$deb"
[[ $(cat "$target/etc/vorsani/vorsani.txt") == '1|I|I|1' ]] || fail "the update lost the teacher's vorsani.txt"
cmp -s "$target/etc/vorsani/vorsani2.txt" "$src/assets/Data/vorsani2.txt" || fail "the update changed an untouched file"
[[ -L $target/usr/lib/vorsani/Beeld && -f $target/usr/lib/vorsani/Beeld/vorsani1.gif ]] \
  || fail "the update left /usr/lib/vorsani/Beeld a folder"
# A reinstall keeps an edit.
printf '2|II|II|2\n' > "$target/etc/vorsani/vorsani2.txt"
dpkg_in -i "$deb"
[[ $(cat "$target/etc/vorsani/vorsani2.txt") == '2|II|II|2' ]] || fail "a reinstall put vorsani2.txt back"
# (The link is absolute, as the program sees it on the machine: followed here within the root.)
[[ $(cat "$target$(readlink "$target/usr/lib/vorsani/Data/vorsani.txt")") == '1|I|I|1' ]] \
  || fail "the program does not see the teacher's file"
# Purging leaves nothing but dpkg's own files.
dpkg_in --purge vorsani
left=$(cd "$target" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg*')
[[ -z $left ]] || fail "purging left: $left"

echo "package ok: $(basename "$deb")"
