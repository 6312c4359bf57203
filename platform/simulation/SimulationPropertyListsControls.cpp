// The test kit's property-list values: compared, made into native objects
// and read back from them.
#include "SimulationPropertyListsModel.h"

#include <algorithm>
#include <cmath>

namespace CocoaSimulation {

namespace {

// NaN compares unequal even to itself, so the second test is what lets two records of NaN match;
// the first already makes 0.0 and -0.0 equal.
bool sameReal(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

} // namespace

bool PropertyList::operator==(const PropertyList &other) const
{
    if (kind != other.kind)
        return false;
    // Only the field the kind names is compared, so whatever stands in the other fields has no
    // effect. Arrays and dictionaries come back to this operator for each element they hold.
    switch (kind) {
    case Kind::String: return string == other.string;
    case Kind::Integer: return integer == other.integer;
    case Kind::UnsignedInteger: return unsignedInteger == other.unsignedInteger;
    case Kind::Real:
    case Kind::Date: return sameReal(real, other.real);
    case Kind::Boolean: return boolean == other.boolean;
    case Kind::Data: return data == other.data;
    case Kind::Array: return array == other.array;
    // Entries are compared position by position, so both sides must be ordered by key, as
    // fromEntries() leaves them.
    case Kind::Dictionary: return dictionary == other.dictionary;
    }
    return false;
}

PropertyList PropertyList::fromString(std::u16string text)
{
    // The kind keeps its default, String.
    PropertyList value;
    value.string = std::move(text);
    return value;
}

PropertyList PropertyList::fromInteger(long long number)
{
    PropertyList value;
    value.kind = Kind::Integer;
    value.integer = number;
    return value;
}

PropertyList PropertyList::fromReal(double number)
{
    PropertyList value;
    value.kind = Kind::Real;
    value.real = number;
    return value;
}

PropertyList PropertyList::fromBoolean(bool truth)
{
    PropertyList value;
    value.kind = Kind::Boolean;
    value.boolean = truth;
    return value;
}

PropertyList PropertyList::fromEntries(std::vector<std::pair<std::u16string, PropertyList>> entries)
{
    PropertyList value;
    value.kind = Kind::Dictionary;
    // Stable, so entries with equal keys keep the order given; none is removed. Keys b, a, a
    // become a, a, b.
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    value.dictionary = std::move(entries);
    return value;
}

NSObject *createPropertyList(const PropertyList &value) { return sim::plists::objectOf(value); }

std::optional<PropertyList> propertyListOf(const NSObject *object) { return sim::plists::recordOf(object); }

} // namespace CocoaSimulation
