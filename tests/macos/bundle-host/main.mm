// A bundled host, compiled with automatic reference counting: every public
// header reads there, and the framework loads from the bundle's Frameworks
// folder. It prints what it got back, for the workflow to compare, and runs
// once under the leaks tool there: the image it converts is ARC's to release,
// as its declaration says, and the host releases nothing by hand.
#include <CocoaActivity.h>
#include <CocoaAutoReleasePool.h>
#include <CocoaData.h>
#include <CocoaDate.h>
#include <CocoaDockTile.h>
#include <CocoaDocumentController.h>
#include <CocoaFileDialog.h>
#include <CocoaFullScreen.h>
#include <CocoaFullScreenDelegate.h>
#include <CocoaImage.h>
#include <CocoaString.h>
#include <CocoaUtils.h>
#include <VoskarCocoaGlobal.h>
#include <VoskarCocoaVersion.h>

#import <AppKit/AppKit.h>
#import <Foundation/Foundation.h>

#include <cstdio>

int main()
{
    @autoreleasepool {
        CocoaAutoReleasePool scope;
        CFStringRef native = CocoaString::toCFStringRef(QStringLiteral("bundled"));
        NSString *string = (__bridge NSString *)native;
        const unsigned long units = string.length;
        const QString back = CocoaString::toQString(native);
        CFRelease(native);
        QImage pixels(4, 2, QImage::Format_RGBA8888);
        pixels.fill(Qt::red);
        NSImage *image = CocoaImage::toNSImage(pixels);
        std::printf("VoskarCocoa %s: %s, %lu units; an image of %g x %g points\n", VOSKARCOCOA_VERSION_STRING,
                    qPrintable(back), units, image.size.width, image.size.height);
    }
    return 0;
}
