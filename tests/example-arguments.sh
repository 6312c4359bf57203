#!/usr/bin/env bash
# Runs the example host with each line of the table and checks its exit
# status and what it says: for a refused command line (status 2), the first
# line on stderr exactly, followed by a usage line; otherwise a line of its
# output that must appear.
set -u
program=$1
table=$2

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
status=0
while IFS=$'\t' read -r expected_status arguments expected_text; do
    [ -z "$expected_status" ] || [ "${expected_status:0:1}" = "#" ] && continue
    eval "words=($arguments)"
    out=$("$program" "${words[@]}" 2>"$errors")
    actual_status=$?
    err=$(cat "$errors")
    failure=""
    if [ "$actual_status" != "$expected_status" ]; then
        failure="status $actual_status, not $expected_status"
    elif [ "$expected_status" = 2 ]; then
        first=$(head -n 1 <<<"$err")
        second=$(sed -n 2p <<<"$err")
        [ "$first" = "$expected_text" ] || failure="said \"$first\""
        [[ "$second" == "usage: voskar-host "* ]] || failure="${failure:+$failure; }no usage line after the message"
    elif ! grep -qF -- "$expected_text" <<<"$out"; then
        failure="no line with \"$expected_text\""
    fi
    if [ -n "$failure" ]; then
        echo "voskar-host $arguments: $failure"
        echo "$out$err" | sed 's/^/    /'
        status=1
    fi
done <"$table"
[ $status -eq 0 ] && echo "every command line answered as expected"
exit $status
