#!/usr/bin/env bash
# Builds small host programs against the framework in every way its README
# gives, and checks that each prints exactly tests/consumer/expected-output.txt.
# For each Qt major version, the library is built once, inside a host that
# includes it with add_subdirectory (moc, uic and rcc on, its own Qt found
# first); that host installs itself and the framework into a scratch prefix,
# against which hosts are built with find_package, with pkg-config and (Qt 5)
# with qmake, and Voskar Notes with its tests over the installed test kit. A
# host on the other Qt major must stop at configure time.
#
# On macOS the framework is the cocoa backend's bundle, over Homebrew's Qt
# (qt@5, and Qt 6's formulae), installed with the install name @rpath/..., as a host outside
# an application bundle needs it; the qmake host is built where Qt 5's qmake
# is installed, and Voskar Notes runs the tests it has without the test kit.
#   --qt 5|6   check one Qt major version only (default: both)
set -euo pipefail
script=scripts/consumer-check.sh
usage="$script [--qt 5|6]"
source "$(dirname "$0")/lib/build.sh"

majors=(5 6)
while [ $# -gt 0 ]; do
    case "$1" in
    --qt) set_qt "${2:-}"; majors=("$qt"); shift ;;
    --qt=*) set_qt "${1#--qt=}"; majors=("$qt") ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    *) usage_error "unknown argument \"$1\"" ;;
    esac
    shift
done

# Both majors are installed whichever is checked: the other one's host must
# be turned away.
qt=6
consumer="$root/tests/consumer"
expected="$consumer/expected-output.txt"
version=$(awk 'NR == 1 { print $2 }' "$expected")
failed=0
if [ "$(uname -s)" = Darwin ]; then
    darwin=1
    mapfile -t formulae < <(homebrew_qt_formulae 5; homebrew_qt_formulae 6)
    "$root/scripts/install-dependencies.sh" "${formulae[@]}"
    qt_prefixes=("" "$(homebrew_qt_prefix 5)" "$(homebrew_qt_prefix 6)") # by major, 5 and 6 at 1 and 2
    installed_backend=cocoa
    qmake5="${qt_prefixes[1]}/bin/qmake"
else
    darwin=0
    "$root/scripts/install-dependencies.sh" "${qt6_packages[@]}" qt5-qmake
    qt_prefixes=("" "" "") # the system's Qt, found without help
    installed_backend=simulation
    qmake5=/usr/lib/qt5/bin/qmake
fi

# qt_prefix MAJOR: where CMake finds that Qt ("" for the system's), its
# folders joined with ";".
qt_prefix() { echo "${qt_prefixes[$(($1 - 4))]}"; }

# qt_pkg_config_path MAJOR: where pkg-config finds that Qt, as ":FOLDER..."
# to append to PKG_CONFIG_PATH ("" for the system's).
qt_pkg_config_path()
{
    local folder folders
    IFS=';' read -r -a folders <<<"$(qt_prefix "$1")"
    for folder in ${folders[@]+"${folders[@]}"}; do
        printf ':%s/lib/pkgconfig' "$folder"
    done
}

# prefix_path FOLDER...: a CMAKE_PREFIX_PATH of the non-empty folders.
prefix_path()
{
    local joined="" folder
    for folder in "$@"; do
        [ -z "$folder" ] || joined+="${joined:+;}$folder"
    done
    echo "$joined"
}

# fail MESSAGE [LOG]: reports a failed step and the end of its log.
fail()
{
    echo "$script: $1" >&2
    [ -z "${2:-}" ] || tail -n 30 "$2" >&2
    failed=1
}

# check HOW PROGRAM: the program's output against the expected one.
check()
{
    local how="$1" program="$2" name
    name=$(tr ' ,()' '----' <<<"$how")
    local status=0
    QT_QPA_PLATFORM=offscreen "$program" >"$work/$name.out" 2>&1 || status=$?
    if [ "$status" != 0 ]; then
        fail "built $how, the host ended with status $status:" "$work/$name.out"
    elif diff -u "$expected" "$work/$name.out" >"$work/$name.diff"; then
        echo "   $how: the output is as expected"
    else
        fail "built $how, the host printed something else:" "$work/$name.diff"
    fi
}

