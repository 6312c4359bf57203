#!/bin/sh
# own-display.sh PROGRAM [ARGUMENT...]: runs PROGRAM on a virtual X server of
# its own and answers its status. The suite's other GNUstep programs show
# their menus and panels on the display they share, where a test reading
# the screen would see them over its own window. Xvfb picks a free display
# number itself (-displayfd), so that no other server can take it meanwhile.
set -u
dir=$(mktemp -d /tmp/voskarcocoa-display.XXXXXX) || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$dir/number" 2>"$dir/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
waited=0
until [ -s "$dir/number" ]; do
    if ! kill -0 "$server" 2>/dev/null || [ "$waited" -ge 300 ]; then
        echo "own-display.sh: Xvfb did not start:" >&2
        cat "$dir/server.log" >&2
        exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
done
DISPLAY=":$(head -n 1 "$dir/number")" "$@"
