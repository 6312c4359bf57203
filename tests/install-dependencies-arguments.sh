#!/usr/bin/env bash
# The set-up script's arguments: usage on --help, options it does not know
# refused before anything is installed, --qt 6 adding Qt 6's packages, names
# passed through. It runs from a copy, with apt-get, dpkg-query and id
# stood in for (nothing installed, run as root), so that nothing is installed
# and the real log is left alone.
#   install-dependencies-arguments.sh SOURCE_ROOT
set -euo pipefail
source_root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts/lib" "$work/bin"
cp "$source_root/scripts/install-dependencies.sh" "$work/tree/scripts/"
cp "$source_root/scripts/lib/qt6-packages.sh" "$work/tree/scripts/lib/"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$work/apt-calls" >"$work/bin/apt-get"
chmod +x "$work/bin/"*
source "$source_root/scripts/lib/qt6-packages.sh"

failed=0
# run STATUS OUTPUT_PATTERN INSTALLED_PATTERN ABSENT_PATTERN ARGUMENTS...: the
# status, a line of the output, and what apt-get was asked to install
# ("-" where it must not be called at all, "" for no check).
run()
{
    local status="$1" output="$2" installed="$3" absent="$4"
    shift 4
    : >"$work/apt-calls"
    local got=0
    PATH="$work/bin:$PATH" "$work/tree/scripts/install-dependencies.sh" "$@" >"$work/out" 2>&1 || got=$?
    local install
    install="$(grep -- '-y --no-install-recommends' "$work/apt-calls" || true)"
    local problem=""
    [ "$got" = "$status" ] || problem="status $got, not $status"
    grep -q -- "$output" "$work/out" || problem+="${problem:+; }no output line matching \"$output\""
    if [ "$installed" = - ]; then
        [ ! -s "$work/apt-calls" ] || problem+="${problem:+; }apt-get was called"
    elif [ -n "$installed" ]; then
        grep -q -- "$installed" <<<"$install" || problem+="${problem:+; }no install matching \"$installed\""
    fi
    if [ -n "$absent" ] && grep -q -- "$absent" <<<"$install"; then
        problem+="${problem:+; }the install has \"$absent\""
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: install-dependencies.sh $*: $problem; its output:" >&2
        cat "$work/out" >&2
        failed=1
    else
        echo "ok: install-dependencies.sh $*"
    fi
}

qt6=" ${qt6_packages[*]}\( \|$\)"
run 0 '^usage: .*--qt 5|6' - '' --help
run 0 '^usage: ' - '' -h
run 0 '^usage: ' - '' doxygen --help
run 2 'unknown option "--frobnicate"' - '' --frobnicate
run 2 'unknown option "-q"' - '' doxygen -q
run 2 '--qt needs 5 or 6' - '' --qt
run 2 '--qt takes 5 or 6, not "7"' - '' --qt 7
run 0 'Installed ' "$qt6" '' --qt 6
run 0 'Installed ' " doxygen$qt6" '' --qt=6 doxygen
run 0 'Installed ' ' qtbase5-dev .* doxygen$' 'qt6-' doxygen
run 0 'Installed ' ' libgtest-dev$' 'qt6-' --qt 5
run 0 'Installed ' ' libgtest-dev -weird$' '' -- -weird
exit "$failed"
