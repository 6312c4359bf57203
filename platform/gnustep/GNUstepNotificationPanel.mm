#include "GNUstepNotificationPanel.h"

namespace {

const CGFloat kWidth = 320;
const CGFloat kHeight = 112;
const CGFloat kMargin = 10;
const CGFloat kGap = 8;

// The text laid out on one line by text objects of its own, which go with
// the drawing's pool.
NSLayoutManager *layoutOf(NSString *text, NSFont *font, NSColor *colour)
{
    NSDictionary *attributes = [NSDictionary
        dictionaryWithObjectsAndKeys:font, NSFontAttributeName, colour, NSForegroundColorAttributeName, nil];
    NSTextStorage *storage = [[[NSTextStorage alloc] initWithString:text attributes:attributes] autorelease];
    NSLayoutManager *layout = [[NSLayoutManager alloc] init];
    NSTextContainer *container = [[NSTextContainer alloc] initWithContainerSize:NSMakeSize(1e7, 1e7)];
    [container setLineFragmentPadding:0];
    [layout addTextContainer:container];
    [container release];
    [storage addLayoutManager:layout];
    [layout release];
    return layout;
}

// In a flipped view, where text objects draw down from the point given;
// centred in `bounds`, or from its left, cut at its edges.
void drawText(NSString *text, NSFont *font, NSColor *colour, NSRect bounds, bool centred)
{
    if ([text length] == 0)
        return;
    NSLayoutManager *layout = layoutOf(text, font, colour);
    NSTextContainer *container = [[layout textContainers] objectAtIndex:0];
    const NSSize size = [layout usedRectForTextContainer:container].size;
    const CGFloat x = centred ? bounds.origin.x + (bounds.size.width - size.width) / 2 : bounds.origin.x;
    const NSPoint origin = NSMakePoint(x, bounds.origin.y + (bounds.size.height - size.height) / 2);
    [NSGraphicsContext saveGraphicsState];
    NSRectClip(bounds);
    [layout drawGlyphsForGlyphRange:[layout glyphRangeForTextContainer:container] atPoint:origin];
    [NSGraphicsContext restoreGraphicsState];
}

} // namespace

@implementation VoskarCocoaNotificationText

- (id)initWithFrame:(NSRect)frame text:(NSString *)text font:(NSFont *)font
{
    if ((self = [super initWithFrame:frame])) {
        m_text = [(text ? text : @"") copy];
        m_font = [font retain];
    }
    return self;
}

- (void)dealloc
{
    [m_text release];
    [m_placeholder release];
    [m_font release];
    [super dealloc];
}

- (BOOL)isFlipped
{
    return YES;
}

- (NSString *)stringValue
{
    return m_text;
}

- (void)setStringValue:(NSString *)text
{
    [m_text release];
    m_text = [(text ? text : @"") copy];
    [self setNeedsDisplay:YES];
}

- (void)setPlaceholder:(NSString *)placeholder
{
    [m_placeholder release];
    m_placeholder = [placeholder copy];
    [self setNeedsDisplay:YES];
}

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const bool placeholder = [m_text length] == 0;
    if (m_placeholder) {
        // A field: a white box with the text inside.
        [[NSColor whiteColor] set];
        NSRectFill([self bounds]);
        [[NSColor colorWithCalibratedWhite:0.6 alpha:1] set];
        NSFrameRect([self bounds]);
    }
    NSColor *colour = placeholder ? [NSColor grayColor] : [NSColor blackColor];
    drawText(placeholder ? m_placeholder : m_text, m_font, colour, NSInsetRect([self bounds], m_placeholder ? 4 : 0, 0),
             false);
    [pool release];
}

@end

@implementation VoskarCocoaNotificationButton

- (id)initWithFrame:(NSRect)frame title:(NSString *)title target:(id)target action:(SEL)action
{
    if ((self = [super initWithFrame:frame])) {
        m_title = [(title ? title : @"") copy];
        m_target = target;
        m_action = action;
    }
    return self;
}

- (void)dealloc
{
    [m_title release];
    [super dealloc];
}

- (BOOL)isFlipped
{
    return YES;
}

- (NSString *)title
{
    return m_title;
}

- (void)setTitle:(NSString *)title
{
    [m_title release];
    m_title = [(title ? title : @"") copy];
    [self setNeedsDisplay:YES];
}

- (NSInteger)tag
{
    return m_tag;
}

- (void)setTag:(NSInteger)tag
{
    m_tag = tag;
}

