// Full screen. The platform moves a window into a full-screen space of its
// own, or back, with an animation, and only then posts
// NSWindowDidEnterFullScreenNotification or NSWindowDidExitFullScreenNotification.
// GNUstep has neither the spaces nor the notifications; the stand-in grows
// the window to its screen's frame (or gives it back the frame it had) and
// queues the matching notification, which the run loop posts once the change
// is made.
#include "CocoaWindows.h"

extern "C" {

NSString *const NSWindowDidEnterFullScreenNotification = @"NSWindowDidEnterFullScreenNotification";
NSString *const NSWindowDidExitFullScreenNotification = @"NSWindowDidExitFullScreenNotification";

} // extern "C"

namespace {

// The frame each window in full screen had before, by window; not retained.
NSMutableDictionary *s_framesBefore = nil;

} // namespace

@implementation NSWindow (VoskarCocoaFullScreen)

- (void)toggleFullScreen:(id)sender
{
    (void)sender;
    if (!s_framesBefore)
        s_framesBefore = [[NSMutableDictionary alloc] init];
    NSValue *key = [NSValue valueWithNonretainedObject:self];
    NSValue *frameBefore = [s_framesBefore objectForKey:key];
    NSString *name = nil;
    if (frameBefore) {
        [self setFrame:[frameBefore rectValue] display:YES];
        [s_framesBefore removeObjectForKey:key];
        name = NSWindowDidExitFullScreenNotification;
    } else {
        [s_framesBefore setObject:[NSValue valueWithRect:[self frame]] forKey:key];
        NSScreen *screen = [self screen] ? [self screen] : [NSScreen mainScreen];
        [self setFrame:[screen frame] display:YES];
        name = NSWindowDidEnterFullScreenNotification;
    }
    [[NSNotificationQueue defaultQueue] enqueueNotification:[NSNotification notificationWithName:name object:self]
                                               postingStyle:NSPostASAP];
}

@end
