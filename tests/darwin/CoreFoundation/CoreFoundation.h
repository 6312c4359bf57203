// The SDK's CoreFoundation, as far as the framework calls it: the project's
// own stand-in, whose declarations follow the SDK's.
#include "standin/StandInCoreFoundation.h"
