// The simulated text services' state that the kit's controls read as well
// as the model: what the conversions copied, and the platform's own sets.
#ifndef SIMULATION_TEXT_MODEL_H
#define SIMULATION_TEXT_MODEL_H

#include "SimulationRuntimeModel.h"

namespace sim::text {

struct TextState
{
    long long copiedUnits = 0;
    long long copiedBytes = 0;
    NSCharacterSet *punctuation = nullptr; // the platform's own
};

inline TextState &textState() { return sim::serviceState<TextState>(); }

} // namespace sim::text

#endif // SIMULATION_TEXT_MODEL_H
