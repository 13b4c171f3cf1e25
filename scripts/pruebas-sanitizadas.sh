#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in build-san/ and runs them:
# a memory fault, a leak of our own or undefined behaviour fails the run. CI runs it after the
# normal build (scripts/pruebas.sh), which installs the packages.
set -euo pipefail
cd "$(dirname "$0")/.."

# -O1 keeps the instrumented build and its tests quick, and -g1 (line tables only) compiles faster
# than full debug information while reports still name file and line; benchmarks measure nothing
# useful here.
# Warnings are checked by the normal build: GCC is known to warn falsely on instrumented code.
cmake -S . -B build-san -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g1 -O1" \
    -DTALVORI_SANITIZADORES=ON -DTALVORI_BENCH=OFF >/dev/null
cmake --build build-san --parallel 2

# A leak inside a third-party library (Qt's plugins, fontconfig, SDL) may be suppressed by name in
# .ci/lsan.supp; a leak in our code never is.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$PWD/.ci/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-san --output-on-failure -j2 --timeout 600
