// The hold over GNUstep's AppKit: a repeating timer in the modal panel mode.
#include "ModalPanelHold.h"

#include "ModalLoop.h"

namespace {

modalhold::Held s_held;
std::function<void()> s_once;
std::function<bool()> s_seen;
NSTimer *s_timer = nil; // retained while a panel is to be held
int s_ticks = 0;
constexpr int kMostTicks = 200; // at 50 ms each

} // namespace

@interface ConformancePanelHold : NSObject
+ (void)tick:(NSTimer *)timer;
@end

@implementation ConformancePanelHold
+ (void)tick:(NSTimer *)timer
{
    (void)timer;
    NSOpenPanel *panel = runningOpenPanel();
    if (!panel)
        return;
    if (!s_held.ran) {
        s_held.ran = true;
        if (s_once)
            s_once();
    }
    s_held.seen = s_seen && s_seen();
    // Cancelled, not aborted, when the time is up: GNUstep's modal loop
    // takes no abort from a timer of its own.
    if (s_held.seen || ++s_ticks > kMostTicks) {
        stopModalPanelTimer(s_timer);
        [panel cancel:nil];
        wakeModalLoop();
    }
}
@end

namespace modalhold {

void holdNextOpenPanel(std::function<void()> once, std::function<bool()> seen)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    stopModalPanelTimer(s_timer);
    s_held = Held();
    s_once = std::move(once);
    s_seen = std::move(seen);
    s_ticks = 0;
    s_timer = startModalPanelTimer([ConformancePanelHold class], @selector(tick:));
    [pool release];
}

Held lastHeld()
{
    stopModalPanelTimer(s_timer);
    s_once = nullptr;
    s_seen = nullptr;
    return s_held;
}

bool openPanelRuns() { return runningOpenPanel() != nil; }

} // namespace modalhold
