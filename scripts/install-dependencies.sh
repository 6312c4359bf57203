#!/usr/bin/env bash
# Installs the Debian packages VoskarCocoa needs to build and test, and any
# named on the command line, skipping those already present.
set -euo pipefail

packages=(
    cmake g++ make pkg-config binutils
    qtbase5-dev            # QtCore, QtGui, QtWidgets
    qt5-image-formats-plugins # the TIFF reader QPixmap uses for application icons
    libicu-dev             # Unicode behaviour of the simulated platform
    libtiff-dev            # TIFF data of the simulated platform's icons
    libgtest-dev           # the test suite
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
