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
lib="$(dirname "$0")/../../../scripts/lib"
. "$lib/gnustep-leftovers.sh"

case $command in
setup)
    rm -rf "$root"
    for name in "$@"; do
        mkdir -p "$root/$name"
        "$lib/gnustep-home.sh" "$root/$name"
    done
    ;;
cleanup)
    # Started by a test, directly or not: their HOME lies under ROOT.
    gnustep_end_started_in HOME "$root" 30
    ;;
*)
    echo "usage: $0 setup|cleanup ROOT [NAME...]" >&2
    exit 2
    ;;
esac
