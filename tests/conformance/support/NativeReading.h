// Reading native values through the seam alone, as a host can on every
// backend: a string's length and units, an array's count and elements; and
// the one fact of a URL the seam does not read, defined per backend.
#ifndef NATIVEREADING_H
#define NATIVEREADING_H

#include "CocoaRuntime.h"
#include "CocoaText.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>
#include <vector>

// The units of a native string, copied by the platform itself.
inline QString unitsOf(CFStringRef string)
{
    const CFIndex length = CFStringGetLength(string);
    std::vector<UniChar> units(std::size_t(length) + 1);
    CFStringGetCharacters(string, CFRangeMake(0, length), units.data());
    return QString(reinterpret_cast<const QChar *>(units.data()), int(length));
}

// Native strings are CoreFoundation strings seen from the other side.
inline CFStringRef asCFString(NSObject *string) { return reinterpret_cast<CFStringRef>(string); }
inline QString unitsOf(NSObject *string) { return unitsOf(asCFString(string)); }

// An array of strings, element by element; no value for a null array.
inline std::optional<QStringList> stringsOf(NSArray *array)
{
    if (!array)
        return std::nullopt;
    QStringList strings;
    for (NSUInteger i = 0; i < objc::count(array); ++i)
        strings << unitsOf(objc::objectAtIndex(array, i));
    return strings;
}

// Whether the platform hands out the string's units directly, so that a
// conversion takes them without a copy buffer.
inline bool unitsAreDirect(CFStringRef string) { return CFStringGetCharactersPtr(string) != nullptr; }
inline bool bytesAreDirect(CFDataRef data) { return CFDataGetBytePtr(data) != nullptr; }

// Whether a file URL carries the directory flag, which its text keeps as a
// closing slash: what the URL was made with, or what the platform found.
bool hasDirectoryFlag(NSURL *url);

#endif // NATIVEREADING_H
