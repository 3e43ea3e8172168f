#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 TALMIQ
# SPDX-License-Identifier: LicenseRef-TALMIQ-Overeenkomst
# LICENSE and the licence text of debian/copyright are the agreement the program shows, with the
# default addresses of the build: the same words in the same order.
# Usage: check_licence.sh <source dir>
set -euo pipefail
src=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

setting() { sed -n "s/^set($1 \"\([^\"]*\)\".*/\1/p" "$src/CMakeLists.txt"; }
mail=$(setting VORSANI_MAIL)
url=$(setting VORSANI_URL_SHOWN)
[[ -n $mail && -n $url ]] || fail "no default addresses in CMakeLists.txt"
words() { tr -s '[:space:]' '\n' | sed '/^$/d'; }

agreement=$(sed -e "s/%MAIL%/$mail/g" -e "s/%URL%/$url/g" "$src/shell/text/overeenkomst.txt" | words)
[[ $agreement != *%* ]] || fail "the agreement has a placeholder this check does not fill"
[[ $(words < "$src/LICENSE") == "$agreement" ]] || fail "LICENSE is not the agreement the program shows"
# The last paragraph of debian/copyright, its lines indented and an empty one written " .".
licence=$(awk '/^License: LicenseRef-TALMIQ-Overeenkomst$/ { text = ""; next } { text = text $0 "\n" } END { printf "%s", text }' \
  "$src/debian/copyright" | sed 's/^ \.$//' | words)
[[ $licence == "$agreement" ]] || fail "the licence text of debian/copyright is not the agreement the program shows"
grep -q "^License: LicenseRef-TALMIQ-Overeenkomst$" "$src/debian/copyright" || fail "debian/copyright names no licence"
echo "licence ok"
