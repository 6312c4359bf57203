#!/usr/bin/env bash
# Builds the framework and runs the example host program; the arguments after
# the script's own go to the program (try: scripts/example.sh help).
#   --backend NAME  simulation (the default; cocoa on macOS), gnustep (under a virtual X server) or cocoa
# The build folder is the one scripts/test.sh uses for the same backend,
# configured the same way, so that neither script undoes the other's work.
set -euo pipefail
script=scripts/example.sh
usage="$script [--backend NAME] [ARGUMENTS...]"
source "$(dirname "$0")/lib/build.sh"

case "${1:-}" in
--backend)
    set_backend "${2:-}"
    shift 2
    ;;
--backend=*)
    set_backend "${1#--backend=}"
    shift
    ;;
esac

# The build's own output goes to stderr: the program's answers alone go to stdout.
install_packages >&2
build="$(build_folder)"
configure "$build" >&2
cmake --build "$build" --parallel "$jobs" --target voskar-host >&2
provide_runtime_folder "$build"
with_display "$build/examples/voskar-host" "$@"
