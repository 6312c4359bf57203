/// \file
/// CoreFoundation's references, strings and data, where the simulation or
/// GNUstep stands in for it.
///
/// A host reads and releases what the framework hands it with these, as it
/// would with the platform's own; CocoaText.h and CocoaRuntime.h bring them.
///
/// \ingroup native
#ifndef VOSKARCOCOA_STANDINCFTEXT_H
#define VOSKARCOCOA_STANDINCFTEXT_H

#include "StandInCFRelease.h"
#include "StandInCFTypes.h"

VOSKARCOCOA_STANDIN_BEGIN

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
///
/// The platform's compiler makes the constant string at compile time; a
/// stand-in makes it on first use and keeps it for the life of the process.
VOSKARCOCOA_PLATFORM_API CFStringRef __CFStringMakeConstantString(const char *text);

VOSKARCOCOA_STANDIN_END

/// A constant native string of an ASCII literal, which nobody releases.
#define CFSTR(text) __CFStringMakeConstantString("" text "")

#endif // VOSKARCOCOA_STANDINCFTEXT_H
