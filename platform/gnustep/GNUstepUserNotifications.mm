// UserNotifications, which GNUstep lacks: Apple's classes under their names
// and selectors, and a centre that keeps the categories, answers
// authorisation from the suite's setting, shows each notification it is
// given in a panel at the screen's top right, and calls its delegate and the
// completion handlers from a thread of its own, as the platform does. The
// suite's controls are VoskarCocoaNotificationCentreStandIn's.
//
// The centre asks its delegate whether to show a notification while the
// application is active (willPresentNotification:) on the main thread,
// within the post, so that the panel shows at once: GNUstep's main thread
// runs no loop of its own under Qt's to show it later.
//
// GNUstep's blocks runtime retains no object a block holds and copies no
// stack block: what the thread calls later is kept as C++ values (Retained,
// gnustep::KeptBlock).
#include "CocoaNotificationCenter.h"

#include "GNUstepKeptBlock.h"
#include "GNUstepNotificationPanel.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

// What the centre makes: settings, notifications and responses.
@interface UNNotificationSettings ()
- (id)initWithStatus:(UNAuthorizationStatus)status;
@end

@interface UNNotification ()
- (id)initWithRequest:(UNNotificationRequest *)request;
@end

@interface UNNotificationResponse ()
- (id)initWithNotification:(UNNotification *)notification action:(NSString *)action;
@end

@interface UNTextInputNotificationResponse ()
- (id)initWithNotification:(UNNotification *)notification action:(NSString *)action text:(NSString *)text;
@end

NSString *const UNNotificationDefaultActionIdentifier = @"com.apple.UNNotificationDefaultActionIdentifier";
NSString *const UNNotificationDismissActionIdentifier = @"com.apple.UNNotificationDismissActionIdentifier";
NSString *const UNErrorDomain = @"UNErrorDomain";

namespace {

// UNErrorCodeNotificationsNotAllowed.
const NSInteger kNotAllowed = 1;

// A reference of its own, given back when the last copy goes.
template<typename T>
class Retained
{
public:
    explicit Retained(T *object) : m_object([object retain]) { }
    Retained(const Retained &other) : m_object([other.m_object retain]) { }
    Retained &operator=(const Retained &) = delete;
    ~Retained() { [m_object release]; }

