// The messages of StringMessages.h, sent as GNUstep's own code sends them.
#include "StringMessages.h"

#include "CocoaRuntime.h"

CharacterAnswer characterAtIndex(CFStringRef string, CFIndex index)
{
    CharacterAnswer answer;
    @try {
        answer.unit = [objc::bridge(string) characterAtIndex:NSUInteger(index)];
    } @catch (NSException *exception) {
        answer.raised = [[exception name] UTF8String];
    }
    return answer;
}
