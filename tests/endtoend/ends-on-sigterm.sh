#!/usr/bin/env bash
# ends-on-sigterm.sh APPLICATION FOLDER [SIGNAL]: Voskar Notes over GNUstep, in a real
# window, ends on SIGTERM (or SIGNAL, such as INT) as any Qt application does, and leaves no process
# behind. FOLDER becomes a GNUstep home of its own, with a temporary folder of
# its own: GNUstep keeps one gdnc per temporary folder (its ports live
# there), so the one found here served this application alone, and it ends
# by itself about 15 seconds after its last client has gone. That folder is
# made in the system's temporary folder, whatever FOLDER's path: a port is a
# socket, whose path holds at most 108 bytes.
set -u
application=$1
folder=$2
signal=${3:-TERM}
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT

fail() {
    echo "FAIL: $*" >&2
    for pid in $(started_here); do
        echo "left behind: $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) (pid $pid)" >&2
        kill -9 "$pid" 2>/dev/null
    done
    exit 1
}

# Every process whose temporary folder is ours: the application and what
# GNUstep started for it.
started_here() {
    for environ in /proc/[0-9]*/environ; do
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "TMP=$tmp"; then
            pid=${environ#/proc/}
            echo "${pid%/environ}"
        fi
    done
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
wait_for() {
    local tenths=$1
    shift
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    "$@"
}

rm -rf "$folder"
"$(dirname "$0")/../../scripts/lib/gnustep-home.sh" "$folder" || fail "no GNUstep home"
printf 'A note.\n' >"$folder/note.txt"

# The signal at its default, as from a terminal: a shell without job control
# starts a program in the background with SIGINT ignored.
env --default-signal="$signal" HOME="$folder" GNUSTEP_CONFIG_FILE="$folder/GNUstep.conf" TMP="$tmp" QT_QPA_PLATFORM=xcb \
    "$application" "$folder/note.txt" >"$folder/out.txt" 2>"$folder/err.txt" &
pid=$!
# Loaded once the window is shown, and so once GNUstep's AppKit is set up.
wait_for 300 grep -q "^loaded: " "$folder/out.txt" || fail "the note was never loaded: $(cat "$folder/err.txt")"
echo "signals ignored and caught: $(grep -E '^Sig(Ign|Cgt)' "/proc/$pid/status" | tr '\t\n' '  ')"

kill -"$signal" "$pid"
# A watchdog ends what SIGTERM did not, so that the wait is bounded; its
# output goes nowhere, so that nothing waits for it once it is not needed.
(sleep 10 && kill -KILL "$pid") >/dev/null 2>&1 &
watchdog=$!
wait "$pid"
status=$?
kill "$watchdog" 2>/dev/null
[ "$status" -ne $((128 + 9)) ] || fail "still running 10 s after SIG$signal"
[ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "ended with status $status, not by SIG$signal"
echo "ended by SIG$signal"

nothing_left() { [ -z "$(started_here)" ]; }
wait_for 400 nothing_left || fail "a process outlived the application by 40 s"
echo "no process left"
