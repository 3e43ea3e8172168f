#!/usr/bin/env bash
# Set up, build and start Vorsani from its own folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build build
cd "$root/build/program"
exec ./vorsani
