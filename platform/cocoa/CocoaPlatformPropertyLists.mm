// Property-list values: numbers, dates, dictionaries and sets, the kind of a
// value, and an error's code.
#include "CocoaPropertyLists.h"

namespace objc {

NSNumber *NSNumber_numberWithBool(BOOL value) { return [NSNumber numberWithBool:value]; }

NSNumber *NSNumber_numberWithLongLong(long long value) { return [NSNumber numberWithLongLong:value]; }

NSNumber *NSNumber_numberWithUnsignedLongLong(unsigned long long value)
{
    return [NSNumber numberWithUnsignedLongLong:value];
}

NSNumber *NSNumber_numberWithDouble(double value) { return [NSNumber numberWithDouble:value]; }

const char *objCType(NSNumber *number) { return [number objCType]; }

BOOL boolValue(NSNumber *number) { return [number boolValue]; }

long long longLongValue(NSNumber *number) { return [number longLongValue]; }

unsigned long long unsignedLongLongValue(NSNumber *number) { return [number unsignedLongLongValue]; }

double doubleValue(NSNumber *number) { return [number doubleValue]; }

NSDate *NSDate_dateWithTimeIntervalSinceReferenceDate(double seconds)
{
    return [NSDate dateWithTimeIntervalSinceReferenceDate:seconds];
}

double timeIntervalSinceReferenceDate(NSDate *date) { return [date timeIntervalSinceReferenceDate]; }

NSDictionary *NSDictionary_dictionaryWithObjects_forKeys_count(NSObject *const *objects, NSObject *const *keys,
                                                               NSUInteger count)
{
    return [NSDictionary dictionaryWithObjects:reinterpret_cast<const id *>(objects)
                                       forKeys:reinterpret_cast<const id<NSCopying> *>(keys)
                                         count:count];
}

NSArray *allKeys(NSDictionary *dictionary) { return [dictionary allKeys]; }

NSObject *objectForKey(NSDictionary *dictionary, NSObject *key)
{
    return [dictionary objectForKey:static_cast<id>(key)];
}

NSSet *NSSet_setWithArray(NSArray *array) { return [NSSet setWithArray:array]; }

BOOL isKindOfClass_NSString(NSObject *object) { return [object isKindOfClass:[NSString class]]; }

BOOL isKindOfClass_NSNumber(NSObject *object) { return [object isKindOfClass:[NSNumber class]]; }

BOOL isKindOfClass_NSData(NSObject *object) { return [object isKindOfClass:[NSData class]]; }

BOOL isKindOfClass_NSDate(NSObject *object) { return [object isKindOfClass:[NSDate class]]; }

BOOL isKindOfClass_NSArray(NSObject *object) { return [object isKindOfClass:[NSArray class]]; }

BOOL isKindOfClass_NSDictionary(NSObject *object) { return [object isKindOfClass:[NSDictionary class]]; }

NSInteger code(NSError *error) { return [error code]; }

} // namespace objc
