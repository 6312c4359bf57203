// The panel the notification centre's stand-in shows a notification in, at
// the screen's top right: its title, subtitle and body, a button for each of
// its category's actions (a text reply's opens a field and its send button)
// and a close button. What the user does is told to the centre, which
// answers the delegate from its own thread.
//
// Its texts and buttons draw themselves with text objects of their own:
// GNUstep's cells draw through a string cache that keeps what they drew.
#ifndef GNUSTEPNOTIFICATIONPANEL_H
#define GNUSTEPNOTIFICATIONPANEL_H

#include "CocoaNotificationCenter.h"

@class VoskarCocoaNotificationPanel;

// Told on the main thread; `action` is the action's identifier, or
// UNNotificationDefaultActionIdentifier or UNNotificationDismissActionIdentifier;
// `text` is a reply's, nil otherwise.
@protocol VoskarCocoaNotificationPanelAnswerer <NSObject>
- (void)notificationPanel:(VoskarCocoaNotificationPanel *)panel answered:(NSString *)action text:(NSString *)text;
@end

// A line of text, cut at its width; grey where it shows its placeholder.
@interface VoskarCocoaNotificationText : NSView {
    NSString *m_text;
    NSString *m_placeholder;
    NSFont *m_font;
}
- (id)initWithFrame:(NSRect)frame text:(NSString *)text font:(NSFont *)font;
- (NSString *)stringValue;
- (void)setStringValue:(NSString *)text;
- (void)setPlaceholder:(NSString *)placeholder;
@end

// A button: a click, or performClick:, sends its action to its target with
// itself. A transparent one draws nothing.
@interface VoskarCocoaNotificationButton : NSView {
    NSString *m_title;
    id m_target; // not retained
    SEL m_action;
    NSInteger m_tag;
    BOOL m_transparent;
}
- (id)initWithFrame:(NSRect)frame title:(NSString *)title target:(id)target action:(SEL)action;
- (NSString *)title;
- (void)setTitle:(NSString *)title;
- (NSInteger)tag;
- (void)setTag:(NSInteger)tag;
- (void)setTransparent:(BOOL)transparent;
- (void)performClick:(id)sender;
@end

@interface VoskarCocoaNotificationPanel : NSPanel {
    UNNotificationRequest *m_request;
    NSArray *m_actions; // the category's
    id<VoskarCocoaNotificationPanelAnswerer> m_answerer; // not retained
    VoskarCocoaNotificationText *m_title;
    VoskarCocoaNotificationText *m_subtitle;
    VoskarCocoaNotificationText *m_body;
    VoskarCocoaNotificationButton *m_bodyButton;
    VoskarCocoaNotificationButton *m_closeButton;
    NSMutableArray *m_actionButtons;
    VoskarCocoaNotificationText *m_replyField;
    VoskarCocoaNotificationButton *m_sendButton;
    UNTextInputNotificationAction *m_replying; // the action whose field shows
}
// Shown at once; its category's actions, or none for a null category.
- (id)initWithRequest:(UNNotificationRequest *)request
             category:(UNNotificationCategory *)category
             answerer:(id<VoskarCocoaNotificationPanelAnswerer>)answerer;
- (UNNotificationRequest *)request;
// The index-th panel from the top of the screen's right edge.
- (void)placeAtIndex:(NSUInteger)index;

// What a person sees and clicks.
- (NSString *)notificationIdentifier;
- (NSString *)titleText;
- (NSString *)subtitleText;
- (NSString *)bodyText;
// The body: a click on it is the notification's own.
- (VoskarCocoaNotificationButton *)bodyButton;
- (VoskarCocoaNotificationButton *)closeButton;
// One for each action of the category, in order, and the actions'
// identifiers in the same order.
- (NSArray *)actionButtons;
- (NSArray *)actionIdentifiers;
// A text reply's field and send button, shown once its action's button is
// clicked; the field takes the text the suite types.
- (VoskarCocoaNotificationText *)replyField;
- (VoskarCocoaNotificationButton *)sendButton;
@end

#endif // GNUSTEPNOTIFICATIONPANEL_H
