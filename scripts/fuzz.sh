#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ (clang's libFuzzer, the library
# instrumented too, under AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), starting from its seed
# corpus and dictionary in the tree. Prints per target its executions,
# executions per second and findings. Any finding makes the script exit
# non-zero and name the reproducer; run the target on that file to see it again.
# Inputs the runs discover are kept in build-fuzz/corpus/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# --backend gnustep: the targets that run over GNUstep (the text target), in
# build-fuzz-gnustep/; GNUstep itself is not instrumented.
build="$root/build-fuzz"
backend_options=()
packages=()
if [ "${1:-}" = --backend ] && [ "${2:-}" = gnustep ]; then
    build="$root/build-fuzz-gnustep"
    backend_options=(-DVOSKARCOCOA_BACKEND=gnustep -DCMAKE_C_COMPILER=clang -DCMAKE_OBJCXX_COMPILER=clang++)
    packages=(libgnustep-base-dev libgnustep-gui-dev gnustep-make gnustep-back-common gnustep-back0.29)
    export LSAN_OPTIONS="suppressions=$root/tests/fuzz/gnustep/lsan.supp:print_suppressions=0"
    shift 2
fi

seconds=${1:-60}
case $seconds in
'' | *[!0-9]* | 0)
    echo "usage: scripts/fuzz.sh [--backend gnustep] [SECONDS]" >&2
    exit 2
    ;;
esac

scripts/install-dependencies.sh clang libclang-rt-14-dev "${packages[@]}"

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "${backend_options[@]}" \
    -DVOSKARCOCOA_FUZZ=ON -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 || { tail -n 60 "$build/build.log"; exit 1; }

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

shopt -s nullglob
reproducers=()
broken=()
printf '%-20s %12s %10s %9s\n' "target" "executions" "per second" "findings"
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    target=$(basename "$source" .cpp)
    [ -x "$build/tests/fuzz/$target" ] || continue # not built for this backend
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    log="$build/logs/$target.log"
    mkdir -p "$corpus" "$build/logs"
    rm -rf "$findings"
    mkdir -p "$findings"

    status=0
    "$build/tests/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -dict="$root/tests/fuzz/$target.dict" -artifact_prefix="$findings/" \
        "$corpus" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1 || status=$?

    executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
    found=("$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*)
    printf '%-20s %12s %10s %9s\n' "$target" "${executions:-?}" "${rate:-?}" "${#found[@]}"
    for file in "${found[@]}"; do
        reproducers+=("$target: $file")
    done
    if [ "$status" -ne 0 ] && [ ${#found[@]} -eq 0 ]; then
        broken+=("$target (exit $status): $log")
    fi
done

if [ ${#reproducers[@]} -gt 0 ] || [ ${#broken[@]} -gt 0 ]; then
    echo
    for line in "${reproducers[@]}"; do
        echo "finding in $line"
    done
    for line in "${broken[@]}"; do
        echo "failed without a reproducer: $line"
    done
    echo "Logs: $build/logs/. Replay a finding: $build/tests/fuzz/TARGET FILE"
    exit 1
fi
