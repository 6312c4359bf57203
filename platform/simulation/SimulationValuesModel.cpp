// The simulated platform's value objects, shared by every service group,
// and how new strings and data keep their content.
#include "SimulationValuesModel.h"

#include "CocoaSystem.h"

#include <unicode/unistr.h>

namespace sim {
namespace {

struct StorageState
{
    CocoaSimulation::Storage storage = CocoaSimulation::Storage::Direct;
};

CocoaSimulation::Storage &storage() { return serviceState<StorageState>().storage; }

std::string shortQuoted(const Content<char16_t> &units)
{
    const std::size_t shown = 48;
    return units.size() <= shown ? quoted(units) : quoted(units.substr(0, shown)) + "...";
}

} // namespace

void nullArgumentFault(const char *operation) { fault(std::string(operation) + " with NULL"); }

String::String(std::u16string_view units, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : units(m_store.keep(this + 1, units)), storage(storage), reportedLength(reportedLength)
{
}

String::String(std::u16string &&units, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : units(m_store.keep(this + 1, std::move(units))), storage(storage), reportedLength(reportedLength)
{
}

Data::Data(std::string_view bytes, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : bytes(m_store.keep(this + 1, bytes)), storage(storage), reportedLength(reportedLength)
{
}

Data::Data(std::string &&bytes, CocoaSimulation::Storage storage, CFIndex reportedLength)
    : bytes(m_store.keep(this + 1, std::move(bytes))), storage(storage), reportedLength(reportedLength)
{
}

Array::Array(std::vector<NSObject *> elements) : elements(std::move(elements)) { }

Array::~Array()
{
    for (NSObject *element : elements)
        dropReference(element);
}

Dictionary::Dictionary(std::u16string key, NSObject *object) : key(std::move(key)), object(object)
{
    addReference(object);
}

Dictionary::~Dictionary() { dropReference(object); }

void setError(NSError **error, NSInteger code)
{
    if (error)
        *error = createAutoreleased<Error>("NSError", code);
}

std::string String::content() const { return shortQuoted(units); }

std::string URL::content() const { return "file://" + toUtf8(path) + (isDirectory && path != u"/" ? "/" : ""); }

String *newString(std::u16string units) { return create<String>("NSString", std::move(units), storage()); }

String *newStringFromCString(std::u16string units)
{
    return create<String>("NSString", std::move(units), CocoaSimulation::Storage::Indirect);
}

String *autoreleasedString(std::u16string units) { return autoreleased(newString(std::move(units))); }

Array *autoreleasedArray(std::vector<NSObject *> elements)
{
    return createAutoreleased<Array>("NSArray", std::move(elements));
}

std::string rangeText(CFRange range)
{
    return "{" + std::to_string(range.location) + ", " + std::to_string(range.length) + "}";
}

bool rangeFits(CFRange range, std::size_t size)
{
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

CocoaSimulation::Storage currentStorage() { return storage(); }

void setCurrentStorage(CocoaSimulation::Storage storage) { sim::storage() = storage; }

} // namespace sim

using sim::journal;

namespace objc {

NSNumber *NSNumber_numberWithBool(BOOL value)
{
    journal("+[NSNumber numberWithBool:]", [value] { return sim::Arguments{sim::boolText(value)}; });
    return sim::createAutoreleased<sim::Number>("NSNumber", value != NO);
}

NSDictionary *NSDictionary_dictionaryWithObject_forKey(NSObject *object, NSString *key)
{
    journal("+[NSDictionary dictionaryWithObject:forKey:]", [object, key] {
        return sim::Arguments{sim::describe(object), sim::describe(key)};
    });
    const sim::String *k = sim::stringOf(key);
    if (!sim::isLive(object) || !k) {
        // The platform raises NSInvalidArgumentException for a nil object or key.
        sim::fault("+[NSDictionary dictionaryWithObject:forKey:] with a nil or dead object or key");
        return nullptr;
    }
    return sim::createAutoreleased<sim::Dictionary>("NSDictionary", k->units.str(), object);
}

} // namespace objc
