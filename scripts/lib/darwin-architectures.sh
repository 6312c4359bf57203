# Sourced by darwin-check.sh: the architectures a macOS configure chooses
# when none is given. A universal Qt (Qt's own installer) beside Homebrew's
# GoogleTest, ICU and libtiff, each of one architecture, must build that one
# alone: the other slice would not link. Each configure here has a stand-in
# lipo whose -archs answers come from a table by the binary's name, as a Mac
# would give them; everything else lipo does is LLVM's.
#
# Needs $root, $scratch, the Darwin toolchain of darwin-check.sh and
# gtest_cmake_dir (darwin-model.sh).

architectures_fail()
{
    echo "FAIL architectures: $*" >>"$scratch/failures/architectures"
}

# architectures_tools ANSWERS: the Darwin tools, with a lipo that answers
# -archs from ANSWERS ("PATTERN ARCHITECTURES" a line, the first pattern that
# matches the binary's path).
architectures_tools()
{
    local tools="$scratch/architecture-tools"
    mkdir -p "$tools"
    cp "$scratch/apple-tools/sw_vers" "$scratch/apple-tools/install_name_tool" "$tools/"
    printf '%s\n' "$1" >"$tools/answers"
    cat >"$tools/lipo" <<LIPO
#!/bin/sh
if [ "\$1" = -archs ]; then
    while read -r pattern architectures; do
        case "\$2" in \$pattern) echo "\$architectures"; exit 0 ;; esac
    done <"$tools/answers"
    echo "lipo: \$2: not a Mach-O file" >&2
    exit 1
fi
exec "$(llvm_tool llvm-lipo)" "\$@"
LIPO
    chmod +x "$tools/lipo"
    echo "$tools"
}

# architectures_case WHAT ANSWERS EXPECTED MESSAGE OPTION...: a configure with
# the OPTIONs and the lipo answers ANSWERS builds and links every target for
# EXPECTED ("arm64", "arm64 x86_64"; "none": configure stops) and says
# MESSAGE (an extended regular expression).
architectures_case()
{
    local what="$1" answers="$2" expected="$3" message="$4"
    shift 4
    local build="$scratch/architectures-$(tr -c 'a-z0-9\n' '-' <<<"$what")" tools status=0
    tools="$(architectures_tools "$answers")"
    PATH="$tools:$PATH" cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$scratch/darwin-toolchain.cmake" \
        -DVOSKARCOCOA_QT_MAJOR_VERSION=5 -DQt5_DIR="$(pkg-config --variable=libdir Qt5Core)/cmake/Qt5" \
        -DGTest_DIR="$(gtest_cmake_dir)" "$@" >"$build.log" 2>&1 || status=$?
    if ! tr -s ' \n' ' ' <"$build.log" | grep -Eq -- "$message"; then
        architectures_fail "$what: configure did not say \"$message\" ($(grep 'VoskarCocoa: ' "$build.log" | tr '\n' ' '))"
    fi
    if [ "$expected" = none ]; then
        [ "$status" -ne 0 ] || architectures_fail "$what: configure went on"
        return
    fi
    if [ "$status" -ne 0 ]; then
        architectures_fail "$what: CMake stopped: $(grep -v 'include path for libstdc++' "$build.log" | tail -n 5 | tr '\n' ' ')"
        return
    fi
    # Every link line that names architectures names these, and no other.
    local link got
    local -a links
    mapfile -t links < <(grep -l -e '-arch ' -r "$build" --include=link.txt)
    [ ${#links[@]} -gt 0 ] || architectures_fail "$what: no link line names an architecture"
    for link in "${links[@]}"; do
        got="$(grep -o -e '-arch [a-z0-9_]*' "$link" | cut -d' ' -f2 | sort -u | tr '\n' ' ')"
        if [ "${got% }" != "$expected" ]; then
            architectures_fail "$what: ${link#"$build/"} links for ${got% }, not $expected"
            return
        fi
    done
}

architectures_check()
{
    local universal_qt='*Qt5Core* x86_64 arm64'
    local found='built for arm64 alone, which every binary it links has: '
    echo "  the architectures chosen from what each build links"
    architectures_case "Qt alone, universal" "$universal_qt" "arm64 x86_64" \
        'VoskarCocoa: built for arm64 and x86_64, which every binary it links has: QtCore \(x86_64 arm64\);' \
        -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF
    architectures_case "universal Qt, GoogleTest of one" "$universal_qt"$'\n*gtest* arm64' arm64 \
        "$found"'QtCore \(x86_64 arm64\), GoogleTest \(arm64\)' \
        -DVOSKARCOCOA_BUILD_TESTS=ON -DVOSKARCOCOA_BUILD_EXAMPLES=ON
    architectures_case "simulation, universal Qt, GoogleTest, ICU and libtiff of one" \
        "$universal_qt"$'\n*gtest* arm64\n*icu* arm64\n*tiff* arm64' arm64 \
        "$found"'QtCore \(x86_64 arm64\), GoogleTest \(arm64\), ICU uc \(arm64\), ICU i18n \(arm64\), libtiff \(arm64\)' \
        -DVOSKARCOCOA_BACKEND=simulation -DVOSKARCOCOA_BUILD_TESTS=ON -DVOSKARCOCOA_BUILD_EXAMPLES=ON \
        -DCMAKE_LIBRARY_PATH="$(pkg-config --variable=libdir Qt5Core)" \
        -DCMAKE_INCLUDE_PATH="/usr/include/$(gcc -print-multiarch)"
    architectures_case "universal Qt, universal chosen" "$universal_qt"$'\n*gtest* arm64' "arm64 x86_64" \
        'built for arm64;x86_64, as CMAKE_OSX_ARCHITECTURES says.* x86_64, which GoogleTest \(arm64\) lacks' \
        -DVOSKARCOCOA_BUILD_TESTS=ON "-DCMAKE_OSX_ARCHITECTURES=arm64;x86_64"
    architectures_case "no architecture in common" $'*Qt5Core* arm64\n*gtest* x86_64' none \
        'no architecture that every binary it links has: QtCore \(arm64\), GoogleTest \(x86_64\)' \
        -DVOSKARCOCOA_BUILD_TESTS=ON
}
