# Sourced: Debian's packages of Qt 6 beside the Qt 5 the framework builds
# with by default; scripts/install-dependencies.sh --qt 6 installs them, and
# the scripts that build for Qt 6 ask it so. One list, for all of them.
qt6_packages=(qt6-base-dev qt6-base-private-dev qt6-5compat-dev qt6-image-formats-plugins)

# Homebrew's Qt 6, as the formulae the framework reads: qt itself is a
# meta-formula of some forty, QtWebEngine among them. QtCore, QtGui and
# QtWidgets; Core5Compat (QRegExp), a keg of its own; the TIFF reader. The
# keg holding QtCore comes first.
qt6_formulae=(qtbase qt5compat qtimageformats)

# homebrew_qt_formulae MAJOR: Homebrew's formulae of Qt MAJOR, one a line.
# Qt 5.15 is qt@5, deprecated there since 2026-05-19, for as long as Homebrew
# keeps it.
homebrew_qt_formulae()
{
    if [ "$1" = 5 ]; then echo qt@5; else printf '%s\n' "${qt6_formulae[@]}"; fi
}