# cmake_host HOW FOLDER SOURCE OPTION...: configures and builds a CMake host.
cmake_host()
{
    local how="$1" folder="$2" source="$3"
    shift 3
    rm -rf "$folder/CMakeCache.txt"
    if ! cmake -S "$source" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCONSUMER_EXPECTED_VERSION="$version" -DCONSUMER_EXPECTED_BACKEND="$installed_backend" \
        -DCONSUMER_EXPECTED_QT_MAJOR_VERSION="$major" "$@" >"$folder.log" 2>&1; then
        fail "$how: CMake could not configure the host ($folder.log):" "$folder.log"
        return 1
    fi
    if ! cmake --build "$folder" --parallel "$jobs" >>"$folder.log" 2>&1; then
        fail "$how: the host did not build ($folder.log):" "$folder.log"
        return 1
    fi
}

# refused HOW FOLDER OPTION...: a find_package host that must stop at
# configure time, naming both Qt majors.
refused()
{
    local how="$1" folder="$2"
    shift 2
    rm -rf "$folder"
    if cmake -S "$consumer" -B "$folder" -DCMAKE_PREFIX_PATH="$(prefix_path "$prefix" "$(qt_prefix "$major")" \
        "$(qt_prefix "$other")")" -DCONSUMER_EXPECTED_VERSION="$version" \
        -DCONSUMER_EXPECTED_BACKEND="$installed_backend" -DCONSUMER_EXPECTED_QT_MAJOR_VERSION="$major" "$@" \
        >"$folder.log" 2>&1; then
        fail "$how: CMake configured the host, which links Qt $major and Qt $other ($folder.log)"
    elif tr -s ' \n' ' ' <"$folder.log" | grep -q "is built with Qt $major, and this project uses Qt $other"; then
        echo "   $how: stopped at configure time, as it must"
    else
        fail "$how: CMake failed, but not because of the Qt major ($folder.log):" "$folder.log"
    fi
}

# check_install_name: the installed framework loads through @rpath.
check_install_name()
{
    local binary="$prefix/lib/VoskarCocoa.framework/Versions/1/VoskarCocoa"
    local want="@rpath/VoskarCocoa.framework/Versions/1/VoskarCocoa"
    if otool -D "$binary" 2>/dev/null | grep -qxF "$want"; then
        echo "   installed as $want"
    else
        fail "the installed framework is not named $want: $(otool -D "$binary" 2>&1 | tail -n 1)"
    fi
}

