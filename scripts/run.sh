#!/usr/bin/env bash
# Set up (what building and running need), build and start Vorsani from its own folder.
set -euo pipefail
vorsani_sections=(run)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build build
cd "$root/build/program"
exec ./vorsani
