# Sourced by darwin-check.sh: the census warm-up of the suite's macOS
# accounting (the meet... functions of tests/conformance/support/
# CocoaAccounting.mm) must send every Objective-C message the seam declares
# for macOS once, or its list (CocoaWarmUpOmissions.txt there) must say why it
# does not. A cache AppKit fills on a message's first use otherwise shows as
# objects left alive in the first case that sends it, and only on a Mac.
#
# Both sides are read from clang's syntax tree, the seam's headers as the
# cocoa backend's Objective-C++ sees them, the warm-up with its own flags. A
# seam function names its message: a class message carries its class as a
# prefix (NSImage_alloc is +[NSImage alloc]), an instance message takes its
# receiver first, and the selector's parts are joined by '_'. A message is met
# by one to the same class or a subclass of it (CocoaTypes.h's list and the
# seam's own classes tell which), or, for -[NSObject ...], to any object.
#
# Needs $root, $scratch, the model (darwin-model.sh) and objcxx_base
# (darwin-objcxx.sh).

census_omissions="tests/conformance/support/CocoaWarmUpOmissions.txt"
census_warm_up="tests/conformance/support/CocoaAccounting.mm"
# jq: the class a receiver's type names ("NSImage *" gives NSImage).
census_receiver='def receiver: sub("^(const )?(__kindof )?"; "") | sub(" *\\*$"; "") | sub("<.*>$"; "");'

# census_ast TARGET SOURCE FILTER: SOURCE's declarations whose names hold
# FILTER, as JSON, compiled with TARGET's flags under Qt 5.
census_ast()
{
    local target="$1" source="$2" filter="$3" flags qt
    read -r -a qt <<<"$(qt_flags 5)"
    mapfile -t flags < <(model_flags "$target" OBJCXX)
    clang++ "${objcxx_base[@]/#-c/-fsyntax-only}" "${qt[@]}" "${flags[@]}" \
        -Xclang -ast-dump=json -Xclang -ast-dump-filter="$filter" "$source"
}

# census_target SOURCE: the model's target that compiles SOURCE.
census_target()
{
    local target
    for target in $(jq -r 'select(.compileGroups) | .name' "$model_reply"/target-*.json | sort -u); do
        if model_sources "$target" OBJCXX | grep -qxF "$1"; then
            echo "$target"
            return
        fi
    done
}

