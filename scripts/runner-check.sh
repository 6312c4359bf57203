#!/usr/bin/env bash
# Reads the runs-on of every job of the workflows (.github/workflows/, or the
# files named), with the matrix values and the quoted labels an expression
# there can give, against the dated list of hosted runner labels that end
# (.github/runner-labels.txt). A job on a label past its day gets no machine,
# and fails the check; a label within 90 days of its day is a warning. An
# expression of which no label can be read is a warning too.
#   --today YYYY-MM-DD  the day to compare with (default: today, UTC)
#   --labels FILE       the dated list (default: .github/runner-labels.txt)
# The workflows are read with Debian's yq, jq's reader of YAML.
set -euo pipefail
script=scripts/runner-check.sh
usage="$script [--today YYYY-MM-DD] [--labels FILE] [WORKFLOW...]"
source "$(dirname "$0")/lib/build.sh"

warning_days=90
today="$(date -u +%F)"
labels="$root/.github/runner-labels.txt"
workflows=()
while [ $# -gt 0 ]; do
    case "$1" in
    --today) today="${2:-}"; shift ;;
    --today=*) today="${1#--today=}" ;;
    --labels) labels="${2:-}"; shift ;;
    --labels=*) labels="${1#--labels=}" ;;
    -h | --help) echo "usage: $usage"; exit 0 ;;
    -*) usage_error "unknown option \"$1\"" ;;
    *) workflows+=("$1") ;;
    esac
    shift
done
if [ ${#workflows[@]} -eq 0 ]; then
    shopt -s nullglob
    workflows=("$root"/.github/workflows/*.yml "$root"/.github/workflows/*.yaml)
    shopt -u nullglob
fi
[ ${#workflows[@]} -gt 0 ] || { echo "$script: no workflow to read" >&2; exit 1; }
command -v yq >/dev/null 2>&1 || "$root/scripts/install-dependencies.sh" yq

# day_number DATE: days since 1970 of a YYYY-MM-DD date; fails on anything else.
day_number()
{
    [[ $1 =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] || return 1
    local seconds
    seconds="$(date -u -d "$1" +%s 2>/dev/null)" || return 1
    [ "$(date -u -d "@$seconds" +%F)" = "$1" ] || return 1
    echo $((seconds / 86400))
}
today_number="$(day_number "$today")" || usage_error "--today takes a date as YYYY-MM-DD, not \"$today\""

# The list: a label, its day and its source a line.
declare -A ends=() sources=()
[ -r "$labels" ] || { echo "$script: cannot read the list of labels $labels" >&2; exit 1; }
line_number=0
while IFS= read -r line || [ -n "$line" ]; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    read -r label day source <<<"$line"
    if ! day_number "${day:-}" >/dev/null || [ -z "${source:-}" ]; then
        echo "$script: $labels:$line_number: not \"LABEL YYYY-MM-DD SOURCE\": $line" >&2
        exit 1
    fi
    ends[${label,,}]="$day"
    sources[${label,,}]="$source"
done <"$labels"

# One "JOB|LABEL" line for every label a job's runs-on can name, and
# "JOB||EXPRESSION" for an expression that names none this can read, the bars
# being the unit separator (a tab would not keep the empty field).
# Of an expression, every quoted string and every value of the matrix
# entries it reads, between the text around it.
read_labels='
def texts: if type == "array" then .[] | texts elif type == "string" then . elif type == "number" then tostring
    else empty end;
def matrix_values($matrix; $name):
    if ($matrix | type) != "object" then empty
    else ($matrix[$name] // empty | texts),
         ($matrix.include // [] | if type == "array" then .[] else empty end | objects | .[$name] // empty | texts)
    end;
(.jobs // {}) | to_entries[] | .key as $job | (.value.strategy.matrix // {}) as $matrix
| .value["runs-on"] // empty | if type == "object" then .labels // empty else . end | texts
| . as $text
| (capture("^(?<before>.*?)\\$\\{\\{(?<expression>.*?)\\}\\}(?<after>.*)$"; "s") // null) as $parts
| if $parts == null then "\($job)\u001f\($text)"
  else [($parts.expression | scan("\u0027([^\u0027]*)\u0027") | .[0]),
        ($parts.expression | [scan("matrix\\.([A-Za-z_][A-Za-z0-9_-]*)|matrix\\[\\s*\u0027([^\u0027]+)\u0027\\s*\\]")
            | map(select(. != null))[0]] | unique[] as $name | matrix_values($matrix; $name))]
       | if length == 0 then "\($job)\u001f\u001f\($text)"
         else .[] | "\($job)\u001f\($parts.before)\(.)\($parts.after)" end
  end'

failed=0
warned=0
read=0
for workflow in "${workflows[@]}"; do
    name="${workflow#"$root/"}"
    if ! found="$(yq -r "$read_labels" "$workflow" 2>&1)"; then
        echo "$script: $name cannot be read: $found" >&2
        failed=1
        continue
    fi
    while IFS=$'\x1f' read -r job label expression; do
        [ -n "$job" ] || continue
        if [ -z "$label" ]; then
            echo "warning: $name, job $job: no label can be read from runs-on \"$expression\""
            warned=1
            continue
        fi
        read=$((read + 1))
        day="${ends[${label,,}]:-}"
        [ -n "$day" ] || continue
        left=$(($(day_number "$day") - today_number))
        if [ "$left" -le 0 ]; then
            echo "$name, job $job: $label was retired on $day, so the job gets no machine" \
                "(${sources[${label,,}]})"
            failed=1
        elif [ "$left" -le "$warning_days" ]; then
            days=days
            [ "$left" -ne 1 ] || days=day
            echo "warning: $name, job $job: $label ends on $day, in $left $days (${sources[${label,,}]})"
            warned=1
        fi
    done <<<"$found"
done

if [ "$failed" -ne 0 ]; then
    echo "$script: a workflow names a retired runner label or cannot be read"
    exit 1
fi
summary="$read runner labels of ${#workflows[@]} workflows read on $today"
if [ "$warned" -ne 0 ]; then
    echo "$script: $summary; none retired, the above to see to"
else
    echo "$script: $summary; none retired or ending within $warning_days days"
fi
