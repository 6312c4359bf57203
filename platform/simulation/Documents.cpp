/*
 * Makes the documents step of CocoaSimulation::reset do nothing.
 */
#include "Runtime.h"

void sim::resetDocuments()
{
}
