// The native types that cross the framework's interface.
//
// Over macOS and GNUstep they are the platform's own: Objective-C++ files see
// the real Foundation and AppKit classes, plain C++ files empty C++ classes of
// the same names and hierarchy, whose pointers mangle alike (P8NSString), so
// both sides link. BOOL, YES, NO and id are the object runtime's;
// CoreFoundation's references are distinct types (const struct __CFString *
// and so on), and a native object crosses to them only through an explicit
// bridge.
//
// Qt's headers declare the native classes they name with
// Q_FORWARD_DECLARE_OBJC_CLASS, which they let a user set first. Qt 6 makes
// each a C++ class, as here; Qt 5 makes each a typedef of struct objc_object,
// which mangles as id and clashes with a class of the same name.
// VoskarCocoaGlobal.h, which every header of the framework includes first,
// sets the macro to Qt 6's form whenever it comes before Qt's headers, as it
// does in every file of the framework. Where Qt 5's headers came first on
// Darwin (a host's file may), the native classes are declared Qt 5's way
// instead and have no bodies: enough for the public headers, which only pass
// native pointers on, not for the native services.
//
// Where the simulated platform stands behind the seam, each native class is a
// handle type whose objects only the simulation makes, and the
// CoreFoundation references are pointers to the same objects, as the
// platform bridges them toll-free. The references keep the platform's types,
// which Qt's Darwin headers declare too, so that the simulation builds on
// macOS as well. What the platform declares besides the classes comes from
// declarations/ (PlatformDeclarations.h), whichever backend is built.
#ifndef COCOATYPES_H
#define COCOATYPES_H

#include "VoskarCocoaGlobal.h"

#include <cstddef>
#include <cstdint>

// Every native class the framework names, with its superclass.
#define VOSKARCOCOA_NATIVE_CLASSES(X) \
    X(NSString, NSObject) \
    X(NSData, NSObject) \
    X(NSDate, NSObject) \
    X(NSTimeZone, NSObject) \
    X(NSArray, NSObject) \
    X(NSURL, NSObject) \
    X(NSError, NSObject) \
    X(NSCharacterSet, NSObject) \
    X(NSUserDefaults, NSObject) \
    X(NSAutoreleasePool, NSObject) \
    X(NSApplication, NSObject) \
    X(NSMenu, NSObject) \
    X(NSMenuItem, NSObject) \
    X(NSWorkspace, NSObject) \
    X(NSImage, NSObject) \
    X(NSImageRep, NSObject) \
    X(NSBitmapImageRep, NSImageRep) \
    X(NSColorSpace, NSObject) \
    X(NSGraphicsContext, NSObject) \
    X(NSView, NSObject) \
    X(NSDockTile, NSObject) \
    X(NSWindow, NSObject) \
    X(NSNotification, NSObject) \
    X(NSNotificationCenter, NSObject) \
    X(NSDocumentController, NSObject) \
    X(NSSavePanel, NSObject) \
    X(NSOpenPanel, NSSavePanel) \
    X(NSDateFormatter, NSObject) \
    X(NSProcessInfo, NSObject) \
    X(NSFileManager, NSObject) \
    X(NSNumber, NSObject) \
    X(NSDictionary, NSObject) \
    X(NSSet, NSObject) \
    X(NSBundle, NSObject) \
    X(UNUserNotificationCenter, NSObject) \
    X(UNNotificationSettings, NSObject) \
    X(UNNotificationContent, NSObject) \
    X(UNMutableNotificationContent, UNNotificationContent) \
    X(UNNotificationSound, NSObject) \
    X(UNNotificationRequest, NSObject) \
    X(UNNotificationAction, NSObject) \
    X(UNTextInputNotificationAction, UNNotificationAction) \
    X(UNNotificationCategory, NSObject) \
    X(UNNotification, NSObject) \
    X(UNNotificationResponse, NSObject) \
    X(UNTextInputNotificationResponse, UNNotificationResponse) \
    X(NSAppearance, NSObject) \
    X(NSColor, NSObject) \
    X(SMAppService, NSObject)

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)

