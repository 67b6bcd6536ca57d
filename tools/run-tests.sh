#!/usr/bin/env bash
# Installs what is missing, builds Orvanta with its tests and benchmarks, and runs
# every test; then builds the ports' Win32 cores, the Win32 stand-in and their
# contract tests with mingw-w64 and runs them under Wine (tools/run-win32-tests.sh);
# then builds everything again under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs the tests labelled "sanitize" there (all unit and process tests). Exits
# non-zero on any failure.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash tools/install-deps.sh

jobs="$(nproc)"
export QT_QPA_PLATFORM=offscreen

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300

# Benchmarks are built above; run each once, briefly, so a broken one shows up here.
for b in build/bench/*_bench; do
  [ -x "$b" ] && "$b" --benchmark_min_time=0.01 >/dev/null
done

# The Win32 side, under Wine (not part of the sanitizer build).
bash tools/run-win32-tests.sh build-win32

cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-sanitize -L sanitize -j "$jobs" --output-on-failure --timeout 300