    T *get() const { return m_object; }

private:
    T *m_object;
};

// The centre's thread: one callback after another, in the order posted,
// while the suite does not hold them.
struct Callbacks
{
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    bool holding = false;
    bool running = false;
    bool started = false;
    NSUInteger run = 0;
};

// Never destroyed: the thread outlives every static.
Callbacks &callbacks()
{
    static auto *made = new Callbacks;
    return *made;
}

// What the user has chosen, and what the suite makes the platform answer.
struct Settings
{
    UNAuthorizationStatus status = UNAuthorizationStatusNotDetermined;
    std::deque<bool> promptAnswers;
    std::optional<NSInteger> authorizationFailure;
    std::optional<NSInteger> requestFailure;
};

std::mutex s_settingsLock;
Settings s_settings;

// The delegate is not retained; the thread loads it under the lock, with a
// reference for the message, as a weak reference is loaded.
std::mutex s_delegateLock;
id<UNUserNotificationCenterDelegate> s_delegate = nil;

UNUserNotificationCenter *s_center = nil; // never released, as the platform's
NSSet *s_categories = nil;
NSMutableArray *s_panels = nil; // shown, oldest first

void post(std::function<void()> callback);

Retained<NSObject> currentDelegate()
{
    std::lock_guard<std::mutex> locked(s_delegateLock);
    return Retained<NSObject>(static_cast<NSObject *>(s_delegate));
}

NSError *errorOf(std::optional<NSInteger> code)
{
    return code ? [NSError errorWithDomain:UNErrorDomain code:*code userInfo:nil] : nil;
}

// The prompt is the suite's answer; none queued allows.
BOOL answerRequest(UNAuthorizationOptions options, std::optional<NSInteger> *failure)
{
    std::lock_guard<std::mutex> locked(s_settingsLock);
    if (s_settings.authorizationFailure) {
        *failure = s_settings.authorizationFailure;
        s_settings.authorizationFailure.reset();
        return NO;
    }
    switch (s_settings.status) {
    case UNAuthorizationStatusAuthorized: return YES;
    case UNAuthorizationStatusDenied: return NO;
    default: break;
    }
    if (options & UNAuthorizationOptionProvisional) {
        if (s_settings.status == UNAuthorizationStatusNotDetermined)
            s_settings.status = UNAuthorizationStatusProvisional;
        return YES;
    }
    const bool allow = s_settings.promptAnswers.empty() || s_settings.promptAnswers.front();
    if (!s_settings.promptAnswers.empty())
        s_settings.promptAnswers.pop_front();
    s_settings.status = allow ? UNAuthorizationStatusAuthorized : UNAuthorizationStatusDenied;
    return allow ? YES : NO;
}

UNNotificationCategory *categoryNamed(NSString *identifier)
{
    for (UNNotificationCategory *category in s_categories) {
        if ([[category identifier] isEqualToString:identifier])
            return category;
    }
    return nil;
}

// The panels from the top of the screen down, oldest first.
void stackPanels()
{
    NSUInteger index = 0;
    for (VoskarCocoaNotificationPanel *panel in s_panels)
        [panel placeAtIndex:index++];
}

void closePanels(NSArray *identifiers)
{
    NSMutableArray *closing = [NSMutableArray array];
    for (VoskarCocoaNotificationPanel *panel in s_panels) {
        if (!identifiers || [identifiers containsObject:[[panel request] identifier]])
            [closing addObject:panel];
    }
    // Closed, not only ordered out: the application forgets a closed window.
    for (VoskarCocoaNotificationPanel *panel in closing) {
        [panel close];
        [s_panels removeObject:panel];
    }
    stackPanels();
}

void show(UNNotificationRequest *request, id<VoskarCocoaNotificationPanelAnswerer> answerer)
{
    closePanels([NSArray arrayWithObject:[request identifier]]);
    VoskarCocoaNotificationPanel *panel =
        [[VoskarCocoaNotificationPanel alloc] initWithRequest:request
                                                     category:categoryNamed([[request content] categoryIdentifier])
                                                     answerer:answerer];
    if (!s_panels)
        s_panels = [[NSMutableArray alloc] init];
    [s_panels addObject:panel];
    [panel release];
    stackPanels();
    [panel orderFrontRegardless];
    [panel display];
}

// Whether the delegate asks to show it while the application is in front.
bool delegateShows(UNUserNotificationCenter *center, UNNotificationRequest *request)
{
    const Retained<NSObject> delegate = currentDelegate();
    if (![delegate.get() respondsToSelector:@selector(userNotificationCenter:
                                                     willPresentNotification:withCompletionHandler:)])
        return false;
    UNNotification *notification = [[[UNNotification alloc] initWithRequest:request] autorelease];
    __block UNNotificationPresentationOptions shownWith = 0;
    [static_cast<id<UNUserNotificationCenterDelegate>>(delegate.get())
         userNotificationCenter:center
        willPresentNotification:notification
          withCompletionHandler:^(UNNotificationPresentationOptions options) { shownWith = options; }];
    return (shownWith & (UNNotificationPresentationOptionAlert | UNNotificationPresentationOptionBanner)) != 0;
}

} // namespace

// The thread's loop. Each callback has a pool of its own, as each of the
// platform's has.
@interface VoskarCocoaNotificationThread : NSObject
+ (void)run:(id)unused;
@end

@implementation VoskarCocoaNotificationThread

+ (void)run:(id)unused
{
    (void)unused;
    Callbacks &c = callbacks();
    std::unique_lock<std::mutex> locked(c.lock);
    for (;;) {
        c.changed.wait(locked, [&c] { return !c.holding && !c.queue.empty(); });
        std::function<void()> callback = std::move(c.queue.front());
        c.queue.pop_front();
        c.running = true;
        locked.unlock();
        NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
        callback();
        callback = nullptr;
        [pool release];
        locked.lock();
        c.running = false;
        ++c.run;
        c.changed.notify_all();
    }
}

