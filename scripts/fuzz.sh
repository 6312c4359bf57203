#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz/ (clang's libFuzzer, the library
# instrumented too, under AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs each for SECONDS (default 60), starting from its seed
# corpus and dictionary in the tree.
#   --jobs N   run each target on N cores at once (default 1)
#   --runs N   stop each target after about N executions (shared among its
#              jobs), or at SECONDS, whichever comes first
#   --backend gnustep
#              the targets that run over GNUstep (the text target), in
#              build-fuzz-gnustep/; GNUstep itself is not instrumented
#   --merge    fuzz nothing: add to tests/fuzz/corpus/ the smallest set of the
#              inputs kept in build-fuzz/corpus/ that reaches the edges the
#              seeds do not (libFuzzer's -merge=1, edges without hit counts)
# Prints per target its executions, executions per second (all cores, and per
# core), the coverage its corpus reaches (edges and features) and its
# findings. Any finding makes the script exit non-zero and name the
# reproducer; run the target on that file to see it again. Inputs the runs
# discover are kept in build-fuzz/corpus/ for the next run.
set -euo pipefail
script=scripts/fuzz.sh
usage="$script [--backend gnustep] [--jobs N] [--runs N] [SECONDS] | $script --merge"
source "$(dirname "$0")/lib/build.sh"
cd "$root"

is_count()
{
    case $1 in
    '' | *[!0-9]* | 0*) return 1 ;;
    esac
}

seconds=60
fuzz_jobs=1
runs=-1
merge=OFF
while [ $# -gt 0 ]; do
    case "$1" in
    --jobs) fuzz_jobs=${2:-}; shift ;;
    --jobs=*) fuzz_jobs=${1#--jobs=} ;;
    --runs) runs=${2:-}; shift ;;
    --runs=*) runs=${1#--runs=} ;;
    --merge) merge=ON ;;
    --backend) set_backend "${2:-}"; shift ;;
    --backend=*) set_backend "${1#--backend=}" ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    -*) usage_error "unknown argument \"$1\"" ;;
    *) seconds=$1 ;;
    esac
    shift
done
is_count "$seconds" || usage_error "SECONDS must be a positive number, not \"$seconds\""
is_count "$fuzz_jobs" || usage_error "--jobs needs a positive number, not \"$fuzz_jobs\""
[ "$runs" = -1 ] || is_count "$runs" || usage_error "--runs needs a positive number, not \"$runs\""

build="$root/build-fuzz"
backend_options=()
packages=()
case "$backend" in
simulation) ;;
gnustep)
    build="$root/build-fuzz-gnustep"
    backend_options=(-DVOSKARCOCOA_BACKEND=gnustep -DCMAKE_C_COMPILER=clang -DCMAKE_OBJCXX_COMPILER=clang++)
    packages=("${gnustep_packages[@]}")
    # Quoted for the sanitizer's own parser, which splits at spaces.
    export LSAN_OPTIONS="suppressions=\"$root/tests/fuzz/gnustep/lsan.supp\":print_suppressions=0"
    ;;
*) usage_error "the fuzz targets run over the simulation or GNUstep, not $backend" ;;
esac

scripts/install-dependencies.sh clang libclang-rt-14-dev "${packages[@]}"

[ "$jobs" -le 8 ] || jobs=8
mkdir -p "$build"
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "${backend_options[@]}" \
    -DVOSKARCOCOA_FUZZ=ON -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF >"$build/configure.log" 2>&1 \
    || { cat "$build/configure.log"; exit 1; }
cmake --build "$build" -j"$jobs" >"$build/build.log" 2>&1 || { tail -n 60 "$build/build.log"; exit 1; }

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
common_options=(-max_len=4096 -timeout=10 -rss_limit_mb=2048)

shopt -s nullglob

# The sum of one final statistic over libFuzzer logs.
stat_sum()
{
    local name=$1
    shift
    sed -n "s/^stat::$name: *//p" "$@" | awk '{ sum += $1; seen = 1 } END { if (seen) print sum; else print "?" }'
}

# "edges features" that a target's corpus reaches, replayed once. An input
# that fails the replay is a finding too, kept with the run's.
coverage_of()
{
    local binary=$1 findings=$2
    shift 2
    "$binary" "${common_options[@]}" -artifact_prefix="$findings/" -runs=0 "$@" 2>&1 \
        | sed -n 's/.*INITED cov: \([0-9]*\) ft: \([0-9]*\).*/\1 \2/p' | tail -n 1
}

