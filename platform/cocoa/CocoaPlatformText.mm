// Text: the NSString messages the framework sends.
#include "CocoaText.h"

namespace objc {

NSString *NSString_stringWithCString_encoding(const char *text, NSUInteger encoding)
{
    return [NSString stringWithCString:text encoding:NSStringEncoding(encoding)];
}

NSStringEncoding NSString_defaultCStringEncoding() { return [NSString defaultCStringEncoding]; }

const char *UTF8String(NSString *string) { return [string UTF8String]; }

NSString *lowercaseString(NSString *string) { return [string lowercaseString]; }

NSInteger integerValue(NSString *string) { return [string integerValue]; }

NSArray *componentsSeparatedByCharactersInSet(NSString *string, NSCharacterSet *separators)
{
    return [string componentsSeparatedByCharactersInSet:separators];
}

NSArray *pathComponents(NSString *string) { return [string pathComponents]; }

NSCharacterSet *NSCharacterSet_punctuationCharacterSet() { return [NSCharacterSet punctuationCharacterSet]; }

} // namespace objc
