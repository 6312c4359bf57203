#!/usr/bin/env bash
# Checks the library's exported interface: every operation and datum listed
# in exported-interface.txt is exported under exactly that signature, and no
# internal namespace leaks out.
set -u
library=$1
expected=$2

exports=$(nm -DC --defined-only "$library" | cut -d' ' -f3-)
status=0
while IFS= read -r line; do
    [ -z "$line" ] || [ "${line:0:1}" = "#" ] && continue
    if ! grep -qxF -- "$line" <<<"$exports"; then
        echo "not exported: $line"
        status=1
    fi
done <"$expected"

leaks=$(grep -E '^(sim|Bridge|Toolkit|SystemRules|FileFilter|Chrome|Documents|Dates)::' <<<"$exports")
if [ -n "$leaks" ]; then
    echo "internal symbols exported:"
    echo "$leaks"
    status=1
fi
[ $status -eq 0 ] && echo "exported interface complete"
exit $status
