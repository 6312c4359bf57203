// The application's icon. Qt on macOS gives the application its window icon
// (QGuiApplication::setWindowIcon), which the Dock and the About panel then
// show; Qt's xcb platform gives GNUstep nothing, so GNUstep's generic icon
// would stand for every host. The stand-in follows the window icon as Qt's
// Cocoa platform does, a representation for each of its sizes: once it has
// changed, -[NSApplication applicationIconImage] answers it and the
// application's icon window (the dock tile here) shows it, from the next
// time either is asked for or the icon changes with windows open. With no
// window icon, GNUstep's own comes back.
#include "GNUstepApplicationIcon.h"

#include "CocoaApplication.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtGui/QImage>

#include <objc/runtime.h>

#include <cstring>

namespace {

IMP s_ownIconImage = nullptr; // GNUstep's -applicationIconImage
NSImage *s_ownIcon = nil; // GNUstep's icon, kept from the first change on to be given back
qint64 s_followed = 0; // the window icon's key the application's icon was made of, 0 for none
bool s_following = false;

NSBitmapImageRep *newBitmapOf(const QImage &pixels)
{
    const QImage image = pixels.convertToFormat(QImage::Format_RGBA8888);
    NSBitmapImageRep *bitmap = [[NSBitmapImageRep alloc] initWithBitmapDataPlanes:NULL
                                                                       pixelsWide:image.width()
                                                                       pixelsHigh:image.height()
                                                                    bitsPerSample:8
                                                                  samplesPerPixel:4
                                                                         hasAlpha:YES
                                                                         isPlanar:NO
                                                                   colorSpaceName:NSDeviceRGBColorSpace
                                                                     bitmapFormat:NSAlphaNonpremultipliedBitmapFormat
                                                                      bytesPerRow:image.width() * 4
                                                                     bitsPerPixel:32];
    for (int y = 0; y < image.height() && bitmap; ++y)
        std::memcpy([bitmap bitmapData] + y * [bitmap bytesPerRow], image.constScanLine(y), std::size_t(image.width()) * 4);
    return bitmap;
}

// A scalable icon has no sizes of its own: it is drawn at the icon window's.
NSImage *newImageOf(const QIcon &icon)
{
    QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty())
        sizes.append(QSize(64, 64));
    NSImage *image = [[NSImage alloc] initWithSize:NSMakeSize(sizes.last().width(), sizes.last().height())];
    for (const QSize &size : sizes) {
        NSBitmapImageRep *bitmap = newBitmapOf(icon.pixmap(size).toImage());
        [image addRepresentation:bitmap];
        [bitmap release];
    }
    return image;
}

NSImage *followingIconImage(id application, SEL selector)
{
    gnustep::followWindowIcon();
    return reinterpret_cast<NSImage *(*)(id, SEL)>(s_ownIconImage)(application, selector);
}

// Catches a change of the window icon while windows are open, which Qt tells
// them of.
class WindowIconFollower : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ApplicationWindowIconChange)
            gnustep::followWindowIcon();
        return QObject::eventFilter(watched, event);
    }
};

// Registered at load; runs when the application is made, in its thread.
void startFollowing()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!qobject_cast<QGuiApplication *>(application))
        return;
    if (!s_ownIconImage) {
        Method method = class_getInstanceMethod([NSApplication class], @selector(applicationIconImage));
        s_ownIconImage = class_replaceMethod([NSApplication class], @selector(applicationIconImage),
                                             reinterpret_cast<IMP>(followingIconImage), method_getTypeEncoding(method));
    }
    application->installEventFilter(new WindowIconFollower(application));
}

Q_COREAPP_STARTUP_FUNCTION(startFollowing)

} // namespace

namespace gnustep {

void followWindowIcon()
{
    if (!NSApp || s_following || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    const QIcon icon = QGuiApplication::windowIcon();
    const qint64 key = icon.isNull() ? 0 : icon.cacheKey();
    if (key == s_followed)
        return;
    s_following = true;
    s_followed = key;
    NSAutoreleasePool *pool = [[NSAutoreleasePool alloc] init];
    // GNUstep ignores nil: its own icon is given back instead.
    if (!s_ownIcon)
        s_ownIcon = [reinterpret_cast<NSImage *(*)(id, SEL)>(s_ownIconImage)(NSApp, @selector(applicationIconImage)) retain];
    NSImage *image = key ? newImageOf(icon) : [s_ownIcon retain];
    [NSApp setApplicationIconImage:image];
    [image release];
    [pool release];
    s_following = false;
}

} // namespace gnustep
