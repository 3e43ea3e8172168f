#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Builds the libFuzzer targets with clang (AddressSanitizer, UBSan) into build-fuzz and runs each
# for the given number of seconds (default 600), starting from the seed corpus in fuzz/corpus.
# New inputs are kept in build-fuzz/corpus; a crash is written as build-fuzz/crash-<target>-*.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
seconds=${1:-600}
# clang and its fuzzer runtime are needed here only, so they are not in packages.txt.
install_missing clang libclang-rt-14-dev
export CC=clang CXX=clang++
build build-fuzz -DVORSANI_FUZZ=ON -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
for target in fuzz_numerals fuzz_dataline fuzz_helptext fuzz_wav; do
  name=${target#fuzz_}
  mkdir -p "$root/build-fuzz/corpus/$name"
  echo "== $target for $seconds s =="
  "$root/build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -max_len=8192 \
    -artifact_prefix="$root/build-fuzz/crash-$name-" \
    "$root/build-fuzz/corpus/$name" "$root/fuzz/corpus/$name" 2>&1 | tail -n 16
done
