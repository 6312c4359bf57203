/// \file
/// Native services: text and data.
///
/// A host reads a native string or data object with the Get functions, or
/// more simply with CocoaString::toQString() and CocoaData::toQByteArray().
/// What a Create function answers is the caller's to release with CFRelease();
/// what a message answers is not (it is autoreleased, or the platform's own).
///
/// \ingroup native
#ifndef COCOATEXT_H
#define COCOATEXT_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
/// A new string of a copy of `length` UTF-16 units; null when it cannot be
/// made.
///
/// The caller releases it with CFRelease(). A null allocator is the default
/// one.
VOSKARCOCOA_PLATFORM_API CFStringRef CFStringCreateWithCharacters(CFAllocatorRef allocator, const UniChar *characters,
                                                                  CFIndex length);
/// The string's length in UTF-16 units.
VOSKARCOCOA_PLATFORM_API CFIndex CFStringGetLength(CFStringRef string);
/// The string's units where it stores them contiguously, or null: then copy
/// them with CFStringGetCharacters().
VOSKARCOCOA_PLATFORM_API const UniChar *CFStringGetCharactersPtr(CFStringRef string);
/// Copies the units of `range` into the buffer, which holds at least that
/// many.
VOSKARCOCOA_PLATFORM_API void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer);

/// New data of a copy of `length` bytes; null when it cannot be made.
///
/// The caller releases it with CFRelease(). A null allocator is the default
/// one.
VOSKARCOCOA_PLATFORM_API CFDataRef CFDataCreate(CFAllocatorRef allocator, const UInt8 *bytes, CFIndex length);
/// The data's length in bytes.
VOSKARCOCOA_PLATFORM_API CFIndex CFDataGetLength(CFDataRef data);
/// The data's bytes where it stores them contiguously, or null: then copy
/// them with CFDataGetBytes().
VOSKARCOCOA_PLATFORM_API const UInt8 *CFDataGetBytePtr(CFDataRef data);
/// Copies the bytes of `range` into the buffer, which holds at least that
/// many.
VOSKARCOCOA_PLATFORM_API void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer);

/// What CFSTR("...") expands to: an immortal constant string, ASCII text only.
VOSKARCOCOA_PLATFORM_API CFStringRef __CFStringMakeConstantString(const char *text);
/// A constant native string of an ASCII literal, which nobody releases.
#    define CFSTR(text) __CFStringMakeConstantString("" text "")
#endif // elsewhere the platform's own, through CocoaTypes.h

namespace objc {

/// +[NSString stringWithCString:encoding:]: a string of the terminated text,
/// autoreleased; null when the text is not in the encoding.
///
/// The encoding is an NSStringEncoding (an enumeration on GNUstep).
VOSKARCOCOA_PLATFORM_API NSString *NSString_stringWithCString_encoding(const char *text, NSUInteger encoding);
/// +[NSString defaultCStringEncoding]: the encoding of the system's C strings.
VOSKARCOCOA_PLATFORM_API NSStringEncoding NSString_defaultCStringEncoding();
/// -[NSString UTF8String]: the string as terminated UTF-8, valid while the
/// current autorelease pool lasts.
VOSKARCOCOA_PLATFORM_API const char *UTF8String(NSString *string);
/// -[NSString lowercaseString]: the string in lower case, autoreleased.
VOSKARCOCOA_PLATFORM_API NSString *lowercaseString(NSString *string);
/// -[NSString integerValue]: the string's leading decimal integer, 0 when it
/// has none.
VOSKARCOCOA_PLATFORM_API NSInteger integerValue(NSString *string);
/// -[NSString componentsSeparatedByCharactersInSet:]: the parts between the
/// separators, empty ones included, in an autoreleased array.
VOSKARCOCOA_PLATFORM_API NSArray *componentsSeparatedByCharactersInSet(NSString *string, NSCharacterSet *separators);
/// -[NSString pathComponents]: the string split at "/" as a path, in an
/// autoreleased array.
VOSKARCOCOA_PLATFORM_API NSArray *pathComponents(NSString *string);

/// +[NSCharacterSet punctuationCharacterSet]: the platform's punctuation
/// characters, a set the caller does not release.
VOSKARCOCOA_PLATFORM_API NSCharacterSet *NSCharacterSet_punctuationCharacterSet();

} // namespace objc

#endif // COCOATEXT_H
