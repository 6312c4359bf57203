#!/bin/sh
# How leaks-at-exit.sh judges Apple's leaks report, checked on any system with
# a stand-in for the tool: one case per kind of report (both of the tool's
# layouts, the framework's leak or only the platform's, no stacks, the tool
# failing), each with the verdict and a line the verdict must print.
#   leaks-report-check.sh LEAKS-AT-EXIT
judge="$1"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# The stand-in prints the case's report and ends with its status; the run
# under it must keep no zombies and take no census.
cat >"$scratch/bin/leaks" <<'TOOL'
#!/bin/sh
if [ -n "${NSZombieEnabled:-}" ] || [ "${CONFORMANCE_NO_CENSUS:-}" != 1 ] || [ "${MallocStackLogging:-}" != 1 ]; then
    echo "leaks stand-in: run with zombies or a census, or without stacks"
    exit 9
fi
cat "$REPORT"
exit "$STATUS"
TOOL
chmod +x "$scratch/bin/leaks"

platform_frames='5   dyld                                  0x19a8b3f28 start + 2236
4   tst_conformance_text                  0x1000a1234 main + 100  GuiTestMain.cpp:13
3   QtGui                                 0x101234567 QGuiApplication::QGuiApplication(int&, char**, int) + 40
2   libqcocoa.dylib                       0x102222222 QCocoaIntegration::QCocoaIntegration() + 1
1   libobjc.A.dylib                       0x19a111111 _objc_rootAllocWithZone + 44
0   libsystem_malloc.dylib                0x19aa6ea68 _malloc_zone_malloc_instrumented_or_legacy + 148'
framework_frames='3   tst_conformance_text                  0x1000a1234 TextTest_RoundTrip_Test::TestBody() + 100
2   VoskarCocoa                           0x100401234 CocoaString::CocoaString(QString const&) + 40
1   CoreFoundation                        0x19a111111 CFStringCreateWithCharacters + 44
0   libsystem_malloc.dylib                0x19aa6ea68 _malloc_zone_malloc_instrumented_or_legacy + 148'
path_line='Path:            /Users/runner/work/VoskarCocoa/VoskarCocoa/build/tests/conformance/tst_conformance_text'
binary_images='Binary Images:
       0x100400000 -        0x100500000 VoskarCocoa arm64 <UUID> /x/VoskarCocoa.framework/Versions/1/VoskarCocoa'

printf '%s\nProcess 1: 0 leaks for 0 total leaked bytes.\n' "$path_line" >"$scratch/none"
printf "%s\nProcess 1: 1 leak for 48 total leaked bytes.\n\nSTACK OF 1 INSTANCE OF 'ROOT LEAK: <NSMenu>':\n%s\n====\n    1 (48 bytes) ROOT LEAK: <NSMenu 0x600000c04000> [48]\n\n%s\n" \
    "$path_line" "$platform_frames" "$binary_images" >"$scratch/modern-platform"
printf "Process 1: 2 leaks for 80 total leaked bytes.\n\nSTACK OF 1 INSTANCE OF 'ROOT LEAK: <NSMenu>':\n%s\n====\n    1 (48 bytes) ROOT LEAK: <NSMenu 0x600000c04000> [48]\n\nSTACK OF 1 INSTANCE OF 'ROOT LEAK: <CFString>':\n%s\n====\n    1 (32 bytes) ROOT LEAK: <CFString 0x600000c05000> [32]\n\n" \
    "$platform_frames" "$framework_frames" >"$scratch/modern-framework"
cat >"$scratch/old-framework" <<'REPORT'
Process 1: 2 leaks for 64 total leaked bytes.
Leak: 0x7f9b5a404a30  size=16  zone: DefaultMallocZone_0x10e5f2000   __NSCFString  ObjC  CoreFoundation
	0x00000000 0x00000000 0x00000000 0x00000000 	................
	Call stack: [thread 0x7fff]: | start (in libdyld.dylib) + 1 | main (in tst_conformance_text) + 10 | malloc (in libsystem_malloc.dylib) + 3
Leak: 0x7f9b5a404b30  size=48  zone: DefaultMallocZone_0x10e5f2000   __NSCFString  ObjC  CoreFoundation
	Call stack: [thread 0x7fff]: | start (in libdyld.dylib) + 1 | CocoaString::CocoaString(QString const&) (in VoskarCocoa) + 2 | malloc (in libsystem_malloc.dylib) + 3
REPORT
cat >"$scratch/old-platform" <<REPORT
Process 1: 1 leak for 16 total leaked bytes.
Leak: 0x7f9b5a404a30  size=16  zone: DefaultMallocZone_0x10e5f2000   __NSCFString  ObjC  CoreFoundation
	Call stack: [thread 0x7fff]: | start (in libdyld.dylib) + 1 | QCocoaIntegration (in libqcocoa.dylib) + 2 | malloc (in libsystem_malloc.dylib) + 3

$binary_images
REPORT
cat >"$scratch/no-stacks" <<REPORT
Process 1: 1 leak for 16 total leaked bytes.
Leak: 0x7f9b5a404a30  size=16  zone: DefaultMallocZone_0x10e5f2000   __NSCFString  ObjC  CoreFoundation

$binary_images
REPORT

failed=0
# expect REPORT TOOL-STATUS VERDICT LINE: the judge's exit status (0 passes,
# 1 fails) and a line of its output ("" for none at all).
expect()
{
    out="$(NSZombieEnabled=YES REPORT="$scratch/$1" STATUS="$2" PATH="$scratch/bin:$PATH" "$judge" true 2>&1)"
    status=$?
    if [ "$status" != "$3" ]; then
        echo "FAIL $1 (leaks status $2): the judge ended with $status, not $3:"
        echo "$out"
        failed=1
    elif [ -z "$4" ] && [ -n "$out" ]; then
        echo "FAIL $1 (leaks status $2): the judge printed something:"
        echo "$out"
        failed=1
    elif [ -n "$4" ] && ! printf '%s\n' "$out" | grep -qF -- "$4"; then
        echo "FAIL $1 (leaks status $2): no line \"$4\" in:"
        echo "$out"
        failed=1
    else
        echo "ok   $1 (leaks status $2)"
    fi
}

expect none 0 0 ""
expect modern-platform 1 0 ""
expect modern-framework 1 1 "leaks: 1 of the 2 leaks at exit come from the framework:"
expect modern-framework 1 1 "2   VoskarCocoa "
expect old-platform 1 0 ""
expect old-framework 1 1 "CocoaString::CocoaString(QString const&) (in VoskarCocoa)"
expect no-stacks 1 1 "the report gives no stack"
expect none 3 1 "the tool failed with status 3"
# The program's own failure stops the judge before the tool runs.
out="$(REPORT="$scratch/none" STATUS=0 PATH="$scratch/bin:$PATH" "$judge" false 2>&1)" && {
    echo "FAIL a failing program passed"
    failed=1
}
exit "$failed"
