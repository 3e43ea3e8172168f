#!/usr/bin/env bash
# Set up, build and make the Debian package build/vorsani_<version>_<arch>.deb.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build build
cd "$root/build"
cpack -G DEB
