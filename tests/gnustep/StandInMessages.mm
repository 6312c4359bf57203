// The messages of StandInMessages.h, sent as the platform's own code would.
#include "StandInMessages.h"

#include "CocoaRuntime.h"
#include "GNUstepQtWindowStandIn.h"

QWindow *qtWindowOf(NSWindow *standIn)
{
    if (![standIn isKindOfClass:[VoskarCocoaQtWindowStandIn class]])
        return nullptr;
    return [static_cast<VoskarCocoaQtWindowStandIn *>(standIn) qtWindow];
}

std::string raisedBeginningAnActivityWithoutAReason(std::uint64_t options)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    std::string raised;
    @try {
        NSProcessInfo *process = [NSProcessInfo processInfo];
        id<NSObject> activity = [process beginActivityWithOptions:NSActivityOptions(options) reason:nil];
        [process endActivity:activity];
    } @catch (NSException *exception) {
        raised = [[exception name] UTF8String];
    }
    [pool release];
    return raised;
}
