#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Builds the music measuring program in a build of its own and plays a track for 20 s,
# once with samples loaded on demand and once with the whole soundfont loaded.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-measure}
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j2 --target music_load >/dev/null
track=${1:-$root/assets/Geluid/cooleys.mid}
seconds=${2:-20}
"$build/tools/measure/music_load" "$track" "$seconds"
echo
"$build/tools/measure/music_load" "$track" "$seconds" --all-samples
