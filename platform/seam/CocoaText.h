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

// The simulation's declarations of this group; elsewhere the platform's
// own, through CocoaTypes.h.
#if defined(VOSKARCOCOA_BACKEND_SIMULATION)
#    include "standin/StandInCFText.h"
#endif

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
