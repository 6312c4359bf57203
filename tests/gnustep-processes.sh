#!/usr/bin/env bash
# Leaves no GNUstep process of the tests behind. GNUstep starts its
# notification daemon (gdnc) for a process that needs one; it ends by itself
# about 15 seconds after its last client, as it looks for clients on a timer.
# One gdnc serves every GNUstep process of the user with the same temporary
# folder, so another GNUstep program of the user's keeps it running. Waits
# for every one started with a HOME under the given folder (only the tests
# start those) and ends, by process id, any still running after that.
set -u
home_prefix=$1

ours() {
    for pid in $(pgrep -x gdnc 2>/dev/null); do
        if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -q "^HOME=$home_prefix"; then
            echo "$pid"
        fi
    done
}

for _ in $(seq 60); do
    [ -z "$(ours)" ] && { echo "no GNUstep process left"; exit 0; }
    sleep 0.5
done
for pid in $(ours); do
    echo "ending gdnc $pid"
    kill "$pid" 2>/dev/null
done
exit 0
