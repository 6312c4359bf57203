#!/usr/bin/env bash
# Checks the library's exported interface: every operation and datum listed
# in exported-interface.txt is exported under exactly that signature on the
# backend built, no internal namespace leaks out, the simulation takes none
# of the platform's C names and, over the real platforms, nothing of the
# simulation is in the library.
set -u
library=$1
expected=$2
backend=${3:-simulation}
qt=qt${4:-5}

if nm -D "$library" >/dev/null 2>&1; then
    exports=$(nm -DC --defined-only "$library" | cut -d' ' -f3-)
else
    # Mach-O: C names carry a leading underscore there.
    exports=$(nm -gUC "$library" | cut -d' ' -f3- | sed 's/^_//')
fi

status=0
while IFS= read -r line; do
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
    if [[ $line =~ ^\[([a-z0-9]+)\]\ (.*)$ ]]; then
        [ "${BASH_REMATCH[1]}" = "$backend" ] || [ "${BASH_REMATCH[1]}" = "$qt" ] || continue
        line=${BASH_REMATCH[2]}
    fi
    if ! grep -qxF -- "$line" <<<"$exports"; then
        echo "not exported: $line"
        status=1
    fi
done <"$expected"

leaks=$(grep -E '^(sim|Bridge|Toolkit|SystemRules|FileFilter|Chrome|Documents|Dates|FullScreenRelay|DocumentControllerParents|AppearanceRelay|NativeWindows|UserNotificationRelay|UserInfoValues|NotificationRequests)::' <<<"$exports")
if [ -n "$leaks" ]; then
    echo "internal symbols exported:"
    echo "$leaks"
    status=1
fi
if [ "$backend" = simulation ]; then
    # A bare name is a C symbol; one of the platform's would be taken for
    # CoreFoundation's or AppKit's in a program that links them too.
    taken=$(grep -E '^_?_?(CF|kCF|NS|sel_|objc_)[A-Za-z0-9_]*$' <<<"$exports")
    if [ -n "$taken" ]; then
        echo "the platform's C names exported by the simulation:"
        echo "$taken"
        status=1
    fi
fi
if [ "$backend" != simulation ]; then
    simulated=$(grep -E 'CocoaSimulation::|sim::' <<<"$exports")
    if [ -n "$simulated" ]; then
        echo "symbols of the simulation in a library over the platform:"
        echo "$simulated"
        status=1
    fi
fi
[ $status -eq 0 ] && echo "exported interface complete ($backend)"
exit $status
