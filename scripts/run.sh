#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Set up (what building and running need), build and start Vorsani from its own folder.
set -euo pipefail
vorsani_sections=(run)
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
build build
cd "$root/build/program"
exec ./vorsani
