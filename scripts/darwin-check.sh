#!/usr/bin/env bash
# Reads the framework as the macOS build reads it, here: every plain C++ file
# of the library and every public header is compiled (syntax only) by clang
# against Qt's headers with their Darwin branches switched on, the cocoa
# backend chosen, small stand-ins for the Darwin headers Qt includes
# (tests/darwin/) and the project's own CoreFoundation stand-in in place of
# the SDK's. Nothing links; the SDK's own headers are not involved.
#
#   scripts/darwin-check.sh [5] [6]    the Qt versions to read (default both)
#
# Public headers are read as a host reads them: alone, and after Qt's own
# headers, with none of the library's build settings.
#
# Then CMake configures the macOS build with a Darwin toolchain file (clang
# for a macOS target, Qt 5's CMake package, stand-ins for sw_vers and
# install_name_tool), and what it generates is checked: the bundle's install
# names, versions, minimum macOS, Headers/, system frameworks and pkg-config
# file. Nothing is compiled there: CMake stops short of needing Apple's SDK.
#
# With Qt 5, the same toolchain then configures the macOS build universal and
# with its tests, and what it would compile and link is read from CMake's
# file API (scripts/lib/darwin-model.sh) for four more steps: every
# Objective-C++ file compiled over GNUstep's headers and Apple's declarations
# (darwin-objcxx.sh, Qt 5 and Qt 6), the suite's census warm-up checked
# against every message of the seam (darwin-census.sh), each executable's
# native services found in what it links (darwin-link-parity.sh), and the
# seam check on Mach-O objects (darwin-macho.sh). Last, configures that choose
# no architectures, with lipo's answers stood in for, must build those every
# binary they link has (darwin-architectures.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/build.sh"
source "$root/scripts/lib/darwin-simulation.sh"

versions=("$@")
[ ${#versions[@]} -gt 0 ] || versions=(5 6)
extra=(clang llvm jq gnustep-make libgnustep-base-dev libgnustep-gui-dev)
for version in "${versions[@]}"; do
    case "$version" in
    5) ;;
    6) extra+=("${qt6_packages[@]}") ;;
    *) echo "darwin-check: Qt $version? Name 5, 6 or both." >&2; exit 2 ;;
    esac
done
"$root/scripts/install-dependencies.sh" "${extra[@]}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
source "$root/scripts/lib/darwin-model.sh"
source "$root/scripts/lib/darwin-objcxx.sh"
source "$root/scripts/lib/darwin-link-parity.sh"
source "$root/scripts/lib/darwin-macho.sh"
source "$root/scripts/lib/darwin-census.sh"
source "$root/scripts/lib/darwin-architectures.sh"

# The generated headers of a cocoa configuration.
project_version=$(sed -n 's/^project(VoskarCocoa VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
IFS=. read -r major minor patch <<<"$project_version"
mkdir -p "$scratch/generated"
sed 's/@VOSKARCOCOA_BACKEND_MACRO@/COCOA/' "$root/platform/VoskarCocoaBackend.h.in" >"$scratch/generated/VoskarCocoaBackend.h"
sed -e "s/@PROJECT_VERSION_MAJOR@/$major/" -e "s/@PROJECT_VERSION_MINOR@/$minor/" \
    -e "s/@PROJECT_VERSION_PATCH@/$patch/" -e "s/@PROJECT_VERSION@/$project_version/" \
    "$root/cmake/VoskarCocoaVersion.h.in" >"$scratch/generated/VoskarCocoaVersion.h"

# The compiler's own view of Linux is switched off, Darwin's on. The object
# runtime's headers are gcc's (Apple's declare the same types).
gcc_include="$(gcc -print-file-name=include)"
darwin=(-x c++ -std=c++17 -fsyntax-only -Werror=typedef-redefinition
    -U__linux__ -U__linux -Ulinux -U__gnu_linux__ -U__ELF__ -U__unix__ -U__unix -Uunix
    -D__APPLE__=1 -D__MACH__=1
    -I"$root/tests/darwin" -idirafter "$gcc_include")

qt_flags()
{
    case "$1" in
    5) pkg-config --cflags Qt5Widgets ;;
    6) pkg-config --cflags Qt6Widgets Qt6Core5Compat ;;
    esac
}

