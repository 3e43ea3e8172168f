#!/bin/sh
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Vorsani reads its music and exercise data from the working folder: start it from its own folder.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/vorsani" || exit 1
exec ./vorsani "$@"
