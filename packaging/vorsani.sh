#!/bin/sh
# Vorsani reads its music and exercise data from the working folder: start it from its own folder.
here=$(dirname "$(readlink -f "$0")")
cd "$here/../lib/vorsani" || exit 1
exec ./vorsani "$@"
