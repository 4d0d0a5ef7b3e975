#!/usr/bin/env bash
# Runs a command inside the display with Wine's background processes already started.
# Started by the first test instead, they would inherit its output pipes, and CTest would wait for
# them to exit before it counted that test as done.
set -euo pipefail
WIN_BUILD=${WIN_BUILD:-$(cd "$(dirname "$0")/.." && pwd)/build/win}
wineserver -p 2>/dev/null || true
if [ -f "${WIN_BUILD:-}/bin/mmbhost.exe" ]; then
    (cd "$WIN_BUILD/bin" && wine mmbhost.exe </dev/null >/dev/null 2>&1) || true
fi
exec "$@"
