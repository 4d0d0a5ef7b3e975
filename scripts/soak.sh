#!/usr/bin/env bash
# The long form of the soak: every styling command 100,000 times and every list filled to thirty times
# the short form's size and cleared ten times, each DLL loaded and unloaded 500 times under load, with GDI
# objects, windows and private bytes before and after. Each family runs side by side with the others, in a
# Wine prefix of its own (one process each, so one family's caches do not count against another's).
#   SOAK_REPEATS=100000 SOAK_FILL_SCALE=30 SOAK_CYCLES=10 SOAK_UNLOADS=500 SOAK_JOBS=8 scripts/soak.sh
set -euo pipefail
source "$(dirname "$0")/setup.sh"

build_windows
export MMB_SOAK_REPEATS=${SOAK_REPEATS:-100000}
export MMB_SOAK_FILL_SCALE=${SOAK_FILL_SCALE:-30}
export MMB_SOAK_CYCLES=${SOAK_CYCLES:-10}
export MMB_SOAK_UNLOADS=${SOAK_UNLOADS:-500}
PARALLEL=${SOAK_JOBS:-8}
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=en_US.UTF-8
OUT=$(mktemp -d /tmp/mmbsoak-out.XXXXXX)

run_one() {
    local filter=$1 out=$2 prefix rc=0
    prefix=$(mktemp -d /tmp/mmbsoak-wine.XXXXXX)
    WINEPREFIX=$prefix wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX=$prefix wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
    (cd "$WIN_BUILD/bin" && WINEPREFIX=$prefix xvfb-run -a -s "-screen 0 1280x1024x24" wine soak_tests.exe \
        --gtest_filter="$filter") >"$out" 2>&1 || rc=$?
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    return $rc
}

# One filter per family, and the unload soak with the counting check.
LIST_PREFIX=$(mktemp -d /tmp/mmbsoak-list.XXXXXX)
mapfile -t filters < <(cd "$WIN_BUILD/bin" && WINEPREFIX=$LIST_PREFIX \
    xvfb-run -a wine soak_tests.exe --gtest_list_tests 2>/dev/null | tr -d '\r' |
    awk '/^Families\/Soak\./ { suite = $1; next } /^[^ ]/ { suite = ""; next }
         suite != "" { print suite $1 }')
filters+=("Dlls/*:SoakCounting.*")
WINEPREFIX=$LIST_PREFIX wineserver -k 2>/dev/null || true
rm -rf "$LIST_PREFIX"

pids=()
for ((i = 0; i < ${#filters[@]}; ++i)); do
    run_one "${filters[$i]}" "$OUT/$i.txt" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do sleep 1; done
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
cat "$OUT"/*.txt | grep -e '^\[ soak' -e 'Failure' -e 'FAILED' -e 'Expected' -e 'Which is' -e 'Value of' || true
echo "logs in $OUT"
[ "$failed" -eq 0 ] && echo "soak held" || { echo "soak FAILED"; exit 1; }
