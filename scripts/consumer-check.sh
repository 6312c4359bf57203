#!/usr/bin/env bash
# Installs the framework into a scratch prefix and builds a small host
# against it twice, once through its CMake package and once through
# pkg-config; both builds must print exactly tests/consumer/expected-output.txt.
#   --qt 5|6   the Qt major version (default 5)
set -euo pipefail
script=scripts/consumer-check.sh
usage="$script [--qt 5|6]"
source "$(dirname "$0")/lib/build.sh"

while [ $# -gt 0 ]; do
    case "$1" in
    --qt) set_qt "${2:-}"; shift ;;
    --qt=*) set_qt "${1#--qt=}" ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    *) usage_error "unknown argument \"$1\"" ;;
    esac
    shift
done

install_packages
work="$root/build-consumer"
[ "$qt" = 5 ] || work+="-qt$qt"
prefix="$work/prefix"
consumer="$root/tests/consumer"
expected="$consumer/expected-output.txt"
rm -rf "$prefix" "$work/with-cmake" "$work/with-pkg-config"
mkdir -p "$work"

# On macOS the hosts run outside an application bundle: they find the
# framework through their run path.
platform_options=()
if [ "$(uname -s)" = Darwin ]; then
    platform_options+=(-DVOSKARCOCOA_INSTALL_NAME_DIR=@rpath)
    qt_prefix="$(homebrew_qt_prefix)"
    [ -z "$qt_prefix" ] || platform_options+=(-DCMAKE_PREFIX_PATH="$qt_prefix")
fi

echo "== The library alone, installed into ${prefix#"$root/"}/"
cmake -S "$root" -B "$work/library" -DVOSKARCOCOA_QT_MAJOR_VERSION="$qt" -DVOSKARCOCOA_SANITIZE=OFF \
    -DVOSKARCOCOA_BUILD_TESTS=OFF -DVOSKARCOCOA_BUILD_EXAMPLES=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    ${platform_options[@]+"${platform_options[@]}"} \
    >"$work/configure.log" 2>&1 || { tail -n 30 "$work/configure.log" >&2; exit 1; }
cmake --build "$work/library" --parallel "$jobs"
cmake --install "$work/library" --prefix "$prefix" >"$work/install.log"

failed=0
check()
{
    local how="$1" program="$2"
    local status=0
    "$program" >"$work/$how.out" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        echo "$script: built $how, the host ended with status $status:" >&2
        cat "$work/$how.out" >&2
        failed=1
    elif diff -u "$expected" "$work/$how.out" >"$work/$how.diff"; then
        echo "   $how: the output is as expected"
    else
        echo "$script: built $how, the host printed something else:" >&2
        cat "$work/$how.diff" >&2
        failed=1
    fi
}

echo "== A host built with find_package(VoskarCocoa 1.0) and VoskarCocoa::VoskarCocoa"
cmake -S "$consumer" -B "$work/with-cmake" -DCMAKE_PREFIX_PATH="$prefix${qt_prefix:+;$qt_prefix}" >"$work/with-cmake.log" 2>&1 \
    || { tail -n 30 "$work/with-cmake.log" >&2; exit 1; }
cmake --build "$work/with-cmake" >>"$work/with-cmake.log" 2>&1 || { tail -n 30 "$work/with-cmake.log" >&2; exit 1; }
check "with CMake" "$work/with-cmake/app"

echo "== A host built with pkg-config --cflags --libs VoskarCocoa"
mkdir -p "$work/with-pkg-config"
# pkg-config escapes the spaces of a path with backslashes, for a shell to read.
export PKG_CONFIG_PATH="$prefix/lib/pkgconfig${qt_prefix:+:$qt_prefix/lib/pkgconfig}"
eval "flags=($(pkg-config --cflags --libs VoskarCocoa))"
eval "libdir=$(pkg-config --variable=libdir VoskarCocoa)"
c++ -std=c++17 -o "$work/with-pkg-config/app" "$consumer/main.cpp" "${flags[@]}" \
    -Wl,-rpath,"$libdir"
check "with pkg-config" "$work/with-pkg-config/app"

[ "$failed" = 0 ] && echo "The installed framework works from both kinds of project."
exit "$failed"
