#!/usr/bin/env bash
# Checks the desktop integration files and that the .deb unpacks into a scratch root with the
# program, its folders, the launcher, the menu entry, the icons and the metadata in place.
# Usage: check_package.sh <source dir> <build dir>
set -euo pipefail
src=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

desktop-file-validate "$src/packaging/be.talmiq.vorsani.desktop" || fail "menu entry does not validate"
appstreamcli validate --no-net --pedantic "$build/packaging/be.talmiq.vorsani.metainfo.xml" \
  || fail "metainfo does not validate"

(cd "$build" && cpack -G DEB -B "$scratch/out" > "$scratch/cpack.log" 2>&1) \
  || { cat "$scratch/cpack.log"; fail "cpack could not make the package"; }
deb=$(ls "$scratch"/out/vorsani_*.deb 2>/dev/null | head -n 1)
[[ -n $deb ]] || fail "no .deb was made"

root=$scratch/root
dpkg-deb -x "$deb" "$root"
for path in usr/bin/vorsani usr/lib/vorsani/vorsani \
            usr/lib/vorsani/Data/vorsani.txt usr/lib/vorsani/Data/vorsani2.txt usr/lib/vorsani/Data/Help.txt \
            usr/lib/vorsani/Beeld/vorsani1.gif usr/lib/vorsani/Geluid/blip.wav usr/lib/vorsani/Geluid/cooleys.mid \
            usr/share/applications/be.talmiq.vorsani.desktop usr/share/metainfo/be.talmiq.vorsani.metainfo.xml \
            usr/share/icons/hicolor/48x48/apps/be.talmiq.vorsani.png \
            usr/share/icons/hicolor/256x256/apps/be.talmiq.vorsani.png \
            usr/share/icons/hicolor/scalable/apps/be.talmiq.vorsani.svg; do
  [[ -e $root/$path ]] || fail "missing in the package: /$path"
done
[[ -x $root/usr/bin/vorsani && -x $root/usr/lib/vorsani/vorsani ]] || fail "launcher or program not executable"

# Every file the program folder ships comes from the assets, none from a build folder.
for dir in Beeld Data Geluid; do
  diff -rq "$src/assets/$dir" "$root/usr/lib/vorsani/$dir" > /dev/null || fail "$dir differs from assets/$dir"
done

# Run-time dependencies only: Qt, FluidSynth, a soundfont, libsndfile, the fonts; no -dev package.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6multimedia6 libfluidsynth3 timgm6mb-soundfont libsndfile1 fonts-liberation; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a build package: $depends"

# Every shared library the program needs belongs to a package named in Depends (or their own needs).
if ldd "$root/usr/lib/vorsani/vorsani" | grep -q "not found"; then
  fail "unresolved libraries: $(ldd "$root/usr/lib/vorsani/vorsani" | grep 'not found')"
fi

# The launcher starts the program from its own folder: a stand-in program records where it ran.
cp "$root/usr/lib/vorsani/vorsani" "$scratch/real"
printf '#!/bin/sh\npwd > "%s/ran-in"\n' "$scratch" > "$root/usr/lib/vorsani/vorsani"
chmod +x "$root/usr/lib/vorsani/vorsani"
(cd / && "$root/usr/bin/vorsani")
[[ $(cat "$scratch/ran-in") == "$(readlink -f "$root/usr/lib/vorsani")" ]] || fail "launcher did not start in its folder"

echo "package ok: $(basename "$deb")"
