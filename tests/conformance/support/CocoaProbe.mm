// The probe over macOS's Foundation and AppKit, as a host application (or a
// person) would act on them. The open panel's modal run is answered without
// showing it: the panel handed out while an answer is pending becomes an
// instance of a subclass made for it, whose run notes what the panel was
// given and ends at once with the answer, and whose URLs are the chosen
// paths'. Everything the framework sets on the panel, and its ordering out,
// reaches the platform's own panel.
#include "PlatformProbe.h"

#include "CocoaRuntime.h"
#include "CocoaWindows.h"

#include <objc/runtime.h>

#include <cstring>
#include <string>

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

// What the last answered panel was given as its run began.
probe::OpenPanelSeen s_seen;
bool s_answerPending = false;
bool s_confirm = false;
QStringList s_chosen;
bool s_orderedOut = false;

IMP s_openPanel = nullptr; // +[NSOpenPanel openPanel] as the platform has it

void note(NSOpenPanel *panel)
{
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

// The answered panel's methods.
NSInteger answeredRunModal(id self, SEL)
{
    note(static_cast<NSOpenPanel *>(self));
    return s_confirm ? NSModalResponseOK : NSModalResponseCancel;
}

NSArray *answeredURLs(id, SEL)
{
    NSMutableArray *urls = [NSMutableArray array];
    if (s_confirm) {
        for (const QString &path : s_chosen)
            [urls addObject:[NSURL fileURLWithPath:toNative(path)]];
    }
    return urls;
}

void answeredOrderOut(id self, SEL selector, id sender)
{
    s_orderedOut = true;
    IMP original = class_getMethodImplementation(class_getSuperclass(object_getClass(self)), selector);
    reinterpret_cast<void (*)(id, SEL, id)>(original)(self, selector, sender);
}

// The subclass of the panel's own class that answers, made once per class.
Class answeringClassFor(Class panelClass)
{
    const std::string name = std::string("ConformanceAnswered") + class_getName(panelClass);
    Class answering = objc_getClass(name.c_str());
    if (answering)
        return answering;
    answering = objc_allocateClassPair(panelClass, name.c_str(), 0);
    class_addMethod(answering, @selector(runModal), reinterpret_cast<IMP>(answeredRunModal), "q@:");
    class_addMethod(answering, @selector(URLs), reinterpret_cast<IMP>(answeredURLs), "@@:");
    class_addMethod(answering, @selector(orderOut:), reinterpret_cast<IMP>(answeredOrderOut), "v@:@");
    objc_registerClassPair(answering);
    return answering;
}

id openPanelAnswering(id self, SEL selector)
{
    id panel = reinterpret_cast<id (*)(id, SEL)>(s_openPanel)(self, selector);
    if (panel && s_answerPending) {
        s_answerPending = false;
        object_setClass(panel, answeringClassFor(object_getClass(panel)));
    }
    return panel;
}

void answerOpenPanels()
{
    if (s_openPanel)
        return;
    Method method = class_getClassMethod([NSOpenPanel class], @selector(openPanel));
    s_openPanel = method_setImplementation(method, reinterpret_cast<IMP>(openPanelAnswering));
}

} // namespace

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
                                                   styleMask:NSWindowStyleMaskTitled
                                                     backing:NSBackingStoreBuffered
                                                       defer:YES];
    [window setReleasedWhenClosed:NO];
    NSString *name = entered ? NSWindowDidEnterFullScreenNotification : NSWindowDidExitFullScreenNotification;
    [[NSNotificationCenter defaultCenter] postNotificationName:name object:window];
    [window release];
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

// An application every macOS installs.
QString installedApplicationName() { return QStringLiteral("TextEdit"); }

void answerNextOpenPanel(bool confirm, const QStringList &paths)
{
    application();
    answerOpenPanels();
    s_seen = OpenPanelSeen();
    s_answerPending = true;
    s_confirm = confirm;
    s_chosen = paths;
    s_orderedOut = false;
}

OpenPanelSeen lastOpenPanel()
{
    s_answerPending = false;
    OpenPanelSeen seen = s_seen;
    seen.visibleAfterRun = seen.modalRuns > 0 && !s_orderedOut;
    return seen;
}

} // namespace probe
