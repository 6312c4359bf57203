#!/usr/bin/env bash
# Checks that the backend built defines every seam operation exactly once.
#
#   seam-check.sh [--arch ARCH]... REFERENCES.o -- BACKEND-OBJECT...
#
# REFERENCES.o refers to every operation the seam headers declare for this
# backend (seam-references.sh); its undefined symbols are those operations,
# under the names the linker knows. Each must be defined, as code or data, in
# exactly one object of the library. An operation of namespace objc that the
# library defines and the seam does not declare is reported too: the seam and
# its backends must not drift apart.
#
# Objects of a universal macOS build hold one slice per architecture: each
# --arch is checked on its own, as the linker reads one slice at a time. NM
# names the symbol reader (default nm; it must read Mach-O where the objects
# are Mach-O, as Apple's and LLVM's do).
set -u
nm="${NM:-nm}"
architectures=()
while [ "${1:-}" = "--arch" ]; do
    architectures+=("$2")
    shift 2
done
references=$1
shift
[ "${1:-}" = "--" ] && shift

# What compilers add to every object (the Objective-C module set-up and class
# references, sanitizer and coverage hooks) is theirs, not the seam's.
toolchain='^_?(__objc_|_objc_|objc_|\.objc_|_OBJC_|OBJC_|__gxx_personality|_Unwind_|__asan|__ubsan|__lsan|__sanitizer|__gcov|__llvm|_GLOBAL_OFFSET_TABLE_)'

is_mach_o()
{
    case "$(od -An -tx1 -N4 "$1" | tr -d ' ')" in
    cffaedfe | cefaedfe | cafebabe) return 0 ;;
    *) return 1 ;;
    esac
}

# Mach-O prefixes every C and C++ name with an underscore, which the
# comparison and c++filt want gone.
names()
{
    if is_mach_o "$1"; then sed 's/^_//'; else cat; fi
}

undefined_symbols()
{
    "$nm" "${slice[@]}" -u "$1" | awk '{print $NF}' | names "$1"
}

# Weak definitions are inline functions and templates every object may carry
# (ELF marks them W; Mach-O shows them as T, and as "weak" in nm -m's form):
# only strong ones are the seam's.
defined_symbols()
{
    local object="$1"
    # Mach-O's constant data lies in sections nm marks S.
    local kinds=TDRB strong
    ! is_mach_o "$object" || kinds=TDRBS
    strong=$("$nm" "${slice[@]}" --defined-only "$object" | awk -v kinds="^[$kinds]\$" '$2 ~ kinds {print $3}' | sort -u)
    if is_mach_o "$object"; then
        comm -23 <(echo "$strong") \
            <("$nm" "${slice[@]}" -m --defined-only "$object" | awk '/ weak / {print $NF}' | sort -u)
    else
        echo "$strong"
    fi | sed '/^$/d' | names "$object"
}

# check_slice [ARCH]: the whole check on one architecture's slice.
check_slice()
{
    local label="${1:+ ($1)}"
    slice=()
    [ -z "${1:-}" ] || slice=(-arch "$1")
    local wanted defined symbol definitions count=0 status=0
    wanted=$(undefined_symbols "$references" | grep -vE "$toolchain" | sort -u)
    defined=$(for object in "${objects[@]}"; do defined_symbols "$object"; done | sort)
    for symbol in $wanted; do
        definitions=$(grep -cxF -- "$symbol" <<<"$defined")
        count=$((count + 1))
        if [ "$definitions" -ne 1 ]; then
            echo "$(c++filt "$symbol"): $definitions definitions$label"
            status=1
        fi
    done

    local declared extra
    declared=$(c++filt <<<"$wanted" | sort -u)
    extra=$(c++filt <<<"$defined" | grep -E '^objc::' | sort -u | comm -23 - <(echo "$declared"))
    if [ -n "$extra" ]; then
        echo "defined but not declared by the seam$label:"
        echo "$extra"
        status=1
    fi
    [ $status -eq 0 ] && echo "every one of the $count seam operations is defined exactly once$label"
    return $status
}

objects=("$@")
status=0
if [ ${#architectures[@]} -eq 0 ]; then
    check_slice || status=1
else
    for architecture in "${architectures[@]}"; do
        check_slice "$architecture" || status=1
    done
fi
exit $status
