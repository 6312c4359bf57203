// The probe over GNUstep's Foundation and AppKit, as a host application
// (or a person) would act on them.
#include "PlatformProbe.h"

#include "CocoaRuntime.h"
#include "CocoaWindows.h"

#include <cstring>

// A string that keeps its units to itself, as the platform's 8-bit and
// bridged strings do.
@interface ConformanceCopiedString : NSString {
    unichar *_units;
    NSUInteger _length;
}
- (instancetype)initWithUnits:(const unichar *)units length:(NSUInteger)length;
@end

@implementation ConformanceCopiedString
- (instancetype)initWithUnits:(const unichar *)units length:(NSUInteger)length
{
    // NSString's own initialisers are the concrete subclasses' business.
    _units = static_cast<unichar *>(malloc((length + 1) * sizeof(unichar)));
    std::memcpy(_units, units, length * sizeof(unichar));
    _length = length;
    return self;
}
- (void)dealloc
{
    free(_units);
    [super dealloc];
}
- (NSUInteger)length
{
    return _length;
}
- (unichar)characterAtIndex:(NSUInteger)index
{
    return _units[index];
}
- (void)getCharacters:(unichar *)buffer range:(NSRange)range
{
    std::memcpy(buffer, _units + range.location, range.length * sizeof(unichar));
}
@end

// Data that hands out no pointer to its bytes: readers must copy them.
@interface ConformanceCopiedData : NSData {
    NSData *_content;
}
- (instancetype)initWithContent:(NSData *)content;
@end

@implementation ConformanceCopiedData
- (instancetype)initWithContent:(NSData *)content
{
    _content = [content copy];
    return self;
}
- (void)dealloc
{
    [_content release];
    [super dealloc];
}
- (NSUInteger)length
{
    return [_content length];
}
- (const void *)bytes
{
    return NULL;
}
- (void)getBytes:(void *)buffer range:(NSRange)range
{
    [_content getBytes:buffer range:range];
}
@end

// The target of the probe's menu items: it takes their action, so that
// automatic enabling finds each item valid, as a host's own items are.
@interface ConformanceMenuTarget : NSObject
- (void)conformanceAction:(id)sender;
@end

@implementation ConformanceMenuTarget
- (void)conformanceAction:(id)sender
{
    (void)sender;
}
@end

namespace {

NSString *toNative(const QString &text)
{
    return [NSString stringWithCharacters:reinterpret_cast<const unichar *>(text.utf16())
                                   length:NSUInteger(text.size())];
}

QString fromNative(NSString *string)
{
    if (!string)
        return QString();
    QString text(int([string length]), Qt::Uninitialized);
    [string getCharacters:reinterpret_cast<unichar *>(text.data()) range:NSMakeRange(0, [string length])];
    return text;
}

NSApplication *application() { return [NSApplication sharedApplication]; }

NSMenu *s_applicationMenu = nil;
NSMenu *s_submenu = nil;
ConformanceMenuTarget *s_menuTarget = nil;

NSMenu *menuWithItems(NSString *title, NSArray *itemTitles)
{
    NSMenu *menu = [[NSMenu alloc] initWithTitle:title];
    for (NSString *itemTitle in itemTitles) {
        NSMenuItem *item = static_cast<NSMenuItem *>([menu addItemWithTitle:itemTitle
                                                                     action:@selector(conformanceAction:)
                                                              keyEquivalent:@""]);
        [item setTarget:s_menuTarget];
    }
    return menu;
}

probe::MenuState stateOf(NSMenu *menu)
{
    probe::MenuState state;
    state.autoenablesItems = [menu autoenablesItems];
    for (NSMenuItem *item in [menu itemArray])
        state.itemsEnabled.push_back([item isEnabled]);
    return state;
}

// What the last open panel showed as its run began; the shared panel itself
// is the platform's and outlives every run.
probe::OpenPanelSeen s_seen;
NSOpenPanel *s_lastPanel = nil;

// How the next run is to end.
bool s_confirm = false;
QStringList s_chosen;
NSTimer *s_answerTimer = nil; // retained while an answer is pending
int s_attempts = 0;
// A panel that is still running after this many attempts is aborted, so that
// a run the probe cannot end fails its test instead of waiting forever.
constexpr int kMostAttempts = 200;

void stopAnswering()
{
    [s_answerTimer invalidate];
    [s_answerTimer release];
    s_answerTimer = nil;
}

// The modal loop waits for an event after it has been told to stop.
void wakeModalLoop()
{
    [NSApp postEvent:[NSEvent otherEventWithType:NSApplicationDefined
                                        location:NSZeroPoint
                                   modifierFlags:0
                                       timestamp:0
                                    windowNumber:0
                                         context:nil
                                         subtype:0
                                           data1:0
                                           data2:0]
             atStart:NO];
}

} // namespace

