// NSApplicationLoad. The platform prepares a non-Cocoa host for AppKit calls
// and answers YES once it is ready; the stand-in makes the shared application
// object, which is all GNUstep's AppKit needs, and answers whether there is one.
//
// Making it loads GNUstep's X11 back end, which catches SIGTERM and SIGINT and
// answers them with -[NSApp terminate:]. That ends only an application running
// GNUstep's own loop; under Qt's loop it returns, and the process lives on. The
// platform touches no signal here, so the host's dispositions are put back.
#include "CocoaRuntime.h"

#include <csignal>

namespace {

const int kSignalsTheBackEndCatches[] = {SIGTERM, SIGINT};

void makeSharedApplicationKeepingSignals()
{
    struct sigaction before[2];
    for (int i = 0; i < 2; ++i)
        sigaction(kSignalsTheBackEndCatches[i], nullptr, &before[i]);
    [NSApplication sharedApplication];
    for (int i = 0; i < 2; ++i)
        sigaction(kSignalsTheBackEndCatches[i], &before[i], nullptr);
}

} // namespace

extern "C" BOOL NSApplicationLoad()
{
    if (!NSApp)
        makeSharedApplicationKeepingSignals();
    return NSApp != nil ? YES : NO;
}
