#!/usr/bin/env bash
# Builds the framework, its example and its test suite, and runs every test.
#   --backend NAME  simulation (the default; cocoa on macOS), gnustep (under a virtual X server) or cocoa
#   --qt 5|6        the Qt major version (default 5)
#   --sanitize      under AddressSanitizer and UndefinedBehaviorSanitizer
#   --thread-sanitize
#                   the cases of the platform's own threads (the notification
#                   centre's) under ThreadSanitizer, with tests/tsan.supp
# Each configuration has a build folder of its own (build/, build-qt6/,
# build-sanitize/, build-tsan/, build-gnustep/, ...).
set -euo pipefail
script=scripts/test.sh
usage="$script [--backend NAME] [--qt 5|6] [--sanitize | --thread-sanitize]"
source "$(dirname "$0")/lib/build.sh"

while [ $# -gt 0 ]; do
    case "$1" in
    --backend) set_backend "${2:-}"; shift ;;
    --backend=*) set_backend "${1#--backend=}" ;;
    --qt) set_qt "${2:-}"; shift ;;
    --qt=*) set_qt "${1#--qt=}" ;;
    --sanitize) sanitize=ON ;;
    --thread-sanitize) thread_sanitize=ON ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    *) usage_error "unknown argument \"$1\"" ;;
    esac
    shift
done

[ "$sanitize" = OFF ] || [ "$thread_sanitize" = OFF ] || usage_error "--sanitize and --thread-sanitize do not run together"
[ "$thread_sanitize" = OFF ] || [ "$backend" = simulation ] || usage_error "--thread-sanitize runs over the simulation"

install_packages
build="$(build_folder)"
configure "$build"
# Under ThreadSanitizer only the cases whose platform calls back from a
# thread of its own: Debian's Qt is not built for it, and the rest of the
# suite runs on the GUI thread alone.
thread_cases=(tst_usernotifications tst_conformance_usernotifications)
if [ "$thread_sanitize" = ON ]; then
    cmake --build "$build" --parallel "$jobs" --target "${thread_cases[@]}"
else
    cmake --build "$build" --parallel "$jobs"
fi

if [ "$sanitize" = ON ]; then
    # Full stacks on every allocation, so that the suppression of Qt's own
    # leaks matches whatever library frames lie between. Values are quoted
    # for the sanitizers' own parser, which splits at spaces.
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:fast_unwind_on_malloc=0"
    export LSAN_OPTIONS="suppressions=\"$root/tests/lsan.supp\":print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
fi
ctest_scope=()
if [ "$thread_sanitize" = ON ]; then
    # Quoted for the sanitizer's own parser, which splits at spaces. Every
    # report fails its case.
    export TSAN_OPTIONS="suppressions=\"$root/tests/tsan.supp\":halt_on_error=1:second_deadlock_stack=1"
    ctest_scope=(-R '^(tst_usernotifications|conformance_usernotifications)$')
fi
provide_runtime_folder "$build"
cd "$build"
with_display ctest --output-on-failure --no-tests=error --parallel "$jobs" ${ctest_scope[@]+"${ctest_scope[@]}"}
