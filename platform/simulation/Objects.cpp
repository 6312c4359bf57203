/*
 * Builds the simulated platform's value objects and reads them back. The factories make strings
 * and arrays, giving each string a storage mode, and callers later pass them in again as plain
 * pointers. The lookup functions turn such a pointer into a typed object only after the runtime
 * confirms that it is live; the require variants also record a fault on a null one.
 */
#include "Objects.h"

#include <unicode/unistr.h>

namespace sim {
namespace {

// Read when a string is made; strings that already exist keep the mode they were given.
CocoaSimulation::Storage s_storage = CocoaSimulation::Storage::Direct;

// Cuts before escaping: 50 units give the first 48 in quotes, then the dots outside them.
std::string shortQuoted(const std::u16string &units)
{
    const std::size_t shown = 48;
    return units.size() <= shown ? quoted(units) : quoted(units.substr(0, shown)) + "...";
}

const void *requireObject(const char *operation, const void *object)
{
    if (!object)
        fault(std::string(operation) + " with NULL");
    return object;
}

} // namespace

String::String(std::u16string units, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : units(std::move(units)), storage(storage), reportedLength(reportedLength)
{
}

Data::Data(std::string bytes, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : bytes(std::move(bytes)), storage(storage), reportedLength(reportedLength)
{
}

Array::Array(std::vector<NSObject *> elements) : elements(std::move(elements)) { }

Array::~Array()
{
    // The constructor took these references over without retaining, so an element must not be null
    // and is dropped once for each place it holds.
    for (NSObject *element : elements)
        dropReference(element);
}

std::string String::content() const { return shortQuoted(units); }

std::string URL::content() const { return "file://" + toUtf8(path) + (isDirectory && path != u"/" ? "/" : ""); }

String *newString(std::u16string units) { return create<String>("NSString", std::move(units), s_storage); }

String *newStringFromCString(std::u16string units)
{
    return create<String>("NSString", std::move(units), CocoaSimulation::Storage::Indirect);
}

String *autoreleasedString(std::u16string units) { return autoreleased(newString(std::move(units))); }

Array *autoreleasedArray(std::vector<NSObject *> elements)
{
    return createAutoreleased<Array>("NSArray", std::move(elements));
}

const String *stringOf(const void *object)
{
    // The cast reads the object's type information, so a dead pointer has to be turned away first;
    // null counts as not live.
    return isLive(object) ? dynamic_cast<const String *>(static_cast<const NSObject *>(object)) : nullptr;
}

const Data *dataOf(const void *object)
{
    return isLive(object) ? dynamic_cast<const Data *>(static_cast<const NSObject *>(object)) : nullptr;
}

const Array *arrayOf(const void *object)
{
    return isLive(object) ? dynamic_cast<const Array *>(static_cast<const NSObject *>(object)) : nullptr;
}

const String *requireString(const char *operation, CFStringRef string)
{
    return receiverAs<const String>(operation, requireObject(operation, string));
}

const Data *requireData(const char *operation, CFDataRef data)
{
    return receiverAs<const Data>(operation, requireObject(operation, data));
}

std::string rangeText(CFRange range)
{
    return "{" + std::to_string(range.location) + ", " + std::to_string(range.length) + "}";
}

bool rangeFits(CFRange range, std::size_t size)
{
    // The signs are checked before the cast, which would make a negative sum huge. For size 5, {3,
    // 2} and {5, 0} fit and {3, 3} does not.
    return range.location >= 0 && range.length >= 0 && std::size_t(range.location + range.length) <= size;
}

std::u16string toU16(const std::string &utf8)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    return std::u16string(text.getBuffer(), std::size_t(text.length()));
}

std::string toUtf8(const std::u16string &units)
{
    std::string out;
    icu::UnicodeString(units.data(), int32_t(units.size())).toUTF8String(out);
    return out;
}

CocoaSimulation::Storage currentStorage() { return s_storage; }

} // namespace sim

namespace CocoaSimulation {

void setStorage(Storage storage) { sim::s_storage = storage; }

bool isArray(const NSObject *object) { return sim::arrayOf(object) != nullptr; }

std::vector<std::u16string> stringsOf(NSArray *array)
{
    std::vector<std::u16string> strings;
    if (const sim::Array *a = sim::arrayOf(array)) {
        for (NSObject *element : a->elements) {
            const sim::String *string = sim::stringOf(element);
            // A placeholder keeps the later strings at their own index.
            strings.push_back(string ? string->units : u"<not a string>");
        }
    }
    return strings;
}

} // namespace CocoaSimulation