@end

namespace {

void post(std::function<void()> callback)
{
    Callbacks &c = callbacks();
    bool start = false;
    {
        std::lock_guard<std::mutex> locked(c.lock);
        c.queue.push_back(std::move(callback));
        start = !c.started;
        c.started = true;
        c.changed.notify_all();
    }
    if (start)
        [NSThread detachNewThreadSelector:@selector(run:)
                                 toTarget:[VoskarCocoaNotificationThread class]
                               withObject:nil];
}

} // namespace

@implementation UNNotificationSound

+ (UNNotificationSound *)defaultSound
{
    return [[[self alloc] init] autorelease];
}

+ (instancetype)soundNamed:(UNNotificationSoundName)name
{
    UNNotificationSound *sound = [[self alloc] init];
    sound->_name = [name copy];
    return [sound autorelease];
}

- (void)dealloc
{
    [_name release];
    [super dealloc];
}

- (NSString *)voskarCocoaName
{
    return _name;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotificationContent

- (id)init
{
    if ((self = [super init])) {
        _threadIdentifier = @"";
        _title = @"";
        _subtitle = @"";
        _body = @"";
        _categoryIdentifier = @"";
        _userInfo = [[NSDictionary alloc] init];
    }
    return self;
}

- (void)dealloc
{
    [_threadIdentifier release];
    [_title release];
    [_subtitle release];
    [_body release];
    [_sound release];
    [_categoryIdentifier release];
    [_userInfo release];
    [super dealloc];
}

- (NSString *)threadIdentifier
{
    return _threadIdentifier;
}

- (NSString *)title
{
    return _title;
}

- (NSString *)subtitle
{
    return _subtitle;
}

- (NSString *)body
{
    return _body;
}

- (UNNotificationSound *)sound
{
    return _sound;
}

- (NSString *)categoryIdentifier
{
    return _categoryIdentifier;
}

- (NSDictionary *)userInfo
{
    return _userInfo;
}

- (id)copiedAs:(Class)kind
{
    UNNotificationContent *copy = [[kind alloc] init];
    [copy->_threadIdentifier release];
    [copy->_title release];
    [copy->_subtitle release];
    [copy->_body release];
    [copy->_categoryIdentifier release];
    [copy->_userInfo release];
    copy->_threadIdentifier = [_threadIdentifier copy];
    copy->_title = [_title copy];
    copy->_subtitle = [_subtitle copy];
    copy->_body = [_body copy];
    copy->_sound = [_sound retain];
    copy->_categoryIdentifier = [_categoryIdentifier copy];
    copy->_userInfo = [_userInfo copy];
    return copy;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self copiedAs:[UNNotificationContent class]];
}

- (id)mutableCopyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self copiedAs:[UNMutableNotificationContent class]];
}

@end

@implementation UNMutableNotificationContent

- (void)setThreadIdentifier:(NSString *)threadIdentifier
{
    [_threadIdentifier release];
    _threadIdentifier = [threadIdentifier copy];
}

- (void)setTitle:(NSString *)title
{
    [_title release];
    _title = [title copy];
}

- (void)setSubtitle:(NSString *)subtitle
{
    [_subtitle release];
    _subtitle = [subtitle copy];
}

- (void)setBody:(NSString *)body
{
    [_body release];
    _body = [body copy];
}

- (void)setSound:(UNNotificationSound *)sound
{
    [_sound release];
    _sound = [sound retain];
}

- (void)setCategoryIdentifier:(NSString *)categoryIdentifier
{
    [_categoryIdentifier release];
    _categoryIdentifier = [categoryIdentifier copy];
}

