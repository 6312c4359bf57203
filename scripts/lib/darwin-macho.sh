# Sourced by darwin-check.sh: the seam check as a universal macOS build runs
# it. The model's seam listing must be preprocessed for one architecture (the
# compiler refuses -E with two) and its test must read each slice. Then the
# seam check's own steps run on Mach-O objects made here with clang's Darwin
# targets, one slice and two (llvm-lipo), read by llvm-nm: a miniature seam
# (tests/darwin/seam/) whose backend, built without optimisation, carries a
# weak inline definition, as the sanitizer build's objects do.
#
# Needs $root, $scratch and the model (darwin-model.sh).

macho_fail()
{
    echo "FAIL Mach-O: $*" >>"$scratch/failures/mach-o"
}

llvm_tool()
{
    command -v "$1" 2>/dev/null || find /usr/lib/llvm-*/bin -name "$1" 2>/dev/null | sort -V | tail -n 1
}

# The model's view: one -arch for the listing, every slice for the test.
macho_model_check()
{
    local listing
    mapfile -t listing < <(model_compile_fragments voskarcocoa_seam_listing OBJCXX)
    local architectures
    architectures=$(printf '%s\n' "${listing[@]}" | grep -cx -- -arch)
    [ "$architectures" -eq 1 ] ||
        macho_fail "the seam listing is preprocessed for $architectures architectures in a universal build"
    grep -q 'seam-check.sh" "--arch" "arm64" "--arch" "x86_64"' "$model/tests/CTestTestfile.cmake" ||
        macho_fail "the seam test does not read the arm64 and x86_64 slices one by one"
    macho_listing_flags=(--target=x86_64-apple-macos)
    local i
    for ((i = 0; i < ${#listing[@]}; i++)); do
        case "${listing[i]}" in
        -arch) macho_listing_flags+=(-arch "${listing[i + 1]}") ;;
        -mmacosx-version-min=*) macho_listing_flags+=("${listing[i]}") ;;
        esac
    done
}

# seam_check_expect WHAT PATTERN ARGUMENTS...: seam-check.sh's answer on
# ARGUMENTS matches PATTERN.
seam_check_expect()
{
    local what="$1" pattern="$2"
    shift 2
    local answer
    answer=$(NM="$nm" "$root/tests/seam-check.sh" "$@" 2>&1) || true
    grep -Eq -- "$pattern" <<<"$answer" ||
        macho_fail "$what; the seam check said: $(head -n 3 <<<"$answer" | tr '\n' ' ')"
}

macho_check()
{
    local nm lipo fixture="$root/tests/darwin/seam" work="$scratch/mach-o"
    nm="$(llvm_tool llvm-nm)"
    lipo="$(llvm_tool llvm-lipo)"
    if [ -z "$nm" ] || [ -z "$lipo" ]; then
        macho_fail "llvm-nm or llvm-lipo not found"
        return
    fi
    mkdir -p "$work"
    macho_model_check
    printf '#include "FixtureSeam.h"\n' >"$work/SeamHeaders.cpp"
    if ! clang++ "${macho_listing_flags[@]}" -x c++ -E -P -DVOSKARCOCOA_PLATFORM_API=__voskarcocoa_seam__ \
        -I"$fixture" -o "$work/listing.i" "$work/SeamHeaders.cpp" 2>"$work/listing.log"; then
        macho_fail "the seam listing does not preprocess with the model's flags: $(head -n 1 "$work/listing.log")"
        return
    fi
    "$root/tests/seam-references.sh" "$work/listing.i" FixtureSeam.h >"$work/SeamReferences.cpp"
    local target name
    for target in arm64-apple-macos11 x86_64-apple-macos10.13; do
        name="${target%%-*}"
        clang++ -target "$target" -nostdinc++ -std=c++17 -O0 -c -I"$fixture" \
            -o "$work/references-$name.o" "$work/SeamReferences.cpp"
        clang++ -target "$target" -nostdinc++ -std=c++17 -O0 -c -I"$fixture" \
            -o "$work/backend-$name.o" "$fixture/FixtureBackend.cpp"
    done
    clang++ -target arm64-apple-macos11 -nostdinc++ -std=c++17 -O0 -c -I"$fixture" -DFIXTURE_WITHOUT_LENGTH \
        -o "$work/incomplete-arm64.o" "$fixture/FixtureBackend.cpp"
    "$lipo" -create "$work/references-arm64.o" "$work/references-x86_64.o" -output "$work/references-universal.o"
    "$lipo" -create "$work/backend-arm64.o" "$work/backend-x86_64.o" -output "$work/backend-universal.o"

    local all="every one of the 4 seam operations is defined exactly once"
    seam_check_expect "one slice, a weak inline definition in the backend" "^$all\$" \
        "$work/references-arm64.o" -- "$work/backend-arm64.o"
    seam_check_expect "two slices, each read alone" "^$all \\(arm64\\)\$" \
        --arch arm64 --arch x86_64 "$work/references-universal.o" -- "$work/backend-universal.o"
    seam_check_expect "two slices, each read alone" "^$all \\(x86_64\\)\$" \
        --arch arm64 --arch x86_64 "$work/references-universal.o" -- "$work/backend-universal.o"
    seam_check_expect "an operation left undefined is found" '^objc::length\(NSString\*\): 0 definitions$' \
        "$work/references-arm64.o" -- "$work/incomplete-arm64.o"
}
