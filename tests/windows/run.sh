#!/usr/bin/env bash
# Cross-builds both tools as 32-bit Windows programs and runs every
# end-to-end case on the .exe files under wine, with the Windows form of the
# expected bytes (CRLF, and the interpreter's pause prompt after a failure).
#
#   tests/windows/run.sh [BUILD_DIR]     (default: build-win)
#
# Needs i686-w64-mingw32-g++ and wine32 (see .ci/run for the packages).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
wine=${WINE:-/usr/lib/wine/wine}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}

cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake \
      -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" -j

# A wine prefix of its own, and one server kept up for the whole suite, so
# that each case does not pay for a wine start.
prefix=$(mktemp -d "${TMPDIR:-/tmp}/wine-prefix.XXXXXX")
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$prefix"; }
trap cleanup EXIT
"$wineserver" -p
echo "== creating the wine prefix"
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

python3 tests/e2e/run_cases.py --windows --wine "$wine" \
    --animdef "$build/animdef/animdef.exe" --framelist "$build/framelist/framelist.exe"

# animpreview: its end-to-end cases marked for Windows.
python3 tests/preview/run_preview_cases.py --windows --wine "$wine" \
    --animpreview "$build/animpreview/animpreview.exe"
