#!/usr/bin/env bash
# Builds the API reference with Doxygen into build-docs/html/ (start page
# build-docs/html/index.html), linked to Qt's own reference. Any warning, an
# undocumented public name included, fails the build and is listed.
set -euo pipefail
script=scripts/docs.sh
root="$(cd "$(dirname "$0")/.." && pwd)"

case "${1:-}" in
"") ;;
-h | --help) echo "usage: $script"; exit 0 ;;
*) echo "$script: unknown argument \"$1\"" >&2; echo "usage: $script" >&2; exit 2 ;;
esac

# Debian's Qt documentation ships the tag files (qtcore.tags, ...) that link
# Qt's names to doc.qt.io.
qt_tags=(/usr/share/qt5/doc/qtcore/qtcore.tags /usr/share/qt5/doc/qtgui/qtgui.tags
    /usr/share/qt5/doc/qtwidgets/qtwidgets.tags)
if [ "$(uname -s)" = Darwin ]; then
    command -v doxygen >/dev/null || { echo "$script: install Doxygen first (e.g. brew install doxygen)" >&2; exit 1; }
else
    "$root/scripts/install-dependencies.sh" doxygen qtbase5-doc-dev
fi

cd "$root"
version="$(sed -n 's/^project(VoskarCocoa VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
output=build-docs
rm -rf "$output"
mkdir -p "$output"

# Without the tag files (not on Debian) Qt's names stay plain text.
overrides=()
present=()
for tags in "${qt_tags[@]}"; do
    [ -f "$tags" ] && present+=("$tags=https://doc.qt.io/qt-5/")
done
if [ ${#present[@]} -ne ${#qt_tags[@]} ]; then
    echo "Qt's tag files are missing: Qt's names are not linked." >&2
    overrides+=("TAGFILES = ${present[*]}")
fi

log="$output/doxygen.log"
status=0
{
    cat docs/Doxyfile
    printf '%s\n' "${overrides[@]}"
} | VOSKARCOCOA_VERSION="$version" doxygen - >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ] || grep -q . "$log"; then
    echo "$script: Doxygen reported problems ($log):" >&2
    cat "$log" >&2
    exit 1
fi
echo "API reference: $output/html/index.html"
