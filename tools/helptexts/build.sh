#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# Turns the help texts (kept here in UTF-8 so they are easy to edit) into the files that
# ship in Data: Windows-1252 with CR LF line ends.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
out="$here/../../assets/Data"
mkdir -p "$out"
for source in "$here"/tekst/Help*.txt; do
  name="$(basename "$source")"
  sed 's/$/\r/' "$source" | iconv -f UTF-8 -t WINDOWS-1252 > "$out/$name"
done
