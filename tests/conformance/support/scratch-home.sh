#!/bin/sh
# The scratch home folders of the GNUstep conformance tests.
#   scratch-home.sh [--temp TEMP] setup ROOT NAME...
#       fresh ROOT/NAME folders, each a GNUstep home of its own
#       (scripts/lib/gnustep-home.sh), and a fresh temporary folder TEMP
#   scratch-home.sh [--temp TEMP] cleanup ROOT
#       waits for the processes the tests left behind (GNUstep's gdnc ends
#       about 15 s after its last client) and fails, ending them, if any
#       outlives the wait; then removes TEMP
set -eu
temp=
if [ "${1:-}" = --temp ]; then
    temp=$2
    shift 2
fi
command=$1
root=$2
shift 2
lib="$(dirname "$0")/../../../scripts/lib"
. "$lib/gnustep-leftovers.sh"

case $command in
setup)
    rm -rf "$root"
    for name in "$@"; do
        mkdir -p "$root/$name"
        "$lib/gnustep-home.sh" "$root/$name"
    done
    if [ -n "$temp" ]; then
        rm -rf "$temp"
        mkdir -m 700 "$temp"
    fi
    ;;
cleanup)
    # Started by a test, directly or not: their HOME lies under ROOT.
    status=0
    gnustep_end_started_in HOME "$root" 30 || status=$?
    [ -z "$temp" ] || rm -rf "$temp"
    exit "$status"
    ;;
*)
    echo "usage: $0 setup|cleanup ROOT [NAME...]" >&2
    exit 2
    ;;
esac
