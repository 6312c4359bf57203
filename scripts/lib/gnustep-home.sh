#!/bin/sh
# gnustep-home.sh DIR: makes DIR a GNUstep user home of its own. GNUstep takes
# the user's defaults and library folders from the user's entry in the
# password database, not from HOME; DIR/GNUstep.conf, named by
# GNUSTEP_CONFIG_FILE, puts them under DIR/GNUstep instead. The defaults
# written there (only where none exist yet) switch off what GNUstep prints at
# every start where no window manager runs, as under a virtual X server: it
# draws its windows' decorations itself instead of asking for their offsets.
# GNUstep ends an unquoted value at its first space, so the folders, which lie
# where the checkout does, are quoted.
set -eu
mkdir -p "$1"
dir=$(cd "$1" && pwd) # GNUstep takes relative folders as under the user's real home
system_conf=${GNUSTEP_SYSTEM_CONFIG_FILE:-/etc/GNUstep/GNUstep.conf}
user=$dir/GNUstep
mkdir -p "$user/Defaults" "$user/Library"
{
    echo "# Written by gnustep-home.sh: $system_conf with the user's folders under $user."
    if [ -r "$system_conf" ]; then
        grep -v '^[[:space:]]*#' "$system_conf" | grep -v '^GNUSTEP_USER_' | grep . || true
        grep '^GNUSTEP_USER_DIR_[A-Z_]*=' "$system_conf" | sed "s|=\(GNUstep/\)\{0,1\}\(.*\)|=\"$user/\2\"|" || true
    fi
    echo "GNUSTEP_USER_DEFAULTS_DIR=\"$user/Defaults\""
    echo "GNUSTEP_USER_CONFIG_FILE=\"$user/GNUstep.conf\""
} >"$dir/GNUstep.conf"
global=$user/Defaults/NSGlobalDomain.plist
if [ ! -e "$global" ]; then
    printf '{\n    GSX11HandlesWindowDecorations = NO;\n}\n' >"$global"
fi
