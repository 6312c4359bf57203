#!/usr/bin/env bash
# Writes a source file that refers to every seam operation, by its exact
# declared type, so that the compiler names each one as the linker knows it.
#
#   seam-references.sh LISTING HEADER... > SeamReferences.cpp
#
# LISTING is the seam headers preprocessed with VOSKARCOCOA_PLATFORM_API
# defined as __voskarcocoa_seam__, so that the backend's own view of the
# headers (its conditionals resolved by the compiler) marks each operation.
set -euo pipefail
listing=$1
shift

echo "// Generated from the seam headers by tests/seam-references.sh; do not edit."
for header in "$@"; do
    echo "#include \"$header\""
done
echo "using namespace objc;"
echo "extern const void *const voskarcocoaSeamReferences[];"
echo "const void *const voskarcocoaSeamReferences[] = {"
tr '\n' ' ' <"$listing" | awk '
{
    text = $0
    n = 0
    while ((at = index(text, "__voskarcocoa_seam__")) > 0) {
        text = substr(text, at + length("__voskarcocoa_seam__"))
        end = index(text, ";")
        declaration = substr(text, 1, end - 1)
        text = substr(text, end + 1)
        gsub(/[ \t]+/, " ", declaration)
        sub(/^ /, "", declaration)
        sub(/ $/, "", declaration)
        open = index(declaration, "(")
        if (open == 0) {
            # A datum: its name is the last word.
            name = declaration
            sub(/.*[^A-Za-z0-9_]/, "", name)
            printf "    reinterpret_cast<const void *>(&%s),\n", name
            continue
        }
        head = substr(declaration, 1, open - 1)
        parameters = substr(declaration, open)
        sub(/ $/, "", head)
        name = head
        sub(/.*[^A-Za-z0-9_]/, "", name)
        result = substr(head, 1, length(head) - length(name))
        sub(/^extern "C" /, "", result)
        printf "    reinterpret_cast<const void *>(static_cast<%s (*)%s>(&%s)),\n", result, parameters, name
    }
}'
echo "    nullptr};"