// Ends the modal run of the next open panel from inside it, as the person at
// the panel would, after noting what the panel shows. The timer fires only
// while a modal panel runs: each tick that finds the panel still running
// answers again, since a panel still setting itself up may ignore an answer.
@interface ConformancePanelAnswer : NSObject
+ (void)answer:(NSTimer *)timer;
+ (void)note:(NSOpenPanel *)panel;
+ (void)choose:(NSOpenPanel *)panel;
@end

@implementation ConformancePanelAnswer
+ (void)answer:(NSTimer *)timer
{
    (void)timer;
    NSOpenPanel *panel = static_cast<NSOpenPanel *>([NSApp modalWindow]);
    if (![panel isKindOfClass:[NSOpenPanel class]])
        return; // not running yet: the timer repeats
    if (++s_attempts > kMostAttempts) {
        s_seen.modalRuns = 0; // the run was not ended as asked
        stopAnswering();
        [NSApp abortModal];
        wakeModalLoop();
        return;
    }
    if (s_attempts == 1)
        [self note:panel];
    if (s_confirm)
        [self choose:panel];
    else
        [panel cancel:nil];
    wakeModalLoop();
}

+ (void)note:(NSOpenPanel *)panel
{
    s_lastPanel = panel;
    probe::OpenPanelSeen seen;
    seen.modalRuns = 1;
    NSString *title = [panel title];
    if ([title length])
        seen.title = fromNative(title);
    if ([panel directoryURL])
        seen.directory = fromNative([[panel directoryURL] path]);
    if ([panel allowedFileTypes]) {
        QStringList types;
        for (NSString *type in [panel allowedFileTypes])
            types << fromNative(type);
        seen.allowedFileTypes = types;
    }
    seen.allowsMultipleSelection = [panel allowsMultipleSelection];
    seen.canChooseDirectories = [panel canChooseDirectories];
    seen.canChooseFiles = [panel canChooseFiles];
    seen.resolvesAliases = [panel resolvesAliases];
    s_seen = seen;
}

// Selects the paths in the panel's browser, as clicks would, then presses OK.
+ (void)choose:(NSOpenPanel *)panel
{
    NSBrowser *browser = [panel valueForKey:@"_browser"];
    if (s_chosen.size() == 1 && s_seen.directory != s_chosen.first()) {
        [browser setPath:toNative(s_chosen.first())];
        [browser sendAction];
    } else if (s_chosen.size() > 1) {
        // Several files of one folder, which the panel lists in one column.
        [browser setPath:toNative(s_chosen.first())];
        NSMatrix *column = [browser matrixInColumn:[browser lastColumn]];
        NSInteger first = -1;
        NSInteger last = -1;
        NSInteger row = 0;
        for (NSCell *cell in [column cells]) {
            for (const QString &path : s_chosen) {
                if (path.endsWith(QLatin1Char('/') + fromNative([cell stringValue]))) {
                    first = first < 0 ? row : first;
                    last = row;
                }
            }
            ++row;
        }
        [column setSelectionFrom:first to:last anchor:first highlight:YES];
        [browser sendAction];
    }
    [panel ok:nil];
}
@end

