// Native services: text and data.
#ifndef COCOATEXT_H
#define COCOATEXT_H

#include "CocoaTypes.h"

#if VOSKARCOCOA_BACKEND_SIMULATION
VOSKARCOCOA_PLATFORM_API CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar *characters,
                                                                  CFIndex length);
VOSKARCOCOA_PLATFORM_API CFIndex CFStringGetLength(CFStringRef string);
VOSKARCOCOA_PLATFORM_API const UniChar *CFStringGetCharactersPtr(CFStringRef string);
VOSKARCOCOA_PLATFORM_API void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer);

VOSKARCOCOA_PLATFORM_API CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8 *bytes, CFIndex length);
VOSKARCOCOA_PLATFORM_API CFIndex CFDataGetLength(CFDataRef data);
VOSKARCOCOA_PLATFORM_API const UInt8 *CFDataGetBytePtr(CFDataRef data);
VOSKARCOCOA_PLATFORM_API void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer);

// What CFSTR("...") expands to: an immortal constant string, ASCII text only.
VOSKARCOCOA_PLATFORM_API CFStringRef __CFStringMakeConstantString(const char *text);
#    define CFSTR(text) __CFStringMakeConstantString("" text "")
#endif // elsewhere the platform's own, through CocoaTypes.h

namespace objc {

// The encoding is an NSStringEncoding (an enumeration on GNUstep).
VOSKARCOCOA_PLATFORM_API NSString *NSString_stringWithCString_encoding(const char *text, NSUInteger encoding);
VOSKARCOCOA_PLATFORM_API NSStringEncoding NSString_defaultCStringEncoding();
VOSKARCOCOA_PLATFORM_API const char *UTF8String(NSString *string);
VOSKARCOCOA_PLATFORM_API NSString *lowercaseString(NSString *string);
VOSKARCOCOA_PLATFORM_API NSInteger integerValue(NSString *string);
VOSKARCOCOA_PLATFORM_API NSArray *componentsSeparatedByCharactersInSet(NSString *string, NSCharacterSet *separators);
VOSKARCOCOA_PLATFORM_API NSArray *pathComponents(NSString *string);

VOSKARCOCOA_PLATFORM_API NSCharacterSet *NSCharacterSet_punctuationCharacterSet();

} // namespace objc

#endif // COCOATEXT_H
