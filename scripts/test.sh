#!/usr/bin/env bash
# Builds the framework and runs the whole test suite. With --sanitize, in a
# build of its own under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build
options=()
if [ "${1:-}" = "--sanitize" ]; then
    build=build-sanitize
    options=(-DVOSKARCOCOA_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
    # Full stacks on every allocation, so that the suppression of Qt's own
    # leaks matches whatever library frames lie between.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0"
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi

scripts/install-dependencies.sh
cmake -S . -B "$build" "${options[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
