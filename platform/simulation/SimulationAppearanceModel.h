// What the simulated appearances share with the kit's controls: the
// system's appearance, the application's, the named appearances, the accent
// colour and the contrast.
#ifndef SIMULATION_APPEARANCE_MODEL_H
#define SIMULATION_APPEARANCE_MODEL_H

#include "CocoaAppearanceServices.h"
#include "SimulationRuntimeModel.h"

#include <map>
#include <string>

namespace sim::appearance {

// The platform keeps its named appearances: one object a name, until reset,
// so that what holds one needs no reference of its own.
class Appearance final : public NSAppearance
{
public:
    explicit Appearance(std::u16string name) : name(std::move(name)) { }
    // Its name, for the journal.
    std::string content() const;

    const std::u16string name;
};

struct AppearanceState
{
    bool available = true;
    std::u16string system = u"NSAppearanceNameAqua";
    NSAppearance *application = nullptr; // set on it; null follows the system
    std::map<std::u16string, Appearance *> named;
    double accent[4] = {0, 0.478, 1, 1};
    bool increasedContrast = false;
};

inline AppearanceState &appearanceState() { return sim::serviceState<AppearanceState>(); }

// The platform's appearance of that name, made on first use.
Appearance *named(const std::u16string &name);

// What observers of the application's effectiveAppearance are told when it
// may have changed.
void applicationAppearanceMayHaveChanged();

inline std::u16string nameOf(const NSAppearance *appearance)
{
    const Appearance *named = sim::objectAs<const Appearance>(appearance);
    return named ? named->name : std::u16string();
}

} // namespace sim::appearance

#endif // SIMULATION_APPEARANCE_MODEL_H
