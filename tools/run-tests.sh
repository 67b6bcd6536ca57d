#!/usr/bin/env bash
# Installs what is missing, builds Orvanta with its tests and benchmarks, and runs
# every test; then builds the ports' Win32 cores, the Win32 stand-in and their
# contract tests with mingw-w64 and runs them under Wine (tools/run-win32-tests.sh);
# then builds everything again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the tests labelled "sanitize" there (all unit and process tests); then
# fuzzes the datagram handling (libFuzzer, clang) for a bounded time. Exits
# non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/install-deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen
# Compiled objects are kept between runs (by content, whatever the checkout's folder),
# so a second run on the same machine rebuilds only what changed.
export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE=20G

# Each step's time on the way, so a slow CI run shows where it went.
step() { echo "== $(date -u +%H:%M:%S) (+${SECONDS} s) $*"; }
trap 'step "end, status $?"' EXIT
step "build"

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
step "tests"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300
step "benchmarks (20,000 QSOs)"

# Benchmarks are built above; run each once, briefly, on a small log, so a broken
# one shows up here (the figures come from full runs on 500,000 QSOs).
for b in build/bench/*_bench; do
  [ -x "$b" ] && ORVANTA_BENCH_QSOS=20000 "$b" --benchmark_min_time=0.01 >/dev/null
done

step "Win32 under Wine"
# The Win32 side, under Wine (not part of the sanitizer build).
bash tools/run-win32-tests.sh build-win32

step "sanitizer build"
# A unity build of the libraries and programs (the tests stay one file each): a
# fifth less build time, and the normal build above still compiles every file alone.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF \
  -DCMAKE_UNITY_BUILD=ON
cmake --build build-sanitize -j "$jobs"
step "sanitizer tests"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize -L sanitize -j "$jobs" --output-on-failure --timeout 300

# The datagram handling under libFuzzer (clang, with ASan and UBSan), seeded with the
# recorded WSJT-X datagrams, for ORVANTA_FUZZ_SECONDS (default 75). An input that
# makes it fail is kept in build-fuzz/crashes/; put it into tests/fuzz/regressions/
# so the regression test keeps it.
fuzz_seconds="${ORVANTA_FUZZ_SECONDS:-75}"
step "fuzz build"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANTA_FUZZ=ON \
  -DORVANTA_TESTS=OFF -DORVANTA_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target datagram_fuzz
rm -rf build-fuzz/seeds
build/tests/fuzz/make_fuzz_seeds tests/fixtures build-fuzz/seeds
mkdir -p build-fuzz/corpus build-fuzz/crashes
step "fuzzing for ${fuzz_seconds} s"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-fuzz/tests/fuzz/datagram_fuzz -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix=build-fuzz/crashes/ -print_final_stats=1 build-fuzz/corpus build-fuzz/seeds
