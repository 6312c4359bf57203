// Messages to a native string that the seam does not send, for the tests of
// the GNUstep stand-ins: GNUstep's own code sends them to the strings the
// stand-in makes, and a C++ test cannot catch what they raise.
#ifndef STRINGMESSAGES_H
#define STRINGMESSAGES_H

#include "CocoaText.h"

#include <string>

// What -characterAtIndex: did: the unit it answered, or the name of the
// exception it raised.
struct CharacterAnswer
{
    UniChar unit = 0;
    std::string raised; // empty when it answered
};

CharacterAnswer characterAtIndex(CFStringRef string, CFIndex index);

#endif // STRINGMESSAGES_H
