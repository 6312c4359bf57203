#!/usr/bin/env bash
# Checks that the backend built defines every seam operation exactly once.
#
#   seam-check.sh REFERENCES.o -- BACKEND-OBJECT...
#
# REFERENCES.o refers to every operation the seam headers declare for this
# backend (seam-references.sh); its undefined symbols are those operations,
# under the names the linker knows. Each must be defined, as code or data, in
# exactly one object of the library. An operation of namespace objc that the
# library defines and the seam does not declare is reported too: the seam and
# its backends must not drift apart.
set -u
references=$1
shift
[ "${1:-}" = "--" ] && shift

# What compilers add to every object (the Objective-C module set-up and class
# references, sanitizer and coverage hooks) is theirs, not the seam's.
toolchain='^_?(__objc_|_objc_|objc_|\.objc_|_OBJC_|__gxx_personality|_Unwind_|__asan|__ubsan|__lsan|__sanitizer|__gcov|__llvm|_GLOBAL_OFFSET_TABLE_)'
wanted=$(nm -u "$references" | awk '{print $NF}' | grep -vE "$toolchain" | sort -u)
defined=$(for object in "$@"; do nm --defined-only "$object" | awk '$2 ~ /^[TDRB]$/ {print $3}'; done | sort)

status=0
count=0
for symbol in $wanted; do
    definitions=$(grep -cxF -- "$symbol" <<<"$defined")
    count=$((count + 1))
    if [ "$definitions" -ne 1 ]; then
        echo "$(c++filt "$symbol"): $definitions definitions"
        status=1
    fi
done

declared=$(c++filt <<<"$wanted" | sort -u)
extra=$(c++filt <<<"$defined" | grep -E '^objc::' | sort -u | comm -23 - <(echo "$declared"))
if [ -n "$extra" ]; then
    echo "defined but not declared by the seam:"
    echo "$extra"
    status=1
fi
[ $status -eq 0 ] && echo "every one of the $count seam operations is defined exactly once"
exit $status
