#!/usr/bin/env bash
# The long form of the export fuzzer: both DLLs, ten seeds of 100,000 calls each by default (a million
# calls per DLL), the seeds side by side. Every seed prints one line; a failure prints its seed, the call
# count, the last calls and the command line that reproduces it.
#   FUZZ_SEEDS=10 FUZZ_FIRST_SEED=1 FUZZ_CALLS=100000 FUZZ_JOBS=4 FUZZ_BIG=2000 FUZZ_WATCHDOG=300 \
#   scripts/fuzz.sh [kexlet|quillpad ...]
set -euo pipefail
source "$(dirname "$0")/setup.sh"

SEEDS=${FUZZ_SEEDS:-10}
FIRST=${FUZZ_FIRST_SEED:-1}
CALLS=${FUZZ_CALLS:-100000}
PARALLEL=${FUZZ_JOBS:-4}
BIG=${FUZZ_BIG:-2000}
DLLS=("$@")
[ ${#DLLS[@]} -gt 0 ] || DLLS=(kexlet quillpad)

build_windows
OUT=$(mktemp -d /tmp/mmbfuzz-out.XXXXXX)
# A file command's recycle bin lands here, not in the user's.
export XDG_DATA_HOME="$OUT/data"

# The watchdog sits above the slowest call that is the platform's own work: the edit control lays out a
# megabyte of binary text with word wrap in about 150 s at a font change (a bare control takes as long).
WATCHDOG=${FUZZ_WATCHDOG:-300}

# Each seed has a Wine prefix, and so a wineserver and a desktop, of its own.
run_one() {
    run_in_own_wine "$OUT/$1-$2.txt" export_fuzz.exe "$1.dll" --seed "$2" --calls "$CALLS" --big "$BIG" \
        --watchdog "$WATCHDOG"
}

failed=0
for dll in "${DLLS[@]}"; do
    pids=()
    for ((s = FIRST; s < FIRST + SEEDS; ++s)); do
        run_one "$dll" "$s" &
        pids+=($!)
        while [ "$(jobs -rp | wc -l)" -ge "$PARALLEL" ]; do sleep 1; done
    done
    for p in "${pids[@]}"; do wait "$p" || failed=1; done
    for ((s = FIRST; s < FIRST + SEEDS; ++s)); do
        grep -v -e 'Read access denied' -e 'X connection' "$OUT/$dll-$s.txt" || true
    done
done
echo "logs in $OUT"
[ "$failed" -eq 0 ] && echo "fuzzing held" || { echo "fuzzing FAILED"; exit 1; }
