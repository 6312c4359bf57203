/*
 * Defines an application reset that does nothing and changes no state.
 */
#include "Runtime.h"

void sim::resetApplication()
{
}
