# Sourced: the processes a GNUstep run leaves behind. GNUstep starts its
# notification daemon, gdnc, for a program that needs one, with the program's
# environment; it ends by itself about 15 seconds after its last client. A
# run marks what it starts by a variable of its environment (a HOME or a
# temporary folder of its own), and the processes found by that mark are its.

# gnustep_started_in NAME FOLDER: the ids of the processes whose environment
# sets NAME to FOLDER or to a folder below it.
gnustep_started_in()
{
    local folder environ pid
    folder=$(printf '%s' "$2" | sed 's/[].[^$\\*]/\\&/g')
    # One reading of every environment, each entry a line of its own.
    for environ in $(grep -lz "^$1=$folder\(/.*\)\{0,1\}\$" /proc/[0-9]*/environ 2>/dev/null); do
        pid=${environ#/proc/}
        echo "${pid%/environ}"
    done
}

# gnustep_end_started_in NAME FOLDER SECONDS [QUIET]: waits up to SECONDS
# for those processes to end by themselves, then ends, by id, those still
# running (TERM, and KILL those left a second later: one stuck in a modal run
# may not end otherwise), naming each on stderr unless QUIET is given.
# Status 1 if any had to be ended.
gnustep_end_started_in()
{
    local waited=0 left pid alive
    while [ -n "$(gnustep_started_in "$1" "$2")" ] && [ "$waited" -lt "$3" ]; do
        sleep 1
        waited=$((waited + 1))
    done
    left=$(gnustep_started_in "$1" "$2")
    [ -n "$left" ] || return 0
    for pid in $left; do
        [ -n "${4:-}" ] || echo "left behind: $({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null) (pid $pid)" >&2
        kill "$pid" 2>/dev/null || true
    done
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        alive=""
        for pid in $left; do
            ! kill -0 "$pid" 2>/dev/null || alive="$alive $pid"
        done
        [ -n "$alive" ] || return 1
        sleep 0.1
    done
    for pid in $alive; do
        kill -9 "$pid" 2>/dev/null || true
    done
    return 1
}