namespace probe {

CFStringRef createStringWithoutDirectUnits(const QString &text)
{
    return objc::bridge([[ConformanceCopiedString alloc] initWithUnits:reinterpret_cast<const unichar *>(text.utf16())
                                                                length:NSUInteger(text.size())]);
}

CFDataRef createDataWithoutDirectBytes(const QByteArray &bytes)
{
    NSData *content = [NSData dataWithBytes:bytes.constData() length:NSUInteger(bytes.size())];
    return objc::bridge([[ConformanceCopiedData alloc] initWithContent:content]);
}

void postFullScreenNotification(bool entered)
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    application();
    NSWindow *window = [[NSWindow alloc] initWithContentRect:NSMakeRect(0, 0, 64, 48)
                                                   styleMask:NSTitledWindowMask
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    NSString *name = entered ? NSWindowDidEnterFullScreenNotification : NSWindowDidExitFullScreenNotification;
    [[NSNotificationCenter defaultCenter] postNotificationName:name object:window];
    [window release];
    [pool release];
}

NSWindow *createNativeWindow()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    application();
    NSWindow *window = [[NSWindow alloc] initWithContentRect:NSMakeRect(40, 40, 200, 120)
                                                   styleMask:NSBorderlessWindowMask
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    [window setReleasedWhenClosed:NO];
    [pool release];
    return window;
}

void releaseNativeWindow(NSWindow *window) { [window release]; }

bool fillsScreen(NSWindow *window)
{
    NSScreen *screen = [window screen] ? [window screen] : [NSScreen mainScreen];
    return NSEqualRects([window frame], [screen frame]);
}

void deliverPendingNotifications()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSRunLoop currentRunLoop] runMode:NSDefaultRunLoopMode beforeDate:[NSDate distantPast]];
    [pool release];
}

bool isApplicationActive() { return [application() isActive]; }

bool isMenuBarVisible() { return [NSMenu menuBarVisible]; }

void installMainMenu()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    s_menuTarget = [[ConformanceMenuTarget alloc] init];
    s_submenu = menuWithItems(@"Services", @[ @"First service", @"Second service" ]);
    s_applicationMenu = menuWithItems(@"Conformance", @[ @"About Conformance", @"Services", @"Quit Conformance" ]);
    [s_applicationMenu setSubmenu:s_submenu forItem:[s_applicationMenu itemAtIndex:1]];
    NSMenu *file = menuWithItems(@"File", @[ @"Open" ]);
    NSMenu *main = menuWithItems(@"Main", @[ @"Conformance", @"File" ]);
    [main setSubmenu:s_applicationMenu forItem:[main itemAtIndex:0]];
    [main setSubmenu:file forItem:[main itemAtIndex:1]];
    [file release];
    [application() setMainMenu:main];
    [main release];
    [pool release];
}

void removeMainMenu()
{
    [application() setMainMenu:nil];
    [s_applicationMenu release];
    [s_submenu release];
    s_applicationMenu = nil;
    s_submenu = nil;
    [s_menuTarget release];
    s_menuTarget = nil;
}

MenuState applicationMenu() { return stateOf(s_applicationMenu); }

MenuState applicationSubmenu() { return stateOf(s_submenu); }

// An application installed with GNUstep's own gui package.
QString installedApplicationName() { return QStringLiteral("GSSpeechServer"); }

void answerNextOpenPanel(bool confirm, const QStringList &paths)
{
    application();
    s_seen = OpenPanelSeen();
    s_lastPanel = nil;
    s_confirm = confirm;
    s_chosen = paths;
    s_attempts = 0;
    stopAnswering();
    // The class answers, so that no object of the probe's outlives the run
    // while the run loop lets go of the timer only when it next runs a panel.
    s_answerTimer = [[NSTimer timerWithTimeInterval:0.05
                                             target:[ConformancePanelAnswer class]
                                           selector:@selector(answer:)
                                           userInfo:nil
                                            repeats:YES] retain];
    [[NSRunLoop currentRunLoop] addTimer:s_answerTimer forMode:NSModalPanelRunLoopMode];
}

OpenPanelSeen lastOpenPanel()
{
    stopAnswering();
    OpenPanelSeen seen = s_seen;
    seen.visibleAfterRun = s_lastPanel && [s_lastPanel isVisible];
    return seen;
}

} // namespace probe
