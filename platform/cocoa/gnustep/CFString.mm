// CoreFoundation's strings. The platform's CFString is NSString toll-free;
// the stand-in works on GNUstep's NSString, which keeps its units to itself,
// so CFStringGetCharactersPtr answers null and readers copy, as the platform
// allows.
#include "CocoaRuntime.h"
#include "CocoaText.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace {

NSString *asString(CFStringRef string) { return objc::bridge(string); }

// What CFSTR makes: one constant string per text, of the class the compiler
// uses for @"...", which ignores retain and release.
std::map<std::string, NXConstantString *> *s_constants = nullptr;

NXConstantString *newConstant(const char *text)
{
    auto *constant = static_cast<NXConstantString *>(NSAllocateObject([NXConstantString class], 0, nullptr));
    *const_cast<const char **>(&constant->nxcsptr) = strdup(text);
    *const_cast<unsigned int *>(&constant->nxcslen) = static_cast<unsigned int>(std::strlen(text));
    return constant;
}

} // namespace

extern "C" {

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar *characters, CFIndex length)
{
    return objc::bridge([[NSString alloc] initWithCharacters:characters length:NSUInteger(length)]);
}

CFIndex CFStringGetLength(CFStringRef string) { return CFIndex([asString(string) length]); }

const UniChar *CFStringGetCharactersPtr(CFStringRef) { return nullptr; }

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer)
{
    [asString(string) getCharacters:buffer range:NSMakeRange(NSUInteger(range.location), NSUInteger(range.length))];
}

// The platform's compiler lays the string out in the binary; the stand-in
// makes it on first use and keeps it for the life of the process. ASCII only,
// as CFSTR requires.
CFStringRef __CFStringMakeConstantString(const char *text)
{
    if (!s_constants)
        s_constants = new std::map<std::string, NXConstantString *>;
    NXConstantString *&constant = (*s_constants)[text];
    if (!constant)
        constant = newConstant(text);
    return objc::bridge(constant);
}

} // extern "C"
