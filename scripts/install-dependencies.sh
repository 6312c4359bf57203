#!/usr/bin/env bash
# Installs the Debian packages VoskarCocoa needs to build and test, plus any
# named on the command line, skipping those already present. Runs apt-get as
# root, or through sudo when run by another user; apt's own output goes to a
# log, and one line sums it up.
#
# On macOS the packages are Homebrew's (CMake, GoogleTest, pkg-config, and the
# Qt of --qt: qt@5, or Qt 6's qtbase, qt5compat and qtimageformats), installed
# with brew when it is there; without it, the script says what to install.
set -euo pipefail
script=scripts/install-dependencies.sh
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/lib/qt6-packages.sh"

usage="$script [--qt 5|6] [PACKAGE...]"
print_usage()
{
    cat <<END
usage: $usage
Installs what VoskarCocoa needs to build and test, skipping what is present,
and the packages named: Debian's, or on macOS Homebrew's formulae.
  --qt 5      Qt 5.15: on Debian always installed; on macOS Homebrew's qt@5
  --qt 6      Qt 6 as well: ${qt6_packages[*]};
              on macOS Homebrew's ${qt6_formulae[*]}
  -h, --help  this text
END
}
refuse()
{
    echo "$script: $1" >&2
    echo "usage: $usage (--help says more)" >&2
    exit 2
}

# Options first or among the names; whatever is not one is a package. The
# names go back into the arguments for the platform's block below.
qt=""
names=()
while [ $# -gt 0 ]; do
    case "$1" in
    -h | --help) print_usage; exit 0 ;;
    --qt | --qt=*)
        if [ "$1" = --qt ]; then
            [ $# -ge 2 ] || refuse "--qt needs 5 or 6"
            qt="$2"
            shift
        else
            qt="${1#--qt=}"
        fi
        [ "$qt" = 5 ] || [ "$qt" = 6 ] || refuse "--qt takes 5 or 6, not \"$qt\""
        ;;
    --) shift; names+=("$@"); break ;;
    -*) refuse "unknown option \"$1\"" ;;
    *) names+=("$1") ;;
    esac
    shift
done
if [ "$(uname -s)" = Darwin ]; then
    [ -z "$qt" ] || mapfile -t -O "${#names[@]}" names < <(homebrew_qt_formulae "$qt")
elif [ "$qt" = 6 ]; then
    names+=("${qt6_packages[@]}")
fi
set -- ${names[@]+"${names[@]}"}

if [ "$(uname -s)" = Darwin ]; then
    formulae=(cmake googletest pkg-config "$@")
    if ! command -v brew >/dev/null 2>&1; then
        echo "install-dependencies: Homebrew (https://brew.sh) was not found. Install it and run this again," >&2
        echo "or install these yourself: ${formulae[*]} (CMake, GoogleTest, pkg-config and Qt 5.15 or 6," >&2
        echo "with ICU and libtiff for the simulated platform; Xcode's command-line tools provide the compilers" >&2
        echo "and the SDK)." >&2
        exit 1
    fi
    missing=()
    for formula in "${formulae[@]}"; do
        brew list --versions "$formula" >/dev/null 2>&1 || missing+=("$formula")
    done
    [ ${#missing[@]} -eq 0 ] && exit 0
    mkdir -p "$root/build-logs"
    echo "Installing with Homebrew: ${missing[*]}"
    if ! HOMEBREW_NO_AUTO_UPDATE=1 brew install "${missing[@]}" >"$root/build-logs/install-dependencies.log" 2>&1; then
        echo "install-dependencies: brew install failed; the end of its output:" >&2
        tail -n 20 "$root/build-logs/install-dependencies.log" >&2
        exit 1
    fi
    exit 0
fi

packages=(
    cmake g++ make pkg-config binutils
    qtbase5-dev               # QtCore, QtGui, QtWidgets
    qtbase5-private-dev       # the window system's input queue, for a test of pending events
    qt5-image-formats-plugins # the TIFF reader QPixmap uses for application icons
    libicu-dev                # Unicode behaviour of the simulated platform
    libtiff-dev               # TIFF data of the simulated platform's icons
    yq                        # the workflows' runner labels, read as JSON (jq comes with it)
    libgtest-dev              # the test suite
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-dependencies: these packages are missing: ${missing[*]}" >&2
    echo "Neither root nor sudo is at hand. As root, run:" >&2
    echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    echo "then run this command again." >&2
    exit 1
fi

log_folder="$root/build-logs"
mkdir -p "$log_folder"
log="$log_folder/install-dependencies.log"
echo "Installing with apt-get${as_root:+ through sudo}: ${missing[*]}"
apt() {
    # env, so that sudo keeps DEBIAN_FRONTEND whatever its policy on the environment.
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" >>"$log" 2>&1
}
: >"$log"
if ! apt update; then
    echo "install-dependencies: apt-get update failed; the end of its output ($log):" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
update_lines=$(wc -l <"$log")
if ! apt install -y --no-install-recommends "${missing[@]}"; then
    echo "install-dependencies: apt-get install failed; the end of its output ($log):" >&2
    tail -n 20 "$log" >&2
    exit 1
fi
install_output=$(tail -n +"$((update_lines + 1))" "$log")
installed=$(grep -o '[0-9]* newly installed' <<<"$install_output" | cut -d' ' -f1 || true)
fetched=$(grep -o '^Fetched [^ ]* [^ ]*' <<<"$install_output" | cut -d' ' -f2- || true)
echo "Installed ${missing[*]} (${installed:-?} packages in all, ${fetched:-nothing} downloaded); apt's output is in $log"
