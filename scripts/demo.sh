#!/usr/bin/env bash
# Builds both plug-ins into dist/ and runs the demo scripts in the stand-in host under Wine and Xvfb.
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_packages
ensure_locale
build_windows
start_wine
trap stop_wine EXIT

mkdir -p "$ROOT/dist/screenshots"
cd "$WIN_BUILD/bin"
for script in "$ROOT"/demo/*.txt; do
    echo "=== $(basename "$script")"
    # Z: is the Unix root inside Wine. (winepath is avoided: started without a display, it would leave
    # Wine's desktop process running without one.)
    xvfb-run -a -s "-screen 0 1280x1024x24" wine mmbhost.exe "Z:${script//\//\\}" 2>/dev/null
done
