// Simulated numbers, dictionaries and sets, what kind of value an object is,
// an error's code, and every property-list value as the kit's record.
#include "SimulationPropertyListsModel.h"

#include "SimulationDatesModel.h"
#include "SimulationValuesModel.h"

#include <algorithm>
#include <climits>
#include <cstdio>

using CocoaSimulation::PropertyList;
using sim::Arguments;
using sim::journal;

namespace sim::plists {

namespace {

// Seventeen significant digits are enough to read any finite double back unchanged: 0.1 becomes
// 0.10000000000000001. The longest such text, like -1.7976931348623157e+308, has 24 characters and
// fits the buffer.
std::string numberText(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Identity first, then the text if both are strings. Keys of other kinds therefore match only as
// the same object: two numbers made separately from 5 are different keys.
bool sameKey(const NSObject *a, const NSObject *b)
{
    if (a == b)
        return true;
    const String *left = stringOf(a);
    const String *right = stringOf(b);
    return left && right && left->units == right->units;
}

// Shared by the isKindOfClass functions below. A nil object answers NO without a journal entry, as
// no message is sent; a dead one is journaled first and then reported as a fault, so the journal
// shows the message that caused it.
template<typename Kind>
BOOL isKind(const char *className, NSObject *object)
{
    if (!object)
        return NO;
    journal("-[NSObject isKindOfClass:]", [=] { return Arguments{sim::describe(object), className}; });
    if (!sim::isLive(object)) {
        sim::messageFault("-[NSObject isKindOfClass:]", object);
        return NO;
    }
    return sim::objectAs<const Kind>(object) ? YES : NO;
}

// Callers fill the one field the kind reads and pass zero for the rest. A Boolean has no field of
// its own: it is kept in `integer` as 1 or 0.
Number *newNumber(Number::Kind kind, long long integer, unsigned long long unsignedInteger, double real)
{
    return sim::create<Number>("NSNumber", kind, integer, unsignedInteger, real);
}

// Takes the bare selector and builds the full message name from it, so "boolValue" is reported as
// "-[NSNumber boolValue]". Callers must handle a null result.
const Number *numberOf(const char *message, NSNumber *number)
{
    return sim::receiverAs<const Number>(std::string("-[NSNumber ") + message + "]", number);
}

std::optional<PropertyList> numberRecord(const Number &number)
{
    PropertyList record;
    switch (number.kind) {
    case Number::Kind::Boolean:
        record.kind = PropertyList::Kind::Boolean;
        record.boolean = number.integer != 0;
        break;
    case Number::Kind::Signed:
        record.kind = PropertyList::Kind::Integer;
        record.integer = number.integer;
        break;
    case Number::Kind::Unsigned:
        // Unsigned values a long long can hold are recorded as Integer, so a 5 made unsigned
        // equals PropertyList::fromInteger(5). 9223372036854775808, one past LLONG_MAX, stays an
        // UnsignedInteger. Number::objCType() draws the line at the same place, and the two must
        // agree.
        if (number.unsignedInteger <= static_cast<unsigned long long>(LLONG_MAX)) {
            record.kind = PropertyList::Kind::Integer;
            record.integer = static_cast<long long>(number.unsignedInteger);
        } else {
            record.kind = PropertyList::Kind::UnsignedInteger;
            record.unsignedInteger = number.unsignedInteger;
        }
        break;
    case Number::Kind::Real:
        record.kind = PropertyList::Kind::Real;
        record.real = number.real;
        break;
    }
    return record;
}

// Calls recordOf() for each element, which comes back here for nested arrays. One element without
// a record, at any depth, makes the whole array yield nothing rather than a shortened list.
std::optional<PropertyList> arrayRecord(const Array &array)
{
    PropertyList record;
    record.kind = PropertyList::Kind::Array;
    for (NSObject *element : array.elements) {
        std::optional<PropertyList> value = recordOf(element);
        if (!value)
            return std::nullopt;
        record.array.push_back(std::move(*value));
    }
    return record;
}

// A record's keys are strings, so a key of another kind makes the whole dictionary yield nothing,
// just as a value without a record does.
std::optional<PropertyList> dictionaryRecord(const Dictionary &dictionary)
{
    std::vector<std::pair<std::u16string, PropertyList>> entries;
    for (const auto &[key, value] : dictionary.entries) {
        const String *text = stringOf(key);
        std::optional<PropertyList> record = recordOf(value);
        if (!text || !record)
            return std::nullopt;
        entries.emplace_back(text->units.str(), std::move(*record));
    }
    // Sorting by key makes the record independent of the order in which the dictionary was built;
    // the comparison of records relies on that.
    return PropertyList::fromEntries(std::move(entries));
}

// Made with references the caller owns, handed over to the container.
NSObject *arrayObject(const PropertyList &record)
{
    std::vector<NSObject *> elements;
    for (const PropertyList &element : record.array)
        elements.push_back(objectOf(element));
    return sim::create<Array>("NSArray", std::move(elements));
}

// newString() and objectOf() each give a reference that the dictionary takes over and drops in its
// destructor, so nothing is released here. Entries are taken as they stand, in the record's order,
// without looking for equal keys.
NSObject *dictionaryObject(const PropertyList &record)
{
    std::vector<std::pair<NSObject *, NSObject *>> entries;
    for (const auto &[key, value] : record.dictionary)
        entries.emplace_back(newString(key), objectOf(value));
    return sim::create<Dictionary>("NSDictionary", std::move(entries));
}

} // namespace

// The kind decides the text as well as the field: a Boolean holding 1 reads YES, a Signed 1 reads
// 1.
std::string Number::content() const
{
    switch (kind) {
    case Kind::Boolean: return integer ? "YES" : "NO";
    case Kind::Signed: return std::to_string(integer);
    case Kind::Unsigned: return std::to_string(unsignedInteger);
    case Kind::Real: return numberText(real);
    }
    return std::string();
}

// Type encodings: c for a BOOL, q for a signed and Q for an unsigned 64-bit integer, d for a
// double. An unsigned 7 gives q, while 9223372036854775808 gives Q. The separate c is how a caller
// tells a boolean from the integers 0 and 1.
const char *Number::objCType() const
{
    switch (kind) {
    case Kind::Boolean: return "c";
    case Kind::Signed: return "q";
    case Kind::Unsigned: return unsignedInteger <= static_cast<unsigned long long>(LLONG_MAX) ? "q" : "Q";
    case Kind::Real: return "d";
    }
    return "q";
}

// Gives back the one reference held for each key and each value, whether it was added by
// dictionaryWithObjects:forKeys:count: or handed over by dictionaryObject().
Dictionary::~Dictionary()
{
    for (const auto &[key, value] : entries) {
        dropReference(key);
        dropReference(value);
    }
}

// A linear search that returns the first match. No reference is added for the caller: the value is
// only sure to live as long as the dictionary holds it.
NSObject *Dictionary::valueFor(const NSObject *key) const
{
    for (const auto &[held, value] : entries) {
        if (sameKey(held, key))
            return value;
    }
    return nullptr;
}

// Balances the reference setWithArray: adds for each member it keeps.
Set::~Set()
{
    for (NSObject *member : members)
        dropReference(member);
}

// Tries one class after another and reads the fields directly, so no messages such as objCType are
// journaled. Sets have no branch here: a set, or an array or dictionary holding one, yields
// nothing.
std::optional<PropertyList> recordOf(const NSObject *object)
{
    if (const String *string = stringOf(object))
        return PropertyList::fromString(string->units.str());
    if (const Number *number = sim::objectAs<const Number>(object))
        return numberRecord(*number);
    if (const Data *data = dataOf(object)) {
        PropertyList record;
        record.kind = PropertyList::Kind::Data;
        record.data = data->bytes.str();
        return record;
    }
    if (const sim::dates::Date *date = sim::dates::dateOf(object)) {
        PropertyList record;
        record.kind = PropertyList::Kind::Date;
        // Dates share the field with Real; only the kind tells 60 seconds after the reference date
        // from the number 60.
        record.real = date->at;
        return record;
    }
    if (const Array *array = arrayOf(object))
        return arrayRecord(*array);
    if (const Dictionary *dictionary = sim::objectAs<const Dictionary>(object))
        return dictionaryRecord(*dictionary);
    return std::nullopt;
}

// The reverse of recordOf(). Arrays and dictionaries call back here for what they hold, and each
// object made on the way belongs to its container.
NSObject *objectOf(const PropertyList &record)
{
    switch (record.kind) {
    case PropertyList::Kind::String: return newString(record.string);
    case PropertyList::Kind::Integer: return newNumber(Number::Kind::Signed, record.integer, 0, 0);
    // Does not always come back as the same kind: an UnsignedInteger record of 7 makes an unsigned
    // number, which recordOf() reads as Integer 7. Values above LLONG_MAX keep their kind.
    case PropertyList::Kind::UnsignedInteger: return newNumber(Number::Kind::Unsigned, 0, record.unsignedInteger, 0);
    case PropertyList::Kind::Real: return newNumber(Number::Kind::Real, 0, 0, record.real);
    case PropertyList::Kind::Boolean: return newNumber(Number::Kind::Boolean, record.boolean ? 1 : 0, 0, 0);
    case PropertyList::Kind::Date: return sim::dates::newDate(record.real);
    case PropertyList::Kind::Data: return sim::create<Data>("NSData", record.data, currentStorage());
    case PropertyList::Kind::Array: return arrayObject(record);
    case PropertyList::Kind::Dictionary: return dictionaryObject(record);
    }
    return nullptr;
}

// Leaves journaling the message to its caller, as numberWithBool: does, so code inside the
// simulation can use it without seeming to have sent one.
NSNumber *autoreleasedBoolean(bool value)
{
    return sim::autoreleased(newNumber(Number::Kind::Boolean, value ? 1 : 0, 0, 0));
}

// Goes by the number's kind, not its value: a Signed 1 yields nothing, while a Boolean 0 yields
// false. Callers can thus tell a stored false from no boolean at all.
std::optional<bool> booleanOf(const NSObject *object)
{
    const Number *number = sim::objectAs<const Number>(object);
    if (!number || number->kind != Number::Kind::Boolean)
        return std::nullopt;
    return number->integer != 0;
}

} // namespace sim::plists

using namespace sim::plists;

namespace objc {

NSNumber *NSNumber_numberWithBool(BOOL value)
{
    journal("+[NSNumber numberWithBool:]", [=] { return Arguments{sim::boolText(value)}; });
    // Comparing with NO turns every nonzero BOOL into true, so the number holds exactly 1 or 0.
    return autoreleasedBoolean(value != NO);
}

NSNumber *NSNumber_numberWithLongLong(long long value)
{
    journal("+[NSNumber numberWithLongLong:]", [=] { return Arguments{std::to_string(value)}; });
    return sim::autoreleased(newNumber(Number::Kind::Signed, value, 0, 0));
}

// The number stays Unsigned even for small values; objCType() and recordOf() are what present
// those as signed.
NSNumber *NSNumber_numberWithUnsignedLongLong(unsigned long long value)
{
    journal("+[NSNumber numberWithUnsignedLongLong:]", [=] { return Arguments{std::to_string(value)}; });
    return sim::autoreleased(newNumber(Number::Kind::Unsigned, 0, value, 0));
}

NSNumber *NSNumber_numberWithDouble(double value)
{
    journal("+[NSNumber numberWithDouble:]", [=] { return Arguments{numberText(value)}; });
    return sim::autoreleased(newNumber(Number::Kind::Real, 0, 0, value));
}

// The messages below follow the same order: nil returns a zero value unjournaled, as messaging nil
// does; then the message is journaled; then the receiver is checked, and one that fails the check
// gives the same zero value. Journaling before the check keeps the failed message visible.
const char *objCType(NSNumber *number)
{
    if (!number)
        return nullptr;
    journal("-[NSNumber objCType]", [=] { return Arguments{sim::describe(number)}; });
    const Number *self = numberOf("objCType", number);
    return self ? self->objCType() : nullptr;
}

BOOL boolValue(NSNumber *number)
{
    if (!number)
        return NO;
    journal("-[NSNumber boolValue]", [=] { return Arguments{sim::describe(number)}; });
    const Number *self = numberOf("boolValue", number);
    if (!self)
        return NO;
    // Each kind must be read from its own field, as the others hold zero. The default covers
    // Signed and Boolean, which share `integer`. A Real is tested without converting it to an
    // integer, so 0.5 is YES.
    switch (self->kind) {
    case Number::Kind::Real: return self->real != 0 ? YES : NO;
    case Number::Kind::Unsigned: return self->unsignedInteger != 0 ? YES : NO;
    default: return self->integer != 0 ? YES : NO;
    }
}

long long longLongValue(NSNumber *number)
{
    if (!number)
        return 0;
    journal("-[NSNumber longLongValue]", [=] { return Arguments{sim::describe(number)}; });
    const Number *self = numberOf("longLongValue", number);
    if (!self)
        return 0;
    switch (self->kind) {
    // Drops the fraction, rounding toward zero: -2.7 gives -2.
    case Number::Kind::Real: return static_cast<long long>(self->real);
    // Keeps the bits, so values above LLONG_MAX come out negative: 18446744073709551615 gives -1.
    case Number::Kind::Unsigned: return static_cast<long long>(self->unsignedInteger);
    default: return self->integer;
    }
}

unsigned long long unsignedLongLongValue(NSNumber *number)
{
    if (!number)
        return 0;
    journal("-[NSNumber unsignedLongLongValue]", [=] { return Arguments{sim::describe(number)}; });
    const Number *self = numberOf("unsignedLongLongValue", number);
    if (!self)
        return 0;
    switch (self->kind) {
    case Number::Kind::Real: return static_cast<unsigned long long>(self->real);
    case Number::Kind::Unsigned: return self->unsignedInteger;
    // Negative integers wrap modulo 2^64: -1 gives 18446744073709551615.
    default: return static_cast<unsigned long long>(self->integer);
    }
}

double doubleValue(NSNumber *number)
{
    if (!number)
        return 0;
    journal("-[NSNumber doubleValue]", [=] { return Arguments{sim::describe(number)}; });
    const Number *self = numberOf("doubleValue", number);
    if (!self)
        return 0;
    switch (self->kind) {
    case Number::Kind::Real: return self->real;
    // A double has 53 bits of precision, so large integers may be rounded, here and in the default
    // case: 9007199254740993 becomes 9007199254740992.
    case Number::Kind::Unsigned: return static_cast<double>(self->unsignedInteger);
    default: return static_cast<double>(self->integer);
    }
}

NSDate *NSDate_dateWithTimeIntervalSinceReferenceDate(double seconds)
{
    journal("+[NSDate dateWithTimeIntervalSinceReferenceDate:]", [=] { return Arguments{numberText(seconds)}; });
    // The new date's one reference goes to the pool; objectOf() instead passes that of a date it
    // makes on to its caller.
    return sim::autoreleased(sim::dates::newDate(seconds));
}

// The 0 returned for nil is also the value of a date at the reference moment itself, so a caller
// that must tell them apart has to test for nil first.
double timeIntervalSinceReferenceDate(NSDate *date)
{
    if (!date)
        return 0;
    journal("-[NSDate timeIntervalSinceReferenceDate]", [=] { return Arguments{sim::describe(date)}; });
    const sim::dates::Date *self
        = sim::receiverAs<const sim::dates::Date>("-[NSDate timeIntervalSinceReferenceDate]", date);
    return self ? self->at : 0;
}

NSDictionary *NSDictionary_dictionaryWithObjects_forKeys_count(NSObject *const *objects, NSObject *const *keys,
                                                               NSUInteger count)
{
    // One argument per pair, in the order passed and before equal keys are merged, so the journal
    // shows what the caller sent.
    journal("+[NSDictionary dictionaryWithObjects:forKeys:count:]", [=] {
        Arguments arguments;
        for (NSUInteger i = 0; i < count; ++i)
            arguments.push_back(sim::describe(keys[i]) + " = " + sim::describe(objects[i]));
        return arguments;
    });
    // Every pair is checked before the first reference is added, so returning here leaves no
    // counts to undo.
    for (NSUInteger i = 0; i < count; ++i) {
        if (!sim::isLive(keys[i]) || !sim::isLive(objects[i])) {
            // The platform raises NSInvalidArgumentException for a nil key or object.
            sim::fault("+[NSDictionary dictionaryWithObjects:forKeys:count:] with a nil or dead key or object");
            return nullptr;
        }
    }
    std::vector<std::pair<NSObject *, NSObject *>> entries;
    for (NSUInteger i = 0; i < count; ++i) {
        // For equal keys the last pair wins but takes the place of the first: keys a, b, a with
        // values 1, 2, 3 give a = 3, b = 2. The search keeps each key unique in the entries.
        const auto equal = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto &entry) { return sameKey(entry.first, keys[i]); });
        sim::addReference(keys[i]); // the immutable keys' copy is the key itself
        sim::addReference(objects[i]);
        if (equal == entries.end()) {
            entries.emplace_back(keys[i], objects[i]);
        } else {
            // The new references were added above, before these are dropped. If the same key or
            // value object is passed twice, its count goes up and then down, and never touches
            // zero in between.
            sim::dropReference(equal->first);
            sim::dropReference(equal->second);
            *equal = std::make_pair(keys[i], objects[i]);
        }
    }
    return sim::createAutoreleased<Dictionary>("NSDictionary", std::move(entries));
}

