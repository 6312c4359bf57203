#!/usr/bin/env bash
# Builds the framework and runs the example host program; the arguments after
# the script's own go to the program (try: scripts/example.sh help).
#   --backend NAME  simulation (the default; cocoa on macOS), gnustep (under a virtual X server) or cocoa
#   --notes         runs the Qt Widgets example Voskar Notes instead (try: --notes --help);
#                   without arguments it loads a sample note, prints its path and quits
# The build folder is the one scripts/test.sh uses for the same backend,
# configured the same way, so that neither script undoes the other's work.
set -euo pipefail
script=scripts/example.sh
usage="$script [--backend NAME] [--notes] [ARGUMENTS...]"
source "$(dirname "$0")/lib/build.sh"

program=voskar-host
while [ $# -gt 0 ]; do
    case "$1" in
    --backend)
        set_backend "${2:-}"
        shift 2
        ;;
    --backend=*)
        set_backend "${1#--backend=}"
        shift
        ;;
    --notes)
        program=voskar-notes
        shift
        ;;
    *) break ;;
    esac
done

# The build's own output goes to stderr: the program's answers alone go to stdout.
install_packages >&2
build="$(build_folder)"
configure "$build" >&2
provide_runtime_folder "$build"
if [ "$program" = voskar-host ]; then
    cmake --build "$build" --parallel "$jobs" --target voskar-host >&2
    with_display "$build/examples/voskar-host" "$@"
    exit
fi

# Voskar Notes is a project of its own, built with the framework; nobody
# looks at its window here, so it runs on Qt's offscreen platform.
cmake --build "$build" --parallel "$jobs" --target voskar-notes-project >&2
[ $# -gt 0 ] || set -- --print-about --quit-after-load "$root/examples/notes/sample/welcome.txt"
notes="$build/examples/notes/voskar-notes"
[ "$backend" != cocoa ] || notes="$build/examples/notes/Voskar Notes.app/Contents/MacOS/Voskar Notes"
if [ "$backend" = cocoa ]; then
    "$notes" "$@"
else
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" with_display "$notes" "$@"
fi
