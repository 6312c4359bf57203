#!/usr/bin/env bash
# Takes screenshots of Voskar Notes over GNUstep opening a note through
# GNUstep's own open panel and through its Open Recent menu, and saving its
# notes (the end-to-end test notes_window, run on a virtual X server of a
# known size) and saves them as
# PNG files in build-logs/:
#   notes-open-panel.png  the panel, restricted by the note filter, with the note selected
#   notes-loaded.png      the window showing the loaded note
#   notes-open-recent.png the window's Open Recent menu, listing the platform's recent notes
#   notes-dark.png        the window with View > Appearance > Dark chosen, drawn dark
#   dock-tile.png         the application's icon window during a save: the unsaved notes'
#                         badge and the save's progress bar over the icon
#   notification.png      the screen once the notes are saved: the notification "Saved 2 notes"
#                         with its Show button at the top right
#   --qt 5|6  the Qt major version (default 5)
# Builds build-gnustep/ (or build-gnustep-qt6/) as scripts/test.sh --backend gnustep does.
set -euo pipefail
script=scripts/screenshots.sh
usage="$script [--qt 5|6]"
source "$(dirname "$0")/lib/build.sh"

while [ $# -gt 0 ]; do
    case "$1" in
    --qt) set_qt "${2:-}"; shift ;;
    --qt=*) set_qt "${1#--qt=}" ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    *) usage_error "unknown argument \"$1\"" ;;
    esac
    shift
done

backend=gnustep
install_packages
build="$(build_folder)"
configure "$build"
cmake --build "$build" --parallel "$jobs" --target tst_notes_window
provide_runtime_folder "$build"

shots="$root/build-logs"
scratch="$build/screenshots"
# A GNUstep home of its own, and a temporary folder whose parent the panel shows
# with nothing else in it (Qt's temporary folders go to TMPDIR). That one is
# made in the system's temporary folder, as every private one of the suite, so
# that whatever the checkout's path a socket made there fits its 108 bytes.
scratch_home="$root/tests/conformance/support/scratch-home.sh"
"$scratch_home" setup "$scratch" home
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$shots"
shot_names=(notes-open-panel.png notes-loaded.png notes-open-recent.png notes-dark.png dock-tile.png notification.png)
for shot in "${shot_names[@]}"; do rm -f "$shots/$shot"; done
status=0
# The program's environment is set inside xvfb-run, which keeps its own
# authority file in TMPDIR and breaks on a path with a space.
xvfb-run -a -s "-screen 0 800x600x24 -noreset" env HOME="$scratch/home" GNUSTEP_CONFIG_FILE="$scratch/home/GNUstep.conf" \
    TMPDIR="$tmp" QT_QPA_PLATFORM=xcb VOSKARCOCOA_SCREENSHOTS="$shots" \
    "$build/tests/endtoend/tst_notes_window.app/tst_notes_window" >"$shots/screenshots.log" 2>&1 || status=$?
# GNUstep's daemon ends about 15 seconds after its last client.
"$scratch_home" cleanup "$scratch" || true
if [ "$status" -ne 0 ]; then
    echo "$script: the run failed; its output ($shots/screenshots.log):" >&2
    tail -n 30 "$shots/screenshots.log" >&2
    exit 1
fi
for shot in "${shot_names[@]}"; do
    if [ ! -s "$shots/$shot" ]; then
        echo "$script: no $shot was taken; the run's output is $shots/screenshots.log" >&2
        exit 1
    fi
    echo "${shots#"$root/"}/$shot"
done
