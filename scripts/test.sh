#!/usr/bin/env bash
# Builds both plug-ins and runs every test: platform-free tests natively, then everything under Wine.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages
ensure_locale

build_native
ctest --test-dir "$NATIVE_BUILD" --output-on-failure

build_windows
start_wine
trap stop_wine EXIT
export WIN_BUILD
xvfb-run -a -s "-screen 0 1280x1024x24" "$ROOT/scripts/wine-session.sh" \
    ctest --test-dir "$WIN_BUILD" --output-on-failure -j "$JOBS" --timeout 600