for major in "${majors[@]}"; do
    other=$((11 - major))
    work="$root/build-consumer/qt$major"
    prefix="$work/prefix"
    mkdir -p "$work"
    rm -rf "$prefix" "$work/with-find-package" "$work/with-pkg-config" "$work/with-qmake"

    echo "== Qt $major: a host with add_subdirectory(VoskarCocoa) and CMAKE_AUTOMOC ON, installed into ${prefix#"$root/"}/"
    subdirectory_options=(-DCONSUMER_QT_MAJOR="$major" -DVOSKARCOCOA_SOURCE_DIR="$root")
    # The build tree's copy loads through @rpath; the installed one must too
    # here, since no host of this check lives in an application bundle.
    [ "$darwin" = 0 ] || subdirectory_options+=(-DCMAKE_PREFIX_PATH="$(qt_prefix "$major")" \
        -DVOSKARCOCOA_INSTALL_NAME_DIR=@rpath)
    if cmake_host "add_subdirectory (Qt $major)" "$work/with-add-subdirectory" "$consumer/subdirectory" \
        "${subdirectory_options[@]}"; then
        check "with add_subdirectory (Qt $major)" "$work/with-add-subdirectory/app"
        if cmake --install "$work/with-add-subdirectory" --prefix "$prefix" >"$work/install.log" 2>&1; then
            check "with add_subdirectory, installed (Qt $major)" "$prefix/bin/app"
        else
            fail "the add_subdirectory host did not install ($work/install.log):" "$work/install.log"
        fi
    fi
    [ -f "$prefix/lib/cmake/VoskarCocoa/VoskarCocoaConfig.cmake" ] || continue
    [ "$darwin" = 0 ] || check_install_name

    echo "== Qt $major: a host with find_package(VoskarCocoa 1.0) and VoskarCocoa::VoskarCocoa"
    cmake_host "find_package (Qt $major)" "$work/with-find-package" "$consumer" \
        -DCMAKE_PREFIX_PATH="$(prefix_path "$prefix" "$(qt_prefix "$major")")" \
        -DCONSUMER_QT_MAJOR="$major" -DCONSUMER_HOST_EXPORT="$prefix/lib/cmake/VoskarCocoaConsumer/ConsumerTargets.cmake" \
        && check "with find_package (Qt $major)" "$work/with-find-package/app"

    if [ "$installed_backend" = simulation ]; then
        echo "== Qt $major: Voskar Notes and its own tests over the installed test kit (VoskarCocoa::Simulation)"
    else
        echo "== Qt $major: Voskar Notes and the tests it has over the platform itself"
    fi
    rm -rf "$work/notes"
    if cmake -S "$root/examples/notes" -B "$work/notes" -DCMAKE_PREFIX_PATH="$(prefix_path "$prefix" "$(qt_prefix "$major")")" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/notes.log" 2>&1 \
        && cmake --build "$work/notes" --parallel "$jobs" >>"$work/notes.log" 2>&1 \
        && (cd "$work/notes" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error) \
            >>"$work/notes.log" 2>&1; then
        echo "   Voskar Notes (Qt $major): built, and its tests passed"
    else
        fail "Voskar Notes over the install (Qt $major) failed ($work/notes.log):" "$work/notes.log"
    fi

    echo "== Qt $major: hosts on Qt $other with find_package(VoskarCocoa)"
    refused "Qt $other found first" "$work/with-qt$other" -DCONSUMER_QT_MAJOR="$other"
    refused "Qt $other found after VoskarCocoa" "$work/with-qt$other-after" -DCONSUMER_QT_MAJOR="$other" \
        -DCONSUMER_QT_AFTER=ON

    echo "== Qt $major: a host built with pkg-config --cflags --libs VoskarCocoa"
    mkdir -p "$work/with-pkg-config"
    export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
    PKG_CONFIG_PATH+="$(qt_pkg_config_path "$major")"
    # pkg-config escapes the spaces of a path with backslashes, for a shell to read.
    eval "flags=($(pkg-config --cflags --libs VoskarCocoa))"
    eval "libdir=$(pkg-config --variable=libdir VoskarCocoa)"
    if c++ -std=c++17 -o "$work/with-pkg-config/app" "$consumer/main.cpp" "${flags[@]}" -Wl,-rpath,"$libdir" \
        >"$work/with-pkg-config.log" 2>&1; then
        check "with pkg-config (Qt $major)" "$work/with-pkg-config/app"
    else
        fail "the pkg-config host did not build ($work/with-pkg-config.log):" "$work/with-pkg-config.log"
    fi

    if [ "$major" = 5 ] && [ "$darwin" = 1 ] && [ ! -x "$qmake5" ]; then
        echo "== Qt 5: no qmake at $qmake5, so no qmake host"
    elif [ "$major" = 5 ]; then
        echo "== Qt 5: a host built with qmake, PKGCONFIG += VoskarCocoa"
        mkdir -p "$work/with-qmake"
        # qmake splits what pkg-config prints at every space, escaped or not:
        # a prefix whose path has one is reached through a link whose path has none.
        qmake_prefix="$prefix"
        if [[ "$prefix" == *" "* ]]; then
            link_folder=$(mktemp -d)
            ln -s "$prefix" "$link_folder/prefix"
            qmake_prefix="$link_folder/prefix"
        fi
        qmake_pkgconfig="$qmake_prefix/lib/pkgconfig"
        qmake_pkgconfig+="$(qt_pkg_config_path 5)"
        if (cd "$work/with-qmake" && export PKG_CONFIG_PATH="$qmake_pkgconfig" \
            && "$qmake5" "$consumer/qmake/consumer.pro" && make -j"$jobs") >"$work/with-qmake.log" 2>&1; then
            check "with qmake (Qt 5)" "$work/with-qmake/app"
        else
            fail "the qmake host did not build ($work/with-qmake.log):" "$work/with-qmake.log"
        fi
        [ "$qmake_prefix" = "$prefix" ] || rm -rf "$link_folder"
    fi
    unset PKG_CONFIG_PATH
done

[ "$failed" = 0 ] && echo "The framework works from every kind of project."
exit "$failed"
