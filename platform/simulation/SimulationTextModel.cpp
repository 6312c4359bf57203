// Simulated text and data services. Unicode behaviour comes from ICU, as the
// platform's own comes from its Unicode tables.
#include "SimulationTextModel.h"
#include "CocoaRuntime.h"
#include "CocoaText.h"
#include "SimulationValuesModel.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <climits>
#include <cstring>
#include <map>
#include <memory>

using sim::Arguments;
using sim::journal;

namespace sim::text {


// NSStringEncoding values and the ICU converters that read them.
const char *converterFor(NSStringEncoding encoding)
{
    // An encoding without a case gives null, which NSString_stringWithCString_encoding turns into
    // a nil string. The converter also decides which bytes count as valid: 0xE9 fails as US-ASCII
    // but reads as U+00E9 in ISO-8859-1.
    switch (encoding) {
    case 1: return "US-ASCII"; // NSASCIIStringEncoding
    case 4: return "UTF-8"; // NSUTF8StringEncoding
    case 5: return "ISO-8859-1"; // NSISOLatin1StringEncoding
    case 30: return "macintosh"; // NSMacOSRomanStringEncoding
    default: return nullptr;
    }
}

// NSString_defaultCStringEncoding answers this, and a caller may pass it straight back with a C
// string, so it must keep a case in converterFor.
const NSStringEncoding kMacOSRomanEncoding = 30;

NSString *stringFromUnicode(const icu::UnicodeString &text)
{
    // The buffer of a UnicodeString need not end in a NUL, so the length goes along with it.
    return sim::autoreleasedString(std::u16string(text.getBuffer(), std::size_t(text.length())));
}

icu::UnicodeString unicodeOf(const sim::String *string)
{
    // This constructor copies the units, so a caller such as lowercaseString can change the result
    // in place while the string object stays as it was.
    return icu::UnicodeString(string->units.data(), int32_t(string->units.size()));
}

// Decodes bytes strictly: any sequence the encoding does not define is a failure.
bool decode(const char *converterName, const char *bytes, std::u16string *out)
{
    UErrorCode status = U_ZERO_ERROR;
    // The deleter closes the converter on the early returns too; when opening failed the pointer
    // is null and no close is called.
    std::unique_ptr<UConverter, void (*)(UConverter *)> converter(ucnv_open(converterName, &status), ucnv_close);
    if (U_FAILURE(status))
        return false;
    // By default ICU replaces bad input with U+FFFD and reports success. The stop callback turns
    // it into an error status instead, which is what makes the decoding strict.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const int32_t length = int32_t(std::strlen(bytes));
    // Two units for each byte, plus one for the terminating NUL, is more than these encodings
    // need: "abc" gets 7 units and uses 4. An overflow would also be reported as a failure.
    std::u16string units(std::size_t(length) * 2 + 1, u'\0');
    const int32_t written = ucnv_toUChars(converter.get(), units.data(), int32_t(units.size()), bytes, length, &status);
    if (U_FAILURE(status))
        return false;
    // Cuts the buffer to the units written, which do not include the NUL. The output is assigned
    // only after this, so a failed call leaves it untouched.
    units.resize(std::size_t(written));
    *out = units;
    return true;
}

// The decimal value of the text as integerValue reads it: leading white
// space, an optional sign, then the digits 0-9; clamped to the NSInteger range.
NSInteger decimalValue(const std::u16string &u)
{
    std::size_t i = 0;
    while (i < u.size() && u_isUWhiteSpace(u[i]))
        ++i;
    bool negative = false;
    if (i < u.size() && (u[i] == u'+' || u[i] == u'-'))
        negative = u[i++] == u'-';
    // The negative range reaches one further than the positive one, so with a 64-bit long the
    // limit is 9223372036854775808 after a minus sign and 9223372036854775807 otherwise.
    const unsigned long long limit = negative ? 1ULL + LONG_MAX : LONG_MAX;
    unsigned long long magnitude = 0;
    for (; i < u.size() && u[i] >= u'0' && u[i] <= u'9'; ++i) {
        // Take a 64-bit limit ending in 807 and a magnitude of 922337203685477580. A digit 7 gives
        // (limit - 7) / 10 = 922337203685477580, so the step is taken and lands on the limit; a
        // digit 8 gives 922337203685477579, so the value clamps. Once clamped it stays at the
        // limit, whatever digits follow.
        const unsigned digit = unsigned(u[i] - u'0');
        // Clamp before the step that would pass the limit, not after it wraps.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    // The negation is done in unsigned arithmetic because the lowest NSInteger has no positive
    // counterpart to negate. Text without digits leaves the magnitude at 0, so "abc" and "-" both
    // give 0.
    return negative ? NSInteger(0 - magnitude) : NSInteger(magnitude);
}

} // namespace sim::text

using namespace sim::text;

CFStringRef CFStringCreateWithCharacters(CFAllocatorRef, const UniChar *characters, CFIndex length)
{
    journal("CFStringCreateWithCharacters", [characters, length] {
        const std::u16string units(reinterpret_cast<const char16_t *>(characters), std::size_t(length));
        return Arguments{std::to_string(length), sim::quoted(units)};
    });
    // Refusal is asked after the call is journalled and before anything is made, so a refused call
    // creates no object and callers get the null they must handle.
    if (sim::creationRefused())
        return nullptr;
    // The units are passed as a view and copied into the new object, so the caller's buffer may go
    // away afterwards. The caller owns the result, which is not autoreleased.
    return sim::create<sim::String>(
        "NSString", std::u16string_view(reinterpret_cast<const char16_t *>(characters), std::size_t(length)),
        sim::currentStorage());
}

CFIndex CFStringGetLength(CFStringRef string)
{
    journal("CFStringGetLength", [string] { return Arguments{sim::describe(string)}; });
    const sim::String *s = sim::requireString("CFStringGetLength", string);
    // This is the reported length, which can exceed the units held when the string came from
    // createStringReportingLength.
    return s ? s->length() : 0;
}

const UniChar *CFStringGetCharactersPtr(CFStringRef string)
{
    journal("CFStringGetCharactersPtr", [string] { return Arguments{sim::describe(string)}; });
    const sim::String *s = sim::requireString("CFStringGetCharactersPtr", string);
    // An indirect string answers null although it does hold its units; the caller then has to copy
    // them with CFStringGetCharacters.
    if (!s || s->storage != CocoaSimulation::Storage::Direct)
        return nullptr;
    // The pointer leads into the string's own store, so it is good only while the string lives.
    return reinterpret_cast<const UniChar *>(s->units.data());
}

void CFStringGetCharacters(CFStringRef string, CFRange range, UniChar *buffer)
{
    journal("CFStringGetCharacters", [string, range] {
        return Arguments{sim::describe(string), sim::rangeText(range)};
    });
    const sim::String *s = sim::requireString("CFStringGetCharacters", string);
    if (!s)
        return;
    // The range is checked against the units really held, not the reported length. A string
    // holding 3 units and reporting 10 faults on {0, 10}, leaving both the buffer and the counter
    // unchanged.
    if (!sim::rangeFits(range, s->units.size())) {
        sim::fault("CFStringGetCharacters: range " + sim::rangeText(range) + " out of bounds");
        return;
    }
    std::memcpy(buffer, s->units.data() + range.location, std::size_t(range.length) * sizeof(UniChar));
    // Only copies that took place are counted, which lets copiedUnits() show whether a caller used
    // the direct pointer or copied.
    textState().copiedUnits += range.length;
}

CFDataRef CFDataCreate(CFAllocatorRef, const UInt8 *bytes, CFIndex length)
{
    journal("CFDataCreate", [length] { return Arguments{std::to_string(length)}; });
    if (sim::creationRefused())
        return nullptr;
    // As with strings, the bytes are copied and the storage set at this moment is fixed for the
    // life of the object.
    return sim::create<sim::Data>(
        "NSData", std::string_view(reinterpret_cast<const char *>(bytes), std::size_t(length)), sim::currentStorage());
}

CFIndex CFDataGetLength(CFDataRef data)
{
    journal("CFDataGetLength", [data] { return Arguments{sim::describe(data)}; });
    const sim::Data *d = sim::requireData("CFDataGetLength", data);
    return d ? d->length() : 0;
}

const UInt8 *CFDataGetBytePtr(CFDataRef data)
{
    journal("CFDataGetBytePtr", [data] { return Arguments{sim::describe(data)}; });
    const sim::Data *d = sim::requireData("CFDataGetBytePtr", data);
    // A wrong object and indirect storage both answer null here, but only the latter is a normal
    // answer that CFDataGetBytes can follow up.
    if (!d || d->storage != CocoaSimulation::Storage::Direct)
        return nullptr;
    return reinterpret_cast<const UInt8 *>(d->bytes.data());
}

void CFDataGetBytes(CFDataRef data, CFRange range, UInt8 *buffer)
{
    journal("CFDataGetBytes", [data, range] { return Arguments{sim::describe(data), sim::rangeText(range)}; });
    const sim::Data *d = sim::requireData("CFDataGetBytes", data);
    if (!d)
        return;
    // Checked against the bytes held, so a length overstated through createDataReportingLength
    // cannot make the copy run past the store.
    if (!sim::rangeFits(range, d->bytes.size())) {
        sim::fault("CFDataGetBytes: range " + sim::rangeText(range) + " out of bounds");
        return;
    }
    std::memcpy(buffer, d->bytes.data() + range.location, std::size_t(range.length));
    textState().copiedBytes += range.length;
}

CFStringRef __CFStringMakeConstantString(const char *text)
{
    // Allocated and never freed, so the constants stay valid even for code that runs while static
    // objects are destroyed.
    static std::map<std::string, const sim::String *> *constants = new std::map<std::string, const sim::String *>;
    // The key is the text and not its address, so two equal literals at different addresses give
    // the same string object.
    auto it = constants->find(text);
    if (it != constants->end())
        return it->second;
    // Compiled in as 8-bit text, so not held as UTF-16.
    auto *constant = sim::createWithLifetime<sim::String>(sim::Lifetime::Constant, "NSString", sim::toU16(text),
                                                          CocoaSimulation::Storage::Indirect);
    constants->emplace(text, constant);
    return constant;
}

namespace objc {

NSString *NSString_stringWithCString_encoding(const char *text, NSStringEncoding encoding)
{
    journal("+[NSString stringWithCString:encoding:]", [text, encoding] {
        return Arguments{text ? sim::quoted(sim::toU16(text)) : "NULL", std::to_string(encoding)};
    });
    const char *converter = converterFor(encoding);
    std::u16string units;
    // The null checks come first because decode measures the text with strlen and opens the
    // converter by name. Bytes that are invalid in the encoding end here too, as nil and without a
    // fault.
    if (!text || !converter || !decode(converter, text, &units))
        return nullptr;
    // Made as indirect whatever setStorage chose, so callers always meet the copying path for
    // these strings.
    return sim::autoreleased(sim::newStringFromCString(std::move(units)));
}

NSStringEncoding NSString_defaultCStringEncoding()
{
    journal("+[NSString defaultCStringEncoding]");
    return kMacOSRomanEncoding;
}

const char *UTF8String(NSString *string)
{
    // A message to nil does nothing and answers zero in Objective-C. The test stands before the
    // journal, so such a call leaves no entry; the other methods here do the same.
    if (!string)
        return nullptr;
    journal("-[NSString UTF8String]", [string] { return Arguments{sim::describe(string)}; });
    auto *s = sim::receiverAs<sim::String>("-[NSString UTF8String]", string);
    if (!s)
        return nullptr;
    // The conversion is kept in the string, so later calls return the same pointer and it lives as
    // long as the string does. An empty string converts again on each call, with the same empty
    // result.
    if (s->utf8.empty())
        s->utf8 = sim::toUtf8(s->units);
    return s->utf8.c_str();
}

NSString *lowercaseString(NSString *string)
{
    if (!string)
        return nullptr;
    journal("-[NSString lowercaseString]", [string] { return Arguments{sim::describe(string)}; });
    const auto *s = sim::receiverAs<const sim::String>("-[NSString lowercaseString]", string);
    // The root locale keeps the result independent of the user's language: "I" becomes "i" even
    // where Turkish rules would give a dotless letter.
    return s ? stringFromUnicode(unicodeOf(s).toLower(icu::Locale::getRoot())) : nullptr;
}

NSInteger integerValue(NSString *string)
{
    if (!string)
        return 0;
    journal("-[NSString integerValue]", [string] { return Arguments{sim::describe(string)}; });
    const auto *s = sim::receiverAs<const sim::String>("-[NSString integerValue]", string);
    return s ? decimalValue(s->units) : 0;
}

NSArray *componentsSeparatedByCharactersInSet(NSString *string, NSCharacterSet *separators)
{
    if (!string)
        return nullptr;
    journal("-[NSString componentsSeparatedByCharactersInSet:]", [string, separators] {
        return Arguments{sim::describe(string), sim::describe(separators)};
    });
    const auto *s = sim::receiverAs<const sim::String>("-[NSString componentsSeparatedByCharactersInSet:]", string);
    if (!s)
        return nullptr;
    // The set is an argument and not the receiver, so nil is no silent no-op here: a nil or dead
    // set is a fault.
    const auto *set = sim::objectAs<const sim::CharacterSet>(separators);
    if (!set) {
        sim::fault("-[NSString componentsSeparatedByCharactersInSet:] without a live character set");
        return nullptr;
    }
    std::vector<NSObject *> parts;
    std::u16string current;
    for (std::size_t i = 0; i < s->units.size();) {
        UChar32 c;
        std::size_t start = i;
        // Reads a whole code point and moves i past it, by two units for a surrogate pair. Testing
        // single units would miss separators outside the BMP and could split a pair.
        U16_NEXT(s->units.data(), i, s->units.size(), c);
        if (set->members.contains(c)) {
            // A separator closes the current part even when that part is empty, so "a,,b" split at
            // "," gives "a", "" and "b".
            parts.push_back(sim::newString(current));
            current.clear();
        } else {
            current.append(s->units.data() + start, i - start);
        }
    }
    // What follows the last separator is added unconditionally: "a," ends with an empty part, and
    // an empty string gives one empty part rather than an empty array.
    parts.push_back(sim::newString(current));
    // The parts come from newString with a count of 1, and the array takes over that reference;
    // releasing them here would be one release too many.
    return sim::autoreleasedArray(std::move(parts));
}

NSArray *pathComponents(NSString *string)
{
    if (!string)
        return nullptr;
    journal("-[NSString pathComponents]", [string] { return Arguments{sim::describe(string)}; });
    const auto *s = sim::receiverAs<const sim::String>("-[NSString pathComponents]", string);
    if (!s)
        return nullptr;
    // A leading "/" is a component of its own, and so is a trailing one after
    // a name; runs of "/" count as one and give no empty components.
    const std::u16string_view u = s->units;
    const bool leadingSlash = !u.empty() && u.front() == u'/';
    std::vector<NSObject *> parts;
    if (leadingSlash)
        parts.push_back(sim::newString(u"/"));
    std::size_t i = 0;
    while (i < u.size()) {
        // Skips a run of slashes, so the name that follows starts at i. At the end of the text
        // this leaves i at the size, and the search below then finds an empty stretch that is not
        // added.
        while (i < u.size() && u[i] == u'/')
            ++i;
        std::size_t end = u.find(u'/', i);
        if (end == std::u16string::npos)
            end = u.size();
        if (end > i)
            parts.push_back(sim::newString(std::u16string(u.substr(i, end - i))));
        i = end;
    }
    // The test keeps a path of slashes alone from getting a second "/": "//" gives just "/". With
    // a name, "/usr//lib/" gives "/", "usr", "lib" and "/".
    const bool hasName = parts.size() > (leadingSlash ? 1u : 0u);
    if (hasName && u.back() == u'/')
        parts.push_back(sim::newString(u"/"));
    return sim::autoreleasedArray(std::move(parts));
}

NSCharacterSet *NSCharacterSet_punctuationCharacterSet()
{
    journal("+[NSCharacterSet punctuationCharacterSet]");
    // The object is kept in the service state, so repeated calls answer the same set until that
    // state is replaced; the costly member list outlives it.
    if (!textState().punctuation) {
        // General categories Pc, Pd, Ps, Pe, Pi, Pf and Po. ICU takes long to
        // gather them, so that is done once per process, not after each reset.
        static const icu::UnicodeSet members = [] {
            UErrorCode status = U_ZERO_ERROR;
            return icu::UnicodeSet(icu::UnicodeString(u"[:P:]"), status);
        }();
        textState().punctuation = sim::createPlatformOwned<sim::CharacterSet>("NSCharacterSet", members);
    }
    return textState().punctuation;
}

NSUInteger count(NSArray *array)
{
    if (!array)
        return 0;
    journal("-[NSArray count]", [array] { return Arguments{sim::describe(array)}; });
    const auto *a = sim::receiverAs<const sim::Array>("-[NSArray count]", array);
    // Counts the stored elements, duplicates included; an array that is not live goes through
    // receiverAs and answers 0.
    return a ? a->elements.size() : 0;
}

NSObject *objectAtIndex(NSArray *array, NSUInteger index)
{
    if (!array)
        return nullptr;
    journal("-[NSArray objectAtIndex:]", [array, index] {
        return Arguments{sim::describe(array), std::to_string(index)};
    });
    const auto *a = sim::receiverAs<const sim::Array>("-[NSArray objectAtIndex:]", array);
    if (!a)
        return nullptr;
    // The index is unsigned, so -1 from a caller arrives as a huge number and is caught by this
    // one comparison.
    if (index >= a->elements.size()) {
        sim::fault("-[NSArray objectAtIndex:]: index " + std::to_string(index) + " beyond bounds (NSRangeException)");
        return nullptr;
    }
    // The element is lent, not retained: the array keeps its reference, and a caller who needs the
    // element for longer must retain it.
    return a->elements[index];
}

NSArray *NSArray_arrayWithObjects_count(NSObject *const *objects, NSUInteger count)
{
    journal("+[NSArray arrayWithObjects:count:]", [objects, count] {
        Arguments arguments;
        for (NSUInteger i = 0; i < count; ++i)
            arguments.push_back(sim::describe(objects[i]));
        return arguments;
    });
    std::vector<NSObject *> elements(objects, objects + count);
    // The objects are checked in a pass of their own before a reference is taken, so a bad one at
    // the end leaves the counts of those before it unchanged.
    for (NSObject *element : elements) {
        if (!sim::isLive(element)) {
            // The platform raises NSInvalidArgumentException for a nil object.
            sim::fault("+[NSArray arrayWithObjects:count:] with a nil or dead object");
            return nullptr;
        }
    }
    // An object listed twice gets two references here, matching the two that the array drops when
    // it is destroyed.
    for (NSObject *element : elements)
        sim::addReference(element); // the array's own
    return sim::autoreleasedArray(std::move(elements));
}

} // namespace objc
