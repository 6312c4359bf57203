// The panel of NonModalPanel.h over GNUstep's AppKit and its X11 window
// server.
#include "NonModalPanel.h"

#include "CocoaWindows.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>

@interface ConformanceSwatch : NSView {
@public
    int draws;
    BOOL green;
}
@end

@implementation ConformanceSwatch
- (void)drawRect:(NSRect)rect
{
    (void)rect;
    ++draws;
    [(green ? [NSColor greenColor] : [NSColor blueColor]) set];
    NSRectFill([self bounds]);
}
@end

// Acts on the click that also brings its panel forward, as a notification's
// buttons do: GNUstep's own only bring it forward then.
@interface ConformanceFirstClickButton : NSButton
@end

@implementation ConformanceFirstClickButton
- (BOOL)acceptsFirstMouse:(NSEvent *)event
{
    (void)event;
    return YES;
}
@end

@interface ConformanceSwatchButtonTarget : NSObject {
@public
    ConformanceSwatch *swatch; // not retained: the panel holds it
    int clicks;
}
- (void)turnGreen:(id)sender;
@end

@implementation ConformanceSwatchButtonTarget
- (void)turnGreen:(id)sender
{
    (void)sender;
    ++clicks;
    swatch->green = YES;
    [swatch setNeedsDisplay:YES];
}
@end

// Presses and releases the mouse over the button given as the timer's
// information, through the application's event queue.
@interface ConformancePanelClicker : NSObject
+ (void)click:(NSTimer *)timer;
@end

@implementation ConformancePanelClicker
+ (void)click:(NSTimer *)timer
{
    NSButton *button = [timer userInfo];
    NSWindow *window = [button window];
    const NSRect bounds = [button bounds];
    const NSPoint centre = [button convertPoint:NSMakePoint(NSMidX(bounds), NSMidY(bounds)) toView:nil];
    for (NSEventType type : {NSLeftMouseDown, NSLeftMouseUp}) {
        [NSApp postEvent:[NSEvent mouseEventWithType:type
                                            location:centre
                                       modifierFlags:0
                                           timestamp:0
                                        windowNumber:[window windowNumber]
                                             context:nil
                                         eventNumber:0
                                          clickCount:1
                                            pressure:1]
                 atStart:NO];
    }
}
@end

struct NonModalPanel::Objects
{
    NSPanel *panel = nil;
    NSButton *button = nil;
    ConformanceSwatch *swatch = nil;
    ConformanceSwatchButtonTarget *target = nil;
    std::thread sending; // what sends through the window server
};

NonModalPanel::NonModalPanel() : m_objects(new Objects)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSApplication sharedApplication];
    Objects &o = *m_objects;
    o.panel = [[NSPanel alloc] initWithContentRect:NSMakeRect(420, 360, 240, 120)
                                         styleMask:NSTitledWindowMask | NSClosableWindowMask | NSNonactivatingPanelMask
                                           backing:NSBackingStoreBuffered
                                             defer:NO];
    [o.panel setReleasedWhenClosed:NO];
    [o.panel setBecomesKeyOnlyIfNeeded:YES];
    [o.panel setTitle:@"VoskarCocoa non-modal panel"];
    o.swatch = [[ConformanceSwatch alloc] initWithFrame:NSMakeRect(0, 60, 240, 60)];
    o.button = [[ConformanceFirstClickButton alloc] initWithFrame:NSMakeRect(70, 15, 100, 30)];
    [o.button setTitle:@"Show"];
    o.target = [[ConformanceSwatchButtonTarget alloc] init];
    o.target->swatch = o.swatch;
    [o.button setTarget:o.target];
    [o.button setAction:@selector(turnGreen:)];
    [[o.panel contentView] addSubview:o.swatch];
    [[o.panel contentView] addSubview:o.button];
    // As a notification shows: in front, the application left as it is.
    [o.panel orderFrontRegardless];
    [pool release];
}

NonModalPanel::~NonModalPanel()
{
    Objects &o = *m_objects;
    if (o.sending.joinable())
        o.sending.join();
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [o.panel close];
    [o.button release];
    [o.swatch release];
    [o.panel release];
    [o.target release];
    [pool release];
    delete m_objects;
}

void NonModalPanel::clickButtonAfter(int milliseconds)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [NSTimer scheduledTimerWithTimeInterval:milliseconds / 1000.0
                                     target:[ConformancePanelClicker class]
                                   selector:@selector(click:)
                                   userInfo:m_objects->button
                                    repeats:NO];
    [pool release];
}

namespace {

// What a window manager sends to ask for a window to be closed, or a
// message of no protocol GNUstep knows.
void sendMessage(Window window, NonModalPanel::Message kind)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XEvent event;
    std::memset(&event, 0, sizeof event);
    XClientMessageEvent &message = event.xclient;
    message.type = ClientMessage;
    message.window = window;
    const bool close = kind == NonModalPanel::Message::CloseRequest;
    message.message_type = XInternAtom(display, close ? "WM_PROTOCOLS" : "VOSKARCOCOA_IGNORED", False);
    message.format = 32;
    message.data.l[0] = close ? long(XInternAtom(display, "WM_DELETE_WINDOW", False)) : 0;
    message.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
}

} // namespace

bool NonModalPanel::sendThroughWindowServerAfter(int milliseconds, Message message)
{
    // GNUstep's window reference is its X11 window.
    const Window window = Window(reinterpret_cast<std::uintptr_t>([m_objects->panel windowRef]));
    if (!window)
        return false;
    m_objects->sending = std::thread([window, milliseconds, message] {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        sendMessage(window, message);
    });
    return true;
}

bool NonModalPanel::isVisible() const { return [m_objects->panel isVisible]; }

void NonModalPanel::turnSwatchGreen()
{
    m_objects->swatch->green = YES;
    [m_objects->swatch setNeedsDisplay:YES];
}

int NonModalPanel::clicks() const { return m_objects->target->clicks; }

int NonModalPanel::swatchDraws() const { return m_objects->swatch->draws; }

QColor NonModalPanel::swatchShown() const
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    ConformanceSwatch *swatch = m_objects->swatch;
    const NSRect bounds = [swatch bounds];
    [swatch lockFocus];
    NSBitmapImageRep *bitmap =
        [[NSBitmapImageRep alloc] initWithFocusedViewRect:NSMakeRect(NSMidX(bounds), NSMidY(bounds), 1, 1)];
    [swatch unlockFocus];
    QColor shown;
    const unsigned char *pixel = [bitmap bitmapData];
    if (pixel && [bitmap bitsPerSample] == 8 && [bitmap samplesPerPixel] >= 3)
        shown = QColor(pixel[0], pixel[1], pixel[2]);
    [bitmap release];
    [pool release];
    return shown;
}
