#!/usr/bin/env bash
# Set up, build and run every test; then once more under AddressSanitizer and UBSan.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Build and test =="
build build
ctest --test-dir "$root/build" --output-on-failure --parallel "$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
build build-asan -DVORSANI_SANITIZE=ON
export ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$jobs" --label-exclude 'desktop|packaging'