// Property-list values only, as the platform keeps them.
- (void)setUserInfo:(NSDictionary *)userInfo
{
    if (![NSPropertyListSerialization propertyList:userInfo isValidForFormat:NSPropertyListXMLFormat_v1_0])
        [NSException raise:NSInvalidArgumentException format:@"user information that is no property list"];
    [_userInfo release];
    _userInfo = [userInfo copy];
}

@end

@implementation UNNotificationTrigger

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotificationRequest

+ (instancetype)requestWithIdentifier:(NSString *)identifier
                              content:(UNNotificationContent *)content
                              trigger:(UNNotificationTrigger *)trigger
{
    if (!identifier || !content)
        [NSException raise:NSInvalidArgumentException format:@"a request needs an identifier and content"];
    if (trigger)
        [NSException raise:NSInvalidArgumentException format:@"the stand-in shows notifications at once only"];
    UNNotificationRequest *request = [[self alloc] init];
    request->_identifier = [identifier copy];
    request->_content = [content copy];
    return [request autorelease];
}

- (void)dealloc
{
    [_identifier release];
    [_content release];
    [super dealloc];
}

- (NSString *)identifier
{
    return _identifier;
}

- (UNNotificationContent *)content
{
    return _content;
}

- (UNNotificationTrigger *)trigger
{
    return nil;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotificationAction

+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options
{
    UNNotificationAction *action = [[self alloc] init];
    action->_identifier = [identifier copy];
    action->_title = [title copy];
    action->_options = options;
    return [action autorelease];
}

- (void)dealloc
{
    [_identifier release];
    [_title release];
    [super dealloc];
}

- (NSString *)identifier
{
    return _identifier;
}

- (NSString *)title
{
    return _title;
}

- (UNNotificationActionOptions)options
{
    return _options;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNTextInputNotificationAction

+ (instancetype)actionWithIdentifier:(NSString *)identifier
                               title:(NSString *)title
                             options:(UNNotificationActionOptions)options
                textInputButtonTitle:(NSString *)textInputButtonTitle
                textInputPlaceholder:(NSString *)textInputPlaceholder
{
    UNTextInputNotificationAction *action = [self actionWithIdentifier:identifier title:title options:options];
    action->_textInputButtonTitle = [textInputButtonTitle copy];
    action->_textInputPlaceholder = [textInputPlaceholder copy];
    return action;
}

- (void)dealloc
{
    [_textInputButtonTitle release];
    [_textInputPlaceholder release];
    [super dealloc];
}

- (NSString *)textInputButtonTitle
{
    return _textInputButtonTitle;
}

- (NSString *)textInputPlaceholder
{
    return _textInputPlaceholder;
}

@end

@implementation UNNotificationCategory

+ (instancetype)categoryWithIdentifier:(NSString *)identifier
                               actions:(NSArray *)actions
                     intentIdentifiers:(NSArray *)intentIdentifiers
                               options:(UNNotificationCategoryOptions)options
{
    UNNotificationCategory *category = [[self alloc] init];
    category->_identifier = [identifier copy];
    category->_actions = [actions copy];
    category->_intentIdentifiers = [intentIdentifiers copy];
    category->_options = options;
    return [category autorelease];
}

- (void)dealloc
{
    [_identifier release];
    [_actions release];
    [_intentIdentifiers release];
    [super dealloc];
}

- (NSString *)identifier
{
    return _identifier;
}

- (NSArray *)actions
{
    return _actions;
}

- (NSArray *)intentIdentifiers
{
    return _intentIdentifiers;
}

- (UNNotificationCategoryOptions)options
{
    return _options;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotificationSettings

- (id)initWithStatus:(UNAuthorizationStatus)status
{
    if ((self = [super init]))
        _authorizationStatus = status;
    return self;
}

- (UNAuthorizationStatus)authorizationStatus
{
    return _authorizationStatus;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotification

- (id)initWithRequest:(UNNotificationRequest *)request
{
    if ((self = [super init])) {
        _request = [request retain];
        _date = [[NSDate alloc] init];
    }
    return self;
}

- (void)dealloc
{
    [_date release];
    [_request release];
    [super dealloc];
}

- (NSDate *)date
{
    return _date;
}

- (UNNotificationRequest *)request
{
    return _request;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNNotificationResponse

- (id)initWithNotification:(UNNotification *)notification action:(NSString *)action
{
    if ((self = [super init])) {
        _notification = [notification retain];
        _actionIdentifier = [action copy];
    }
    return self;
}

- (void)dealloc
{
    [_notification release];
    [_actionIdentifier release];
    [super dealloc];
}

- (UNNotification *)notification
{
    return _notification;
}

- (NSString *)actionIdentifier
{
    return _actionIdentifier;
}

- (id)copyWithZone:(NSZone *)zone
{
    (void)zone;
    return [self retain];
}

@end

@implementation UNTextInputNotificationResponse

- (id)initWithNotification:(UNNotification *)notification action:(NSString *)action text:(NSString *)text
{
    if ((self = [super initWithNotification:notification action:action]))
        _userText = [text copy];
    return self;
}

- (void)dealloc
{
    [_userText release];
    [super dealloc];
}

- (NSString *)userText
{
    return _userText;
}

@end

@interface UNUserNotificationCenter () <VoskarCocoaNotificationPanelAnswerer>
@end

@implementation UNUserNotificationCenter

+ (UNUserNotificationCenter *)currentNotificationCenter
{
    if (!s_center)
        s_center = [[UNUserNotificationCenter alloc] init];
    return s_center;
}

- (id<UNUserNotificationCenterDelegate>)delegate
{
    std::lock_guard<std::mutex> locked(s_delegateLock);
    return s_delegate;
}

- (void)setDelegate:(id<UNUserNotificationCenterDelegate>)delegate
{
    std::lock_guard<std::mutex> locked(s_delegateLock);
    s_delegate = delegate;
}

- (void)requestAuthorizationWithOptions:(UNAuthorizationOptions)options
                      completionHandler:(void (^)(BOOL granted, NSError *error))completionHandler
{
    std::optional<NSInteger> failure;
    const BOOL granted = answerRequest(options, &failure);
    const gnustep::KeptBlock<void (^)(BOOL, NSError *)> handler(completionHandler);
    post([handler, granted, failure] {
        if (handler)
            handler.get()(granted, errorOf(failure));
    });
}

- (void)setNotificationCategories:(NSSet *)categories
{
    NSSet *copy = [categories copy];
    [s_categories release];
    s_categories = copy;
}

- (void)getNotificationSettingsWithCompletionHandler:(void (^)(UNNotificationSettings *settings))completionHandler
{
    UNAuthorizationStatus status;
    {
        std::lock_guard<std::mutex> locked(s_settingsLock);
        status = s_settings.status;
    }
    const gnustep::KeptBlock<void (^)(UNNotificationSettings *)> handler(completionHandler);
    post([handler, status] {
        UNNotificationSettings *settings = [[[UNNotificationSettings alloc] initWithStatus:status] autorelease];
        if (handler)
            handler.get()(settings);
    });
}

- (void)addNotificationRequest:(UNNotificationRequest *)request
         withCompletionHandler:(void (^)(NSError *error))completionHandler
{
    std::optional<NSInteger> failure;
    UNAuthorizationStatus status;
    {
        std::lock_guard<std::mutex> locked(s_settingsLock);
        status = s_settings.status;
        failure = s_settings.requestFailure;
        s_settings.requestFailure.reset();
    }
    if (!failure && (status == UNAuthorizationStatusNotDetermined || status == UNAuthorizationStatusDenied))
        failure = kNotAllowed;
    if (!failure && (![NSApp isActive] || delegateShows(self, request)))
        show(request, self);
    const gnustep::KeptBlock<void (^)(NSError *)> handler(completionHandler);
    post([handler, failure] {
        if (handler)
            handler.get()(errorOf(failure));
    });
}

// Every notification is shown at once: none is ever pending.
- (void)removePendingNotificationRequestsWithIdentifiers:(NSArray *)identifiers
{
    (void)identifiers;
}

- (void)removeAllPendingNotificationRequests
{
}

- (void)removeDeliveredNotificationsWithIdentifiers:(NSArray *)identifiers
{
    closePanels(identifiers);
}

- (void)removeAllDeliveredNotifications
{
    closePanels(nil);
}

// On the main thread, from a click; the delegate hears it on the centre's
// thread, with no delegate nobody does.
- (void)notificationPanel:(VoskarCocoaNotificationPanel *)panel answered:(NSString *)action text:(NSString *)text
{
    UNNotificationRequest *request = [[[panel request] retain] autorelease];
    closePanels([NSArray arrayWithObject:[request identifier]]);
    const UNNotificationCategoryOptions options = [categoryNamed([[request content] categoryIdentifier]) options];
    if ([action isEqualToString:UNNotificationDismissActionIdentifier]
        && !(options & UNNotificationCategoryOptionCustomDismissAction))
        return;
    UNNotification *notification = [[[UNNotification alloc] initWithRequest:request] autorelease];
    UNNotificationResponse *response = text
        ? [[UNTextInputNotificationResponse alloc] initWithNotification:notification action:action text:text]
        : [[UNNotificationResponse alloc] initWithNotification:notification action:action];
    [response autorelease];
    const Retained<UNNotificationResponse> answered(response);
    const Retained<UNUserNotificationCenter> center(self);
    post([answered, center] {
        const Retained<NSObject> delegate = currentDelegate();
        SEL told = @selector(userNotificationCenter:didReceiveNotificationResponse:withCompletionHandler:);
        if (![delegate.get() respondsToSelector:told])
            return;
        // The platform waits for the completion handler; here it is only noted.
        __block BOOL completed = NO;
        [static_cast<id<UNUserNotificationCenterDelegate>>(delegate.get())
                    userNotificationCenter:center.get()
            didReceiveNotificationResponse:answered.get()
                     withCompletionHandler:^{ completed = YES; }];
        (void)completed;
    });
}

@end

@implementation VoskarCocoaNotificationCentreStandIn

+ (void)setAuthorizationStatus:(NSInteger)status
{
    std::lock_guard<std::mutex> locked(s_settingsLock);
    s_settings.status = UNAuthorizationStatus(status);
}

+ (void)queuePromptAnswer:(BOOL)allow
{
    std::lock_guard<std::mutex> locked(s_settingsLock);
    s_settings.promptAnswers.push_back(allow != NO);
}

+ (void)failNextAuthorizationRequestWithCode:(NSInteger)code
{
    std::lock_guard<std::mutex> locked(s_settingsLock);
    s_settings.authorizationFailure = code;
}

+ (void)failNextRequestWithCode:(NSInteger)code
{
    std::lock_guard<std::mutex> locked(s_settingsLock);
    s_settings.requestFailure = code;
}

+ (NSArray *)shownPanels
{
    return s_panels ? [NSArray arrayWithArray:s_panels] : [NSArray array];
}

+ (NSArray *)keptObjects
{
    NSMutableArray *kept = [NSMutableArray array];
    if (s_categories)
        [kept addObject:s_categories];
    if (s_panels)
        [kept addObject:s_panels];
    return kept;
}

+ (void)holdCallbacks
{
    std::lock_guard<std::mutex> locked(callbacks().lock);
    callbacks().holding = true;
}

+ (void)releaseCallbacks
{
    std::lock_guard<std::mutex> locked(callbacks().lock);
    callbacks().holding = false;
    callbacks().changed.notify_all();
}

+ (NSUInteger)callbacksRun
{
    std::lock_guard<std::mutex> locked(callbacks().lock);
    return callbacks().run;
}

+ (void)awaitCallbacks
{
    Callbacks &c = callbacks();
    std::unique_lock<std::mutex> locked(c.lock);
    c.changed.wait(locked, [&c] { return !c.running && (c.holding || c.queue.empty()); });
}

@end