- (void)setTransparent:(BOOL)transparent
{
    m_transparent = transparent;
}

- (void)performClick:(id)sender
{
    (void)sender;
    [m_target performSelector:m_action withObject:self];
}

// A notification's buttons act on the click that finds its panel in the
// background, as they do on macOS.
- (BOOL)acceptsFirstMouse:(NSEvent *)event
{
    (void)event;
    return YES;
}

- (void)mouseDown:(NSEvent *)event
{
    (void)event;
    [self performClick:self];
}

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    if (m_transparent)
        return;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const NSRect bounds = NSInsetRect([self bounds], 0.5, 0.5);
    NSBezierPath *bezel = [NSBezierPath bezierPathWithRoundedRect:bounds xRadius:6 yRadius:6];
    [[NSColor colorWithCalibratedWhite:0.88 alpha:1] set];
    [bezel fill];
    [[NSColor colorWithCalibratedWhite:0.6 alpha:1] set];
    [bezel stroke];
    drawText(m_title, [NSFont systemFontOfSize:12], [NSColor blackColor], [self bounds], true);
    [pool release];
}

@end

// A notification's light card with a grey edge; square, as a window with
// no compositor cannot show round corners.
@interface VoskarCocoaNotificationCard : NSView
@end

@implementation VoskarCocoaNotificationCard

- (void)drawRect:(NSRect)dirtyRect
{
    (void)dirtyRect;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSColor colorWithCalibratedWhite:0.96 alpha:1] set];
    NSRectFill([self bounds]);
    [[NSColor colorWithCalibratedWhite:0.7 alpha:1] set];
    NSFrameRect([self bounds]);
    [pool release];
}

@end

@implementation VoskarCocoaNotificationPanel

// The system's banner, not one of the application's windows: a click acts on
// the button under it, and neither makes the panel key nor activates the
// application, either of which would take the focus from Qt's windows.
- (BOOL)canBecomeKeyWindow
{
    return NO;
}

- (BOOL)canBecomeMainWindow
{
    return NO;
}

- (void)sendEvent:(NSEvent *)event
{
    if ([event type] != NSLeftMouseDown) {
        [super sendEvent:event];
        return;
    }
    // Borderless: the content view fills the window, at its origin.
    [[[self contentView] hitTest:[event locationInWindow]] mouseDown:event];
}

- (id)initWithRequest:(UNNotificationRequest *)request
             category:(UNNotificationCategory *)category
             answerer:(id<VoskarCocoaNotificationPanelAnswerer>)answerer
{
    self = [super initWithContentRect:NSMakeRect(0, 0, kWidth, kHeight)
                            styleMask:NSBorderlessWindowMask
                              backing:NSBackingStoreBuffered
                                defer:NO];
    if (!self)
        return nil;
    m_request = [request retain];
    m_actions = [[category actions] copy];
    m_answerer = answerer;
    [self setReleasedWhenClosed:NO];
    [self setFloatingPanel:YES];
    [self setHidesOnDeactivate:NO];
    [self setLevel:NSStatusWindowLevel];
    NSView *card = [[VoskarCocoaNotificationCard alloc] initWithFrame:NSMakeRect(0, 0, kWidth, kHeight)];
    [self setContentView:card];
    [card release];

    UNNotificationContent *content = [request content];
    NSFont *text = [NSFont systemFontOfSize:12];
    m_title = [[VoskarCocoaNotificationText alloc] initWithFrame:NSMakeRect(12, 86, 276, 18)
                                                            text:[content title]
                                                            font:[NSFont boldSystemFontOfSize:13]];
    m_subtitle = [[VoskarCocoaNotificationText alloc] initWithFrame:NSMakeRect(12, 68, 296, 16)
                                                               text:[content subtitle]
                                                               font:text];
    m_body = [[VoskarCocoaNotificationText alloc] initWithFrame:NSMakeRect(12, 48, 296, 18)
                                                           text:[content body]
                                                           font:text];
    // The body lies over the texts, the close button over the body.
    m_bodyButton = [[VoskarCocoaNotificationButton alloc] initWithFrame:NSMakeRect(0, 40, kWidth, kHeight - 40)
                                                                  title:@""
                                                                 target:self
                                                                 action:@selector(clickBody:)];
    [m_bodyButton setTransparent:YES];
    m_closeButton = [[VoskarCocoaNotificationButton alloc] initWithFrame:NSMakeRect(kWidth - 28, kHeight - 26, 18, 18)
                                                                   title:@"x"
                                                                  target:self
                                                                  action:@selector(close:)];
    NSView *const parts[] = {m_title, m_subtitle, m_body, m_bodyButton, m_closeButton};
    for (NSView *part : parts)
        [card addSubview:part];

    m_actionButtons = [[NSMutableArray alloc] init];
    CGFloat x = 12;
    for (UNNotificationAction *action in m_actions) {
        VoskarCocoaNotificationButton *made =
            [[VoskarCocoaNotificationButton alloc] initWithFrame:NSMakeRect(x, 8, 92, 26)
                                                           title:[action title]
                                                          target:self
                                                          action:@selector(chooseAction:)];
        [made setTag:NSInteger([m_actionButtons count])];
        [card addSubview:made];
        [m_actionButtons addObject:made];
        [made release];
        x += 98;
    }
    m_replyField = [[VoskarCocoaNotificationText alloc] initWithFrame:NSMakeRect(12, 9, 206, 24) text:@"" font:text];
    m_sendButton = [[VoskarCocoaNotificationButton alloc] initWithFrame:NSMakeRect(224, 8, 84, 26)
                                                                  title:@""
                                                                 target:self
                                                                 action:@selector(send:)];
    [m_replyField setHidden:YES];
    [m_sendButton setHidden:YES];
    [card addSubview:m_replyField];
    [card addSubview:m_sendButton];
    return self;
}

