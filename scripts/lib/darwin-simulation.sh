# Sourced by scripts/darwin-check.sh: a simulation build's plain C++ files
# read as on Darwin. A host on a Mac runs its tests on the test kit, so the
# simulated platform's types must sit next to what Qt's Darwin headers
# declare (CFStringRef and the other CoreFoundation references, the native
# classes): in the library, the kit, the suite, the examples and Voskar
# Notes' own tests, each file with the flags its build gives it.
#
#   darwin_simulation_check QT-VERSION SCRATCH DARWIN-AND-QT-FLAGS...
#
# Writes one file per failure into SCRATCH/failures; answers 0.

darwin_simulation_check()
{
    local version="$1" scratch="$2"
    shift 2
    local darwin_qt=("$@")
    local lib_root build
    lib_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
    build="$scratch/simulation-qt$version"
    mkdir -p "$scratch/failures"
    command -v jq >/dev/null 2>&1 || "$lib_root/scripts/install-dependencies.sh" jq

    # CMake knows each file's flags; nothing is built.
    if ! cmake -S "$lib_root" -B "$build" -DVOSKARCOCOA_BACKEND=simulation -DVOSKARCOCOA_QT_MAJOR_VERSION="$version" \
        -DVOSKARCOCOA_BUILD_TESTS=ON -DVOSKARCOCOA_BUILD_EXAMPLES=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
        >"$build.log" 2>&1; then
        { echo "FAIL a simulation build does not configure (Qt $version)"; tail -n 20 "$build.log" | sed 's/^/    /'; } \
            >"$scratch/failures/simulation-configure-$version"
        return 0
    fi
    local file command flags
    while IFS= read -r file && IFS= read -r command; do
        # What CMake generates (moc's output) is Qt's, not ours.
        [[ $file == "$build"/* ]] && continue
        mapfile -t flags < <(darwin_simulation_flags "$command")
        compile "${file#"$lib_root/"} (simulation, Qt $version)" "${darwin_qt[@]}" "${flags[@]}" "$file"
    done < <(jq -r '.[] | .file, .command' "$build/compile_commands.json")

    # Voskar Notes is a project of its own, built against the framework's
    # headers and the kit.
    local kit=("${darwin_qt[@]}" -I"$lib_root/include" -I"$lib_root/platform" -I"$lib_root/platform/seam" -I"$lib_root/platform/declarations" -I"$build/generated/include"
        -I"$lib_root/platform/simulation/kit" -DVOSKARCOCOA_SIMULATION_KIT -I"$lib_root/examples/notes/src")
    for file in "$lib_root"/examples/notes/{src,tests}/*.cpp; do
        compile "${file#"$lib_root/"} (simulation, Qt $version)" "${kit[@]}" "$file"
    done
    darwin_simulation_after_qt "$version" "$scratch" "${kit[@]}"
    wait
    return 0
}

# The preprocessor's part of a compile command, one flag a line: its -D, -I
# and -isystem flags. CMake quotes a path with a space in it as a shell
# would, and xargs takes the words apart the same way.
darwin_simulation_flags()
{
    local words word take=""
    mapfile -t words < <(xargs printf '%s\n' <<<"$1")
    for word in "${words[@]:1}"; do
        if [ -n "$take" ]; then
            echo "$word"
            take=""
            continue
        fi
        case "$word" in
        -D* | -I*) echo "$word" ;;
        -isystem) echo "$word"; take=1 ;;
        esac
    done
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
