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
OUT=$(mktemp -d /tmp/mmbsoak-out.XXXXXX)

# One filter per family, and the unload soak with the counting check.
LIST=$OUT/list.txt
run_in_own_wine "$LIST" soak_tests.exe --gtest_list_tests
mapfile -t filters < <(tr -d '\r' <"$LIST" |
    awk '/^Families\/Soak\./ { suite = $1; next } /^[^ ]/ { suite = ""; next }
         suite != "" { print suite $1 }')
filters+=("Dlls/*:SoakCounting.*")

pids=()
for ((i = 0; i < ${#filters[@]}; ++i)); do
    run_in_own_wine "$OUT/$i.txt" soak_tests.exe --gtest_filter="${filters[$i]}" &
    pids+=($!)
    while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do sleep 1; done
done
failed=0
for p in "${pids[@]}"; do wait "$p" || failed=1; done
cat "$OUT"/[0-9]*.txt | grep -e '^\[ soak' -e 'Failure' -e 'FAILED' -e 'Expected' -e 'Which is' -e 'Value of' || true
echo "logs in $OUT"
[ "$failed" -eq 0 ] && echo "soak held" || { echo "soak FAILED"; exit 1; }
