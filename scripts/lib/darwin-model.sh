# Sourced by darwin-check.sh: the macOS build as CMake would generate it on a
# Mac, universal and with the tests and the example, as the workflow's test
# job configures it, read through CMake's file API. The later
# steps take from it what each target compiles and links, with which include
# folders and definitions, instead of keeping a second list of their own.
#
# Needs $root, $scratch and $tools (the Darwin tool stand-ins).

model="$scratch/macos-model"
model_reply="$model/.cmake/api/v1/reply"

# model_configure: the universal configure; a failure is reported and ends
# every step that reads the model.
model_configure()
{
    mkdir -p "$model/.cmake/api/v1/query"
    touch "$model/.cmake/api/v1/query/codemodel-v2"
    if ! PATH="$tools:$PATH" cmake -S "$root" -B "$model" -DCMAKE_TOOLCHAIN_FILE="$scratch/darwin-toolchain.cmake" \
        -DVOSKARCOCOA_QT_MAJOR_VERSION=5 -DQt5_DIR="$(pkg-config --variable=libdir Qt5Core)/cmake/Qt5" \
        -DGTest_DIR="$(gtest_cmake_dir)" "-DCMAKE_OSX_ARCHITECTURES=arm64;x86_64" \
        -DVOSKARCOCOA_BUILD_TESTS=ON -DVOSKARCOCOA_BUILD_EXAMPLES=ON >"$scratch/macos-model.log" 2>&1; then
        { echo "FAIL the universal macOS configure with tests: CMake stopped"
            grep -v 'include path for libstdc++' "$scratch/macos-model.log" | tail -n 20 | sed 's/^/    /'; } \
            >"$scratch/failures/macos-model"
        return 1
    fi
}

gtest_cmake_dir()
{
    dirname "$(find /usr/lib /usr/local/lib -name GTestConfig.cmake -path '*cmake/GTest/*' 2>/dev/null | head -n 1)"
}

# model_target_file NAME: the file API's description of the target NAME.
model_target_file()
{
    local file
    for file in "$model_reply"/target-"$1"-*.json; do
        [ "$(jq -r .name "$file")" = "$1" ] && echo "$file" && return
    done
    return 1
}

# model_targets TYPE: the targets of type TYPE.
model_targets()
{
    local file
    for file in "$model_reply"/target-*.json; do
        jq -r --arg type "$1" 'select(.type == $type) | .name' "$file"
    done | sort
}

# model_sources NAME LANGUAGE: the sources target NAME compiles as LANGUAGE
# (CXX or OBJCXX), one full path a line.
model_sources()
{
    jq -r --arg language "$2" --arg root "$root" \
        '.compileGroups as $groups | .sources[] | select(has("compileGroupIndex"))
         | select($groups[.compileGroupIndex].language == $language)
         | if (.path | startswith("/")) then .path else $root + "/" + .path end' "$(model_target_file "$1")"
}

# model_flags NAME LANGUAGE: target NAME's include folders, definitions and
# warnings for LANGUAGE; Qt's own folders are left to the caller, which reads
# Qt 5 or Qt 6.
model_flags()
{
    local qt_include
    qt_include="$(pkg-config --variable=includedir Qt5Core)"
    jq -r --arg language "$2" --arg qt "$qt_include" --arg qtlib "$(pkg-config --variable=libdir Qt5Core)" \
        '.compileGroups[] | select(.language == $language)
         | ((.includes // [])[] | select((.path | startswith($qt)) or (.path | startswith($qtlib)) | not)
            | "-I" + .path),
           ((.defines // [])[] | "-D" + .define),
           ((.compileCommandFragments // [])[] | .fragment | split(" ")[] | select(startswith("-W")))' \
        "$(model_target_file "$1")" | awk '!seen[$0]++'
}

# model_static_dependencies NAME: the static libraries target NAME links,
# directly or through another.
model_static_dependencies()
{
    local id
    for id in $(jq -r '(.dependencies // [])[].id' "$(model_target_file "$1")"); do
        [ "$(jq -r .type "$(model_target_file "${id%%::*}")")" = STATIC_LIBRARY ] || continue
        echo "${id%%::*}"
        model_static_dependencies "${id%%::*}"
    done | awk '!seen[$0]++'
}

# model_compile_fragments NAME LANGUAGE: the whole compile line CMake gives
# target NAME's LANGUAGE sources, one word a line.
model_compile_fragments()
{
    jq -r --arg language "$2" \
        '.compileGroups[] | select(.language == $language) | (.compileCommandFragments // [])[] | .fragment' \
        "$(model_target_file "$1")" | tr ' ' '\n' | sed '/^$/d'
}
