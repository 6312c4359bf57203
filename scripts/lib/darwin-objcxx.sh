# Sourced by darwin-check.sh: every Objective-C++ file of the macOS build
# compiled as the cocoa backend, with blocks, over GNUstep's headers and the
# Apple declarations GNUstep lacks (tests/darwin/objcxx/), against Qt 5 and
# Qt 6. Apple's deprecation marks are in that prefix, so a call the SDK
# deprecates warns here as on a Mac; any warning fails. The objects are kept:
# the link parity step reads them.
#
# GNUstep's headers are Linux's, so Qt's Darwin branches stay off here (the
# plain C++ step reads those); ARC cannot be read: clang refuses it over the
# GNU runtime. What ARC takes from the public headers' ownership marks, the
# static analyzer takes too: it reads a host that keeps and one that releases
# every Create-rule conversion's result (tests/darwin/objcxx/CreateRuleHost.mm).
#
# Needs $root, $scratch, $jobs and the model (darwin-model.sh).

objcxx_base=()

objcxx_flags()
{
    local flag gnustep
    read -r -a gnustep <<<"$(gnustep-config --objc-flags)"
    objcxx_base=(-x objective-c++ -std=c++17 -c -fblocks -fobjc-runtime=gcc -fno-objc-arc -fPIC)
    for flag in "${gnustep[@]}"; do
        # Dependency files, the current folder, the optimisation: not ours to read.
        case "$flag" in -MMD | -MP | -I. | -g | -O2) ;; *) objcxx_base+=("$flag") ;; esac
    done
    objcxx_base+=(-I"$root/tests/darwin/objcxx" -I"$root/tests/darwin" -include AppleDeclarations.h
        -idirafter "$root/platform/declarations/gnustep/blocks" -idirafter "$(gcc -print-file-name=include)")
}

# object_of SOURCE VERSION: where the step keeps SOURCE's object for Qt VERSION.
object_of()
{
    echo "$scratch/objects/qt$2/$(tr / _ <<<"${1#"$root/"}" | sed 's/^_//').o"
}

# The Objective-C++ files of every target of the model, with the target's
# own include folders and definitions (a file two targets share, once), and
# the bundled host of the macOS workflow as a host compiles it. Sources the
# build itself generates (the seam check's references) do not exist yet.
objcxx_check()
{
    local version="$1" target source flags qt sources
    local -A seen=()
    read -r -a qt <<<"$(qt_flags "$version")"
    mkdir -p "$scratch/objects/qt$version"
    for target in $(jq -r 'select(.compileGroups) | .name' "$model_reply"/target-*.json | sort -u); do
        mapfile -t flags < <(model_flags "$target" OBJCXX)
        mapfile -t sources < <(model_sources "$target" OBJCXX)
        for source in "${sources[@]}"; do
            if [ ! -e "$source" ] || [ -n "${seen[$source]:-}" ]; then
                continue
            fi
            seen[$source]=1
            compile --silent "${source#"$root/"} (Qt $version, Objective-C++)" "${objcxx_base[@]}" "${qt[@]}" \
                "${flags[@]}" -o "$(object_of "$source" "$version")" "$source"
        done
    done
    source="$root/tests/macos/bundle-host/main.mm"
    compile --silent "tests/macos/bundle-host/main.mm (Qt $version, Objective-C++)" "${objcxx_base[@]}" "${qt[@]}" \
        -Wall -Wextra -I"$root/include" -I"$root/platform" -I"$root/platform/seam" -I"$root/platform/declarations" \
        -I"$model/generated/include" \
        -o "$(object_of "$source" "$version")" "$source"
    wait
    ownership_check "$version"
}

# ownership_check VERSION: the analyzer reports a leak on each line of the
# Create-rule host marked "leaked", and nothing else; it can only where the
# public headers mark the result as the caller's.
ownership_check()
{
    local version="$1" qt host="$root/tests/darwin/objcxx/CreateRuleHost.mm"
    local failure="$scratch/failures/ownership-qt$version" reported expected
    read -r -a qt <<<"$(qt_flags "$version")"
    if ! clang++ --analyze -Xclang -analyzer-checker=osx.cocoa.RetainCount "${objcxx_base[@]/#-c/}" "${qt[@]}" \
        -I"$root/include" -I"$root/platform" -I"$root/platform/seam" -I"$root/platform/declarations" \
        -I"$model/generated/include" -o /dev/null "$host" >"$scratch/ownership.log" 2>&1; then
        { echo "FAIL the analyzer could not read ${host#"$root/"} (Qt $version)"
            grep -E 'error' "$scratch/ownership.log" | head -n 20 | sed 's/^/    /'; } >"$failure"
        return
    fi
    reported=$(sed -n 's/^[^:]*CreateRuleHost\.mm:\([0-9]*\):.*\[osx\.cocoa\.RetainCount\]$/\1/p' "$scratch/ownership.log" | sort -n)
    expected=$(grep -n '// leaked$' "$host" | cut -d: -f1)
    if [ "$reported" != "$expected" ]; then
        {
            echo "FAIL the analyzer does not read the Create rule from the public headers (Qt $version):"
            comm -13 <(echo "$reported") <(echo "$expected") | while read -r line; do
                [ -n "$line" ] || continue
                echo "    no leak reported at ${host#"$root/"}:$line: $(sed -n "${line}s/^ *//p" "$host")"
                echo "      (is its conversion declared VOSKARCOCOA_RETURNS_RETAINED?)"
            done
            comm -23 <(echo "$reported") <(echo "$expected") | while read -r line; do
                [ -n "$line" ] || continue
                echo "    a report the host does not expect: $(grep -E "CreateRuleHost\.mm:$line:" "$scratch/ownership.log")"
            done
        } >"$failure"
    fi
}
