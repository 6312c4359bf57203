#!/bin/sh
# Runs a program built against VoskarCocoa's GNUstep backend as GNUstep needs
# it, and passes its exit status through. Installed with the GNUstep build as
# bin/voskarcocoa-gnustep-run.
#
# GNUstep takes the user's defaults and library folders from the password
# database, not from HOME, and keeps its local sockets (those of its
# notification daemon, gdnc, among them) under TMP, where a socket's path may
# hold 108 bytes. The program gets, for this run alone:
#   - a GNUstep home (HOME and GNUSTEP_CONFIG_FILE), whose defaults let GNUstep
#     draw its windows' decorations itself where no window manager runs, so
#     that it prints no "Failed to determine offsets for style N"; fresh and
#     removed afterwards, or the folder --home names, kept from run to run;
#   - a short temporary folder of its own (TMP, TEMP and TMPDIR), made with
#     mktemp in /tmp and removed afterwards, with whatever GNUstep started
#     there for the program (gdnc), which serves no other program.
# The display is the caller's: under a virtual X server, run this inside
# xvfb-run.
set -u
usage="usage: voskarcocoa-gnustep-run [--home DIR] PROGRAM [ARGUMENT...]"

home=""
while [ $# -gt 0 ]; do
    case $1 in
    --home)
        [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
        home=$2
        shift 2
        ;;
    --home=*)
        home=${1#--home=}
        shift
        ;;
    -h | --help)
        echo "$usage"
        exit 0
        ;;
    --)
        shift
        break
        ;;
    -*)
        echo "voskarcocoa-gnustep-run: unknown option \"$1\"" >&2
        echo "$usage" >&2
        exit 2
        ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { echo "$usage" >&2; exit 2; }

# The shared scripts: beside this one in the source tree, where the install
# put them otherwise (the install writes their place here).
here=$(dirname "$0")
for lib in "$here/lib" "$here/@VOSKARCOCOA_GNUSTEP_RUN_LIBRARY@"; do
    [ -r "$lib/gnustep-home.sh" ] && break
done
. "$lib/gnustep-leftovers.sh"

tmp=$(mktemp -d /tmp/voskarcocoa.XXXXXX) || exit 1
cleanup()
{
    gnustep_end_started_in TMP "$tmp" 0 quiet || true
    rm -rf "$tmp"
}
trap cleanup EXIT
# Signals from the terminal reach the program, which is in the foreground;
# this shell then cleans up and answers its status. A caught signal is the
# program's default again, where an ignored one would be inherited.
trap : INT TERM HUP

[ -n "$home" ] || home="$tmp/home"
"$lib/gnustep-home.sh" "$home" || exit 1
home=$(cd "$home" && pwd)

HOME="$home" GNUSTEP_CONFIG_FILE="$home/GNUstep.conf" TMP="$tmp" TEMP="$tmp" TMPDIR="$tmp" "$@"
status=$?
exit "$status"
