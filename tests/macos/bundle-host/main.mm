// A bundled host, compiled with automatic reference counting: every public
// header reads there, and the framework loads from the bundle's Frameworks
// folder. It prints what it got back, for the workflow to compare.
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
#include <CocoaRelease.h>
#include <CocoaString.h>
#include <CocoaUtils.h>
#include <VoskarCocoaGlobal.h>
#include <VoskarCocoaVersion.h>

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
        std::printf("VoskarCocoa %s: %s, %lu units\n", VOSKARCOCOA_VERSION_STRING, qPrintable(back), units);
    }
    return 0;
}
