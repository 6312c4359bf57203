/// \file
/// Simulation controls: property-list values (a notification's user
/// information) as plain values, made into native objects and read back.
///
/// \ingroup testkit
#ifndef SIMULATIONPROPERTYLISTS_H
#define SIMULATIONPROPERTYLISTS_H

#include "SimulationKit.h"
#include "CocoaTypes.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace CocoaSimulation {

/// A property-list value: a string, a number, a boolean, a date, data, or an
/// array or dictionary of them.
struct VOSKARCOCOA_EXPORT PropertyList
{
    /// Which value it is; the fields of the others are left at their defaults.
    enum class Kind {
        String, ///< NSString: `string`.
        Integer, ///< NSNumber of a signed integer: `integer`.
        UnsignedInteger, ///< NSNumber of an unsigned integer past the signed range: `unsignedInteger`.
        Real, ///< NSNumber of a double: `real`.
        Boolean, ///< NSNumber of a BOOL: `boolean`.
        Date, ///< NSDate: `real`, seconds since 2001-01-01 00:00:00 UTC.
        Data, ///< NSData: `data`.
        Array, ///< NSArray: `array`.
        Dictionary ///< NSDictionary with string keys: `dictionary`.
    };

    Kind kind = Kind::String; ///< Which value it is.
    std::u16string string; ///< Of a String.
    long long integer = 0; ///< Of an Integer.
    unsigned long long unsignedInteger = 0; ///< Of an UnsignedInteger.
    double real = 0; ///< Of a Real, and a Date's seconds.
    bool boolean = false; ///< Of a Boolean.
    std::string data; ///< Of a Data: the bytes.
    std::vector<PropertyList> array; ///< Of an Array, in order.
    /// Of a Dictionary: its entries, ordered by key (UTF-16 units).
    std::vector<std::pair<std::u16string, PropertyList>> dictionary;

    /// Same kind and value (NaN equals NaN; dictionaries by their entries).
    bool operator==(const PropertyList &other) const;
    /// Not ==.
    bool operator!=(const PropertyList &other) const { return !(*this == other); }

    /// A String.
    static PropertyList fromString(std::u16string text);
    /// An Integer.
    static PropertyList fromInteger(long long value);
    /// A Real.
    static PropertyList fromReal(double value);
    /// A Boolean.
    static PropertyList fromBoolean(bool value);
    /// A Dictionary of these entries, ordered by key.
    static PropertyList fromEntries(std::vector<std::pair<std::u16string, PropertyList>> entries);
};

/// A new native object of the value, as the platform makes one (the Create
/// rule: the caller releases it).
VOSKARCOCOA_EXPORT NSObject *createPropertyList(const PropertyList &value);

/// The native object as a property-list value, read without a journal
/// entry; nothing for an object of another kind, or one holding one.
VOSKARCOCOA_EXPORT std::optional<PropertyList> propertyListOf(const NSObject *object);

} // namespace CocoaSimulation

#endif // SIMULATIONPROPERTYLISTS_H
