#!/usr/bin/env bash
# Builds the Win32 contract tests (tests/win32: the ports' Win32 cores, the Win32
# stand-in of the host log and the tests between them) with mingw-w64 and runs
# them under Wine: a fresh Wine prefix in a temporary folder, under Xvfb, removed
# afterwards. Needs g++-mingw-w64-x86-64, wine64, xvfb (tools/install-deps.sh).
#
#   bash tools/run-win32-tests.sh [BUILD_FOLDER]     (default: build-win32)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
build="${1:-build-win32}"

find_tool() {
  command -v "$1" 2>/dev/null || { [ -x "/usr/lib/wine/$1" ] && echo "/usr/lib/wine/$1"; } || true
}
wine64="$(find_tool wine64)"
wineserver="$(find_tool wineserver)"
if [ -z "$wine64" ] || [ -z "$wineserver" ] || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  echo "run-win32-tests: wine64 and g++-mingw-w64-x86-64 are needed (bash tools/install-deps.sh)" >&2
  exit 1
fi

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache); fi
cmake -S tests/win32 -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release "${launcher[@]}"
cmake --build "$build" -j "$(nproc)"

prefix="$(mktemp -d "${TMPDIR:-/tmp}/orvanta-wine.XXXXXX")"
cleanup() {
  WINEPREFIX="$prefix" "$wineserver" -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT

# No Mono or Gecko: nothing here needs them, and their installers would wait for an answer.
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
  ORVANTA_WINE64="$wine64" ORVANTA_WINESERVER="$wineserver" ORVANTA_WIN32_BUILD="$build"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -u
  timeout 300 "$ORVANTA_WINE64" wineboot -i >/dev/null 2>&1 || { echo "wineboot failed" >&2; exit 1; }
  # Windows left to no window manager: with none running under Xvfb, Wine would
  # otherwise wait two seconds for one each time a window is hidden or destroyed.
  "$ORVANTA_WINE64" reg add "HKCU\\Software\\Wine\\X11 Driver" /v Managed /d N /f >/dev/null
  # One Wine server for all the tests, kept until the end.
  "$ORVANTA_WINESERVER" -p
  ctest --test-dir "$ORVANTA_WIN32_BUILD" --output-on-failure --timeout 180
  rc=$?
  "$ORVANTA_WINESERVER" -k || true
  exit $rc
'