# The seam's messages, one a line: "-[Class selector]" or "+[Class
# selector]", its function and header; "objc::name" where the name gives no
# message.
census_seam_messages()
{
    local listing="$model/tests/seam/SeamHeaders.mm"
    census_ast "$(census_target "$listing")" "$listing" "objc::" >"$scratch/census-seam.json" || return 1
    jq -nr "$census_receiver"'
        def isClass: test("^[A-Z][A-Za-z0-9]*$");
        def selector($parts; $arguments):
            if $arguments == 0 and ($parts | length) == 1 then $parts[0]
            elif $arguments == ($parts | length) then ($parts | join(":")) + ":"
            else null end;
        def message:
            (.name | split("_")) as $parts
            | [(.inner // [])[] | select(.kind == "ParmVarDecl") | .type.qualType] as $parameters
            | if ($parts | length) > 1 and ($parts[0] | isClass)
              then selector($parts[1:]; $parameters | length) as $selector
                   | if $selector then "+[\($parts[0]) \($selector)]" else null end
              elif ($parameters | length) > 0 and ($parameters[0] | test("\\*$")) and ($parameters[0] | receiver | isClass)
              then selector($parts; ($parameters | length) - 1) as $selector
                   | if $selector then "-[\($parameters[0] | receiver) \($selector)]" else null end
              else null end;
        foreach inputs as $declaration ({file: ""};
            .file = ($declaration.loc.file // .file) | .declaration = $declaration;
            .declaration as $d
            | select($d.kind == "FunctionDecl"
                     and ([($d.inner // [])[] | select(.kind == "CompoundStmt")] | length) == 0)
            | [($d | message) // "objc::\($d.name)", $d.name, (.file | sub(".*/platform/"; "platform/"))]
            | @tsv)' "$scratch/census-seam.json"
}

# The warm-up's messages, as "-[Class selector]" or "+[Class selector]".
census_warm_up_messages()
{
    local source="$root/$census_warm_up"
    census_ast "$(census_target "$source")" "$source" "meet" >"$scratch/census-warm-up.json" || return 1
    jq -r "$census_receiver"'
        select(.name // "" | test("^meet"))
        | .. | objects | select(.kind == "ObjCMessageExpr")
        | if .receiverKind == "class" then "+[\(.classType.qualType) \(.selector)]"
          elif .receiverKind == "instance" then "-[\(.inner[0].type.qualType | receiver) \(.selector)]"
          else empty end' "$scratch/census-warm-up.json" | sort -u
}

# The classes the seam knows, each with its superclass, "Class Superclass" a
# line: CocoaTypes.h's list and the seam's own classes.
census_classes()
{
    echo "NSObject -"
    sed -n 's/^ *X(\([A-Za-z0-9]*\), \([A-Za-z0-9]*\)).*/\1 \2/p' "$root/platform/seam/CocoaTypes.h"
    sed -n 's/^@interface \([A-Za-z0-9_]*\) *: *\([A-Za-z0-9_]*\).*/\1 \2/p' "$root"/platform/seam/*.h
}

census_check()
{
    local failure="$scratch/failures/census"
    census_classes >"$scratch/census-classes.txt"
    if ! census_seam_messages >"$scratch/census-seam.tsv" 2>"$scratch/census.log" \
        || ! census_warm_up_messages >"$scratch/census-warm-up.txt" 2>>"$scratch/census.log"; then
        { echo "FAIL the census warm-up check could not read the seam or the warm-up"
            grep -E 'error' "$scratch/census.log" | head -n 20 | sed 's/^/    /'; } >"$failure"
        return
    fi
    awk -F '\t' -v omissions="$root/$census_omissions" -v omissionsName="$census_omissions" \
        -v warmUp="$census_warm_up" -v classes="$scratch/census-classes.txt" \
        -v sentFile="$scratch/census-warm-up.txt" '
        function classOf(message,    c) {
            c = message; sub(/^[-+]\[/, "", c); sub(/ .*/, "", c)
            return c
        }
        function selectorOf(message,    selector) {
            selector = message; sub(/^[^ ]* /, "", selector); sub(/\]$/, "", selector)
            return selector
        }
        # Whether class c is class wanted or a subclass of it.
        function within(c, wanted) {
            for (; c != "" && c != "-"; c = super[c])
                if (c == wanted) return 1
            return 0
        }
        function isMet(message,    m) {
            if (message !~ /^[-+]\[/) return 0
            for (m in sent) {
                if (substr(m, 1, 1) != substr(message, 1, 1) || selectorOf(m) != selectorOf(message)) continue
                if (within(classOf(m), classOf(message)) || message ~ /^-\[NSObject /) return 1
            }
            return 0
        }
        function problem(text) { problems[++problemCount] = text }
        BEGIN {
            while ((getline line < classes) > 0) {
                split(line, pair, " ")
                super[pair[1]] = pair[2]
            }
            while ((getline line < omissions) > 0) {
                ++lineNumber
                if (line ~ /^[ \t]*(#|$)/) continue
                if (match(line, /^[-+]\[[^]]*\]/) || match(line, /^[^ \t]+/)) {
                    what = substr(line, 1, RLENGTH)
                    why = substr(line, RLENGTH + 1)
                    sub(/^[ \t]+/, "", why)
                }
                if (why == "") problem(omissionsName ":" lineNumber ": " what " gives no reason")
                omitted[what] = lineNumber
                omissionAt[lineNumber] = what
            }
        }
        FILENAME == sentFile { sent[$0] = 1; next }
        {
            message = $1; function_ = $2; header = $3
            if (isMet(message)) {
                if (message in omitted) {
                    problem(omissionsName ":" omitted[message] ": " message " is met by the warm-up: remove the line")
                    used[message] = 1
                }
                next
            }
            if (message in omitted) { used[message] = 1; next }
            if (message ~ /^[-+]\[/ && classOf(message) in omitted) { used[classOf(message)] = 1; next }
            add = "add a line \"" message "  <why the warm-up leaves it out>\" to " omissionsName
            if (message ~ /^objc::/)
                problem(message " (" header ") sends no message the check can read from its name: " add)
            else
                problem(message " (objc::" function_ ", " header ") is not met by the census warm-up: send it once " \
                    "from a meet... function of " warmUp ", or " add)
        }
        END {
            for (n = 1; n <= lineNumber; ++n)
                if ((n in omissionAt) && !(omissionAt[n] in used))
                    problem(omissionsName ":" n ": " omissionAt[n] \
                        " names nothing of the seam the warm-up leaves out: remove the line")
            for (i = 1; i <= problemCount; ++i) print "    " problems[i]
        }' "$scratch/census-warm-up.txt" "$scratch/census-seam.tsv" >"$scratch/census-problems.txt"
    if [ -s "$scratch/census-problems.txt" ]; then
        { echo "FAIL the census warm-up and the seam's messages disagree:"; cat "$scratch/census-problems.txt"; } \
            >"$failure"
    fi
}
