#!/usr/bin/env bash
# scripts/runner-check.sh on workflows of its own and a list of its own, each
# on a given day: the forms runs-on takes (a label, a list, a group's labels,
# a matrix entry, an expression's quoted labels), the day a label ends and
# the 90 days before it, and the lists and dates it refuses.
#   runner-check-cases.sh SOURCE_ROOT
set -euo pipefail
source_root="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cat >"$work/labels.txt" <<'LIST'
# label  ends  source
macos-14        2026-11-02  the retirement notice
macos-15-intel  2027-08-01  the last x86_64 image's notice
LIST

# workflow NAME: the workflow text on stdin, as NAME.yml.
workflow() { cat >"$work/$1.yml"; }

workflow plain <<'YAML'
on: push
jobs:
  build:
    runs-on: macos-14
YAML
workflow intel <<'YAML'
jobs:
  build:
    runs-on: macos-15-intel
  other:
    runs-on: ubuntu-latest
YAML
workflow matrix <<'YAML'
jobs:
  build:
    strategy:
      matrix:
        runner: [macos-15, macos-14]
        qt: [5, 6]
    runs-on: ${{ matrix.runner }}
YAML
workflow include <<'YAML'
jobs:
  build:
    strategy:
      matrix:
        qt: [5, 6]
        include:
          - qt: 5
            runner: macos-15
          - qt: 6
            runner: macos-14
    runs-on: ${{ matrix['runner'] }}
YAML
workflow literal <<'YAML'
jobs:
  build:
    strategy:
      matrix:
        qt: [5, 6]
    runs-on: ${{ matrix.qt == 5 && 'macos-14' || 'macos-15' }}
YAML
workflow composed <<'YAML'
jobs:
  build:
    strategy:
      matrix:
        version: ["15", "14"]
    runs-on: macos-${{ matrix.version }}
YAML
workflow list <<'YAML'
jobs:
  build:
    runs-on: [self-hosted, MacOS-14]
YAML
workflow group <<'YAML'
jobs:
  build:
    runs-on:
      group: larger
      labels: [macos-14]
YAML
workflow unreadable-expression <<'YAML'
jobs:
  build:
    runs-on: ${{ needs.setup.outputs.runner }}
YAML
workflow current <<'YAML'
jobs:
  build:
    strategy:
      matrix:
        runner: [macos-15, macos-15-intel]
    runs-on: ${{ matrix.runner }}
  reused:
    uses: ./.github/workflows/other.yml
YAML
printf 'jobs:\n  build: [unclosed\n' >"$work/broken.yml"
printf 'macos-14 2026-11-02\n' >"$work/no-source.txt"
printf 'macos-14 2026-02-30 a notice\n' >"$work/no-such-day.txt"

failed=0
# expect STATUS PATTERN TODAY WORKFLOW [OPTION...]: the check's status on
# WORKFLOW.yml on TODAY, and a line of its output matching PATTERN ("!"
# before it: no line does).
expect()
{
    local status="$1" pattern="$2" today="$3" name="$4"
    shift 4
    local got=0 problem=""
    "$source_root/scripts/runner-check.sh" --labels "$work/labels.txt" --today "$today" "$@" "$work/$name.yml" \
        >"$work/out" 2>&1 || got=$?
    [ "$got" = "$status" ] || problem="status $got, not $status"
    if [ "${pattern:0:1}" = "!" ]; then
        ! grep -q -- "${pattern:1}" "$work/out" || problem+="${problem:+; }a line matches \"${pattern:1}\""
    else
        grep -q -- "$pattern" "$work/out" || problem+="${problem:+; }no line matches \"$pattern\""
    fi
    if [ -n "$problem" ]; then
        echo "FAIL: $name.yml on $today $*: $problem; the check said:" >&2
        sed 's/^/    /' "$work/out" >&2
        failed=1
    else
        echo "ok: $name.yml on $today${*:+ $*}"
    fi
}

retired='was retired on 2026-11-02, so the job gets no machine (the retirement notice)$'
# The day a label ends and the days before it.
expect 1 "job build: macos-14 $retired" 2027-01-03 plain
expect 1 "job build: macos-14 $retired" 2026-11-02 plain
expect 0 '^warning: .*job build: macos-14 ends on 2026-11-02, in 1 day (the retirement notice)$' 2026-11-01 plain
expect 0 'macos-14 ends on 2026-11-02, in 90 days' 2026-08-04 plain
expect 0 '!warning' 2026-08-03 plain
expect 0 'none retired or ending within 90 days$' 2026-08-03 plain
expect 0 'warning: .*job build: macos-15-intel ends on 2027-08-01, in 90 days' 2027-05-03 intel
expect 1 "job build: macos-15-intel was retired on 2027-08-01" 2027-08-01 intel
expect 1 '!job other' 2027-08-01 intel
# Each form of runs-on.
expect 1 "job build: macos-14 $retired" 2027-01-03 matrix
expect 0 '2 runner labels of 1 workflows' 2026-01-01 matrix
expect 1 "job build: macos-14 $retired" 2027-01-03 include
expect 1 "job build: macos-14 $retired" 2027-01-03 literal
expect 1 "job build: macos-14 $retired" 2027-01-03 composed
expect 1 "job build: MacOS-14 $retired" 2027-01-03 list
expect 1 "job build: macos-14 $retired" 2027-01-03 group
expect 0 '^warning: .*job build: no label can be read from runs-on "${{ needs.setup.outputs.runner }}"$' 2027-01-03 \
    unreadable-expression
expect 0 '2 runner labels of 1 workflows read on 2027-01-03; none retired or ending within 90 days$' 2027-01-03 current
# What it refuses.
expect 1 'broken.yml cannot be read' 2027-01-03 broken
expect 1 'no-source.txt:1: not "LABEL YYYY-MM-DD SOURCE"' 2027-01-03 plain --labels "$work/no-source.txt"
expect 1 'no-such-day.txt:1: not "LABEL YYYY-MM-DD SOURCE"' 2027-01-03 plain --labels "$work/no-such-day.txt"
expect 2 '--today takes a date as YYYY-MM-DD, not "3 January"' "3 January" plain
expect 2 '--today takes a date as YYYY-MM-DD, not "2027-13-01"' 2027-13-01 plain
exit "$failed"