- (void)dealloc
{
    [m_title release];
    [m_subtitle release];
    [m_body release];
    [m_bodyButton release];
    [m_closeButton release];
    [m_actionButtons release];
    [m_replyField release];
    [m_sendButton release];
    [m_actions release];
    [m_request release];
    [super dealloc];
}

- (UNNotificationRequest *)request
{
    return m_request;
}

- (void)placeAtIndex:(NSUInteger)index
{
    const NSRect screen = [[NSScreen mainScreen] frame];
    const CGFloat top = NSMaxY(screen) - kMargin - CGFloat(index) * (kHeight + kGap);
    [self setFrameOrigin:NSMakePoint(NSMaxX(screen) - kWidth - kMargin, top - kHeight)];
}

- (NSString *)notificationIdentifier
{
    return [m_request identifier];
}

- (NSString *)titleText
{
    return [m_title stringValue];
}

- (NSString *)subtitleText
{
    return [m_subtitle stringValue];
}

- (NSString *)bodyText
{
    return [m_body stringValue];
}

- (VoskarCocoaNotificationButton *)bodyButton
{
    return m_bodyButton;
}

- (VoskarCocoaNotificationButton *)closeButton
{
    return m_closeButton;
}

- (NSArray *)actionButtons
{
    return m_actionButtons;
}

- (NSArray *)actionIdentifiers
{
    NSMutableArray *identifiers = [NSMutableArray array];
    for (UNNotificationAction *action in m_actions)
        [identifiers addObject:[action identifier]];
    return identifiers;
}

- (VoskarCocoaNotificationText *)replyField
{
    return m_replyField;
}

- (VoskarCocoaNotificationButton *)sendButton
{
    return m_sendButton;
}

- (void)clickBody:(id)sender
{
    (void)sender;
    [m_answerer notificationPanel:self answered:UNNotificationDefaultActionIdentifier text:nil];
}

- (void)close:(id)sender
{
    (void)sender;
    [m_answerer notificationPanel:self answered:UNNotificationDismissActionIdentifier text:nil];
}

// A button answers at once; a text reply's shows its field first, as the
// platform's does.
- (void)chooseAction:(id)sender
{
    UNNotificationAction *action = [m_actions objectAtIndex:NSUInteger([sender tag])];
    if (![action isKindOfClass:[UNTextInputNotificationAction class]]) {
        [m_answerer notificationPanel:self answered:[action identifier] text:nil];
        return;
    }
    m_replying = static_cast<UNTextInputNotificationAction *>(action);
    for (NSView *shown in m_actionButtons)
        [shown setHidden:YES];
    [m_replyField setPlaceholder:[m_replying textInputPlaceholder]];
    [m_sendButton setTitle:[m_replying textInputButtonTitle]];
    [m_replyField setHidden:NO];
    [m_sendButton setHidden:NO];
    [self display];
}

- (void)send:(id)sender
{
    (void)sender;
    if (m_replying)
        [m_answerer notificationPanel:self answered:[m_replying identifier] text:[m_replyField stringValue]];
}

@end
