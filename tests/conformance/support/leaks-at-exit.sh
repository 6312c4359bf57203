#!/bin/sh
# Runs a conformance test, then once more under Apple's leaks tool, which
# reports what the whole process leaked when it ends. Both must pass; the
# tool's report is printed only when it finds something. The second run keeps
# no zombies: the memory of a zombie is unreferenced and would count as leaked.
#   leaks-at-exit.sh TEST-PROGRAM [ARGUMENTS...]
"$@" || exit $?
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
if ! env -u NSZombieEnabled MallocStackLogging=1 leaks --atExit -- "$@" >"$report" 2>&1; then
    echo "leaks: the process left memory unreachable at exit:"
    sed -n '/leaks for/,$p' "$report"
    exit 1
fi
