// Native services: property-list values beyond strings, data and arrays
// (numbers, dates, dictionaries), sets, what kind a value is, and an
// error's code.
//
// What a class message answers is autoreleased.
#ifndef COCOAPROPERTYLISTS_H
#define COCOAPROPERTYLISTS_H

#include "CocoaTypes.h"

VOSKARCOCOA_SIMULATION_NEEDS_NATIVE_CLASSES;

namespace objc {

VOSKARCOCOA_PLATFORM_API NSNumber *NSNumber_numberWithBool(BOOL value);
VOSKARCOCOA_PLATFORM_API NSNumber *NSNumber_numberWithLongLong(long long value);
VOSKARCOCOA_PLATFORM_API NSNumber *NSNumber_numberWithUnsignedLongLong(unsigned long long value);
VOSKARCOCOA_PLATFORM_API NSNumber *NSNumber_numberWithDouble(double value);
// The @encode() of the value as the number keeps it: "c" for a boolean ("C"
// over GNUstep), "q" for a signed integer (or a smaller type's code where it
// fits, "i" over GNUstep), "Q" for an unsigned one past the signed range,
// "d" for a double. Lives as long as the number.
VOSKARCOCOA_PLATFORM_API const char *objCType(NSNumber *number);
VOSKARCOCOA_PLATFORM_API BOOL boolValue(NSNumber *number);
VOSKARCOCOA_PLATFORM_API long long longLongValue(NSNumber *number);
VOSKARCOCOA_PLATFORM_API unsigned long long unsignedLongLongValue(NSNumber *number);
VOSKARCOCOA_PLATFORM_API double doubleValue(NSNumber *number);

// Seconds since 2001-01-01 00:00:00 UTC, fraction included.
VOSKARCOCOA_PLATFORM_API NSDate *NSDate_dateWithTimeIntervalSinceReferenceDate(double seconds);
VOSKARCOCOA_PLATFORM_API double timeIntervalSinceReferenceDate(NSDate *date);

// Holds a reference to each key (copied) and value. A null key or value
// raises NSInvalidArgumentException on the platform; of keys that are equal
// the last one stays.
VOSKARCOCOA_PLATFORM_API NSDictionary *
NSDictionary_dictionaryWithObjects_forKeys_count(NSObject *const *objects, NSObject *const *keys, NSUInteger count);
// The keys, in no promised order.
VOSKARCOCOA_PLATFORM_API NSArray *allKeys(NSDictionary *dictionary);
// Null for a key the dictionary does not hold; not retained.
VOSKARCOCOA_PLATFORM_API NSObject *objectForKey(NSDictionary *dictionary, NSObject *key);

VOSKARCOCOA_PLATFORM_API NSSet *NSSet_setWithArray(NSArray *array);

// -isKindOfClass: with each property-list class.
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSString(NSObject *object);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSNumber(NSObject *object);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSData(NSObject *object);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSDate(NSObject *object);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSArray(NSObject *object);
VOSKARCOCOA_PLATFORM_API BOOL isKindOfClass_NSDictionary(NSObject *object);

// The error's code in its domain.
VOSKARCOCOA_PLATFORM_API NSInteger code(NSError *error);

} // namespace objc

#endif // COCOAPROPERTYLISTS_H