// The simulation's native services and its test kit take the native classes
// as distinct types, which Qt 5's Darwin form is not (each class is
// objc_object there): each of their headers starts with this.
#    define VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES \
        static_assert(VOSKARCOCOA_NATIVE_CLASS_BODIES, \
                      "Under Qt 5 on macOS, include the simulation's headers before Qt's.")

#    if VOSKARCOCOA_NATIVE_CLASS_BODIES
// The root of the native object world. Backends derive every native class
// from it; the framework holds objects only through these handle types.
class VOSKARCOCOA_EXPORT NSObject
{
public:
    NSObject(const NSObject &) = delete;
    NSObject &operator=(const NSObject &) = delete;

protected:
    NSObject() = default;
    virtual ~NSObject();
    friend class NSObjectDeleter;
};

#    define VOSKARCOCOA_NATIVE_CLASS(Name, Super) \
        class Name : public Super \
        { \
        protected: \
            Name() = default; \
        };

VOSKARCOCOA_NATIVE_CLASSES(VOSKARCOCOA_NATIVE_CLASS)

#    undef VOSKARCOCOA_NATIVE_CLASS

// CoreFoundation's side of the toll-free bridged classes: the structs its
// references point to, spelt as the platform and Qt's Darwin headers spell
// them, so that both can be seen in one file. Each is its class, so a
// reference converts to the class without a cast.
#    define VOSKARCOCOA_CF_STRUCT(Name, Super) \
        struct Name : public Super \
        { \
        protected: \
            Name() = default; \
        };

VOSKARCOCOA_CF_STRUCT(__CFString, NSString)
VOSKARCOCOA_CF_STRUCT(__CFData, NSData)
VOSKARCOCOA_CF_STRUCT(__CFDate, NSDate)
VOSKARCOCOA_CF_STRUCT(__CFTimeZone, NSTimeZone)
// Not bridged on the platform: a CoreFoundation object of its own.
VOSKARCOCOA_CF_STRUCT(__CFDateFormatter, NSObject)

#    undef VOSKARCOCOA_CF_STRUCT
#    else
// Qt 5's headers came first on Darwin: its form, enough for the public
// headers; the native services and the test kit stop on it.
Q_FORWARD_DECLARE_OBJC_CLASS(NSObject);
#        define VOSKARCOCOA_NATIVE_CLASS(Name, Super) Q_FORWARD_DECLARE_OBJC_CLASS(Name);
VOSKARCOCOA_NATIVE_CLASSES(VOSKARCOCOA_NATIVE_CLASS)
#        undef VOSKARCOCOA_NATIVE_CLASS
#    endif

typedef NSObject *id;

#else // the platform's own types

#    define VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES static_assert(true, "")

#    if defined(__OBJC__)
#        import <Foundation/Foundation.h>
#        import <AppKit/AppKit.h>
#    else
#        include <objc/objc.h>

typedef unsigned long NSUInteger;
typedef long NSInteger;
typedef NSUInteger NSStringEncoding;

#        if VOSKARCOCOA_NATIVE_CLASS_BODIES
// Plain C++ only names native objects and passes them on: the classes are
// empty and nobody makes one.
class NSObject
{
public:
    NSObject() = delete;
};

#            define VOSKARCOCOA_NATIVE_CLASS(Name, Super) \
                class Name : public Super \
                { \
                };
#        else
Q_FORWARD_DECLARE_OBJC_CLASS(NSObject);
#            define VOSKARCOCOA_NATIVE_CLASS(Name, Super) Q_FORWARD_DECLARE_OBJC_CLASS(Name);
#        endif

VOSKARCOCOA_NATIVE_CLASSES(VOSKARCOCOA_NATIVE_CLASS)

#        undef VOSKARCOCOA_NATIVE_CLASS
#    endif

#endif

// Everything else the platform declares: the layer below the seam.
#include "PlatformDeclarations.h"

#endif // COCOATYPES_H
