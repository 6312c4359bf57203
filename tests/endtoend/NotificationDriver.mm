// The driver over the stand-in's panels (platform/gnustep/).
#include "NotificationDriver.h"

#include "GNUstepNotificationPanel.h"
#include "ProbeObjects.h"

namespace {

using probe::fromNative;

// GNUstep's screen has its origin at the bottom left, Qt's at the top left.
QRect qtFrameOf(NSRect frame)
{
    const NSRect screen = [[NSScreen mainScreen] frame];
    return QRect(int(frame.origin.x), int(NSMaxY(screen) - NSMaxY(frame)), int(frame.size.width),
                 int(frame.size.height));
}

// Pressed and released over the button through the application's queue, as
// the window server's click arrives; Qt's loop serves GNUstep's events from
// there.
void postClick(NSView *button)
{
    const NSRect bounds = [button bounds];
    const NSPoint centre = [button convertPoint:NSMakePoint(NSMidX(bounds), NSMidY(bounds)) toView:nil];
    for (NSEventType type : {NSLeftMouseDown, NSLeftMouseUp}) {
        [NSApp postEvent:[NSEvent mouseEventWithType:type
                                            location:centre
                                       modifierFlags:0
                                           timestamp:0
                                        windowNumber:[[button window] windowNumber]
                                             context:nil
                                         eventNumber:0
                                          clickCount:1
                                            pressure:1]
                 atStart:NO];
    }
}

} // namespace

namespace notificationdriver {

std::vector<ShownNotification> shownNotifications()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    std::vector<ShownNotification> shown;
    for (VoskarCocoaNotificationPanel *panel in [VoskarCocoaNotificationCentreStandIn shownPanels]) {
        ShownNotification notification{fromNative([panel titleText]), fromNative([panel bodyText]), QStringList(),
                                       qtFrameOf([panel frame])};
        for (VoskarCocoaNotificationButton *button in [panel actionButtons])
            notification.buttons << fromNative([button title]);
        shown.push_back(notification);
    }
    [pool release];
    return shown;
}

bool clickButton(const QString &notificationTitle, const QString &buttonTitle)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    VoskarCocoaNotificationButton *clicked = nil;
    for (VoskarCocoaNotificationPanel *panel in [VoskarCocoaNotificationCentreStandIn shownPanels]) {
        if (fromNative([panel titleText]) != notificationTitle)
            continue;
        for (VoskarCocoaNotificationButton *button in [panel actionButtons]) {
            if (fromNative([button title]) == buttonTitle && ![button isHidden])
                clicked = button;
        }
    }
    if (clicked)
        postClick(clicked);
    [pool release];
    return clicked != nil;
}

} // namespace notificationdriver
