#!/usr/bin/env bash
# Shared set-up for test.sh and demo.sh: packages on a fresh Debian 12 (as root, no prompt),
# both builds, and a throwaway 32-bit Wine prefix. Source it; it defines functions only.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
NATIVE_BUILD="$ROOT/build/native"
WIN_BUILD="$ROOT/build/win"
JOBS=$(nproc 2>/dev/null || echo 4)

need_packages() {
    local missing=()
    command -v i686-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-i686)
    command -v cmake >/dev/null || missing+=(cmake)
    command -v make >/dev/null || missing+=(make)
    command -v g++ >/dev/null || missing+=(g++)
    [ -d /usr/src/googletest ] || missing+=(googletest)
    [ -f /usr/include/gtest/gtest.h ] || missing+=(libgtest-dev)
    command -v wine >/dev/null || missing+=(wine)
    dpkg -s wine32:i386 >/dev/null 2>&1 || missing+=(wine32:i386)
    command -v xvfb-run >/dev/null || missing+=(xvfb)
    command -v xauth >/dev/null || missing+=(xauth)
    dpkg -s fonts-wine >/dev/null 2>&1 || missing+=(fonts-wine)
    command -v locale-gen >/dev/null || missing+=(locales)
    printf '%s\n' "${missing[@]}"
}

install_packages() {
    local missing
    missing=$(need_packages)
    [ -z "$missing" ] && return 0
    echo "Installing: $(echo $missing)"
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages and not root; install them: $missing" >&2
        return 1
    fi
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        dpkg --add-architecture i386
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing wine32:i386 >/dev/null
}

# Case and number tests pin en_US.UTF-8, which gives Wine the ANSI code page 1252.
ensure_locale() {
    locale -a 2>/dev/null | grep -qix 'en_US.utf8' && return 0
    [ "$(id -u)" -eq 0 ] || { echo "locale en_US.UTF-8 is missing" >&2; return 1; }
    sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
}

build_native() {
    cmake -S "$ROOT" -B "$NATIVE_BUILD" -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$NATIVE_BUILD" -j "$JOBS"
}

build_windows() {
    cmake -S "$ROOT" -B "$WIN_BUILD" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/i686-w64-mingw32.cmake" >/dev/null
    cmake --build "$WIN_BUILD" -j "$JOBS"
}

# A fresh 32-bit prefix for this run only; removed again by stop_wine.
start_wine() {
    export WINEARCH=win32
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export LC_ALL=en_US.UTF-8
    WINEPREFIX=$(mktemp -d /tmp/mmbplugins-wine.XXXXXX)
    export WINEPREFIX
    wineboot -i >/dev/null 2>&1 || true
    # Without a window manager, Wine waits two seconds for every managed top-level window it hides
    # or destroys; unmanaged windows go at once.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    # A CD-ROM drive D: for the path-macro tests: an empty folder that Wine reports as type 5.
    mkdir -p "$WINEPREFIX/cdrom"
    ln -sfn "$WINEPREFIX/cdrom" "$WINEPREFIX/dosdevices/d:"
    wine reg add 'HKLM\Software\Wine\Drives' /v d: /d cdrom /f >/dev/null 2>&1 || true
    wineserver -w 2>/dev/null || true
}

stop_wine() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
}

# Runs one program of the Windows build in a Wine prefix and a display of its own, its output into a
# file, and gives its exit code. Long runs side by side use it: programs that shared a wineserver would
# type their synthesised keys into each other's windows.
run_in_own_wine() {
    local out=$1
    shift
    (
        start_wine
        rc=0
        cd "$WIN_BUILD/bin" && xvfb-run -a -s "-screen 0 1280x1024x24" wine "$@" >"$out" 2>&1 || rc=$?
        stop_wine
        exit $rc
    )
}
