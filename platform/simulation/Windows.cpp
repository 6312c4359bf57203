#include "Runtime.h"

void sim::resetWindows()
{
}
