#!/bin/sh
# Runs a conformance test, then once more under Apple's leaks tool, which
# reports what the whole process leaked when it ends. Both must pass; the
# tool's report is printed only when it finds something of the framework's.
# The second run keeps no zombies (the memory of a zombie is unreferenced and
# would count as leaked), so it takes no census either: the census would read
# freed memory as objects.
#
# AppKit and Qt leak a little once per process, which no test can avoid: a
# leak counts only if a frame of its allocation's stack is in the framework's
# image, VoskarCocoa.
#   leaks-at-exit.sh TEST-PROGRAM [ARGUMENTS...]
"$@" || exit $?
report="$(mktemp)"
trap 'rm -f "$report"' EXIT
status=0
env -u NSZombieEnabled CONFORMANCE_NO_CENSUS=1 MallocStackLogging=1 leaks --atExit -- "$@" >"$report" 2>&1 \
    || status=$?
# 0: no leak, 1: leaks found; anything else is the tool's own failure.
if [ "$status" -gt 1 ]; then
    echo "leaks: the tool failed with status $status:"
    cat "$report"
    exit 1
fi
# The report holds one entry per leak: "STACK OF ... ====" and the leak's
# tree (report version 3 and later), or "Leak: ..." with an indented
# "Call stack:" line (older tools). A frame names its image as a word of its
# own, "VoskarCocoa ..." or "(in VoskarCocoa)".
awk -v status="$status" '
function flush() {
    if (open && mine) { found++; text = text entry }
    if (open && stacked) stacks++
    open = 0; mine = 0; stacked = 0; closed = 0; entry = ""
}
/^(STACK OF |Leak: )/ { flush(); open = 1; entries++; modern = /^STACK OF / }
open && !modern && /^[^[:space:]]/ && !/^Leak: / { flush() }
open && modern && /^====/ { closed = 1 }
open && modern && closed && /^[[:space:]]*$/ { flush() }
open {
    entry = entry $0 "\n"
    if (modern || /Call stack:/) stacked = 1
    if (!closed && $0 ~ /(^|[[:space:](])VoskarCocoa([[:space:])]|$)/) mine = 1
}
END {
    flush()
    if (found) {
        printf "leaks: %d of the %d leaks at exit come from the framework:\n%s", found, entries, text
        exit 1
    }
    if (status == 1 && stacks == 0) {
        print "leaks: leaks were found, but the report gives no stack to tell whose they are:"
        exit 2
    }
}' "$report" && exit 0
[ $? = 2 ] && cat "$report"
exit 1
