#!/usr/bin/env bash
# Cross-builds the tools as 32-bit Windows programs, packs them in the zip
# that Windows users receive, checks its contents, unpacks it and runs every
# end-to-end case on its .exe files under wine, with the Windows form of the
# expected bytes (CRLF, and the interpreter's pause prompt after a failure),
# then once more from a folder with accents and characters that no ANSI code
# page holds, with the cases' files named by relative and by absolute paths.
#
#   tests/windows/run.sh [BUILD_DIR]     (default: build-win)
#
# Needs i686-w64-mingw32-g++, wine32 and unzip (see .ci/run for the packages).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win}
wine=${WINE:-/usr/lib/wine/wine}
wineserver=${WINESERVER:-/usr/lib/wine/wineserver}

# The README's plain cross-build command (the toolchain only matters the first time).
toolchain=()
[[ -f $build/CMakeCache.txt ]] || toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/i686-w64-mingw32.cmake)
cmake -S . -B "$build" "${toolchain[@]}"
cmake --build "$build" -j "${JOBS:-$(nproc)}"

echo "== the zip"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/sprite-frame-tools-$version-win32.zip
rm -f "$zip"
(cd "$build" && cpack -G ZIP >/dev/null)
python3 tests/install/test_install.py --zip "$zip" "$build"

# A wine prefix of its own, and one server kept up for the whole suite, so
# that each case does not pay for a wine start.
work=$(mktemp -d "${TMPDIR:-/tmp}/windows-suite.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { "$wineserver" -k >/dev/null 2>&1 || true; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$WINEPREFIX"
unzip -q "$zip" -d "$work/unzipped"
programs=$work/unzipped/sprite-frame-tools-$version-win32
"$wineserver" -p
echo "== creating the wine prefix"
"$wine" cmd /c exit </dev/null >/dev/null 2>&1

echo "== end-to-end cases on the unzipped programs"
# Every program of the build's list that has a table of cases in tests/e2e/.
e2e_programs=()
for program in $(cat "$build/packaging/programs.txt"); do
    if [[ -f tests/e2e/${program}_cases.py ]]; then e2e_programs+=("--$program" "$programs/$program.exe"); fi
done
status=0
python3 tests/e2e/run_cases.py --windows --wine "$wine" "${e2e_programs[@]}" || status=1

echo "== end-to-end cases again, from a folder whose name holds accents and characters beyond Windows-1252"
python3 tests/e2e/run_cases.py --windows --wine "$wine" --folder-prefix "Hélène/Łukasz-スプライト" "${e2e_programs[@]}" \
    || status=1

echo "== animcheck.exe --lsp: a session, and the diagnostics of a list with accents"
python3 tests/lsp/test_lsp.py --animcheck "$programs/animcheck.exe" --wine "$wine" \
    SessionTest.test_diagnostics_stand_on_their_tokens_in_either_encoding SessionTest.test_shutdown_then_exit_ends_with_status_0 \
    || status=1
exit $status
