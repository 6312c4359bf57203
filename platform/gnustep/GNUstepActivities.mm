// Process activities. On the platform an activity keeps the system from
// throttling the application (App Nap), or from sleeping, until it ends.
// GNUstep throttles nothing, and its -beginActivityWithOptions:reason:
// answers nil. The stand-in answers a token that keeps the options and the
// reason, open until -endActivity: is given it, so that a host holds an
// activity as on the platform, and the tokens open can be read back.
#include "CocoaActivities.h"

#include <algorithm>
#include <vector>

namespace {

// The open tokens, oldest first, each retained until it is ended. Not a
// native collection, so that the list itself is no object a host could be
// thought to have left behind.
std::vector<VoskarCocoaActivityStandIn *> s_open;

} // namespace

@implementation VoskarCocoaActivityStandIn

- (instancetype)initWithOptions:(NSActivityOptions)options reason:(NSString *)reason
{
    if ((self = [super init])) {
        _options = options;
        _reason = [reason copy];
    }
    return self;
}

- (void)dealloc
{
    [_reason release];
    [super dealloc];
}

- (NSActivityOptions)options { return _options; }

- (NSString *)reason { return _reason; }

+ (NSArray *)openActivities
{
    NSMutableArray *open = [NSMutableArray array];
    for (VoskarCocoaActivityStandIn *token : s_open)
        [open addObject:token];
    return open;
}

@end

// Replaces GNUstep's own two methods, which is the point of the stand-in.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wobjc-protocol-method-implementation"
@implementation NSProcessInfo (VoskarCocoaActivities)

- (id<NSObject>)beginActivityWithOptions:(NSActivityOptions)options reason:(NSString *)reason
{
    if (!reason)
        [NSException raise:NSInvalidArgumentException format:@"an activity needs a reason"];
    VoskarCocoaActivityStandIn *token = [[VoskarCocoaActivityStandIn alloc] initWithOptions:options reason:reason];
    s_open.push_back(token); // the list's reference
    return [[token retain] autorelease];
}

- (void)endActivity:(id<NSObject>)activity
{
    const auto found = std::find(s_open.begin(), s_open.end(), activity);
    if (found == s_open.end())
        return;
    s_open.erase(found);
    [static_cast<VoskarCocoaActivityStandIn *>(activity) release];
}

@end
#pragma clang diagnostic pop
