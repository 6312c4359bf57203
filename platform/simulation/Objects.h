// The simulated platform's value objects: strings, data, arrays and character
// sets, shared by every service group.
#ifndef SIMULATION_OBJECTS_H
#define SIMULATION_OBJECTS_H

#include "CocoaSimulation.h"
#include "Runtime.h"

#include <unicode/uniset.h>

#include <string>
#include <vector>

namespace sim {

class String final : public NSString
{
public:
    String(std::u16string units, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);

    // What the platform reports as the length, in units.
    CFIndex length() const { return reportedLength >= 0 ? reportedLength : CFIndex(units.size()); }
    // The start of the text, quoted, for the journal.
    std::string content() const;

    const std::u16string units;
    const CocoaSimulation::Storage storage;
    const CFIndex reportedLength;
    std::string utf8; // filled by UTF8String, lives as long as the string
};

class Data final : public NSData
{
public:
    Data(std::string bytes, CocoaSimulation::Storage storage, CFIndex reportedLength = -1);

    // What the platform reports as the length, in bytes.
    CFIndex length() const { return reportedLength >= 0 ? reportedLength : CFIndex(bytes.size()); }

    const std::string bytes;
    const CocoaSimulation::Storage storage;
    const CFIndex reportedLength;
};

// Holds one reference to each element.
class Array final : public NSArray
{
public:
    explicit Array(std::vector<NSObject *> elements);
    ~Array() override;

    const std::vector<NSObject *> elements;
};

class CharacterSet final : public NSCharacterSet
{
public:
    explicit CharacterSet(const icu::UnicodeSet &members) : members(members) { }

    const icu::UnicodeSet members;
};

// A file URL. Its path is absolute, without a trailing "/" (but for the root).
class URL final : public NSURL
{
public:
    URL(std::u16string path, bool isDirectory) : path(std::move(path)), isDirectory(isDirectory) { }
    // "file:///a/b/" for the journal.
    std::string content() const;

    const std::u16string path;
    const bool isDirectory; // the flag it was made with
};

// How objects made from now on store their content (CocoaSimulation::setStorage).
CocoaSimulation::Storage currentStorage();

// A new string with a retain count of 1, in the storage currently set.
String *newString(std::u16string units);
// A new string as the platform makes one from 8-bit text: not held as UTF-16,
// so that its direct pointer is null.
String *newStringFromCString(std::u16string units);
// A new string put into the innermost pool, as the platform's convenience
// constructors give them.
String *autoreleasedString(std::u16string units);
// An autoreleased array that takes over one reference to each element.
Array *autoreleasedArray(std::vector<NSObject *> elements);

// A new autoreleased file URL for a path, made absolute against the current
// directory, as +[NSURL fileURLWithPath:isDirectory:] makes it.
URL *autoreleasedFileURL(const std::u16string &path, bool isDirectory);

const String *stringOf(const void *object); // null unless a live string
const URL *urlOf(const void *object);
const Data *dataOf(const void *object);
const Array *arrayOf(const void *object);

// A live string, or null with a fault: the platform would crash on anything
// else (a null string too).
const String *requireString(const char *operation, CFStringRef string);
// The same for data.
const Data *requireData(const char *operation, CFDataRef data);

std::string rangeText(CFRange range);
// Whether a range lies inside a value of `size` units.
bool rangeFits(CFRange range, std::size_t size);

std::u16string toU16(const std::string &utf8);
std::string toUtf8(const std::u16string &units);

} // namespace sim

#endif // SIMULATION_OBJECTS_H
