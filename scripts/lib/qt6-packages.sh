# Sourced: Debian's packages of Qt 6 beside the Qt 5 the framework builds
# with by default; scripts/install-dependencies.sh --qt 6 installs them, and
# the scripts that build for Qt 6 ask it so. One list, for all of them.
qt6_packages=(qt6-base-dev qt6-base-private-dev qt6-5compat-dev qt6-image-formats-plugins)