// Keys come in the order of the entries. The array gets a reference of its own to each, so they
// stay alive in it even if the dictionary goes first. An empty dictionary gives an empty array,
// not null.
NSArray *allKeys(NSDictionary *dictionary)
{
    if (!dictionary)
        return nullptr;
    journal("-[NSDictionary allKeys]", [=] { return Arguments{sim::describe(dictionary)}; });
    const Dictionary *self = sim::receiverAs<const Dictionary>("-[NSDictionary allKeys]", dictionary);
    if (!self)
        return nullptr;
    std::vector<NSObject *> keys;
    for (const auto &entry : self->entries) {
        sim::addReference(entry.first);
        keys.push_back(entry.first);
    }
    return sim::autoreleasedArray(std::move(keys));
}

NSObject *objectForKey(NSDictionary *dictionary, NSObject *key)
{
    if (!dictionary)
        return nullptr;
    journal("-[NSDictionary objectForKey:]", [=] { return Arguments{sim::describe(dictionary), sim::describe(key)}; });
    const Dictionary *self = sim::receiverAs<const Dictionary>("-[NSDictionary objectForKey:]", dictionary);
    if (!self)
        return nullptr;
    // A nil key is a fault, while a key that is merely absent gives null without one. The test
    // follows the journal entry, so the faulty call is recorded too.
    if (!key) {
        sim::fault("-[NSDictionary objectForKey:] with a nil key");
        return nullptr;
    }
    return self->valueFor(key);
}

