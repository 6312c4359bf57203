#!/bin/sh
# gnustep-run-check.sh BUILD PROGRAM SCRATCH: the run script as the GNUstep
# build installs it (bin/voskarcocoa-gnustep-run, installed from BUILD into
# SCRATCH/prefix) runs a host's PROGRAM (tests/gnustep/RunHost.cpp) with a
# GNUstep home, a configuration and a short temporary folder of its own,
# passes its exit status through, and leaves nothing behind.
set -u
build=$1
program=$2
scratch=$3
failed=0
lib="$(dirname "$0")/../scripts/lib"
. "$lib/gnustep-leftovers.sh"

fail()
{
    echo "FAIL: $*" >&2
    failed=1
}

rm -rf "$scratch"
mkdir -p "$scratch"
if ! cmake --install "$build" --component GNUstepRun --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log" >&2
    fail "the run script did not install"
    exit 1
fi
run="$scratch/prefix/bin/voskarcocoa-gnustep-run"
[ -x "$run" ] || { fail "no $run"; exit 1; }

# GNUstep's idea of the user's home, from the password database.
real_home=$(getent passwd "$(id -u)" | cut -d: -f6)
real_defaults="$real_home/GNUstep/Defaults/$(basename "$program").plist"
[ ! -e "$real_defaults" ] || fail "$real_defaults exists before any run"

# run NAME ARGUMENT...: the script run with the arguments, its output in
# SCRATCH/NAME.out and .err, its status in $status; a run that does not end
# within a minute fails.
run()
{
    name=$1
    shift
    timeout 60 "$run" "$@" >"$scratch/$name.out" 2>"$scratch/$name.err"
    status=$?
    [ "$status" -ne 124 ] || fail "$name: still running after a minute"
}

# check_run NAME: what a run of the program was given and left.
check_run()
{
    name=$1
    tmp=$(sed -n 's/^temporary folder: //p' "$scratch/$name.out")
    home=$(sed -n 's/^home: //p' "$scratch/$name.out")
    case $tmp in
    /tmp/*) ;;
    *) fail "$name: the temporary folder \"$tmp\" is not one of /tmp's" ;;
    esac
    [ "${#tmp}" -le 40 ] || fail "$name: the temporary folder \"$tmp\" is long"
    [ ! -e "$tmp" ] || fail "$name: $tmp is left"
    [ -z "$(gnustep_started_in TMP "$tmp")" ] || fail "$name: a process started for it is left"
    if grep -q "Failed to determine offsets" "$scratch/$name.err"; then
        fail "$name: GNUstep asked for the window manager's offsets"
    fi
    echo "$name: home $home, temporary folder $tmp"
}

# The status passes through, and a fresh home each time.
run exits "$program" exit 7
[ "$status" -eq 7 ] || fail "exits: status $status, not the program's 7"
check_run exits
case $(sed -n 's/^home: //p' "$scratch/exits.out") in
"$(sed -n 's/^temporary folder: //p' "$scratch/exits.out")"/*) ;;
*) fail "exits: the home is not inside the run's temporary folder" ;;
esac

printf 'A note.\n' >"$scratch/note.txt"
run notes "$program" note "$scratch/note.txt"
[ "$status" -eq 0 ] || fail "notes: status $status: $(cat "$scratch/notes.err")"
check_run notes
run lists "$program" list
check_run lists
! grep -q '^recent: ' "$scratch/lists.out" || fail "lists: a fresh home listed $(grep '^recent: ' "$scratch/lists.out")"

# A home named with --home keeps the defaults from run to run.
run notes-kept --home "$scratch/home" "$program" note "$scratch/note.txt"
check_run notes-kept
[ "$(sed -n 's/^home: //p' "$scratch/notes-kept.out")" = "$scratch/home" ] || fail "notes-kept: not in the home named"
run lists-kept --home "$scratch/home" "$program" list
check_run lists-kept
[ "$(sed -n 's/^recent: //p' "$scratch/lists-kept.out")" = "$scratch/note.txt" ] \
    || fail "lists-kept: listed \"$(sed -n 's/^recent: //p' "$scratch/lists-kept.out")\" after a run in the same home"
[ -e "$scratch/home/GNUstep/Defaults/$(basename "$program").plist" ] || fail "no defaults in the home named"

# The caller's temporary folder is not the program's: one too long for a
# socket's path does not reach GNUstep.
long="$scratch/a-temporary-folder-whose-path-is-longer-than-a-socket-path-may-be-on-this-system-of-108-bytes"
mkdir -p "$long"
chmod 700 "$long"
TMP="$long" TMPDIR="$long" TEMP="$long" timeout 60 "$run" "$program" exit 0 >"$scratch/long-tmp.out" \
    2>"$scratch/long-tmp.err"
status=$?
[ "$status" -eq 0 ] || fail "long-tmp: status $status"
check_run long-tmp

[ ! -e "$real_defaults" ] || fail "GNUstep wrote $real_defaults, under the user's real home"

"$run" >/dev/null 2>&1
[ $? -eq 2 ] || fail "no program named: not status 2"

[ "$failed" -eq 0 ] && echo "the run script runs a host's program over GNUstep in a home and a temporary folder of its own"
exit "$failed"
