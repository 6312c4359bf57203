// The simulated platform's value objects, shared by every service group,
// and how new strings and data keep their content.
#include "SimulationValuesModel.h"

#include <unicode/unistr.h>

namespace sim {
namespace {

// Builds the value objects the simulated services hand out, and converts and describes their
// content. Strings made by newString and autoreleasedString take the storage set through
// setCurrentStorage at that moment; later changes leave existing objects alone. The constructors
// place content through ContentStore, and the units and bytes views point at where it landed.
struct StorageState
{
    CocoaSimulation::Storage storage = CocoaSimulation::Storage::Direct;
};

// Returns a reference so that setCurrentStorage can assign through it.
CocoaSimulation::Storage &storage() { return serviceState<StorageState>().storage; }

// Text of up to 48 units is quoted whole; with 49, the first 48 are quoted and "..." follows the
// closing quote.
std::string shortQuoted(const Content<char16_t> &units)
{
    const std::size_t shown = 48;
    return units.size() <= shown ? quoted(units) : quoted(units.substr(0, shown)) + "...";
}

} // namespace

void nullArgumentFault(const char *operation) { fault(std::string(operation) + " with NULL"); }

// The memory past the object must have room for trailingBytes: 128 units (256 bytes) are kept
// there, 129 go to the heap. m_store has to stay declared before units, since keep runs on it
// here.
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

// Drops one reference per entry, so an element listed twice needs two.
Array::~Array()
{
    for (NSObject *element : elements)
        dropReference(element);
}

std::string String::content() const { return shortQuoted(units); }

std::string URL::content() const { return "file://" + toUtf8(path) + (isDirectory && path != u"/" ? "/" : ""); }

String *newString(std::u16string units) { return create<String>("NSString", std::move(units), storage()); }

String *newStringFromCString(std::u16string units)
{
    return create<String>("NSString", std::move(units), CocoaSimulation::Storage::Indirect);
}

String *autoreleasedString(std::u16string units) { return autoreleased(newString(std::move(units))); }

// Retains nothing: the caller's references move into the array, which drops them when destroyed.
Array *autoreleasedArray(std::vector<NSObject *> elements)
{
    return createAutoreleased<Array>("NSArray", std::move(elements));
}

Error *autoreleasedError(std::u16string domain, NSInteger code)
{
    return createAutoreleased<Error>("NSError", std::move(domain), code);
}

std::string rangeText(CFRange range)
{
    return "{" + std::to_string(range.location) + ", " + std::to_string(range.length) + "}";
}

bool rangeFits(CFRange range, std::size_t size)
{
    // The sign checks are needed besides the sum: {-1, 3} adds up to 2 and would otherwise fit a
    // size of 5. An empty range at the very end, {5, 0}, fits.
    return range.location >= 0 && range.length >= 0 && std::size_t(range.location + range.length) <= size;
}

std::u16string toU16(const std::string &utf8)
{
    icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    // The length is in UTF-16 units and passed explicitly, so embedded zeros survive.
    return std::u16string(text.getBuffer(), std::size_t(text.length()));
}

std::string toUtf8(const std::u16string &units)
{
    std::string out;
    icu::UnicodeString(units.data(), int32_t(units.size())).toUTF8String(out);
    return out;
}

CocoaSimulation::Storage currentStorage() { return storage(); }

// The parameter hides the function of the same name, hence the qualified call.
void setCurrentStorage(CocoaSimulation::Storage storage) { sim::storage() = storage; }

} // namespace sim