NSSet *NSSet_setWithArray(NSArray *array)
{
    journal("+[NSSet setWithArray:]", [=] { return Arguments{sim::describe(array)}; });
    std::vector<NSObject *> members;
    // A nil array still makes a set, an empty one; only an array that fails the receiver check
    // gives null.
    if (array) {
        const sim::Array *source = sim::receiverAs<const sim::Array>("+[NSSet setWithArray:]", array);
        if (!source)
            return nullptr;
        for (NSObject *element : source->elements) {
            // An object listed more than once is kept and referenced once, matching the single
            // reference the set drops for it: a, b, a gives a and b.
            if (std::find(members.begin(), members.end(), element) != members.end())
                continue;
            sim::addReference(element);
            members.push_back(element);
        }
    }
    return sim::createAutoreleased<Set>("NSSet", std::move(members));
}

BOOL isKindOfClass_NSString(NSObject *object) { return isKind<sim::String>("NSString", object); }

// True of booleans as well, since they are NSNumbers; objCType() tells them apart.
BOOL isKindOfClass_NSNumber(NSObject *object) { return isKind<Number>("NSNumber", object); }

BOOL isKindOfClass_NSData(NSObject *object) { return isKind<sim::Data>("NSData", object); }

BOOL isKindOfClass_NSDate(NSObject *object) { return isKind<sim::dates::Date>("NSDate", object); }

BOOL isKindOfClass_NSArray(NSObject *object) { return isKind<sim::Array>("NSArray", object); }

BOOL isKindOfClass_NSDictionary(NSObject *object) { return isKind<Dictionary>("NSDictionary", object); }

// 0 stands for nil and for a receiver that fails the check, and is also what an error whose code
// is 0 returns.
NSInteger code(NSError *error)
{
    if (!error)
        return 0;
    journal("-[NSError code]", [=] { return Arguments{sim::describe(error)}; });
    const sim::Error *self = sim::receiverAs<const sim::Error>("-[NSError code]", error);
    return self ? self->code : 0;
}

} // namespace objc
