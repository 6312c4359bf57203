# Sourced by the scripts that build the framework: one build folder per
# configuration (backend, Qt version, sanitizers), configured with every
# option the scripts rely on at every run, so that the scripts can run in any
# order and always build the current sources.

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
jobs="${VOSKARCOCOA_JOBS:-$(nproc 2>/dev/null || sysctl -n hw.ncpu)}"

# On macOS the platform itself stands behind the framework.
if [ "$(uname -s)" = Darwin ]; then
    backend=cocoa
else
    backend=simulation
fi
qt=5
sanitize=OFF
thread_sanitize=OFF

gnustep_packages=(clang libgnustep-base-dev libgnustep-gui-dev gnustep-make gnustep-back-common gnustep-back0.29
    xvfb xauth)
source "$root/scripts/lib/qt6-packages.sh"

# usage_error MESSAGE: the script's usage on stderr, exit status 2.
usage_error()
{
    echo "$script: $1" >&2
    echo "usage: $usage" >&2
    exit 2
}

set_backend()
{
    case "$1" in
    simulation | gnustep) backend="$1" ;;
    cocoa)
        [ "$(uname -s)" = Darwin ] || usage_error "the cocoa backend builds only on macOS"
        backend=cocoa
        ;;
    "") usage_error "--backend needs a name: simulation, gnustep or cocoa" ;;
    *) usage_error "unknown backend \"$1\": simulation, gnustep or cocoa" ;;
    esac
}

set_qt()
{
    case "$1" in
    5 | 6) qt="$1" ;;
    "") usage_error "--qt needs 5 or 6" ;;
    *) usage_error "--qt takes 5 or 6, not \"$1\"" ;;
    esac
}

build_folder()
{
    local folder=build
    [ "$backend" = simulation ] || folder+="-$backend"
    [ "$qt" = 5 ] || folder+="-qt$qt"
    [ "$sanitize" = OFF ] || folder+="-sanitize"
    [ "$thread_sanitize" = OFF ] || folder+="-tsan"
    echo "$root/$folder"
}

install_packages()
{
    local extra=()
    if [ "$(uname -s)" = Darwin ]; then
        # The simulated platform's Unicode and TIFF data.
        [ "$backend" != simulation ] || extra+=(icu4c libtiff)
    elif [ "$backend" = gnustep ]; then
        extra+=("${gnustep_packages[@]}")
    fi
    "$root/scripts/install-dependencies.sh" --qt "$qt" ${extra[@]+"${extra[@]}"}
}

# homebrew_qt_prefix [MAJOR]: where CMake finds Homebrew's Qt MAJOR (default
# $qt), a keg a formula, joined with ";" as CMAKE_PREFIX_PATH takes them: qt@5
# is not linked into Homebrew's prefix, and a package of Qt 6 is found in its
# own keg only.
homebrew_qt_prefix()
{
    command -v brew >/dev/null 2>&1 || return 0
    local formula joined=""
    for formula in $(homebrew_qt_formulae "${1:-$qt}"); do
        joined+="${joined:+;}$(brew --prefix "$formula")"
    done
    echo "$joined"
}

# configure FOLDER: quiet on success, the end of CMake's output on failure.
configure()
{
    local folder="$1"
    local options=(
        -DVOSKARCOCOA_BACKEND="$backend"
        -DVOSKARCOCOA_QT_MAJOR_VERSION="$qt"
        -DVOSKARCOCOA_SANITIZE="$sanitize"
        -DVOSKARCOCOA_SANITIZE_THREAD="$thread_sanitize"
        -DVOSKARCOCOA_BUILD_TESTS=ON
        -DVOSKARCOCOA_BUILD_EXAMPLES=ON
    )
    if [ "$sanitize" = ON ] || [ "$thread_sanitize" = ON ]; then
        options+=(-DCMAKE_BUILD_TYPE=Debug)
    else
        options+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    fi
    if [ "$backend" = gnustep ]; then
        options+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_OBJCXX_COMPILER=clang++)
    fi
    if [ "$(uname -s)" = Darwin ]; then
        local qt_prefix
        qt_prefix="$(homebrew_qt_prefix)"
        [ -z "$qt_prefix" ] || options+=(-DCMAKE_PREFIX_PATH="$qt_prefix")
        # What the simulated platform links: Homebrew's ICU is keg-only (macOS's
        # own has no headers); libtiff is named too, so that finding it does
        # not rest on Homebrew's folder being on PATH.
        if [ "$backend" = simulation ] && command -v brew >/dev/null 2>&1; then
            options+=(-DICU_ROOT="$(brew --prefix icu4c)" -DTIFF_ROOT="$(brew --prefix libtiff)")
        fi
        # The conformance suite also runs under Apple's leaks tool there.
        [ "$backend" != cocoa ] || options+=(-DVOSKARCOCOA_LEAKS_AT_EXIT=ON)
    fi
    local description="backend $backend, Qt $qt"
    [ "$sanitize" = OFF ] || description+=", AddressSanitizer and UndefinedBehaviorSanitizer"
    [ "$thread_sanitize" = OFF ] || description+=", ThreadSanitizer"
    echo "Configuring ${folder#"$root/"}/ ($description)"
    mkdir -p "$folder"
    if ! cmake -S "$root" -B "$folder" "${options[@]}" >"$folder/configure.log" 2>&1; then
        echo "$script: CMake could not configure the build; the end of its output ($folder/configure.log):" >&2
        tail -n 30 "$folder/configure.log" >&2
        exit 1
    fi
}

# A runtime folder of the process's own, so that Qt finds one where the
# session provides none (e.g. as root in a container).
provide_runtime_folder()
{
    local folder="$1"
    if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
        mkdir -p "$folder/runtime"
        chmod 700 "$folder/runtime"
        export XDG_RUNTIME_DIR="$folder/runtime"
    fi
}

# with_display COMMAND...: the GNUstep backend's AppKit needs an X server.
# One that never resets: by default it does as its last client goes, and a
# program connecting meanwhile is refused, which many short test programs
# would meet now and then.
with_display()
{
    if [ "$backend" = gnustep ]; then
        xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
    else
        "$@"
    fi
}
