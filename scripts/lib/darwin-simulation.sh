# Sourced by scripts/darwin-check.sh: a simulation build's plain C++ files
# read as on Darwin. A host on a Mac runs its tests on the test kit, so the
# simulated platform's types must sit next to what Qt's Darwin headers
# declare (CFStringRef and the other CoreFoundation references, the native
# classes), in the library, in the kit and in a host's test.
#
#   darwin_simulation_check QT-VERSION SCRATCH DARWIN-AND-QT-FLAGS...
#
# Writes one file per failure into SCRATCH/failures; answers 0.

darwin_simulation_check()
{
    local version="$1" scratch="$2"
    shift 2
    local darwin_qt=("$@")
    local lib_root
    lib_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    local generated="$scratch/simulation-generated"
    darwin_simulation_generate "$lib_root" "$generated"

    local public=(-I"$lib_root/include" -I"$lib_root/platform" -I"$generated")
    local library=("${darwin_qt[@]}" "${public[@]}" -DVOSKARCOCOA_LIBRARY -DQT_NO_CAST_FROM_ASCII
        -DQT_DISABLE_DEPRECATED_BEFORE=0x040800
        -I"$lib_root/bridge" -I"$lib_root/utils" -I"$lib_root/fullscreen" -I"$lib_root/documents"
        -I"$lib_root/dialogs")
    # What a host's test sees: the installed headers and the kit's, nothing of
    # the library's build.
    local kit=("${darwin_qt[@]}" "${public[@]}" -I"$lib_root/platform/simulation/kit" -DVOSKARCOCOA_SIMULATION_KIT)

    local source
    for source in "$lib_root"/{bridge,utils,fullscreen,documents,dialogs,platform,platform/simulation}/*.cpp; do
        darwin_simulation_compile "$scratch" "${source#"$lib_root/"} (simulation, Qt $version)" \
            "${library[@]}" "$source"
    done
    for source in "$lib_root"/platform/simulation/kit/*.cpp "$lib_root/examples/notes/tests/tst_readme.cpp"; do
        darwin_simulation_compile "$scratch" "${source#"$lib_root/"} (simulation, Qt $version)" \
            "${kit[@]}" "$source"
    done
    darwin_simulation_after_qt "$version" "$scratch" "${kit[@]}"
    wait
    return 0
}

# A host's test that includes Qt's headers first: Qt 6 declares the native
# classes as the simulation does; Qt 5 declares them as the object runtime's
# type, which a simulated class cannot be, and the only error wanted is the
# one that says to include the framework's headers first.
darwin_simulation_after_qt()
{
    local version="$1" scratch="$2"
    shift 2
    local probe="$scratch/simulation-after-qt-$version.cpp" output="$scratch/simulation-after-qt-$version.out"
    local what="a host test including Qt's headers first (simulation, Qt $version)"
    printf '#include <QtCore/QtCore>\n#include <QtWidgets/QMenu>\n#include <CocoaSimulationTest.h>\n' >"$probe"
    clang++ "$@" "$probe" >"$output" 2>&1 && return
    [ "$version" = 5 ] && grep -q "include the simulation's headers before Qt's" "$output" && return
    { echo "FAIL $what"; head -n 20 "$output" | sed 's/^/    /'; } >"$scratch/failures/simulation-after-qt-$version"
}

# The generated headers of a simulation configuration.
darwin_simulation_generate()
{
    local lib_root="$1" generated="$2"
    local version major minor patch
    version=$(sed -n 's/^project(VoskarCocoa VERSION \([0-9.]*\).*/\1/p' "$lib_root/CMakeLists.txt")
    IFS=. read -r major minor patch <<<"$version"
    mkdir -p "$generated"
    sed 's/@VOSKARCOCOA_BACKEND_MACRO@/SIMULATION/' "$lib_root/platform/VoskarCocoaBackend.h.in" \
        >"$generated/VoskarCocoaBackend.h"
    sed -e "s/@PROJECT_VERSION_MAJOR@/$major/" -e "s/@PROJECT_VERSION_MINOR@/$minor/" \
        -e "s/@PROJECT_VERSION_PATCH@/$patch/" -e "s/@PROJECT_VERSION@/$version/" \
        "$lib_root/cmake/VoskarCocoaVersion.h.in" >"$generated/VoskarCocoaVersion.h"
}

# darwin_simulation_compile SCRATCH NAME FLAGS... FILE: in the background, a
# few at a time.
darwin_simulation_compile()
{
    local scratch="$1" what="$2"
    shift 2
    mkdir -p "$scratch/failures"
    while [ "$(jobs -rp | wc -l)" -ge "${jobs:-4}" ]; do
        wait -n || true
    done
    (
        output="$scratch/simulation-output.$BASHPID"
        if ! clang++ "$@" >"$output" 2>&1; then
            { echo "FAIL $what"; head -n 20 "$output" | sed 's/^/    /'; } >"$scratch/failures/simulation.$BASHPID"
        fi
        rm -f "$output"
    ) &
}
