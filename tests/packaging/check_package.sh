#!/usr/bin/env bash
# Checks the desktop integration files, that the .deb unpacks into a scratch root with the
# program, its folders, the launcher, the menu entry, the icons, the metadata, the manual page
# and the Debian copyright and changelog in place, that lintian finds nothing to warn about, and
# that no build of the program searches a relative folder (the working folder) for libraries.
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
            usr/share/icons/hicolor/scalable/apps/be.talmiq.vorsani.svg \
            usr/share/doc/vorsani/copyright usr/share/doc/vorsani/changelog.Debian.gz \
            usr/share/man/man6/vorsani.6.gz; do
  [[ -e $root/$path ]] || fail "missing in the package: /$path"
done
[[ -x $root/usr/bin/vorsani && -x $root/usr/lib/vorsani/vorsani ]] || fail "launcher or program not executable"

# Every file the program folder ships comes from the assets, none from a build folder.
for dir in Beeld Data Geluid; do
  diff -rq "$src/assets/$dir" "$root/usr/lib/vorsani/$dir" > /dev/null || fail "$dir differs from assets/$dir"
done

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
check_search_paths "$build/program/vorsani"
check_search_paths "$root/usr/lib/vorsani/vorsani"
[[ -z $(search_paths "$root/usr/lib/vorsani/vorsani") ]] || fail "the installed program carries a library search path"

# Stripped: the debug symbols stay in the build tree.
if readelf -S "$root/usr/lib/vorsani/vorsani" | grep -Eq '\.(symtab|debug_info)'; then
  fail "the packaged program is not stripped"
fi

# Debian's own checks. Errors and warnings fail; informational tags are listed for the log.
# Informational tags that stay, and why:
#   hardening-no-bindnow: lazy binding keeps the start short; the program runs with the pupil's
#     own rights and holds nothing to protect from a rewritten relocation table.
#   package-contains-documentation-outside-usr-share-doc (Data/*.txt): the exercise data and the
#     help texts are the program's data, read from beside it, not documents for the reader.
lintian --no-cfg --fail-on error,warning --display-info --tag-display-limit 0 "$deb" > "$scratch/lintian.log" 2>&1 \
  || { cat "$scratch/lintian.log"; fail "lintian"; }
cat "$scratch/lintian.log"

# Run-time dependencies only: Qt, FluidSynth, libpulse, a soundfont, libsndfile, ALSA, the fonts; no
# -dev package, and not Qt Multimedia (with its codecs): the sound effects go through libpulse.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libfluidsynth3 libpulse0 timgm6mb-soundfont libsndfile1 libasound2 fonts-liberation qt6-translations-l10n qt6-wayland; do
  [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done
[[ $depends != *-dev* ]] || fail "Depends names a build package: $depends"
[[ $depends != *multimedia* ]] || fail "Depends names Qt Multimedia: $depends"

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
