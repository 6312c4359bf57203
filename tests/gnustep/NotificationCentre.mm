// NotificationCentre.h over the stand-in's classes.
#include "NotificationCentre.h"

#include "CocoaNotificationCenter.h"
#include "GNUstepKeptBlock.h"
#include "GNUstepNotificationPanel.h"

#include <atomic>

namespace {

Frame frameOf(NSRect rect) { return Frame{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}; }

UNNotificationRequest *requestNamed(NSString *identifier)
{
    UNMutableNotificationContent *content = [[[UNMutableNotificationContent alloc] init] autorelease];
    [content setTitle:identifier];
    return [UNNotificationRequest requestWithIdentifier:identifier content:content trigger:nil];
}

// A C++ value a block holds, counted while alive.
struct Counted
{
    static std::atomic<int> alive;
    explicit Counted(int value) : value(value) { ++alive; }
    Counted(const Counted &other) : value(other.value) { ++alive; }
    ~Counted() { --alive; }
    int value;
};
std::atomic<int> Counted::alive{0};

gnustep::KeptBlock<int (^)(void)> keptFrom(int value)
{
    const Counted held(value);
    return gnustep::KeptBlock<int (^)(void)>(^{ return held.value; });
}

} // namespace

@interface StandInTestDelegate : NSObject <UNUserNotificationCenterDelegate> {
@public
    std::atomic<bool> heard;
    std::atomic<bool> onMainThread;
}
@end

@implementation StandInTestDelegate

- (void)userNotificationCenter:(UNUserNotificationCenter *)center
    didReceiveNotificationResponse:(UNNotificationResponse *)response
             withCompletionHandler:(void (^)(void))completionHandler
{
    (void)center;
    (void)response;
    onMainThread = [NSThread isMainThread] != NO;
    heard = true;
    completionHandler();
}

@end

Frame screenFrame()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    const Frame frame = frameOf([[NSScreen mainScreen] frame]);
    [pool release];
    return frame;
}

std::vector<Frame> panelFramesAfterPosting(int count)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    [VoskarCocoaNotificationCentreStandIn setAuthorizationStatus:UNAuthorizationStatusAuthorized];
    UNUserNotificationCenter *center = [UNUserNotificationCenter currentNotificationCenter];
    for (int i = 0; i < count; ++i)
        [center addNotificationRequest:requestNamed([NSString stringWithFormat:@"panel-%d", i])
                 withCompletionHandler:nil];
    std::vector<Frame> frames;
    for (VoskarCocoaNotificationPanel *panel in [VoskarCocoaNotificationCentreStandIn shownPanels])
        frames.push_back(frameOf([panel frame]));
    [center removeAllDeliveredNotifications];
    [VoskarCocoaNotificationCentreStandIn awaitCallbacks];
    [pool release];
    return frames;
}

KeptBlockSeen keepBlockBeyondItsFrame(int value)
{
    KeptBlockSeen seen;
    {
        const gnustep::KeptBlock<int (^)(void)> kept = keptFrom(value);
        seen.copiesWhileKept = Counted::alive;
        seen.answer = kept.get()();
    }
    seen.copiesAfter = Counted::alive;
    return seen;
}

ClickHeard clickAPanel()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    [VoskarCocoaNotificationCentreStandIn setAuthorizationStatus:UNAuthorizationStatusAuthorized];
    UNUserNotificationCenter *center = [UNUserNotificationCenter currentNotificationCenter];
    StandInTestDelegate *delegate = [[StandInTestDelegate alloc] init];
    [center setDelegate:delegate];
    [center addNotificationRequest:requestNamed(@"clicked") withCompletionHandler:nil];
    VoskarCocoaNotificationPanel *panel = [[VoskarCocoaNotificationCentreStandIn shownPanels] lastObject];
    [[panel bodyButton] performClick:nil];
    [VoskarCocoaNotificationCentreStandIn awaitCallbacks];
    [center setDelegate:nil];
    const ClickHeard heard{delegate->heard, delegate->onMainThread};
    [delegate release];
    [pool release];
    return heard;
}
