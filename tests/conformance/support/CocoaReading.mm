// On macOS the native services are the framework's private wrappers: the
// suite reads the platform through these, its own, with the declarations the
// services have elsewhere, so that the tests stay the same on every backend.
// Each sends the one message it is named after.
#include "CocoaDocuments.h"
#include "CocoaRuntime.h"
#include "CocoaSystem.h"
#include "CocoaText.h"
#include "CocoaURL.h"
#include "CocoaWindows.h"
#include "NativeReading.h"

#include <QtGui/QGuiApplication>

namespace objc {

NSObject *retain(NSObject *object) { return [object retain]; }

void release(NSObject *object) { [object release]; }

NSObject *autorelease(NSObject *object) { return [object autorelease]; }

NSUInteger count(NSArray *array) { return [array count]; }

NSObject *objectAtIndex(NSArray *array, NSUInteger index) { return [array objectAtIndex:index]; }

NSString *NSString_stringWithCString_encoding(const char *text, NSUInteger encoding)
{
    return [NSString stringWithCString:text encoding:static_cast<NSStringEncoding>(encoding)];
}

NSString *lowercaseString(NSString *string) { return [string lowercaseString]; }

NSArray *pathComponents(NSString *string) { return [string pathComponents]; }

NSUserDefaults *NSUserDefaults_standardUserDefaults() { return [NSUserDefaults standardUserDefaults]; }

NSObject *objectForKey(NSUserDefaults *defaults, NSString *key) { return [defaults objectForKey:key]; }

NSDocumentController *NSDocumentController_sharedDocumentController()
{
    return [NSDocumentController sharedDocumentController];
}

NSUInteger maximumRecentDocumentCount(NSDocumentController *controller)
{
    return [controller maximumRecentDocumentCount];
}

NSArray *recentDocumentURLs(NSDocumentController *controller) { return [controller recentDocumentURLs]; }

NSString *path(NSURL *url) { return [url path]; }

// Qt's Cocoa plugin hands out the window's NSView as its id; any other
// plugin's id names no view.
NSView *viewForWinId(std::uintptr_t winId)
{
    if (winId == 0 || !qGuiApp || QGuiApplication::platformName() != QLatin1String("cocoa"))
        return nil;
    return reinterpret_cast<NSView *>(winId);
}

NSWindow *window(NSView *view) { return [view window]; }

void setCollectionBehavior(NSWindow *window, NSUInteger behavior)
{
    [window setCollectionBehavior:NSWindowCollectionBehavior(behavior)];
}

void toggleFullScreen(NSWindow *window, NSObject *sender) { [window toggleFullScreen:sender]; }

} // namespace objc

bool hasDirectoryFlag(NSURL *url) { return [url hasDirectoryPath]; }
