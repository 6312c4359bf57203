#!/usr/bin/env bash
# A file that includes the simulation's control interface compiles with the
# test kit's definition and stops, naming the kit, without it.
#   simulation-kit-required.sh COMPILER INCLUDE_DIRS_FILE
set -euo pipefail
compiler="$1"
includes=()
while IFS= read -r folder; do
    [ -z "$folder" ] || includes+=("-I$folder")
done <"$2"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
source_file="$work/production.cpp"
printf '#include "CocoaSimulation.h"\nint main() { CocoaSimulation::reset(); }\n' >"$source_file"

if ! "$compiler" -std=c++17 -fsyntax-only -DVOSKARCOCOA_SIMULATION_KIT "${includes[@]}" "$source_file"; then
    echo "FAIL: the control interface does not compile with the test kit" >&2
    exit 1
fi
if output="$("$compiler" -std=c++17 -fsyntax-only "${includes[@]}" "$source_file" 2>&1)"; then
    echo "FAIL: the control interface compiles without the test kit" >&2
    exit 1
fi
if ! grep -q "link them with VoskarCocoa::Simulation" <<<"$output"; then
    echo "FAIL: compiling without the test kit failed for another reason:" >&2
    echo "$output" >&2
    exit 1
fi
echo "the control interface needs VoskarCocoa::Simulation"
