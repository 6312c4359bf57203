// The parts of the probe that macOS's and GNUstep's Foundation and AppKit
// serve alike: values whose content must be copied, and the main menu.
#include "ProbeObjects.h"

#include "CocoaFullScreenObserver.h"
#include "CocoaRuntime.h"

#include <objc/runtime.h>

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

// A bitmap of the suite's own class, which is one as the platform's are.
@interface ConformanceBitmap : NSBitmapImageRep
@end

@implementation ConformanceBitmap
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

// The framework's observer as it is made, noted by its initialiser, which the
// probe wraps on first use.
IMP s_initWithDelegate = nullptr;
id s_observerMade = nil; // not retained

id notedInitWithDelegate(id self, SEL selector, CocoaFullScreenDelegate *delegate)
{
    id observer
        = reinterpret_cast<id (*)(id, SEL, CocoaFullScreenDelegate *)>(s_initWithDelegate)(self, selector, delegate);
    s_observerMade = observer;
    return observer;
}

} // namespace

namespace probe {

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

QImage imageOfBitmap(NSBitmapImageRep *bitmap)
{
    const int width = int([bitmap pixelsWide]);
    const int height = int([bitmap pixelsHigh]);
    const int samples = int([bitmap samplesPerPixel]);
    const unsigned char *data = [bitmap bitmapData];
    if (!data || [bitmap isPlanar] || [bitmap bitsPerSample] != 8 || samples < 3)
        return QImage();
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const unsigned char *row = data + y * [bitmap bytesPerRow];
        for (int x = 0; x < width; ++x) {
            const unsigned char *pixel = row + x * samples;
            image.setPixel(x, y, qRgba(pixel[0], pixel[1], pixel[2], samples > 3 ? pixel[3] : 255));
        }
    }
    return image;
}

DockTileContentSeen dockTileContent()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    DockTileContentSeen seen;
    NSView *content = [[application() dockTile] contentView];
    if (content) {
        const NSRect bounds = [content bounds];
        seen.content = drawnAlone(bounds.size, [content, bounds] { [content drawRect:bounds]; });
        seen.icon = drawnAlone(bounds.size, [bounds] { [[application() applicationIconImage] drawInRect:bounds]; });
    }
    [pool release];
    return seen;
}

OpenPanelSeen seenIn(NSOpenPanel *panel)
{
    OpenPanelSeen seen;
    seen.modalRuns = 1;
    NSString *title = [panel title];
    if ([title length])
        seen.title = fromNative(title);
    NSString *message = [panel message];
    if ([message length])
        seen.message = fromNative(message);
    if ([panel directoryURL])
        seen.directory = fromNative([[panel directoryURL] path]);
        // What the framework set, read the way it was set (deprecated from macOS 12).
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wdeprecated-declarations"
    if ([panel allowedFileTypes]) {
        QStringList types;
        for (NSString *type in [panel allowedFileTypes])
            types << fromNative(type);
        seen.allowedFileTypes = types;
    }
#pragma clang diagnostic pop
    seen.allowsMultipleSelection = [panel allowsMultipleSelection];
    seen.canChooseDirectories = [panel canChooseDirectories];
    seen.canChooseFiles = [panel canChooseFiles];
    seen.resolvesAliases = [panel resolvesAliases];
    return seen;
}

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

NSImage *createImageWithBitmap(const BitmapLayout &layout, const std::vector<std::uint8_t> &bytes)
{
    Class kind = layout.ofSubclass ? [ConformanceBitmap class] : [NSBitmapImageRep class];
    NSBitmapImageRep *bitmap = [[kind alloc] initWithBitmapDataPlanes:NULL
                                                           pixelsWide:layout.width
                                                           pixelsHigh:layout.height
                                                        bitsPerSample:layout.bitsPerSample
                                                      samplesPerPixel:layout.samplesPerPixel
                                                             hasAlpha:layout.hasAlpha ? YES : NO
                                                             isPlanar:layout.isPlanar ? YES : NO
                                                       colorSpaceName:toNative(QString::fromLatin1(layout.colorSpaceName))
                                                         bitmapFormat:NSBitmapFormat(layout.bitmapFormat)
                                                          bytesPerRow:0
                                                         bitsPerPixel:layout.bitsPerPixel];
    if (!bitmap)
        return nullptr;
    unsigned char *planes[5] = {};
    [bitmap getBitmapDataPlanes:planes];
    const int planeCount = layout.isPlanar ? layout.samplesPerPixel : 1;
    const std::size_t rowBytes = (std::size_t(layout.width) * (layout.isPlanar ? layout.bitsPerSample : layout.bitsPerPixel) + 7) / 8;
    std::size_t at = 0;
    for (int plane = 0; plane < planeCount; ++plane) {
        for (int y = 0; y < layout.height; ++y, at += rowBytes) {
            if (at + rowBytes <= bytes.size())
                std::memcpy(planes[plane] + y * [bitmap bytesPerRow], bytes.data() + at, rowBytes);
        }
    }
    NSImage *image = [[NSImage alloc] initWithSize:NSMakeSize(layout.width, layout.height)];
    [image addRepresentation:bitmap];
    [bitmap release];
    return image;
}

BitmapSeen firstBitmapOf(NSImage *image)
{
    BitmapSeen seen;
    NSArray *representations = [image representations];
    if ([representations count] == 0)
        return seen;
    NSBitmapImageRep *bitmap = [representations objectAtIndex:0];
    seen.bitmapFormat = [bitmap bitmapFormat];
    NSColorSpace *sRGB = [NSColorSpace sRGBColorSpace];
    seen.taggedSRGB = sRGB && [[bitmap colorSpace] isEqual:sRGB];
    return seen;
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

NSObject *retainFullScreenObserverMadeBy(const std::function<void()> &make)
{
    if (!s_initWithDelegate) {
        Method method = class_getInstanceMethod([CocoaFullScreenObserver class], @selector(initWithDelegate:));
        s_initWithDelegate = method_setImplementation(method, reinterpret_cast<IMP>(notedInitWithDelegate));
    }
    s_observerMade = nil;
    make();
    return [s_observerMade retain];
}

MenuState applicationSubmenu() { return stateOf(s_submenu); }

void postSystemColorsNotice()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    [[NSNotificationCenter defaultCenter] postNotificationName:NSSystemColorsDidChangeNotification object:nil];
    [pool release];
}

void postDisplayOptionsNotice()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    NSWorkspace *workspace = [NSWorkspace sharedWorkspace];
    [[workspace notificationCenter] postNotificationName:NSWorkspaceAccessibilityDisplayOptionsDidChangeNotification
                                                  object:workspace];
    [pool release];
}

bool runsInApplicationBundle()
{
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    const bool bundled = [[[NSBundle mainBundle] bundlePath] hasSuffix:@".app"];
    [pool release];
    return bundled;
}

} // namespace probe
