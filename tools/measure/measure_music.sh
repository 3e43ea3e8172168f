#!/bin/sh
# Builds the music measuring program beside the program's build and plays a track for 20 s,
# once with samples loaded on demand and once with the whole soundfont loaded.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build-measure}
cmake -S "$root/tools/measure" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 >/dev/null
track=${1:-$root/assets/Geluid/cooleys.mid}
seconds=${2:-20}
"$build/music_load" "$track" "$seconds"
echo
"$build/music_load" "$track" "$seconds" --all-samples