# Runs one target for $seconds on $fuzz_jobs cores; its logs go to $1.
fuzz_target()
{
    local logs=$1 binary=$2 corpus=$3 seeds=$4 dictionary=$5 findings=$6
    local job_runs=-1
    [ "$runs" = -1 ] || job_runs=$(((runs + fuzz_jobs - 1) / fuzz_jobs))
    local options=("${common_options[@]}" -max_total_time="$seconds" -runs="$job_runs" -print_final_stats=1
        -dict="$dictionary" -artifact_prefix="$findings/")
    if [ "$fuzz_jobs" -eq 1 ]; then
        # Alone on its corpus, a run has nothing to reload from it.
        "$binary" "${options[@]}" -reload=0 "$corpus" "$seeds" >"$logs/fuzz-0.log" 2>&1
    else
        # Each job writes fuzz-JOB.log in the working folder and shares the corpus folder.
        (cd "$logs" && "$binary" "${options[@]}" -jobs="$fuzz_jobs" -workers="$fuzz_jobs" "$corpus" "$seeds" \
            >"$logs/jobs.log" 2>&1)
    fi
}

# Adds to the seed corpus what the kept corpus reaches beyond it. Edges alone
# decide: with hit counts too, the seeds would grow by hundreds of inputs that
# only loop more often.
merge_target()
{
    local binary=$1 corpus=$2 seeds=$3 log=$4 findings=$5
    local before=("$seeds"/*)
    mkdir -p "$findings"
    "$binary" "${common_options[@]}" -artifact_prefix="$findings/" -use_counters=0 -merge=1 "$seeds" "$corpus" \
        >"$log" 2>&1
    local after=("$seeds"/*)
    printf '%-20s %8s %8s\n' "$(basename "$seeds")" "${#before[@]}" "$((${#after[@]} - ${#before[@]}))"
}

if [ "$merge" = ON ]; then
    printf '%-20s %8s %8s\n' "target" "seeds" "added"
    for source in "$root"/tests/fuzz/fuzz_*.cpp; do
        target=$(basename "$source" .cpp)
        [ -x "$build/tests/fuzz/$target" ] || continue
        mkdir -p "$build/corpus/$target" "$build/logs"
        merge_target "$build/tests/fuzz/$target" "$build/corpus/$target" "$root/tests/fuzz/corpus/$target" \
            "$build/logs/$target.merge.log" "$build/findings/$target"
    done
    exit 0
fi

reproducers=()
broken=()
printf '%-20s %12s %10s %9s %9s %9s %9s\n' "target" "executions" "per second" "per core" "coverage" "features" \
    "findings"
for source in "$root"/tests/fuzz/fuzz_*.cpp; do
    target=$(basename "$source" .cpp)
    binary="$build/tests/fuzz/$target"
    [ -x "$binary" ] || continue # not built for this backend
    corpus="$build/corpus/$target"
    seeds="$root/tests/fuzz/corpus/$target"
    findings="$build/findings/$target"
    logs="$build/logs/$target"
    rm -rf "$findings" "$logs"
    mkdir -p "$corpus" "$findings" "$logs"

    status=0
    started=$(date +%s%N)
    fuzz_target "$logs" "$binary" "$corpus" "$seeds" "$root/tests/fuzz/$target.dict" "$findings" || status=$?
    elapsed_ns=$(($(date +%s%N) - started))

    job_logs=("$logs"/fuzz-*.log)
    executions=$(stat_sum number_of_executed_units "${job_logs[@]}")
    rate="?"
    per_core="?"
    if [ "$executions" != "?" ]; then
        rate=$((executions * 1000000000 / elapsed_ns))
        per_core=$((rate / fuzz_jobs))
    fi
    read -r edges features <<<"$(coverage_of "$binary" "$findings" "$corpus" "$seeds")" || true
    found=("$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*)
    printf '%-20s %12s %10s %9s %9s %9s %9s\n' "$target" "$executions" "$rate" "$per_core" "${edges:-?}" \
        "${features:-?}" "${#found[@]}"
    for file in "${found[@]}"; do
        reproducers+=("$target: $file")
    done
    if [ "$status" -ne 0 ] && [ ${#found[@]} -eq 0 ]; then
        broken+=("$target (exit $status): $logs/")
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
    echo "Logs: $build/logs/TARGET/. Replay a finding: $build/tests/fuzz/TARGET FILE"
    exit 1
fi
