#!/usr/bin/env bash
# The long form of the soak: every styling command 100,000 times and every list filled to thirty times
# the short form's size and cleared ten times, with GDI objects, windows and private bytes before and after.
#   SOAK_REPEATS=100000 SOAK_FILL_SCALE=20 SOAK_CYCLES=10 scripts/soak.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

build_windows
start_wine
trap stop_wine EXIT
export MMB_SOAK_REPEATS=${SOAK_REPEATS:-100000}
export MMB_SOAK_FILL_SCALE=${SOAK_FILL_SCALE:-30}
export MMB_SOAK_CYCLES=${SOAK_CYCLES:-10}
cd "$WIN_BUILD/bin"
xvfb-run -a -s "-screen 0 1280x1024x24" wine soak_tests.exe 2>&1 | grep -v -e 'Read access denied' -e 'X connection'
