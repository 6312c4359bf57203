// Windows and the notification center.
#include "CocoaWindows.h"

namespace objc {

NSWindow *window(NSView *view) { return [view window]; }

void setCollectionBehavior(NSWindow *window, NSUInteger behavior)
{
    [window setCollectionBehavior:NSWindowCollectionBehavior(behavior)];
}

void toggleFullScreen(NSWindow *window, NSObject *sender) { [window toggleFullScreen:sender]; }

NSNotificationCenter *NSNotificationCenter_defaultCenter() { return [NSNotificationCenter defaultCenter]; }

void addObserver_selector_name_object(NSNotificationCenter *center, NSObject *observer, SeamSelector selector,
                                      NSString *name, NSObject *object)
{
    [center addObserver:observer selector:SEL(selector) name:name object:object];
}

void removeObserver(NSNotificationCenter *center, NSObject *observer) { [center removeObserver:observer]; }

} // namespace objc