sources=()
for folder in bridge utils fullscreen documents dialogs notifications platform/shared; do
    sources+=("$root/$folder"/*.cpp)
done
# The public headers, as cmake/PublicHeaders.cmake lists them.
mapfile -t public_headers < <(sed -n '/^set(VOSKARCOCOA_PUBLIC_HEADERS$/,/^)$/s/^    \(.*\.h\)$/\1/p' "$root/cmake/PublicHeaders.cmake")
headers=("${public_headers[@]/#/$root/include/}" "$scratch/generated/VoskarCocoaVersion.h")

# compile [--silent] NAME FLAGS... FILE: in the background, a few at a time;
# a failure leaves NAME and the compiler's first lines in the scratch folder.
# With --silent any diagnostic, not only an error, is a failure.
mkdir -p "$scratch/failures"
compile()
{
    local silent=false
    if [ "$1" = --silent ]; then
        silent=true
        shift
    fi
    local what="$1"
    shift
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
        wait -n || true
    done
    (
        output="$scratch/output.$BASHPID"
        if ! clang++ "$@" >"$output" 2>&1 || { $silent && [ -s "$output" ]; }; then
            { echo "FAIL $what"; grep -E 'error|warning' "$output" | head -n 20 | sed 's/^/    /'; } \
                >"$scratch/failures/$BASHPID"
        fi
        rm -f "$output"
    ) &
}

# The classes Qt's headers declare, in a function's parameters: a plain C++
# file of the library (its own header first, then Qt's) must name the
# function as Objective-C++ does.
qt_classes="NSString *, NSData *, NSDate *, NSURL *, NSTimeZone *, NSObject *, NSMenu *"
check_mangling()
{
    local version="$1"
    printf '#include "CocoaTypes.h"\n#include <QtCore/QtCore>\n#include <QtWidgets/QMenu>\nvoid voskarcocoa_mangling(%s) {}\n' \
        "$qt_classes" >"$scratch/mangling.cpp"
    printf '@class NSString, NSData, NSDate, NSURL, NSTimeZone, NSObject, NSMenu;\nvoid voskarcocoa_mangling(%s) {}\n' \
        "$qt_classes" >"$scratch/mangling.mm"
    local plain objective
    if ! clang++ "${library[@]/-fsyntax-only/-c}" -o "$scratch/mangling-cpp.o" "$scratch/mangling.cpp" \
        >"$scratch/failures/mangling-$version" 2>&1; then
        sed -i "1i FAIL the mangling probe does not compile (Qt $version)" "$scratch/failures/mangling-$version"
        return
    fi
    clang++ -x objective-c++ -fobjc-runtime=macosx-10.13 -c -o "$scratch/mangling-mm.o" "$scratch/mangling.mm"
    plain=$(nm --defined-only "$scratch/mangling-cpp.o" | awk '/voskarcocoa_mangling/ {print $3}')
    objective=$(nm --defined-only "$scratch/mangling-mm.o" | awk '/voskarcocoa_mangling/ {print $3}')
    if [ -n "$plain" ] && [ "$plain" = "$objective" ]; then
        rm "$scratch/failures/mangling-$version"
    else
        echo "FAIL plain C++ names the native classes as $plain, Objective-C++ as $objective (Qt $version)" \
            >"$scratch/failures/mangling-$version"
    fi
}

# plain_cxx_check VERSION: the library's plain C++ files and the public
# headers, as on Darwin under Qt VERSION.
plain_cxx_check()
{
    local version="$1" source header name qt
    read -r -a qt <<<"$(qt_flags "$version")"
    echo "Qt $version, as on Darwin:"
    library=("${darwin[@]}" "${qt[@]}" -DVOSKARCOCOA_LIBRARY -DQT_NO_CAST_FROM_ASCII
        -DQT_DISABLE_DEPRECATED_BEFORE=0x040800
        -I"$root/include" -I"$root/platform" -I"$root/platform/seam" -I"$root/platform/declarations" -I"$scratch/generated"
        -I"$root/bridge" -I"$root/utils" -I"$root/fullscreen" -I"$root/documents" -I"$root/dialogs" -I"$root/notifications"
        -I"$root/platform/shared")
    for source in "${sources[@]}"; do
        compile "${source#"$root/"} (Qt $version)" "${library[@]}" "$source"
    done
    # A host's view: the installed headers' folder, nothing of the build.
    host=("${darwin[@]}" "${qt[@]}" -I"$root/include" -I"$root/platform" -I"$root/platform/seam" -I"$root/platform/declarations" -I"$scratch/generated")
    for header in "${headers[@]}"; do
        name="$(basename "$header")"
        printf '#include "%s"\n' "$name" >"$scratch/$name.alone.cpp"
        # Qt's headers that declare native classes on Darwin come first here.
        printf '#include <QtCore/QtCore>\n#include <QtWidgets/QMenu>\n#include "%s"\n' "$name" \
            >"$scratch/$name.after-qt.cpp"
        compile "$name alone (Qt $version)" "${host[@]}" "$scratch/$name.alone.cpp"
        compile "$name after Qt's headers (Qt $version)" "${host[@]}" "$scratch/$name.after-qt.cpp"
    done
    wait
    check_mangling "$version"
    darwin_simulation_check "$version" "$scratch" "${darwin[@]}" "${qt[@]}"
}

# expect WHAT FILE PATTERN: FILE holds a line matching the extended regular
# expression PATTERN; "expect !" wants none.
expect()
{
    local negate=""
    [ "$1" != "!" ] || { negate=1; shift; }
    local what="$1" file="$2" pattern="$3"
    if grep -Eq -- "$pattern" "$file" 2>/dev/null; then
        [ -z "$negate" ] && return
    else
        [ -n "$negate" ] && return
    fi
    echo "FAIL Apple configure: $what (${file#"$scratch/"})" >>"$scratch/failures/apple-configure"
}

# Stand-ins for the Mac's tools CMake calls, and a toolchain for a macOS
# target; LLVM's lipo, which clang calls for a universal compile.
tools="$scratch/apple-tools"
darwin_toolchain()
{
    mkdir -p "$tools"
    printf '#!/bin/sh\necho 13.0\n' >"$tools/sw_vers"
    printf '#!/bin/sh\nexit 0\n' >"$tools/install_name_tool"
    chmod +x "$tools/sw_vers" "$tools/install_name_tool"
    ln -sf "$(llvm_tool llvm-lipo)" "$tools/lipo"
    cat >"$scratch/darwin-toolchain.cmake" <<'TOOLCHAIN'
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_OBJCXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET x86_64-apple-macos)
set(CMAKE_OBJCXX_COMPILER_TARGET x86_64-apple-macos)
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_OSX_SYSROOT /)
TOOLCHAIN
}

apple_configure()
{
    local build="$scratch/apple-build"
    echo "An Apple configure (Qt 5):"
    if ! PATH="$tools:$PATH" cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$scratch/darwin-toolchain.cmake" \
        -DVOSKARCOCOA_QT_MAJOR_VERSION=5 -DQt5_DIR="$(pkg-config --variable=libdir Qt5Core)/cmake/Qt5" \
        -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF >"$scratch/apple-configure.log" 2>&1; then
        { echo "FAIL Apple configure: CMake stopped"; tail -n 20 "$scratch/apple-configure.log" | sed 's/^/    /'; } \
            >"$scratch/failures/apple-configure"
        return
    fi
    local link="$build/CMakeFiles/VoskarCocoa.dir/link.txt" install="$build/cmake_install.cmake"
    local copies="$build/CMakeFiles/VoskarCocoa.dir/build.make"
    local exported
    exported="$(find "$build/CMakeFiles/Export" -name VoskarCocoaTargets.cmake | head -n 1)"
    local binary="VoskarCocoa.framework/Versions/1/VoskarCocoa"
    expect "the build tree's copy loads through @rpath" "$link" "-install_name @rpath/$binary( |$)"
    expect "the installed copy is named for the host's Frameworks folder" "$install" \
        "-id \"@executable_path/\\.\\./Frameworks/$binary\""
    expect "current version $project_version" "$link" "-current_version $project_version( |$)"
    expect "compatibility version $major.0.0" "$link" "-compatibility_version $major\\.0\\.0( |$)"
    expect "macOS 10.13 and later under Qt 5.15" "$link" "-mmacosx-version-min=10\\.13( |$)"
    expect "UserNotifications weak-linked, for macOS before 10.14" "$link" "-weak_framework UserNotifications( |$)"
    expect ! "UserNotifications not in the exported targets" "$exported" "UserNotifications"
    expect "the system frameworks linked by name" "$exported" \
        'INTERFACE_LINK_LIBRARIES ".*-framework AppKit;-framework Foundation;-framework CoreFoundation'
    expect "ServiceManagement linked weakly, for systems before macOS 13" "$link" "-weak_framework ServiceManagement( |$)"
    expect ! "no SDK path exported" "$exported" '\.sdk/|/System/Library/Frameworks'
    for header in "${headers[@]}"; do
        expect "$(basename "$header") in Headers/" "$copies" "Versions/1/Headers/$(basename "$header"):"
    done
    for header in "$root"/platform/seam/Cocoa{Runtime,Text,System,URL,Windows,Application,Documents,Time,OpenPanel,PropertyLists,NotificationCenter}.h; do
        expect ! "the native services' $(basename "$header") not in Headers/" "$copies" "Headers/$(basename "$header")"
        expect ! "$(basename "$header") not installed" "$install" "$(basename "$header")"
    done
    expect "pkg-config links the framework" "$build/VoskarCocoa.pc" '^Libs: -F\$\{libdir\} -framework VoskarCocoa'
    expect "the bundle's version" "$build/VoskarCocoa.framework/Versions/1/Resources/Info.plist" \
        "<string>$project_version</string>"
}
# The model's steps: each reads what the universal configure would build.
model_checks()
{
    echo "A universal Apple configure with the tests (Qt 5), read for:"
    model_configure || return 0
    objcxx_flags
    local version
    for version in "${versions[@]}"; do
        echo "  the Objective-C++ of the macOS build (Qt $version)"
        objcxx_check "$version"
    done
    echo "  the census warm-up against the seam's messages"
    census_check
    echo "  the native services each executable links"
    link_parity_check
    echo "  the seam check on Mach-O objects"
    macho_check
}

for version in "${versions[@]}"; do
    plain_cxx_check "$version"
done
# The configures need Qt 5's CMake package.
if [[ " ${versions[*]} " == *" 5 "* ]]; then
    darwin_toolchain
    apple_configure
    model_checks
    architectures_check
fi

if [ -z "$(ls -A "$scratch/failures")" ]; then
    echo "darwin-check: every file compiles as on Darwin; the Apple configure generates what macOS needs;"
    echo "the census warm-up meets the seam; every executable links; the seam check reads Mach-O;"
    echo "each build is for what all it links has"
    exit 0
fi
cat "$scratch/failures"/*
echo "darwin-check: the above is not as the macOS build needs it"
exit 1
