// The simulated property-list values beyond strings, data and arrays:
// numbers, dictionaries and sets; and any value as the kit's plain record,
// which the notification centre keeps as the platform keeps a notification.
#ifndef SIMULATION_PROPERTY_LISTS_MODEL_H
#define SIMULATION_PROPERTY_LISTS_MODEL_H

#include "CocoaPropertyLists.h"
#include "CocoaSimulation.h"
#include "SimulationRuntimeModel.h"

#include <optional>
#include <utility>
#include <vector>

namespace sim::plists {

class Number final : public NSNumber
{
public:
    enum class Kind { Boolean, Signed, Unsigned, Real };

    Number(Kind kind, long long integer, unsigned long long unsignedInteger, double real)
        : kind(kind), integer(integer), unsignedInteger(unsignedInteger), real(real)
    {
    }
    std::string content() const;
    // As the platform encodes it: unsigned values within the signed range
    // read as signed ones.
    const char *objCType() const;

    const Kind kind;
    const long long integer;
    const unsigned long long unsignedInteger;
    const double real;
};

// Holds a reference to each key and value.
class Dictionary final : public NSDictionary
{
public:
    explicit Dictionary(std::vector<std::pair<NSObject *, NSObject *>> entries) : entries(std::move(entries)) { }
    ~Dictionary() override;

    // The value of a key equal to `key` (strings by their text), or null.
    NSObject *valueFor(const NSObject *key) const;

    const std::vector<std::pair<NSObject *, NSObject *>> entries;
};

// Holds a reference to each member.
class Set final : public NSSet
{
public:
    explicit Set(std::vector<NSObject *> members) : members(std::move(members)) { }
    ~Set() override;

    const std::vector<NSObject *> members;
};

inline const Set *setOf(const void *object) { return sim::objectAs<const Set>(object); }

// The live object as a record; nothing when it, or what it holds, is no
// property-list value.
std::optional<CocoaSimulation::PropertyList> recordOf(const NSObject *object);

// A new object of the record, with a retain count of 1.
NSObject *objectOf(const CocoaSimulation::PropertyList &record);

// A boolean number, autoreleased, as the platform's defaults give one.
NSNumber *autoreleasedBoolean(bool value);
// The value of a live boolean number; nothing for any other object.
std::optional<bool> booleanOf(const NSObject *object);

} // namespace sim::plists

#endif // SIMULATION_PROPERTY_LISTS_MODEL_H
