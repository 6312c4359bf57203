#include "Runtime.h"

void sim::resetDates()
{
}
