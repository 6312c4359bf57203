#!/bin/sh
# The scratch home folders of the GNUstep conformance tests.
#   scratch-home.sh setup ROOT NAME...  fresh ROOT/NAME folders, each a GNUstep
#                                       home of its own (scripts/lib/gnustep-home.sh)
#   scratch-home.sh cleanup ROOT        waits for the processes the tests left
#                                       behind (GNUstep's gdnc ends about 15 s
#                                       after its last client) and fails, ending
#                                       them, if any outlives the wait
set -eu
command=$1
root=$2
shift 2

# Processes whose HOME lies under ROOT: started by a test, directly or not.
started_here() {
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        home=$({ tr '\0' '\n' < "$environ"; } 2>/dev/null | grep '^HOME=' || true)
        case $home in
        "HOME=$root/"*) echo "$pid" ;;
        esac
    done
}

case $command in
setup)
    rm -rf "$root"
    for name in "$@"; do
        mkdir -p "$root/$name"
        "$(dirname "$0")/../../../scripts/lib/gnustep-home.sh" "$root/$name"
    done
    ;;
cleanup)
    waited=0
    while [ -n "$(started_here)" ] && [ "$waited" -lt 30 ]; do
        sleep 1
        waited=$((waited + 1))
    done
    left=$(started_here)
    if [ -n "$left" ]; then
        for pid in $left; do
            echo "left behind: $({ tr '\0' ' ' < /proc/$pid/cmdline; } 2>/dev/null) (pid $pid)" >&2
            kill "$pid" 2>/dev/null || true
        done
        sleep 1
        for pid in $left; do
            kill -9 "$pid" 2>/dev/null || true # a process stuck in a modal run may not end otherwise
        done
        exit 1
    fi
    ;;
*)
    echo "usage: $0 setup|cleanup ROOT [NAME...]" >&2
    exit 2
    ;;
esac
