#!/usr/bin/env bash
# The set-up script's arguments: usage on --help, options it does not know
# refused before anything is installed, --qt 6 adding Qt 6's packages, names
# passed through. It runs from a copy, with apt-get, dpkg-query and id
# stood in for (nothing installed, run as root), so that nothing is installed
# and the real log is left alone. Then as on macOS, with uname and brew stood
# in for: the formulae installed, and the prefixes every configure names.
#   install-dependencies-arguments.sh SOURCE_ROOT
set -euo pipefail
source_root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/tree/scripts/lib" "$work/bin"
cp "$source_root/scripts/install-dependencies.sh" "$work/tree/scripts/"
cp "$source_root/scripts/lib/qt6-packages.sh" "$source_root/scripts/lib/build.sh" "$work/tree/scripts/lib/"
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
printf '#!/bin/sh\necho "$*" >>"%s"\n' "$work/apt-calls" >"$work/bin/apt-get"
chmod +x "$work/bin/"*
# A Mac without Homebrew, and one with it: what it installs is recorded, the
# formulae named in $work/installed are there already, and a formula's
# prefix is its own folder under opt/, as Homebrew keeps them.
mkdir -p "$work/mac" "$work/brew"
printf '#!/bin/sh\necho Darwin\n' >"$work/mac/uname"
cat >"$work/brew/brew" <<BREW
#!/bin/sh
case "\$1" in
list) grep -qx "\$3" "$work/installed" ;;
install) shift; echo "\$*" >>"$work/brew-calls" ;;
--prefix) for formula in "\$@"; do [ "\$formula" = --prefix ] || echo "/opt/homebrew/opt/\$formula"; done ;;
*) exit 1 ;;
esac
BREW
chmod +x "$work/mac/uname" "$work/brew/brew"
source "$source_root/scripts/lib/qt6-packages.sh"

failed=0
# report WHAT PROBLEM: a failure where PROBLEM is not empty, with the output.
report()
{
    if [ -n "$2" ]; then
        echo "FAIL: $1: $2; its output:" >&2
        cat "$work/out" >&2
        failed=1
    else
        echo "ok: $1"
    fi
}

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
    report "install-dependencies.sh $*" "$problem"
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

# on_mac STATUS OUTPUT_PATTERN INSTALLED ARGUMENTS...: as run, on a Mac with
# Homebrew ("" for no output check); INSTALLED is exactly what brew was asked
# to install ("-": nothing).
on_mac()
{
    local status="$1" output="$2" installed="$3"
    shift 3
    : >"$work/brew-calls"
    local got=0 problem=""
    PATH="$work/mac:$work/brew:$work/bin:$PATH" "$work/tree/scripts/install-dependencies.sh" "$@" >"$work/out" 2>&1 || got=$?
    [ "$got" = "$status" ] || problem="status $got, not $status"
    [ -z "$output" ] || grep -q -- "$output" "$work/out" ||
        problem+="${problem:+; }no output line matching \"$output\""
    if [ "$installed" = - ]; then
        [ ! -s "$work/brew-calls" ] || problem+="${problem:+; }brew installed $(cat "$work/brew-calls")"
    elif [ "$(cat "$work/brew-calls")" != "$installed" ]; then
        problem+="${problem:+; }brew installed \"$(cat "$work/brew-calls")\", not \"$installed\""
    fi
    report "on macOS, install-dependencies.sh $*" "$problem"
}

# Qt 6 is the three formulae the framework reads, not the meta-formula qt.
: >"$work/installed"
on_mac 0 '^Installing with Homebrew: ' 'cmake googletest pkg-config qtbase qt5compat qtimageformats' --qt 6
on_mac 0 '^Installing with Homebrew: ' 'cmake googletest pkg-config qt@5' --qt 5
on_mac 0 '^Installing with Homebrew: ' 'cmake googletest pkg-config icu4c libtiff qtbase qt5compat qtimageformats' \
    icu4c libtiff --qt 6
printf '%s\n' cmake googletest pkg-config qtbase qt5compat >"$work/installed"
on_mac 0 '^Installing with Homebrew: qtimageformats$' 'qtimageformats' --qt 6
printf '%s\n' qtimageformats >>"$work/installed"
on_mac 0 '' - --qt 6
: >"$work/brew-calls"
got=0
PATH="$work/mac:$work/bin:$PATH" "$work/tree/scripts/install-dependencies.sh" --qt 6 >"$work/out" 2>&1 || got=$?
problem=""
[ "$got" = 1 ] || problem="status $got, not 1"
grep -q 'install these yourself: cmake googletest pkg-config qtbase qt5compat qtimageformats ' "$work/out" ||
    problem+="${problem:+; }the formulae to install are not named"
report "on macOS without Homebrew, install-dependencies.sh --qt 6" "$problem"

# prefixes BACKEND QT EXPECTED: the options every configure of that build
# gives CMake (the build scripts' configure, CMake stood in for) hold EXPECTED.
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$work/cmake-arguments" >"$work/brew/cmake"
chmod +x "$work/brew/cmake"
prefixes()
{
    local backend="$1" qt="$2" expected="$3" problem=""
    (
        export PATH="$work/mac:$work/brew:$PATH"
        script=prefixes
        source "$work/tree/scripts/lib/build.sh"
        backend="$1" qt="$2"
        configure "$work/build-$backend-$qt"
    ) >"$work/out" 2>&1 || problem="configure failed"
    grep -qxF -- "$expected" "$work/cmake-arguments" ||
        problem+="${problem:+; }CMake was not given $expected but: $(tr '\n' ' ' <"$work/cmake-arguments")"
    report "configure on macOS, backend $backend, Qt $qt: $expected" "$problem"
}
homebrew=/opt/homebrew/opt
# Qt 6's Core5Compat package is in the qt5compat keg, not in qtbase's.
prefixes cocoa 6 "-DCMAKE_PREFIX_PATH=$homebrew/qtbase;$homebrew/qt5compat;$homebrew/qtimageformats"
prefixes cocoa 5 "-DCMAKE_PREFIX_PATH=$homebrew/qt@5"
prefixes simulation 6 "-DCMAKE_PREFIX_PATH=$homebrew/qtbase;$homebrew/qt5compat;$homebrew/qtimageformats"
prefixes simulation 6 "-DICU_ROOT=$homebrew/icu4c"
prefixes simulation 6 "-DTIFF_ROOT=$homebrew/libtiff"
exit "$failed"
