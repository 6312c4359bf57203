# Sourced by darwin-check.sh: each executable of the macOS build (the
# conformance suite's, the tests' and the example's) links. On macOS the
# native services are the framework's hidden wrappers, so every objc::
# function an executable calls must be defined by what it links besides the
# framework: its own objects and the static libraries it links. The
# executables and what they link come from the model (darwin-model.sh); the
# plain C++ objects are compiled here as on Darwin, the Objective-C++ ones are
# the Objective-C++ step's (same names: both sides mangle alike, as the
# mangling probe checks). A library's object counts only once something
# already linked needs it, as the linker takes archive members.
#
# Needs $root, $scratch, the model, the Qt 5 objects of darwin-objcxx.sh and
# the plain C++ flags $darwin.

# symbols_of OBJECT: OBJECT.defined and OBJECT.undefined, demangled.
symbols_of()
{
    [ -e "$1.defined" ] && return
    nm --defined-only -C "$1" | sed -n 's/^[0-9a-f]* [A-TV-Z] //p' | sort -u >"$1.defined"
    nm -u -C "$1" | sed -n 's/^ *U //p' | sort -u >"$1.undefined"
}

# link_parity_compile TARGET...: the plain C++ objects of the targets and of
# the static libraries they link, compiled as on Darwin.
link_parity_compile()
{
    local target source object flags qt linked sources
    read -r -a qt <<<"$(qt_flags 5)"
    linked=$(for target in "$@"; do echo "$target"; model_static_dependencies "$target"; done | sort -u)
    for target in $linked; do
        mapfile -t flags < <(model_flags "$target" CXX)
        mapfile -t sources < <(model_sources "$target" CXX)
        for source in "${sources[@]}"; do
            object="$(object_of "$source" 5)"
            [ -e "$object" ] || compile "${source#"$root/"} (Qt 5, as on Darwin, for the link)" \
                "${darwin[@]/-fsyntax-only/-c}" "${qt[@]}" "${flags[@]}" -o "$object" "$source"
        done
    done
    wait
}

# link_parity_objects TARGET: the objects of TARGET's sources, each with its
# symbols read; none if one did not compile.
link_parity_objects()
{
    local source object
    local -a objects=() sources
    mapfile -t sources < <(model_sources "$1" CXX; model_sources "$1" OBJCXX)
    for source in "${sources[@]}"; do
        object="$(object_of "$source" 5)"
        [ -e "$object" ] || return 1
        symbols_of "$object"
        objects+=("$object")
    done
    printf '%s\n' "${objects[@]}"
}

# unresolved OBJECT...: what the objects need and none of them defines.
unresolved()
{
    local object
    comm -23 <(for object in "$@"; do cat "$object.undefined"; done | sort -u) \
        <(for object in "$@"; do cat "$object.defined"; done | sort -u)
}

# link_parity EXECUTABLE: the native services EXECUTABLE would leave
# undefined at its link on macOS, by name.
link_parity()
{
    local executable="$1" library object
    local -a linked members=()
    local objects
    objects="$(link_parity_objects "$executable")" || return 1
    mapfile -t linked <<<"$objects"
    local -A taken=()
    for object in "${linked[@]}"; do taken[$object]=1; done
    for library in $(model_static_dependencies "$executable"); do
        objects="$(link_parity_objects "$library")" || return 1
        mapfile -t -O "${#members[@]}" members <<<"$objects"
    done
    local added=1
    while [ $added -eq 1 ]; do
        added=0
        for object in "${members[@]}"; do
            [ -z "${taken[$object]:-}" ] || continue
            if [ -n "$(comm -12 <(unresolved "${linked[@]}") "$object.defined")" ]; then
                linked+=("$object")
                taken[$object]=1
                added=1
            fi
        done
    done
    unresolved "${linked[@]}" | sed -n 's/^\(objc::[A-Za-z0-9_]*\).*/\1/p' | sort -u | tr '\n' ' '
}

link_parity_check()
{
    local executable missing report=""
    local -a executables
    mapfile -t executables < <(model_targets EXECUTABLE)
    link_parity_compile "${executables[@]}"
    for executable in "${executables[@]}"; do
        if ! missing="$(link_parity "$executable")"; then
            report+="    $executable: not read: an object of it did not compile (above)"$'\n'
            continue
        fi
        [ -z "$missing" ] || report+="$(printf '    %-27s %s' "$executable:" "${missing% }")"$'\n'
    done
    if [ -n "$report" ]; then
        { echo "FAIL link parity: native services the macOS link would not find"; printf '%s' "$report"; } \
            >"$scratch/failures/link-parity"
    fi
}
