/*
 * Makes the dialogs step of CocoaSimulation::reset do nothing.
 */
#include "Runtime.h"

void sim::resetDialogs()
{
}
