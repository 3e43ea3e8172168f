#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Set up, build and run every test; then once more under AddressSanitizer and UBSan.
# The music runs into a private sound server with a null sink when one can be started.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
source "$root/scripts/pulse.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

if pulse_start; then
  trap pulse_stop EXIT
  echo "== Sound server: a private PulseAudio with a null sink ($PULSE_SERVER) =="
else
  echo "== No sound server could be started: the music tests run without an audio device =="
fi

echo "== Build and test =="
build build
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
build build-asan -DVORSANI_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" --label-exclude 'desktop|packaging'
