#!/usr/bin/env bash
# Builds the benchmarks in Release in build-bench/ and runs them: per case its
# time, then each case with its ratio to the anchor measured in the same run,
# then every target the figures show, PASS or MISS. Arguments go to Google
# Benchmark (try --benchmark_filter=toQString). A MISS fails nothing.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

scripts/install-dependencies.sh libbenchmark-dev qtbase5-private-dev

build="$root/build-bench"
jobs=${VOSKARCOCOA_JOBS:-$(nproc)}
[ "$jobs" -le 8 ] || jobs=8
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DVOSKARCOCOA_BUILD_BENCHMARKS=ON \
    -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 || { tail -n 60 "$build/build.log"; exit 1; }

export QT_QPA_PLATFORM=offscreen
exec "$build/benchmarks/voskarcocoa-bench" --benchmark_color=false "$@"
